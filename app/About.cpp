#include "About.h"

TAboutF *AboutF = nullptr;

TAboutF::TAboutF()
    : SubWindow("Velmora 2.1 - Авторы", {283, 286},
                Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
}
