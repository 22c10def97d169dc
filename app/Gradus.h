#pragma once

#include "SubWindow.h"

// The temperature converter.
class TGradusF : public SubWindow
{
public:
    TGradusF();
};

extern TGradusF *GradusF;
