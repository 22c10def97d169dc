// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/OutsidePrograms.h"

#include "tables/DesktopEntries.h"
#include "tables/OutsideProgramList.h"

#include <QStandardPaths>

namespace velmora {

QString OutsideKindName(OutsideKind kind)
{
    switch (kind) {
    case OutsideKind::Calculator:
        return QStringLiteral("Калькулятор");
    case OutsideKind::TextEditor:
        return QStringLiteral("Текстовый редактор");
    }
    return {};
}

QStringList OutsidePrograms(OutsideKind kind)
{
    switch (kind) {
    case OutsideKind::Calculator:
        return CalculatorPrograms();
    case OutsideKind::TextEditor:
        return EditorPrograms();
    }
    return {};
}

QString NoOutsideProgramText(OutsideKind kind)
{
    const QString package = kind == OutsideKind::Calculator ? QStringLiteral("gnome-calculator")
                                                            : QStringLiteral("gnome-text-editor");
    return QStringLiteral("%1 не найден. Установите одну из программ:\n%2\n\nНапример:\n"
                          "sudo apt install %3")
        .arg(OutsideKindName(kind), OutsidePrograms(kind).join(u'\n'), package);
}

OutsideCommand FindOutsideProgram(OutsideKind kind, const QStringList &searchPath)
{
    for (const QString &candidate : OutsidePrograms(kind)) {
        const QString found = QStandardPaths::findExecutable(candidate, searchPath);
        if (!found.isEmpty())
            return {found, {}};
    }
    return {};
}

OutsideCommand OutsideProgramCommand(OutsideKind kind)
{
    const QStringList entry = DesktopEntryCommand(
        kind == OutsideKind::Calculator ? QStringLiteral("Calculator") : QStringLiteral("TextEditor"));
    if (!entry.isEmpty())
        return {entry.front(), entry.mid(1)};
    return FindOutsideProgram(kind);
}

} // namespace velmora
