// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a table file. The first byte picks the table: odd for the
// five-column main table (97 rows), even for the four-column SI table
// (19 rows); the rest is the file.

#include "tables/LoadCellTable.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/support/tables/TableFixtures.h"
#include "tests/support/tables/TextModePieces.h"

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

    const QStringList cells = TextModeCells(fileBytes);
    FUZZ_CHECK(loaded.result == FileRead::Read);
    FUZZ_CHECK(loaded.nextRow == cells.size() / columns + 1);
    const qsizetype visible = qsizetype(rows - 1) * columns;
    const qsizetype kept = std::min(cells.size(), visible);
    // each cell written once
    FUZZ_CHECK(grid.writes == grid.cells.size());
    FUZZ_CHECK(qsizetype(grid.cells.size()) == kept);
    for (const auto &[position, text] : grid.cells.asKeyValueRange()) {
        const auto [col, row] = position;
        FUZZ_CHECK(row >= 1 && row < rows);
        FUZZ_CHECK(col >= 0 && col < columns);
        // a character beyond 16 bits takes two
        FUZZ_CHECK(text.size() <= 2 * kMaxCellRead);
        FUZZ_CHECK(text == cells[(row - 1) * columns + col]);
    }
    // the rest of the grid emptied after the last cell written
    const QPair<int, int> cleared = kept < visible ? qMakePair(int(kept % columns), int(kept / columns + 1))
                                                   : qMakePair(-1, -1);
    FUZZ_CHECK(grid.clearedFrom == cleared);
    return 0;
}
