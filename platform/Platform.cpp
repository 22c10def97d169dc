#include "Platform.h"

#include "QtPlatform.h"

namespace {
Platform *installed = nullptr;
}

Platform &CurrentPlatform()
{
    if (!installed) {
        static QtPlatform real;
        installed = &real;
    }
    return *installed;
}

void SetPlatform(Platform *platform)
{
    installed = platform;
}

QString ErrorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}
