// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PngImage.h"

#include <QFile>
#include <QSysInfo>

#include <png.h>

namespace velmora {

QImage ReadPngImage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // frees what it took when it fails
    if (!png_image_begin_read_from_memory(&png, bytes.constData(), size_t(bytes.size())))
        return {};
    // Sixteen-bit samples as Qt takes them, not as linear light.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // Format_ARGB32 is a 32-bit word a pixel, alpha in its high byte.
    png.format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(int(png.width), int(png.height), QImage::Format_ARGB32);
    if (image.isNull()
        || !png_image_finish_read(&png, nullptr, image.bits(), image.bytesPerLine(), nullptr)) {
        png_image_free(&png);
        return {};
    }
    return image;
}

} // namespace velmora
