// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace velmora {

// A PNG file, or a PNG among the program's resources, as Format_ARGB32
// pixels; a null image when it cannot be read. Read by libpng directly:
// QImage would first load every installed image-format plugin, to ask each
// whether it reads PNG before Qt's own reader does.
QImage ReadPngImage(const QString &path);

} // namespace velmora
