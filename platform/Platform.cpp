// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Platform.h"

#include "temperature/ConvertScales.h"

#include <QtGlobal>

namespace velmora {

namespace {
Platform *installed = nullptr;
}

Platform &CurrentPlatform()
{
    // Not even a test may fall through to the real desktop: a missing
    // platform stops the program in every build type.
    if (!installed)
        qFatal("No platform installed: call SetPlatform() first");
    return *installed;
}

void SetPlatform(Platform *platform)
{
    installed = platform;
}

QString ErrorBoxText(const QString &message)
{
    return QString::fromStdString(ErrorBoxText(message.toStdString()));
}

} // namespace velmora
