#include "tables/DataFolder.h"

#include <QDir>
#include <QFileInfo>

namespace velmora {

QString DataFolderFor(const QString &programFolder, const QString &fileName)
{
    if (QFileInfo::exists(programFolder + fileName))
        return programFolder;
    const QString shared = QDir::cleanPath(programFolder + QStringLiteral("../share/velmora")) + u'/';
    if (QFileInfo::exists(shared + fileName))
        return shared;
    return programFolder;
}

} // namespace velmora
