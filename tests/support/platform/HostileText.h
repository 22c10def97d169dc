// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>
#include <QTemporaryDir>

class QWidget;

// Texts from a hostile table file or paste that Qt would take for markup,
// each harmful once it is: images from a FIFO (reading one waits for a
// writer for ever) and from /dev/zero (never ends), a link, tables nested 30
// deep (slow to lay out), a style block. None holds the symbol columns' own
// markup ("^", "_"), so each place must show each text exactly as it is.
class HostileTexts
{
public:
    HostileTexts();

    // Whether the FIFO was made.
    bool Ready() const;
    // One row per text, in a column "text" (QString); from a _data function.
    void AddRows() const;
    // Whether nothing holds the FIFO open for reading: a writer that will
    // not wait for a reader is refused (ENXIO).
    bool FifoUnread() const;

private:
    QTemporaryDir m_dir;
    QString m_fifo;
};

// A tooltip's text as the tooltip shows it: through the rich text engine,
// with every image and style sheet refused, when Qt::mightBeRichText says
// so; else as it is.
QString ShownToolTip(const QString &tip);

// Asks `widget` for its tooltip at `at`, as resting the mouse there does,
// and gives the text of the tooltip that is then up (empty when none).
QString ToolTipAt(QWidget *widget, QPoint at);
