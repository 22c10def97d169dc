#pragma once

#include <QApplication>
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

// The program's icon, on its windows and in the task bar.
inline constexpr const char *kProgramIcon = ":/velmora/icon.png";

// A picture among the program's resources, read without Qt's image-format
// plugins (see ReadPngImage), so none is loaded at start.
QPixmap ResourcePixmap(const char *path);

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
