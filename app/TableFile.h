#pragma once

#include <QString>

namespace velmora {
class CellGrid;
} // namespace velmora

// Loads a table file lying beside the executable; when it cannot be read the
// grid is left alone, the user is told which file, and 1 is returned.
int LoadTableBesideProgram(velmora::CellGrid &grid, const QString &fileName, int columns);
