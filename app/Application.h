// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <exception>
#include <functional>
#include <vector>

// The windows follow one naming convention: a window is a class T<name>F
// (TMainF) with one global instance <name>F (MainF); its components are
// named by kind and number (SpeedButton7, StringGrid1) and its handlers by
// component or window and event (SpeedButton7Click, FormActivate).

// The program as a whole: its title, its help file and its windows, which
// it creates once and owns until the end.
class TApplication
{
public:
    QString Title;
    QString HelpFile;

    // Creates a window and keeps it; the first one created is the main window.
    template <class Form>
    void CreateForm(Form *&instance)
    {
        instance = new Form;
        m_forms.push_back(instance);
        m_instances.push_back([&instance] { instance = nullptr; });
    }

    QWidget *MainForm() const { return m_forms.empty() ? nullptr : m_forms.front(); }
    const std::vector<QWidget *> &Forms() const { return m_forms; }
    void DestroyForms();

    // Asks the help system for a topic of HelpFile; the outcome is ignored.
    void HelpContext(int context);
    // The error box for an exception that reached the event loop.
    void ShowException(const std::exception &error);

private:
    std::vector<QWidget *> m_forms;
    // Clear the global instances, so nothing reaches a destroyed window.
    std::vector<std::function<void()>> m_instances;
};

extern TApplication Application;

// The program's icon at 32 pixels, as the main window shows it.
inline constexpr const char *kProgramIcon = ":/velmora/icon.png";

// A picture among the program's resources, read without Qt's image-format
// plugins (see ReadPngImage), so none is loaded at start.
QPixmap ResourcePixmap(const char *path);

// The program's icon in every size the package installs, 16 to 256 pixels,
// so the task bar and the window switcher pick a sharp one.
inline constexpr int kProgramIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
QIcon ProgramIcon();

// The sizes of ProgramIcon up to kSmallProgramIconSize, those a title bar
// shows. The window system takes every size a window's icon has before the
// window first shows, and reading the larger ones would hold up the
// program's first window: it starts with these, and gets the whole icon
// once it is painted.
inline constexpr int kSmallProgramIconSize = 32;
QIcon SmallProgramIcon();

// Where Debian's qt6-translations-l10n puts Qt's translations.
QString QtTranslationsFolder();

// Loads Qt's own Russian texts (the edit fields' and scroll bars' menus)
// from `folder`, whatever the locale, since the program speaks only Russian.
// Without the translation file nothing changes; tells whether it was loaded.
bool InstallQtTranslation(const QString &folder = QtTranslationsFolder());

// Catches an exception thrown by any event handler, shows it in the error
// box and goes on with the next event; follows the regional settings when
// they change.
class VelmoraApplication : public QApplication
{
public:
    VelmoraApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

protected:
    bool event(QEvent *event) override;
};
