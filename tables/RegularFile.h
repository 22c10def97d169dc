// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora {

// What a file the program reads is allowed to be: a regular file, opened
// without blocking (a FIFO or a device of that name can neither hang nor
// flood the program), of at most `maxBytes`, checked before reading and
// again while reading, for files that grow or whose size reads 0.
enum class FileRead { Read, Unreadable, TooLarge };

struct FileBytes
{
    FileRead result = FileRead::Unreadable;
    QByteArray bytes;
};

// The file at `path` whole, or why not:
//   a 3-byte file, maxBytes 4        -> Read, its 3 bytes
//   a 5-byte file, maxBytes 4        -> TooLarge, nothing read
//   a folder, a FIFO, /dev/zero, a missing file -> Unreadable
FileBytes ReadRegularFile(const QString &path, qint64 maxBytes);

// The same for an open descriptor: reads to its end, or stops once more
// than `maxBytes` came (TooLarge). Does not close `fd`.
FileBytes ReadAtMost(int fd, qint64 maxBytes);

// The canonical path of `path` when it names a regular file inside
// `folder` (symbolic links resolved on both); empty otherwise:
//   ("/help/a.png", "/help")        -> "/help/a.png"
//   ("/help/../etc/passwd", "/help") -> ""
//   ("/help/out -> /tmp/x", "/help") -> ""
QString FileInsideFolder(const QString &path, const QString &folder);

} // namespace velmora
