// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <QIcon>
#include <QStringList>

namespace velmora {

// The desktop as Qt reaches it. Message boxes carry `title`; the help
// window carries `title` and `icon`.
class QtPlatform : public Platform
{
public:
    QtPlatform(QString title, QIcon icon);

    // The first application entry of the desktop's category
    // (DesktopEntryCommand), else the first program FindProgram finds.
    void StartProgram(const QString &name) override;
    void OpenUrl(const QString &url) override;
    void ShowHelp(const QString &helpFile, int context) override;
    void MessageBox(const QString &text) override;
    void ErrorBox(const QString &text) override;
    QString ExecutableFolder() const override;

private:
    QString m_title;
    QIcon m_icon;
};

// The first installed program standing in for a traditional one, searched
// in `searchPath` (the PATH when empty):
//   "calc.exe" -> a calculator such as gnome-calculator, kcalc or speedcrunch
//   "notepad.exe" -> a graphical editor such as gnome-text-editor or gedit
// Empty when none is installed or the name is not one of the two.
QString FindProgram(const QString &name, const QStringList &searchPath = {});

// What the plain message box says when no stand-in for `name` is installed
// in `searchPath` (the PATH when empty): what was looked for, every program
// tried, one a line in the order tried, and a command that installs one.
// Empty when one is installed or the name is not one of the two.
//   "calc.exe" -> "Калькулятор не найден. Установите одну из программ:
//                  gnome-calculator
//                  kcalc
//                  …
//                  xcalc
//
//                  Например:
//                  sudo apt install gnome-calculator"
//   "notepad.exe" -> "Текстовый редактор не найден. …
//                     sudo apt install gnome-text-editor"
QString MissingProgramText(const QString &name, const QStringList &searchPath = {});

} // namespace velmora
