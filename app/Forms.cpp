// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Forms.h"

#include "app/About.h"
#include "app/Application.h"
#include "app/Gradus.h"
#include "app/Main.h"
#include "app/Si.h"
#include "cli/Version.h"
#include "drawing/Fonts.h"
#include "tables/SystemDecimalSeparator.h"

// The order matters: MainF is created first, so it becomes MainForm; the separator and font
// substitutes are set before any window is built.
void StartUp()
{
    Application.Title = kApplicationTitle;
    Application.HelpFile = kHelpFile;
    velmora::UseSystemDecimalSeparator();
    velmora::InstallFontSubstitutes();
    Application.CreateForm(MainF);
    Application.CreateForm(SiF);
    Application.CreateForm(AboutF);
    Application.CreateForm(GradusF);
}
