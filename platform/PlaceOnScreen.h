// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace velmora {

// Where a window's `frame` goes in a screen's `available` area: centred (as
// QRect::center() centres) on each axis where it fits; on an axis where it
// does not, at the area's left or top edge, so that its title bar and left
// edge stay within reach. Gives the top-left corner.
//   PlaceOnScreen({705, 435}, {0, 0, 1280, 1024})      -> (287, 294)
//   PlaceOnScreen({1410, 870}, {0, 0, 1280, 1024})     -> (0, 77)
//   PlaceOnScreen({1410, 1100}, {0, 30, 1280, 994})    -> (0, 30)
//   PlaceOnScreen({705, 435}, {1280, 0, 1920, 1080})   -> (1887, 322)
//   PlaceOnScreen({2115, 1305}, {-1280, 0, 1280, 1024}) -> (-1280, 0)
QPoint PlaceOnScreen(QSize frame, QRect available);

// Where a window's `frame` goes beside the `owner` window's frame: right of
// it, else left of it, else on the side with more room, pushed back into the
// area; its top level with the owner's, raised where it would end below the
// area. On an axis where it does not fit the area at all, at the area's left
// or top edge, as PlaceOnScreen. Gives the top-left corner.
//   PlaceBeside({520, 380}, {607, 322, 705, 435}, {0, 0, 1920, 1080})   -> (1312, 322)
//   PlaceBeside({520, 380}, {1000, 100, 705, 435}, {0, 0, 1920, 1080})  -> (480, 100)
//   PlaceBeside({520, 380}, {287, 294, 706, 435}, {0, 0, 1280, 1024})   -> (760, 294)
//   PlaceBeside({520, 380}, {300, 900, 705, 435}, {0, 0, 1920, 1024})   -> (1005, 644)
//   PlaceBeside({1400, 1100}, {300, 50, 705, 435}, {0, 30, 1280, 994})  -> (0, 30)
QPoint PlaceBeside(QSize frame, QRect owner, QRect available);

} // namespace velmora
