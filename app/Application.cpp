#include "app/Application.h"

#include "platform/Platform.h"
#include "platform/PngImage.h"
#include "tables/SystemDecimalSeparator.h"

#include <QEvent>
#include <QWidget>

using namespace velmora;

TApplication Application;

void TApplication::DestroyForms()
{
    for (auto it = m_forms.rbegin(); it != m_forms.rend(); ++it)
        delete *it;
    m_forms.clear();
    for (const auto &clear : m_instances)
        clear();
    m_instances.clear();
}

void TApplication::HelpContext(int context)
{
    CurrentPlatform().ShowHelp(HelpFile, context);
}

void TApplication::ShowException(const std::exception &error)
{
    CurrentPlatform().ErrorBox(ErrorBoxText(QString::fromUtf8(error.what())));
}

VelmoraApplication::VelmoraApplication(int &argc, char **argv) : QApplication(argc, argv)
{
}

bool VelmoraApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        Application.ShowException(error);
    }
    return false;
}

bool VelmoraApplication::event(QEvent *event)
{
    // Every window reads and writes numbers, the main grid's "Копировать
    // значение" as much as the temperature window.
    if (event->type() == QEvent::LocaleChange)
        UseSystemDecimalSeparator();
    return QApplication::event(event);
}

QPixmap ResourcePixmap(const char *path)
{
    return QPixmap::fromImage(ReadPngImage(QString::fromLatin1(path)));
}
