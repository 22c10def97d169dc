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
//   "calc.exe" -> a calculator such as gnome-calculator, kcalc or xcalc
//   "notepad.exe" -> a graphical editor such as gnome-text-editor or gedit
// Empty when none is installed or the name is not one of the two.
QString FindProgram(const QString &name, const QStringList &searchPath = {});

// What the plain message box says when no stand-in for `name` is installed
// in `searchPath` (the PATH when empty): what was looked for and every
// program tried, in the order tried. Empty when one is installed or the name
// is not one of the two.
//   "calc.exe" -> "Калькулятор не найден. Установите одну из программ:
//                  gnome-calculator, kcalc, galculator, mate-calc,
//                  qalculate-gtk, qalculate-qt, xcalc."
//   "notepad.exe" -> "Текстовый редактор не найден. Установите одну из
//                     программ: gnome-text-editor, gedit, kate, …, leafpad."
QString MissingProgramText(const QString &name, const QStringList &searchPath = {});

} // namespace velmora
