// SPDX-License-Identifier: GPL-3.0-or-later
// Times a constant's card: the first one, which reads the links and NIST's
// listing, then the card of every entry of the shipped table.
#include "tables/CellText.h"
#include "tables/ConstantCard.h"
#include "tables/LoadCellTable.h"
#include "tests/support/tables/TableFixtures.h"

#include <chrono>
#include <cstdio>

using namespace velmora;

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main()
{
    RecordingGrid grid(97);
    LoadCellTable(grid, QStringLiteral(VELMORA_DATA_DIR "/velmora.txt"), 5);
    QList<QStringList> rows;
    for (int row = 1; row < grid.RowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < 5; ++col)
            cells << CellText(grid.cells.value({col, row}));
        rows << cells;
    }

    auto start = std::chrono::steady_clock::now();
    const ConstantCard first = CardOf(rows.value(32));
    std::printf("first card (reads the listing) %8.3f ms  %s\n", SecondsSince(start) * 1e3,
                qPrintable(first.status));

    constexpr int kRepeats = 200;
    qsizetype lines = 0;
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRepeats; ++i) {
        for (const QStringList &row : rows)
            lines += CardLines(CardOf(row)).size();
    }
    std::printf("a card of each of %lld entries %8.3f ms a card (%lld lines)\n", qlonglong(rows.size()),
                SecondsSince(start) * 1e3 / (kRepeats * rows.size()), qlonglong(lines / kRepeats));
    return 0;
}
