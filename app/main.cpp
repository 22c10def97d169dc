#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Forms.h"
#include "app/Main.h"
#include "app/Version.h"
#include "platform/QtPlatform.h"

int main(int argc, char *argv[])
{
    // Decided before any application object exists, which would want a display.
    if (const std::optional<int> status = RunCommandLine(argc, argv))
        return *status;
    VelmoraApplication app(argc, argv);
    QApplication::setApplicationName("velmora");
    QGuiApplication::setDesktopFileName("velmora");
    // Closing a sub-window while the main window is hidden must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    velmora::QtPlatform desktop(kApplicationTitle, ResourcePixmap(kProgramIcon));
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
