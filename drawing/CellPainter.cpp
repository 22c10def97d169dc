// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/CellPainter.h"

#include "drawing/Fonts.h"

#include <QPainter>
#include <QStringList>

namespace velmora {

namespace {

QFont SansSerif(bool bold)
{
    return PixelFont(kSansSerif, 12, bold); // 9 pt at 96 dpi
}

// Values keep their power of ten and units stay whole where they can; other
// cells are cut at the end.
SymbolFit FitOf(GridVariant variant, int col)
{
    if (variant == GridVariant::PhysicalValues)
        return col == 3 ? SymbolFit::KeepPowerOfTen : col == 4 ? SymbolFit::Narrower
                                                               : SymbolFit::EndEllipsis;
    return col == 3 ? SymbolFit::Narrower : SymbolFit::EndEllipsis;
}

} // namespace

QString CellHeading(GridVariant variant, int col)
{
    static const QStringList physicalValues{"Наименование", "Наименование", "Обозначение",
                                            "Величина", "Размер."};
    static const QStringList si{"Наименование", "Единица измерения", "Обозначение",
                                "Величина"};
    return (variant == GridVariant::Si ? si : physicalValues).value(col);
}

CellPicture LayOutCell(const QRect &rect, int col, int row, bool selected, const QString &text,
                       GridVariant variant)
{
    // The heading row shows the column's heading whatever its cell holds.
    if (row == 0)
        return {QColor(kHeadingFill),
                LayOutText(CellHeading(variant, col), SansSerif(true), Qt::AlignHCenter, rect),
                {}};

    const QColor background(selected ? kSelectedFill : kEntryFill);
    if (col >= 2)
        return {background, {}, LayOutSymbolText(text, rect, FitOf(variant, col))};
    const bool bold = variant == GridVariant::PhysicalValues;
    return {background, LayOutText(text, SansSerif(bold), Qt::AlignLeft, rect), {}};
}

void PaintCell(QPainter &painter, const QRect &rect, int col, int row, bool selected,
               const QString &text, GridVariant variant)
{
    const CellPicture picture = LayOutCell(rect, col, row, selected, text, variant);
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.fillRect(rect, picture.background);
    painter.setPen(QColor(kCellText));
    DrawTextLines(painter, picture.lines);
    DrawSymbolPieces(painter, picture.symbols);
    painter.restore();
}

} // namespace velmora
