// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// The desktop's own programs that the program starts: the windows'
// «Калькулятор» and «Блокнот», and the editor of `velmora --edit`. One search
// for both, on Qt Core, so the command line finds an editor without loading
// any GUI library.
enum class OutsideKind { Calculator, TextEditor };

struct OutsideCommand
{
    // Empty when none is installed.
    QString program;
    // A file to open goes after these.
    QStringList arguments;
};

// What the kind is called in the message that none was found:
//   Calculator -> "Калькулятор"      TextEditor -> "Текстовый редактор"
QString OutsideKindName(OutsideKind kind);

// The programs tried for the kind, in the order tried (tables/OutsidePrograms.txt):
//   Calculator -> gnome-calculator, kcalc, galculator, mate-calc,
//                 qalculate-gtk, speedcrunch, xcalc
//   TextEditor -> gnome-text-editor, gedit, kate, kwrite, mousepad, pluma,
//                 featherpad
QStringList OutsidePrograms(OutsideKind kind);

// What the user is told when none is installed: the programs one a line,
// and the command that installs the first:
//   TextEditor -> "Текстовый редактор не найден. Установите одну из программ:\n
//                  gnome-text-editor\ngedit\n…\nfeatherpad\n\nНапример:\n
//                  sudo apt install gnome-text-editor"
QString NoOutsideProgramText(OutsideKind kind);

// The first of them installed in `searchPath` (the PATH when empty), as the
// command to start; an empty program when none is.
OutsideCommand FindOutsideProgram(OutsideKind kind, const QStringList &searchPath = {});

// What the program starts for the kind: the desktop's own application of
// that category (DesktopEntryCommand: "Calculator", "TextEditor") first,
// else FindOutsideProgram.
OutsideCommand OutsideProgramCommand(OutsideKind kind);

} // namespace velmora
