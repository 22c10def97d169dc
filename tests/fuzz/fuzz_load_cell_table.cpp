// Any bytes as a table file. The first byte picks the table: odd for the
// five-column main table (97 rows), even for the four-column SI table
// (19 rows); the rest is the file.

#include "CellGrid.h"
#include "FuzzCheck.h"
#include "LoadCellTable.h"
#include "TextModePieces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstdint>
#include <map>
#include <utility>

#include <unistd.h>

namespace {

class RecordingGrid : public CellGrid
{
public:
    explicit RecordingGrid(int rows) : m_rows(rows) {}
    int RowCount() const override { return m_rows; }
    void SetCell(int col, int row, const QString &text) override
    {
        FUZZ_CHECK(cells.emplace(std::pair(col, row), text).second);
    }

    std::map<std::pair<int, int>, QString> cells;

private:
    int m_rows;
};

// One file per process, in memory where there is a tmpfs, reused by every run.
class ScratchFile
{
public:
    ScratchFile()
    {
        const QFileInfo shm("/dev/shm");
        const QString folder = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
        path = QStringLiteral("%1/velmora-fuzz-%2.txt").arg(folder).arg(::getpid());
    }
    ~ScratchFile() { QFile::remove(path); }

    void Write(const char *bytes, qint64 size) const
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(bytes, size) == size);
    }

    QString path;
};

QString CellText(const QByteArray &piece)
{
    const qsizetype nul = piece.indexOf('\0');
    return QStringDecoder("windows-1251").decode(nul < 0 ? piece : piece.left(nul));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const ScratchFile scratch;
    const bool mainTable = data[0] & 1;
    const int columns = mainTable ? 5 : 4;
    const int rows = mainTable ? 97 : 19;
    const QByteArray fileBytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    scratch.Write(fileBytes.constData(), fileBytes.size());

    RecordingGrid grid(rows);
    const LoadedTable loaded = LoadCellTable(grid, scratch.path, columns);

    const QList<QByteArray> pieces = TextModePieces(fileBytes);
    FUZZ_CHECK(loaded.readable);
    FUZZ_CHECK(loaded.nextRow == pieces.size() / columns + 1);
    const qsizetype kept = std::min<qsizetype>(pieces.size(), (rows - 1) * columns);
    FUZZ_CHECK(qsizetype(grid.cells.size()) == kept);
    for (const auto &[position, text] : grid.cells) {
        const auto [col, row] = position;
        FUZZ_CHECK(row >= 1 && row < rows);
        FUZZ_CHECK(col >= 0 && col < columns);
        FUZZ_CHECK(text.size() <= kMaxCellRead);
        FUZZ_CHECK(text == CellText(pieces[(row - 1) * columns + col]));
    }
    return 0;
}
