#pragma once

#include <QString>

namespace velmora {
class CellGrid;
} // namespace velmora

// Loads a table file lying beside the executable; when it cannot be read, or
// is too large, the grid is left alone, the user is told which file and
// why, and 1 is returned.
int LoadTableBesideProgram(velmora::CellGrid &grid, const QString &fileName, int columns);
