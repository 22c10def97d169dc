// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/platform/FakePlatform.h"

FakePlatform::FakePlatform(QString folder) : folder(std::move(folder))
{
    if (!this->folder.isEmpty() && !this->folder.endsWith(QLatin1Char('/')))
        this->folder += QLatin1Char('/');
    velmora::SetPlatform(this);
}

FakePlatform::~FakePlatform()
{
    velmora::SetPlatform(nullptr);
}
