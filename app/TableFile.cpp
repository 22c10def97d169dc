#include "app/TableFile.h"

#include "platform/Platform.h"
#include "tables/LoadCellTable.h"

using namespace velmora;

int LoadTableBesideProgram(CellGrid &grid, const QString &fileName, int columns)
{
    const QString path = CurrentPlatform().ExecutableFolder() + fileName;
    const LoadedTable table = LoadCellTable(grid, path, columns);
    if (table.result == FileRead::Unreadable)
        CurrentPlatform().ErrorBox(QStringLiteral("Не удалось прочитать файл таблицы «%1».").arg(path));
    else if (table.result == FileRead::TooLarge)
        CurrentPlatform().ErrorBox(
            QStringLiteral("Файл таблицы «%1» больше 16 МБ и не прочитан.").arg(path));
    return table.nextRow;
}
