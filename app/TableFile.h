// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tables/RegularFile.h"

#include <QString>

class QWidget;

namespace velmora {
class CellGrid;
} // namespace velmora

// Loads a table file into the grid of `window`: the user's own copy, else
// the one beside the executable or installed with it (TablePathFor());
// when it cannot be read, or is too large, the grid is left alone, 1 is
// returned and the user is told which file and why, once `window` is on the
// screen, so the message never stands on an empty desktop. The grid grows to
// the file's rows; a file past the most it takes is told of the same way.
int LoadTableBesideProgram(velmora::CellGrid &grid, const QString &fileName, int columns,
                           QWidget *window);
