#pragma once

#include <QString>

class CellGrid;

// Loads a table file lying beside the executable; when it cannot be read the
// grid is left alone, the user is told which file, and 1 is returned.
int LoadTableBesideProgram(CellGrid &grid, const QString &fileName, int columns);
