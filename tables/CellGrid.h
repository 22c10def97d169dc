// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velmora {

// The cells a table file is poured into. Row 0 is the heading row, which
// the loader never writes.
class CellGrid
{
public:
    virtual ~CellGrid() = default;

    // Rows including the heading row; cells below the last one are not kept.
    virtual int RowCount() const = 0;
    virtual void SetCell(int col, int row, const QString &text) = 0;
    // Empties the cell at `col`, `row` and every one after it, row by row.
    virtual void ClearFrom(int col, int row) = 0;
    // Asked before a file is poured in: room for `rows` rows, the heading
    // row included. A grid that grows takes them, never fewer than it was
    // made with; a grid of fixed rows keeps its own.
    virtual void FitRows(int rows) { (void)rows; }
};

// A file of empty lines within the size limit would fill millions of rows;
// no grid is given more entry rows than this.
inline constexpr int kMaxEntryRows = 100000;

} // namespace velmora
