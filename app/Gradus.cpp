#include "Gradus.h"

TGradusF *GradusF = nullptr;

TGradusF::TGradusF() : SubWindow("Velmora 2.1 - Расчет температур", {242, 226}, Qt::WindowTitleHint)
{
}
