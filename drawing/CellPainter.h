// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/Colors.h"
#include "drawing/SymbolCellText.h"
#include "drawing/TextLines.h"

#include <QColor>

class QPainter;

namespace velmora {

// The two reference grids share one painter; they differ only in their
// headings and in the weight of the name columns 0 and 1 (bold for the
// physical values, regular for the SI units).
enum class GridVariant { PhysicalValues, Si };

inline constexpr QRgb kHeadingFill = kSilver;
inline constexpr QRgb kEntryFill = kWhite;
inline constexpr QRgb kSelectedFill = qRgb(157, 186, 247);
inline constexpr QRgb kCellText = kBlack;

// Everything one cell shows.
struct CellPicture
{
    QColor background;
    // Headings and the name columns 0 and 1
    std::vector<TextLine> lines;
    // Columns 2 and above, through the character map
    std::vector<SymbolPiece> symbols;
};

// Row 0 is the heading row: silver, the column's heading centred in bold.
// Entry rows: white, light blue when selected; `text` in columns 0 and 1
// left-aligned, in the others centred in the symbol font (LayOutSymbolText):
// the physical values' column 3 keeps a value's power of ten, their column 4
// and the SI units' column 3 narrow a unit before cutting it.
//   LayOutCell({0, 0, 183, 24}, 1, 0, false, "", GridVariant::PhysicalValues)
//     -> silver, "Наименование" centred, "MS Sans Serif" 12 px bold
//   LayOutCell(r, 1, 5, true, "Единица\n", GridVariant::Si)
//     -> light blue, "Единица" left, "MS Sans Serif" 12 px regular
CellPicture LayOutCell(const QRect &rect, int col, int row, bool selected, const QString &text,
                       GridVariant variant);

// Paints the cell from nothing but these inputs, inside `rect` only.
void PaintCell(QPainter &painter, const QRect &rect, int col, int row, bool selected,
               const QString &text, GridVariant variant);

// The heading of a column; empty past the last one.
QString CellHeading(GridVariant variant, int col);

} // namespace velmora
