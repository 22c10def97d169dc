// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QList>
#include <QString>

#include <utility>

namespace velmora {

// An icon of square PNG pictures, one a size: {side in pixels, path}. Each
// picture is read (ReadPngImage) only when a pixmap of its size is first
// asked for, and kept: a window that is never shown reads none, and one
// whose window system takes only some sizes reads only those.
QIcon PngIcon(const QList<std::pair<int, QString>> &pictures);

} // namespace velmora
