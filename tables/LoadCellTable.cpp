#include "tables/LoadCellTable.h"

#include "tables/CellGrid.h"

#include <QByteArray>
#include <QFile>
#include <QStringDecoder>
#include <QtDebug>

#include <cerrno>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

constexpr char kCtrlZ = 26;

// Opens for reading only a regular file; O_NONBLOCK keeps a FIFO of that name
// from hanging the program in open().
int OpenRegularFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Hands out the file's bytes with every CR dropped, up to a Ctrl-Z.
class TextModeReader
{
public:
    explicit TextModeReader(int fd) : m_fd(fd) {}

    // Reads the next piece, ending after a line feed or at kMaxCellRead
    // characters, into `out`; returns its length, 0 at the end of the text.
    int ReadPiece(char *out)
    {
        int length = 0;
        while (length < kMaxCellRead && !m_ended) {
            if (m_pos == m_len && !Fill())
                break;
            const char c = m_buffer[m_pos++];
            if (c == '\r')
                continue;
            if (c == kCtrlZ) {
                m_ended = true;
                break;
            }
            out[length++] = c;
            if (c == '\n')
                break;
        }
        return length;
    }

    bool Failed() const { return m_failed; }

private:
    bool Fill()
    {
        if (m_ended)
            return false;
        ssize_t got;
        do {
            got = ::read(m_fd, m_buffer, sizeof m_buffer);
        } while (got < 0 && errno == EINTR);
        if (got <= 0) {
            m_failed = got < 0;
            m_ended = true;
            return false;
        }
        m_pos = 0;
        m_len = got;
        return true;
    }

    int m_fd;
    char m_buffer[64 * 1024];
    ssize_t m_pos = 0;
    ssize_t m_len = 0;
    bool m_ended = false;
    bool m_failed = false;
};

QString DecodeCell(QStringDecoder &decoder, QByteArrayView bytes)
{
    if (decoder.isValid())
        return decoder.decode(bytes);
    return QString::fromLatin1(bytes.data(), bytes.size());
}

} // namespace

LoadedTable LoadCellTable(CellGrid &grid, const QString &path, int columns)
{
    LoadedTable result;
    const int fd = OpenRegularFile(path);
    if (fd < 0)
        return result;

    QStringDecoder decoder("windows-1251", QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        qWarning("No Windows-1251 codec: table cells are shown as Latin-1");

    auto reader = std::make_unique<TextModeReader>(fd);
    const int rows = grid.RowCount();
    char piece[kMaxCellRead];
    int col = 0;
    int row = 1;
    while (const int length = reader->ReadPiece(piece)) {
        // The cell's text ends at a NUL; the rest of the read is lost with it.
        if (row < rows)
            grid.SetCell(col, row, DecodeCell(decoder, QByteArrayView(piece, qstrnlen(piece, length))));
        if (++col >= columns) {
            col = 0;
            ++row;
        }
    }
    result.readable = !reader->Failed();
    result.nextRow = result.readable ? row : 1;
    ::close(fd);
    return result;
}

} // namespace velmora
