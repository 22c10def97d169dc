// SPDX-License-Identifier: GPL-3.0-or-later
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

QString UserDataFolder()
{
    // a relative XDG_DATA_HOME is invalid and ignored, as the base directory rules say
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(dataHome)) {
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty())
            return {};
        dataHome = home + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(dataHome + QStringLiteral("/velmora")) + u'/';
}

QString TablePathFor(const QString &programFolder, const QString &fileName)
{
    if (const QString own = UserDataFolder(); !own.isEmpty()) {
        // a dangling link is the user's too
        const QFileInfo copy(own + fileName);
        if (copy.exists() || copy.isSymLink())
            return copy.filePath();
    }
    return DataFolderFor(programFolder, fileName) + fileName;
}

} // namespace velmora
