#include "FakePlatform.h"

FakePlatform::FakePlatform(QString folder) : folder(std::move(folder))
{
    if (!this->folder.isEmpty() && !this->folder.endsWith(QLatin1Char('/')))
        this->folder += QLatin1Char('/');
    SetPlatform(this);
}

FakePlatform::~FakePlatform()
{
    SetPlatform(nullptr);
}
