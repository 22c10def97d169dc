// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// The windows are a module of their own that the program loads only to
// show them, so that a command line loads no GUI library; the rules they
// share with the command line (tables, temperature) stay in the program and
// exist once.
inline constexpr const char *kWindowsModule = "velmora-windows.so";
inline constexpr const char *kWindowsEntry = "VelmoraRunWindows";

// Runs the windows until the main window closes; `argc` and `argv` go to Qt
// and must outlive the call. Gives the exit status.
using RunWindowsFunction = int (*)(int *argc, char **argv);

// What the program exits with when it finds no windows to show.
inline constexpr int kNoWindowsStatus = 4;

// Where the module is looked for, from the program's folder (ending in
// '/'): beside the program (a build or an unpacked folder), then where
// Debian keeps a program's private code. Never a path written into the
// build, never the current folder:
//   WindowsModulePaths("/usr/bin/", "x86_64-linux-gnu")
//     -> {"/usr/bin/velmora-windows.so",
//         "/usr/bin/../lib/x86_64-linux-gnu/velmora/velmora-windows.so"}
//   WindowsModulePaths("/opt/v/", "") -> {"/opt/v/velmora-windows.so",
//                                          "/opt/v/../lib/velmora/velmora-windows.so"}
QStringList WindowsModulePaths(const QString &programFolder, const QString &libraryArchitecture);

// Loads the module found first and runs the windows. A module that is
// missing, will not load or lacks its entry is said on standard error, in
// Russian, and gives kNoWindowsStatus.
int RunWindows(int *argc, char **argv);

} // namespace velmora
