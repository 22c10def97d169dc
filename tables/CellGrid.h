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
};

} // namespace velmora
