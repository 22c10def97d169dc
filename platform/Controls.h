// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

class QComboBox;

namespace velmora {

// The Latin letter on the same key of a Russian keyboard. A keymap without
// a Latin group gives Ctrl+letter as the Cyrillic letter, which no shortcut
// matches; any other key is given back as it is.
//   LatinOnSameKey(0x428 /* Ш */) -> Qt::Key_I
//   LatinOnSameKey(0x421 /* С */) -> Qt::Key_C
//   LatinOnSameKey(Qt::Key_I)     -> Qt::Key_I
int LatinOnSameKey(int key);

// A label at a fixed place and size; text that does not fit is cut at the
// label's edge, never wrapped.
QLabel *NewLabel(QWidget *parent, const QString &text, const QRect &geometry, const QFont &font,
                 const QColor &color, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// A flat button: no border until the mouse is over it, a hand cursor, and it
// never takes the keyboard focus, so Enter or Space cannot press it. Its
// accessible name is its caption.
class SpeedButton : public QToolButton
{
public:
    SpeedButton(QWidget *parent, const QString &caption, const QRect &geometry, const QFont &font,
                const QColor &color);
};

// One line of symbol markup drawn as the grid draws its symbol cells, in
// black, flush left and cut at the end; its tooltip (PlainToolTip) and accessible
// description hold the whole line as plain text.
class SymbolLabel : public QWidget
{
public:
    SymbolLabel(QWidget *parent, const QRect &geometry);

    QString Text() const { return m_text; }
    void SetText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

// A line of symbol markup as SymbolLabel draws it, in blue, that the mouse,
// Space or a click presses: it takes the keyboard focus and shows it with
// the style's focus frame. Its accessible name and tooltip are the line as
// plain text.
class SymbolButton : public QAbstractButton
{
public:
    SymbolButton(QWidget *parent, const QRect &geometry);

    // The markup; the button's text() holds it too.
    void SetText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Draws a drop-down list's popup rows `height` pixels high, in the style's
// own look; the style's menu-like rows would be taller.
void SetPopupRowHeight(QComboBox *list, int height);

// A bevelled panel in a fixed tooltip yellow (kTipYellow).
class Panel : public QFrame
{
public:
    enum class Bevel { Raised, Lowered };

    Panel(QWidget *parent, const QRect &geometry, Bevel outer, Bevel inner, int bevelWidth = 2);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Bevel m_outer;
    Bevel m_inner;
    int m_bevelWidth;
};

} // namespace velmora
