#pragma once

#include <QString>

namespace velmora {

class CellGrid;

struct LoadedTable
{
    // Row in which loading stopped: the next cell would have gone there, so
    // nextRow - 1 rows are complete.
    int nextRow = 1;
    // False when the file is missing, is not a regular file or failed to read.
    bool readable = false;
};

// Pours a table file into `grid`, one line a cell, row by row from row 1.
// The file is Windows-1251 text: every CR is dropped, Ctrl-Z ends the file,
// a read takes at most 99 characters and ends after a line feed, which stays
// in the cell, and a NUL ends the cell's text there. Nothing is cleared first.
// A file of the lines "a", "b", "c" into 2 columns:
//   cells (0,1) "a\n", (1,1) "b\n", (0,2) "c\n"; nextRow 2.
// A 120-character line becomes a cell of 99 characters and one of 21 plus
// the line feed. An unreadable file leaves the grid alone: nextRow 1.
LoadedTable LoadCellTable(CellGrid &grid, const QString &path, int columns);

// The longest piece one read takes, as the old 100-byte buffer allowed.
inline constexpr int kMaxCellRead = 99;

} // namespace velmora
