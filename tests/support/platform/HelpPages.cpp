// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/platform/HelpPages.h"

#include "platform/HelpViewer.h"

#include <QTextBlock>
#include <QTextBrowser>
#include <QWindow>
#include <QtTest>

QByteArray HelpPage(const QList<int> &topics)
{
    QByteArray page = "<html><head><meta charset=\"utf-8\"></head><body>";
    for (int topic : topics) {
        page += "<h2><a name=\"" + QByteArray::number(topic) + "\">Раздел "
                + QByteArray::number(topic) + "</a></h2>";
        if (topic == 10)
            page += "<p><a href=\"#30\">к разделу 30</a> "
                    "<a href=\"https://velmora.example.org/\">домашняя страница</a></p>";
        for (int line = 0; line < 80; ++line)
            page += "<p>текст раздела " + QByteArray::number(topic) + "</p>";
    }
    return page + "</body></html>";
}

QString TopText(const velmora::HelpViewer *viewer)
{
    return viewer->Browser()->cursorForPosition(QPoint(20, 12)).block().text();
}

void ClickText(QTextBrowser *browser, const QString &text)
{
    QTextCursor cursor = browser->document()->find(text);
    QVERIFY2(!cursor.isNull(), qPrintable(text));
    cursor.setPosition(cursor.selectionStart() + 2);
    const QPoint inside = browser->cursorRect(cursor).center();
    const QPoint inWindow = browser->viewport()->mapTo(browser->window(), inside);
    QTest::mouseClick(browser->window()->windowHandle(), Qt::LeftButton, {}, inWindow);
}
