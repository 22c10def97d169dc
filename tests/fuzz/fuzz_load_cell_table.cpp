// Any bytes as a table file. The first byte picks the table: odd for the
// five-column main table (97 rows), even for the four-column SI table
// (19 rows); the rest is the file.

#include "tables/LoadCellTable.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/TextModePieces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>

#include <unistd.h>

using namespace velmora;

namespace {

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

    QString path;
};

QString CellText(const QByteArray &piece)
{
    const qsizetype nul = piece.indexOf('\0');
    return Cp1251(nul < 0 ? piece : piece.left(nul));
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
    WriteFile(scratch.path, fileBytes);

    RecordingGrid grid(rows);
    const LoadedTable loaded = LoadCellTable(grid, scratch.path, columns);

    const QList<QByteArray> pieces = TextModePieces(fileBytes);
    FUZZ_CHECK(loaded.readable);
    FUZZ_CHECK(loaded.nextRow == pieces.size() / columns + 1);
    const qsizetype kept = std::min<qsizetype>(pieces.size(), (rows - 1) * columns);
    // each cell written once
    FUZZ_CHECK(grid.writes == grid.cells.size());
    FUZZ_CHECK(qsizetype(grid.cells.size()) == kept);
    for (const auto &[position, text] : grid.cells.asKeyValueRange()) {
        const auto [col, row] = position;
        FUZZ_CHECK(row >= 1 && row < rows);
        FUZZ_CHECK(col >= 0 && col < columns);
        FUZZ_CHECK(text.size() <= kMaxCellRead);
        FUZZ_CHECK(text == CellText(pieces[(row - 1) * columns + col]));
    }
    return 0;
}
