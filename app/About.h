#pragma once

#include "SubWindow.h"

// Who made the program and where to find them.
class TAboutF : public SubWindow
{
public:
    TAboutF();
};

extern TAboutF *AboutF;
