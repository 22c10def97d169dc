#include "Forms.h"

#include "About.h"
#include "Application.h"
#include "Fonts.h"
#include "Gradus.h"
#include "Main.h"
#include "Si.h"

void StartUp()
{
    Application.Title = "Velmora 2.1";
    Application.HelpFile = kHelpFile;
    InstallFontSubstitutes();
    Application.CreateForm(MainF);
    Application.CreateForm(SiF);
    Application.CreateForm(AboutF);
    Application.CreateForm(GradusF);
}
