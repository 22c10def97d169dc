// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/OutsidePrograms.h"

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
    return QStringLiteral("%1 не найден. Установите одну из программ: %2.")
        .arg(OutsideKindName(kind), OutsidePrograms(kind).join(QStringLiteral(", ")));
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

} // namespace velmora
