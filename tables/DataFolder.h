#pragma once

#include <QString>

namespace velmora {

// Where the program's own files (the tables, the help) are read from, given
// the folder of the running program (ending in '/'): beside the program, as
// in a build or an unpacked folder; else in ../share/velmora/ from there, as
// installed (/usr/bin/velmora reads /usr/share/velmora/); else beside the
// program again, which the message about a missing file then names. Never
// the current folder, never a path written into the build.
//   DataFolderFor("/usr/bin/", "si.txt")  -> "/usr/share/velmora/" where that holds si.txt
//   DataFolderFor("/home/u/velmora/", "si.txt") -> "/home/u/velmora/" where that holds it
QString DataFolderFor(const QString &programFolder, const QString &fileName);

} // namespace velmora
