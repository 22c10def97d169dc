// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/SymbolCellText.h"

#include "drawing/Fonts.h"
#include "drawing/TextLines.h"
#include "tables/CellText.h"
#include "tables/ValueNotation.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace velmora {

namespace {

// 10 pt at 96 dpi; indices at about 70 %, as a printed handbook sets them.
constexpr int kNormalPixels = 13;
constexpr int kIndexPixels = 9;
// How far a unit may be drawn narrower, then smaller, before it is cut.
constexpr int kNarrowestStretch = 85;
constexpr int kSmallestPixels = 9;

// The size of a line's normal text and how wide its letters are drawn.
struct Scale
{
    int pixels = kNormalPixels;
    int stretch = 100;
};

QFont SymbolFont(SymbolRun::Position position, Scale scale = {})
{
    const int pixels = position == SymbolRun::Normal
                           ? scale.pixels
                           : (scale.pixels * kIndexPixels + kNormalPixels / 2) / kNormalPixels;
    QFont font = PixelFont(kSymbolFont, pixels, false);
    if (scale.stretch != 100)
        font.setStretch(scale.stretch);
    return font;
}

// A run with its font and width, not yet placed.
struct MeasuredRun
{
    QString text;
    SymbolRun::Position position;
    std::vector<int> underlined;
    QFont font;
    int width;
    std::optional<Qt::LayoutDirection> isolate = std::nullopt;
};

using Runs = std::vector<MeasuredRun>;

int Advance(const QString &text, const QFont &font)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

bool OpensIsolate(QChar c)
{
    return c == u'\u2066' || c == u'\u2067' || c == u'\u2068';
}

Qt::LayoutDirection IsolateDirection(QChar opening)
{
    if (opening == u'\u2066')
        return Qt::LeftToRight;
    if (opening == u'\u2067')
        return Qt::RightToLeft;
    return Qt::LayoutDirectionAuto;
}

// A text run as pieces between the marks of the outermost isolates, which
// go: each piece is drawn as a paragraph of its own, in the isolate's
// direction, which is what an isolate does. Handed to the painter, the
// marks, which no font has, would send it through every fallback font.
// `open` is the isolate open before the run, and after it on return.
struct IsolateState
{
    int depth = 0;
    Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
};

void SplitAtIsolates(const SymbolRun &run, const std::vector<int> &underlined,
                     IsolateState &state, Runs &runs, Scale scale)
{
    QString text;
    std::vector<int> marks;
    const auto flush = [&] {
        if (!text.isEmpty()) {
            QFont font = SymbolFont(run.position, scale);
            const int width = Advance(text, font);
            std::optional<Qt::LayoutDirection> isolate;
            if (state.depth > 0)
                isolate = state.direction;
            runs.push_back({text, run.position, marks, std::move(font), width, isolate});
        }
        text.clear();
        marks.clear();
    };
    for (qsizetype i = 0; i < run.text.size(); ++i) {
        const QChar c = run.text[i];
        if (OpensIsolate(c) && state.depth == 0) {
            flush();
            state = {1, IsolateDirection(c)};
            continue;
        }
        if (c == u'\u2069' && state.depth == 1) {
            flush();
            state.depth = 0;
            continue;
        }
        if (OpensIsolate(c))
            ++state.depth;
        else if (c == u'\u2069' && state.depth > 0)
            --state.depth;
        if (std::find(underlined.begin(), underlined.end(), int(i)) != underlined.end())
            marks.push_back(int(text.size()));
        text += c;
    }
    flush();
}

Runs MeasuredRuns(const PrefixedText &shown, Scale scale = {})
{
    Runs runs;
    IsolateState isolates;
    // Where the run starts in `shown.text`: map letters stay one character
    // each, and only the "^" or "_" before an index is not drawn.
    qsizetype start = 0;
    for (SymbolRun run : SymbolRuns(shown.text)) {
        if (run.position != SymbolRun::Normal) {
            ++start;
            // at index size the file's hyphen is a dot; a dash reads as minus
            run.text.replace(u'-', u'\u2013');
        }
        std::vector<int> underlined;
        for (int index : shown.underlined) {
            if (index >= start && index < start + run.text.size())
                underlined.push_back(static_cast<int>(index - start));
        }
        start += run.text.size();
        SplitAtIsolates(run, underlined, isolates, runs, scale);
    }
    return runs;
}

int TotalWidth(const Runs &runs)
{
    int total = 0;
    for (const MeasuredRun &run : runs)
        total += run.width;
    return total;
}

// A normal run takes the dots into its own text, so it is measured with them.
MeasuredRun CutRun(const MeasuredRun &run, qsizetype keep)
{
    MeasuredRun cut{run.text.left(keep), run.position, run.underlined, run.font, 0, run.isolate};
    std::erase_if(cut.underlined, [keep](int index) { return index >= keep; });
    if (run.position == SymbolRun::Normal)
        cut.text += kEllipsis;
    cut.width = Advance(cut.text, cut.font);
    return cut;
}

MeasuredRun EllipsisRun()
{
    const QFont font = SymbolFont(SymbolRun::Normal);
    return {kEllipsis, SymbolRun::Normal, {}, font, Advance(kEllipsis, font)};
}

// Keeps the longest start of the runs that still fits `width` with "..."
// after it; where not even "..." fits, "..." is all that remains.
void ElideRuns(Runs &runs, int width)
{
    int before = TotalWidth(runs);
    if (before <= width)
        return;
    const MeasuredRun ellipsis = EllipsisRun();
    for (size_t last = runs.size(); last-- > 0;) {
        before -= runs[last].width;
        for (qsizetype keep = runs[last].text.size(); keep > 0; --keep) {
            if (runs[last].text[keep - 1].isHighSurrogate())
                continue;
            MeasuredRun cut = CutRun(runs[last], keep);
            const bool dotsApart = cut.position != SymbolRun::Normal;
            if (before + cut.width + (dotsApart ? ellipsis.width : 0) > width)
                continue;
            runs.resize(last);
            runs.push_back(std::move(cut));
            if (dotsApart)
                runs.push_back(ellipsis);
            return;
        }
    }
    runs = {ellipsis};
}

// The place after the mantissa's first significant digit: a cut never
// goes further back.
qsizetype FirstSignificantEnd(const QString &line, const ValueNotation &value)
{
    qsizetype end = value.mantissaBegin;
    for (qsizetype i = value.mantissaBegin; i < value.mantissaEnd; ++i) {
        if (line[i] >= u'0' && line[i] <= u'9') {
            end = i + 1;
            if (line[i] != u'0')
                break;
        }
    }
    return end;
}

// The leading digits of `line`'s mantissa that fit, from `end` down to
// `shortest`, then "..." and the whole power of ten.
std::optional<Runs> CutFrom(const QString &line, const ValueNotation &value, qsizetype shortest,
                            int width)
{
    const QString power = line.mid(value.uncertaintyEnd);
    // never end on the decimal mark or between digit groups
    std::vector<qsizetype> keeps;
    for (qsizetype keep = shortest; keep <= value.mantissaEnd; ++keep) {
        if (line[keep - 1] >= u'0' && line[keep - 1] <= u'9')
            keeps.push_back(keep);
    }
    // More digits are never narrower: the longest that fits is found by
    // halves, as every measure lays the text out anew.
    std::optional<Runs> fitting;
    size_t low = 0;
    size_t high = keeps.size();
    while (low < high) {
        const size_t middle = (low + high) / 2;
        Runs runs = MeasuredRuns({line.left(keeps[middle]) + kEllipsis + power, {}});
        if (TotalWidth(runs) <= width) {
            fitting = std::move(runs);
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return fitting;
}

// Where a cut of a value written without a power of ten may stop at the
// earliest and still show its magnitude: after the first digit behind the
// decimal mark and the first significant digit, or, with no fraction, after
// the last digit.
qsizetype ShortestPlainCut(const QString &line, const ValueNotation &value)
{
    if (value.fraction.isEmpty())
        return value.mantissaEnd;
    const qsizetype mark = line.indexOf(value.decimalMark, value.mantissaBegin);
    return std::max(FirstSignificantEnd(line, value), mark + 2);
}

// A value without a power of ten in the power-of-ten form, its digits and
// uncertainty as written: "-0,000012345(6)" -> "-1,2345(6)·10^-5",
// "9460730472580800" -> "9,460730472580800·10^15"; none for a zero.
std::optional<QString> WithPowerOfTen(const ValueNotation &value)
{
    qsizetype first = 0;
    while (first < value.digits.size() && value.digits[first] == u'0')
        ++first;
    if (first == value.digits.size())
        return std::nullopt;
    const int exponent = int(value.digits.size() - value.fraction.size()) - 1 - int(first);
    QString text = value.negative ? QStringLiteral("-") : QString();
    text += value.digits[first];
    if (first + 1 < value.digits.size())
        text += value.decimalMark + value.digits.mid(first + 1);
    if (!value.uncertainty.isEmpty())
        text += u'(' + value.uncertainty + u')';
    return text + QStringLiteral("·10^") + QString::number(exponent);
}

// The value's leading digits that fit, "...", and its whole power of ten.
// A value written without one keeps as written what shows its magnitude,
// else it is cut in the power-of-ten form.
std::optional<Runs> CutMantissa(const QString &line, int width)
{
    const std::optional<ValueNotation> value = ParseValue(line);
    if (!value || value->mantissaEnd == value->mantissaBegin || line.contains(u'&'))
        return std::nullopt;
    if (value->power != ValueNotation::Power::None)
        return CutFrom(line, *value, FirstSignificantEnd(line, *value), width);
    if (std::optional<Runs> plain = CutFrom(line, *value, ShortestPlainCut(line, *value), width))
        return plain;
    const std::optional<QString> powered = WithPowerOfTen(*value);
    if (!powered)
        return std::nullopt;
    const std::optional<ValueNotation> normal = ParseValue(*powered);
    if (!normal)
        return std::nullopt;
    return CutFrom(*powered, *normal, FirstSignificantEnd(*powered, *normal), width);
}

// The line in the widest stretch, then the largest size, that fits.
std::optional<Runs> Narrowed(const PrefixedText &shown, int width)
{
    for (int stretch = 99; stretch >= kNarrowestStretch; --stretch) {
        Runs runs = MeasuredRuns(shown, {kNormalPixels, stretch});
        if (TotalWidth(runs) <= width)
            return runs;
    }
    for (int pixels = kNormalPixels - 1; pixels >= kSmallestPixels; --pixels) {
        Runs runs = MeasuredRuns(shown, {pixels, kNarrowestStretch});
        if (TotalWidth(runs) <= width)
            return runs;
    }
    return std::nullopt;
}

Runs FitLine(const QString &line, int width, SymbolFit fit)
{
    const PrefixedText shown = ResolvePrefix(line);
    Runs runs = MeasuredRuns(shown);
    if (TotalWidth(runs) <= width)
        return runs;
    std::optional<Runs> fitted;
    if (fit == SymbolFit::KeepPowerOfTen)
        fitted = CutMantissa(line, width);
    else if (fit == SymbolFit::Narrower)
        fitted = Narrowed(shown, width);
    if (fitted)
        return std::move(*fitted);
    ElideRuns(runs, width);
    return runs;
}

int BaselineShift(SymbolRun::Position position, int ascent)
{
    switch (position) {
    case SymbolRun::Superscript:
        return -ascent / 3;
    case SymbolRun::Subscript:
        return ascent / 4;
    case SymbolRun::Normal:
        break;
    }
    return 0;
}

// Each piece is drawn as a paragraph of its own, where the closing mark of
// an isolate within an isolate opened in an earlier piece would close nothing, and an
// override before it would reach on: the piece opens those isolates again.
// They draw nothing and take no width.
void ReopenIsolates(MeasuredRun &run, QString &open)
{
    const QString opened = open;
    for (const QChar c : run.text) {
        if (OpensIsolate(c))
            open += c;
        else if (c == u'\u2069' && !open.isEmpty())
            open.chop(1);
    }
    if (opened.isEmpty())
        return;
    run.text.prepend(opened);
    for (int &index : run.underlined)
        index += int(opened.size());
}

void PlaceLine(std::vector<SymbolPiece> &pieces, Runs runs, const QRect &cell, int top,
               Qt::Alignment alignment)
{
    // A line drawn smaller keeps the baseline of the normal size, so that
    // it stands in the cell like its neighbours.
    const int ascent = QFontMetrics(SymbolFont(SymbolRun::Normal)).ascent();
    int x = cell.left();
    if (alignment & Qt::AlignHCenter)
        x += (cell.width() - TotalWidth(runs)) / 2;
    QString openIsolates;
    for (MeasuredRun &run : runs) {
        ReopenIsolates(run, openIsolates);
        const QPoint baseline(x, top + ascent + BaselineShift(run.position, ascent));
        pieces.push_back({std::move(run.text), std::move(run.font), run.position, baseline,
                          std::move(run.underlined), run.isolate});
        x += run.width;
    }
}

} // namespace

std::vector<SymbolPiece> LayOutSymbolText(const QString &text, const QRect &cell, SymbolFit fit,
                                          Qt::Alignment alignment)
{
    const int lineHeight = QFontMetrics(SymbolFont(SymbolRun::Normal)).height();
    std::vector<SymbolPiece> pieces;
    int top = cell.top();
    for (const QString &line : CellLines(text)) {
        if (!line.isEmpty())
            PlaceLine(pieces, FitLine(line, cell.width(), fit), cell, top, alignment);
        top += lineHeight;
    }
    return pieces;
}

void DrawSymbolPieces(QPainter &painter, const std::vector<SymbolPiece> &pieces)
{
    const Qt::LayoutDirection direction = painter.layoutDirection();
    for (const SymbolPiece &piece : pieces) {
        painter.setFont(piece.font);
        painter.setLayoutDirection(piece.isolate.value_or(direction));
        painter.drawText(piece.baseline, piece.text);
        DrawUnderlines(painter, piece.text, piece.underlined, QFontMetrics(piece.font),
                       piece.baseline);
    }
    painter.setLayoutDirection(direction);
}

} // namespace velmora
