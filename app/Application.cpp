// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"

#include "platform/Platform.h"
#include "platform/PngIcon.h"
#include "platform/PngImage.h"
#include "tables/SystemDecimalSeparator.h"

#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

#include <limits>

using namespace velmora;

// Holds the one program object, which keeps every window and on DestroyForms deletes them newest
// first, then sets to null each global pointer that CreateForm registered. Builds the program's
// icons from the resource sizes, each set cached for the whole run, and loads Qt's Russian
// translation. VelmoraApplication wraps every event delivery, so an exception from a handler
// becomes an error box, and it re-reads the decimal separator when the locale changes.
TApplication Application;

void TApplication::DestroyForms()
{
    // Reverse order deletes later windows before earlier ones, so the main window, created first,
    // goes last.
    for (auto it = m_forms.rbegin(); it != m_forms.rend(); ++it)
        delete *it;
    m_forms.clear();
    // Only after every window is deleted does each lambda null its global, such as MainF.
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

namespace {

QIcon ProgramIconUpTo(int largest)
{
    QList<std::pair<int, QString>> pictures;
    for (const int size : kProgramIconSizes) {
        // With largest 32 this keeps 16, 22, 24 and 32; the 32-pixel entry is kProgramIcon, the
        // others are icon-<size>.png.
        if (size <= largest)
            pictures.append({size, size == 32 ? QString(kProgramIcon)
                                              : QStringLiteral(":/velmora/icon-%1.png").arg(size)});
    }
    return PngIcon(pictures);
}

} // namespace

QIcon ProgramIcon()
{
    // One for every window, so each size is read once, when first shown.
    // Kept for the whole run, as the application's own icon is.
    static const QIcon *const icon = new QIcon(ProgramIconUpTo(std::numeric_limits<int>::max()));
    return *icon;
}

QIcon SmallProgramIcon()
{
    static const QIcon *const icon = new QIcon(ProgramIconUpTo(kSmallProgramIconSize));
    return *icon;
}

QString QtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool InstallQtTranslation(const QString &folder)
{
    // Parented to the application so it outlives this call once installed; a failed load or
    // install deletes it.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_ru"), folder)
        && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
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
    // Reached only after an exception: the event counts as unhandled and the loop goes on.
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
