// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QTextBrowser;

namespace velmora {
class HelpViewer;
}

// A help page with the given topics, far enough apart that showing one
// scrolls the others out of view. Topic 10 links to topic 30 ("к разделу
// 30") and to a web address ("домашняя страница").
QByteArray HelpPage(const QList<int> &topics);

// The first line of text at the top of the viewer's visible area.
QString TopText(const velmora::HelpViewer *viewer);

// Clicks `text` through the window system, as a user would, so a window
// blocked by a modal one would not take the click.
void ClickText(QTextBrowser *browser, const QString &text);
