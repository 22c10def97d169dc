#include "platform/QtPlatform.h"

#include "platform/HelpViewer.h"
#include "tables/DataFolder.h"
#include "tables/DesktopEntries.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace velmora {

namespace {

struct StandIn
{
    QString kind;
    // what the desktop's entries list it under
    QString category;
    // each one a Debian 12 package has
    QStringList programs;
    // the package the box suggests
    QString package;
};

StandIn StandIns(const QString &name)
{
    const QString lower = name.toLower();
    if (lower == QLatin1String("calc.exe"))
        return {QStringLiteral("Калькулятор"), QStringLiteral("Calculator"),
                {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk",
                 "speedcrunch", "xcalc"},
                QStringLiteral("gnome-calculator")};
    if (lower == QLatin1String("notepad.exe"))
        return {QStringLiteral("Текстовый редактор"), QStringLiteral("TextEditor"),
                {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma",
                 "featherpad"},
                QStringLiteral("gnome-text-editor")};
    return {};
}

void ShowBox(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, {}, QMessageBox::Ok);
    // The text may quote a path or what was typed: shown as it is, never as
    // markup, whatever it looks like.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    // what it names can be copied: a path, a program, a command
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.setEscapeButton(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

} // namespace

QString FindProgram(const QString &name, const QStringList &searchPath)
{
    for (const QString &candidate : StandIns(name).programs) {
        const QString found = QStandardPaths::findExecutable(candidate, searchPath);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QString MissingProgramText(const QString &name, const QStringList &searchPath)
{
    const StandIn standIn = StandIns(name);
    if (standIn.programs.isEmpty() || !FindProgram(name, searchPath).isEmpty())
        return {};
    return QStringLiteral("%1 не найден. Установите одну из программ:\n%2\n\nНапример:\n"
                          "sudo apt install %3")
        .arg(standIn.kind, standIn.programs.join(u'\n'), standIn.package);
}

QtPlatform::QtPlatform(QString title, QIcon icon) : m_title(std::move(title)), m_icon(std::move(icon))
{
}

void QtPlatform::StartProgram(const QString &name)
{
    // The desktop's own choice first, then the programs known here.
    const QString category = StandIns(name).category;
    const QStringList command = category.isEmpty() ? QStringList() : DesktopEntryCommand(category);
    const QString program = command.isEmpty() ? FindProgram(name) : QString();
    if (!command.isEmpty())
        QProcess::startDetached(command.front(), command.mid(1));
    else if (!program.isEmpty())
        QProcess::startDetached(program, {});
    else if (const QString missing = MissingProgramText(name); !missing.isEmpty())
        MessageBox(missing);
}

void QtPlatform::OpenUrl(const QString &url)
{
    QDesktopServices::openUrl(QUrl(url));
}

void QtPlatform::ShowHelp(const QString &helpFile, int context)
{
    const HelpWindow window{m_title + QStringLiteral(" - Помощь"), m_icon,
                            [this](const QUrl &url) { OpenUrl(url.toString()); }};
    const QString folder = DataFolderFor(ExecutableFolder(), HelpFileName(helpFile));
    HelpViewer::ShowTopic(helpFile, context, folder, window);
}

void QtPlatform::MessageBox(const QString &text)
{
    ShowBox(QMessageBox::NoIcon, m_title, text);
}

void QtPlatform::ErrorBox(const QString &text)
{
    ShowBox(QMessageBox::Critical, m_title, text);
}

QString QtPlatform::ExecutableFolder() const
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

} // namespace velmora
