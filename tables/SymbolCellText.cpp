#include "tables/SymbolCellText.h"

#include "tables/CellText.h"
#include "tables/Fonts.h"
#include "tables/TextLines.h"

#include <QFontMetrics>
#include <QPainter>

namespace velmora {

namespace {

QFont SymbolFont(SymbolRun::Position position)
{
    // 10 pt at 96 dpi; indices at about 70 %, as a printed handbook sets them
    return PixelFont(kSymbolFont, position == SymbolRun::Normal ? 13 : 9, false);
}

// A run with its font and width, not yet placed.
struct MeasuredRun
{
    QString text;
    SymbolRun::Position position;
    std::vector<int> underlined;
    int width;
};

int Advance(const QString &text, SymbolRun::Position position)
{
    return QFontMetrics(SymbolFont(position)).horizontalAdvance(text);
}

std::vector<MeasuredRun> MeasuredRuns(const PrefixedText &shown)
{
    std::vector<MeasuredRun> runs;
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
        runs.push_back({run.text, run.position, std::move(underlined),
                        Advance(run.text, run.position)});
    }
    return runs;
}

int TotalWidth(const std::vector<MeasuredRun> &runs)
{
    int total = 0;
    for (const MeasuredRun &run : runs)
        total += run.width;
    return total;
}

// A normal run takes the dots into its own text, so it is measured with them.
MeasuredRun CutRun(const MeasuredRun &run, qsizetype keep)
{
    MeasuredRun cut{run.text.left(keep), run.position, run.underlined, 0};
    std::erase_if(cut.underlined, [keep](int index) { return index >= keep; });
    if (run.position == SymbolRun::Normal)
        cut.text += kEllipsis;
    cut.width = Advance(cut.text, run.position);
    return cut;
}

MeasuredRun EllipsisRun()
{
    return {kEllipsis, SymbolRun::Normal, {}, Advance(kEllipsis, SymbolRun::Normal)};
}

// Keeps the longest start of the runs that still fits `width` with "..."
// after it; where not even "..." fits, "..." is all that remains.
void ElideRuns(std::vector<MeasuredRun> &runs, int width)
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

void PlaceLine(std::vector<SymbolPiece> &pieces, std::vector<MeasuredRun> runs, const QRect &cell,
               int top)
{
    const int ascent = QFontMetrics(SymbolFont(SymbolRun::Normal)).ascent();
    int x = cell.left() + (cell.width() - TotalWidth(runs)) / 2;
    for (MeasuredRun &run : runs) {
        const QPoint baseline(x, top + ascent + BaselineShift(run.position, ascent));
        pieces.push_back({std::move(run.text), SymbolFont(run.position), run.position, baseline,
                          std::move(run.underlined)});
        x += run.width;
    }
}

} // namespace

std::vector<SymbolPiece> LayOutSymbolText(const QString &text, const QRect &cell)
{
    const int lineHeight = QFontMetrics(SymbolFont(SymbolRun::Normal)).height();
    std::vector<SymbolPiece> pieces;
    int top = cell.top();
    for (const QString &line : CellLines(text)) {
        std::vector<MeasuredRun> runs = MeasuredRuns(ResolvePrefix(line));
        if (!runs.empty()) {
            ElideRuns(runs, cell.width());
            PlaceLine(pieces, std::move(runs), cell, top);
        }
        top += lineHeight;
    }
    return pieces;
}

void DrawSymbolPieces(QPainter &painter, const std::vector<SymbolPiece> &pieces)
{
    for (const SymbolPiece &piece : pieces) {
        painter.setFont(piece.font);
        painter.drawText(piece.baseline, piece.text);
        DrawUnderlines(painter, piece.text, piece.underlined, QFontMetrics(piece.font),
                       piece.baseline);
    }
}

} // namespace velmora
