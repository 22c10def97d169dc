// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"
#include "app/Forms.h"
#include "app/Main.h"
#include "cli/Version.h"
#include "cli/WindowsModule.h"
#include "platform/QtPlatform.h"

// The module's one entry, as kWindowsEntry names it.
extern "C" __attribute__((visibility("default"))) int VelmoraRunWindows(int *argc, char **argv);

int VelmoraRunWindows(int *argc, char **argv)
{
    VelmoraApplication app(*argc, argv);
    QApplication::setApplicationName("velmora");
    QGuiApplication::setDesktopFileName("velmora");
    InstallQtTranslation();
    // the help window and the message boxes too; the whole icon once the
    // main window is painted (SmallProgramIcon)
    QApplication::setWindowIcon(SmallProgramIcon());
    // Closing a sub-window while the main window is hidden must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    velmora::QtPlatform desktop(kApplicationTitle, ProgramIcon());
    velmora::SetPlatform(&desktop);
    try {
        StartUp();
        MainF->show();
        app.exec();
    } catch (const std::exception &error) {
        Application.ShowException(error);
    }
    Application.DestroyForms();
    velmora::SetPlatform(nullptr);
    return 0;
}
