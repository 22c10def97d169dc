// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/TextLines.h"

#include "tables/CellText.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace velmora {

namespace {

int LineX(const TextLine &line, const QFontMetrics &metrics)
{
    if (!(line.alignment & Qt::AlignHCenter))
        return line.rect.left();
    const int width = metrics.horizontalAdvance(line.text);
    return line.rect.left() + (line.rect.width() - width) / 2;
}

} // namespace

PrefixedText ResolvePrefix(const QString &line)
{
    PrefixedText result;
    result.text.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] != QLatin1Char('&')) {
            result.text += line[i];
            continue;
        }
        if (++i == line.size())
            break;
        if (line[i] != QLatin1Char('&'))
            result.underlined.push_back(static_cast<int>(result.text.size()));
        result.text += line[i];
    }
    return result;
}

QString ElideEnd(const QString &line, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(line) <= width)
        return line;
    std::vector<qsizetype> keeps;
    for (qsizetype keep = 1; keep < line.size(); ++keep) {
        if (!line[keep - 1].isHighSurrogate())
            keeps.push_back(keep);
    }
    // A longer start is never narrower: the longest that fits is found by
    // halves, as every measure lays the text out anew.
    QString fitting = kEllipsis;
    size_t low = 0;
    size_t high = keeps.size();
    while (low < high) {
        const size_t middle = (low + high) / 2;
        QString cut = line.left(keeps[middle]) + kEllipsis;
        if (metrics.horizontalAdvance(cut) <= width) {
            fitting = std::move(cut);
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return fitting;
}

std::vector<TextLine> LayOutText(const QString &text, const QFont &font,
                                 Qt::Alignment alignment, const QRect &cell)
{
    const QFontMetrics metrics(font);
    const int height = metrics.height();
    std::vector<TextLine> lines;
    int top = cell.top();
    for (const QString &line : CellLines(text)) {
        PrefixedText shown = ResolvePrefix(line);
        if (!shown.text.isEmpty()) {
            const QString elided = ElideEnd(shown.text, metrics, cell.width());
            if (elided != shown.text) {
                const qsizetype kept = elided.size() - kEllipsis.size();
                std::erase_if(shown.underlined, [kept](int index) { return index >= kept; });
            }
            lines.push_back({elided, font, alignment, QRect(cell.left(), top, cell.width(), height),
                             std::move(shown.underlined)});
        }
        top += height;
    }
    return lines;
}

void DrawUnderlines(QPainter &painter, const QString &text, const std::vector<int> &underlined,
                    const QFontMetrics &metrics, QPoint baseline)
{
    const int thickness = std::max(1, metrics.lineWidth());
    for (int index : underlined) {
        const int left = baseline.x() + metrics.horizontalAdvance(text.left(index));
        const int width = metrics.horizontalAdvance(text.mid(index, 1));
        painter.fillRect(left, baseline.y() + metrics.underlinePos(), width, thickness,
                         painter.pen().color());
    }
}

void DrawTextLines(QPainter &painter, const std::vector<TextLine> &lines)
{
    for (const TextLine &line : lines) {
        painter.setFont(line.font);
        const QFontMetrics metrics(line.font);
        const int x = LineX(line, metrics);
        const int baseline = line.rect.top() + metrics.ascent();
        painter.drawText(QPoint(x, baseline), line.text);
        DrawUnderlines(painter, line.text, line.underlined, metrics, QPoint(x, baseline));
    }
}

} // namespace velmora
