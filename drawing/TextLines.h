// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <vector>

class QFontMetrics;
class QPainter;

namespace velmora {

// A piece of text as it is drawn: ampersands resolved, cut to its box with
// "..." when too wide. `rect` spans the whole cell width, one line high, and
// the text sits in it left-aligned or centred.
struct TextLine
{
    QString text;
    QFont font;
    Qt::Alignment alignment;
    QRect rect;
    // Positions in `text` of the characters drawn underlined.
    std::vector<int> underlined;

    bool operator==(const TextLine &other) const = default;
};

struct PrefixedText
{
    QString text;
    std::vector<int> underlined;

    bool operator==(const PrefixedText &other) const = default;
};

// The ampersand is a prefix: it is not drawn and underlines the character
// after it; "&&" draws one "&"; a last lone "&" draws nothing.
//   ResolvePrefix("&Файл")  -> {"Файл", {0}}
//   ResolvePrefix("A&&B")   -> {"A&B", {}}
//   ResolvePrefix("a&b&c&") -> {"abc", {1, 2}}
PrefixedText ResolvePrefix(const QString &line);

// Cuts a line wider than `width` to its longest start that still fits with
// three dots after it (not the one-character ellipsis); a line that fits is
// left alone, and where not even "..." fits, "..." is all that remains.
//   with w = width of "Пост...":  ElideEnd("Постоянная", m, w) -> "Пост..."
QString ElideEnd(const QString &line, const QFontMetrics &metrics, int width);

// Lays `text` out in multi-line mode: from the top edge
// of `cell`, no margin, one line per line feed and no word wrap, each line
// cut with "..." on its own, tabs drawn as a plain space (no tab stops).
// Empty lines take their height but are left out, so the line feed the
// loader keeps at a cell's end changes nothing.
//   LayOutText("ab\n\ncd", f, Qt::AlignLeft, {0, 0, 100, 24})
//     -> "ab" in {0, 0, 100, h}, "cd" in {0, 2h, 100, h}; h = line height of f
std::vector<TextLine> LayOutText(const QString &text, const QFont &font,
                                 Qt::Alignment alignment, const QRect &cell);

// Underlines the characters at `underlined` of `text`, drawn in the font of
// `metrics` from `baseline`, in the painter's pen colour.
void DrawUnderlines(QPainter &painter, const QString &text, const std::vector<int> &underlined,
                    const QFontMetrics &metrics, QPoint baseline);

// Draws the lines in the painter's pen; clipping is the caller's.
void DrawTextLines(QPainter &painter, const std::vector<TextLine> &lines);

} // namespace velmora
