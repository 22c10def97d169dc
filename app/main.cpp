#include "Application.h"
#include "Forms.h"
#include "Main.h"

int main(int argc, char *argv[])
{
    VelmoraApplication app(argc, argv);
    QApplication::setApplicationName("velmora");
    QGuiApplication::setDesktopFileName("velmora");
    // Closing a sub-window while the main window is hidden must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        StartUp();
        MainF->show();
        app.exec();
    } catch (const std::exception &error) {
        Application.ShowException(error);
    }
    Application.DestroyForms();
    return 0;
}
