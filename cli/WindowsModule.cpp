// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/WindowsModule.h"

#include "cli/CommandLine.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include <dlfcn.h>

namespace velmora {

namespace {

int Refuse(const QString &why)
{
    const QByteArray text = (QStringLiteral("velmora: окна программы не открыть: ") + why
                             + QStringLiteral(".\n")).toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    return kNoWindowsStatus;
}

} // namespace

QStringList WindowsModulePaths(const QString &programFolder, const QString &libraryArchitecture)
{
    const QString module = QString::fromLatin1(kWindowsModule);
    QString lib = programFolder + QStringLiteral("../lib/");
    if (!libraryArchitecture.isEmpty())
        lib += libraryArchitecture + u'/';
    return {programFolder + module, lib + QStringLiteral("velmora/") + module};
}

int RunWindows(int *argc, char **argv)
{
    const QStringList paths = WindowsModulePaths(ProgramFolder(),
                                                 QStringLiteral(VELMORA_LIBRARY_ARCHITECTURE));
    for (const QString &path : paths) {
        if (!QFileInfo(path).isFile())
            continue;
        // Bound now, so that a module that does not fit this program says
        // so here rather than failing half way.
        void *module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module)
            return Refuse(QString::fromLocal8Bit(dlerror()));
        const auto run = reinterpret_cast<RunWindowsFunction>(dlsym(module, kWindowsEntry));
        if (!run)
            return Refuse(QStringLiteral("в «%1» нет входа окон").arg(path));
        return run(argc, argv);
    }
    return Refuse(QStringLiteral("не найден модуль окон; искали %1").arg(paths.join(QStringLiteral(", "))));
}

} // namespace velmora
