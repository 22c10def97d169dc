// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PlainToolTip.h"

#include <QTextDocument>

namespace velmora {

QString PlainToolTip(const QString &text)
{
    // the tooltip label decides by the same test
    if (!Qt::mightBeRichText(text))
        return text;
    QString escaped = text.toHtmlEscaped();
    // the document drops a line feed at either end of a paragraph, not a <br>
    escaped.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    escaped.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return QLatin1String("<p style=\"white-space:pre-wrap\">") + escaped + QLatin1String("</p>");
}

} // namespace velmora
