// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

constexpr qint64 kBlock = 64 * 1024;

} // namespace

FileBytes ReadAtMost(int fd, qint64 maxBytes)
{
    FileBytes file;
    for (;;) {
        const qint64 have = file.bytes.size();
        if (have > maxBytes) {
            file.result = FileRead::TooLarge;
            file.bytes.clear();
            return file;
        }
        const qint64 want = std::min(kBlock, maxBytes + 1 - have);
        file.bytes.resize(have + want);
        ssize_t got;
        do {
            got = ::read(fd, file.bytes.data() + have, size_t(want));
        } while (got < 0 && errno == EINTR);
        if (got < 0) {
            file.bytes.clear();
            return file;
        }
        file.bytes.resize(have + got);
        if (got == 0) {
            file.result = FileRead::Read;
            return file;
        }
    }
}

FileBytes ReadRegularFile(const QString &path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {};
    FileBytes file;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        if (info.st_size > maxBytes) {
            file.result = FileRead::TooLarge;
        } else {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            file = ReadAtMost(fd, maxBytes);
        }
    }
    ::close(fd);
    return file;
}

QString FileInsideFolder(const QString &path, const QString &folder)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QFileInfo file(path);
    const QString real = file.canonicalFilePath();
    if (root.isEmpty() || real.isEmpty() || !real.startsWith(root + u'/'))
        return QString();
    return QFileInfo(real).isFile() ? real : QString();
}

} // namespace velmora
