// SPDX-License-Identifier: GPL-3.0-or-later
// Times LoadCellTable against a bare fgets loop over the same file, for a
// full 96-entry table and a 10 MB file, and prints the peak memory.
#include "tables/LoadCellTable.h"
#include "tests/support/tables/TableFixtures.h"

#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

using namespace velmora;

namespace {

void WriteTableOfSize(const QString &path, long long bytes)
{
    FILE *file = std::fopen(path.toLocal8Bit().constData(), "wb");
    const char *lines[] = {"\xcf\xee\xf1\xf2\xee\xff\xed\xed\xe0\xff \xcf\xeb\xe0\xed\xea\xe0\r\n",
                           "(\xef\xf0\xe8\xe2\xe5\xe4\xb8\xed\xed\xe0\xff)\r\n", "h\r\n",
                           "6,62607015\xb7" "10^-34\r\n", "\xc4\xe6\xb7\xf1\r\n"};
    long long written = 0;
    for (int i = 0; written < bytes; ++i)
        written += std::fputs(lines[i % 5], file) >= 0 ? long(std::strlen(lines[i % 5])) : 0;
    std::fclose(file);
}

double FgetsSeconds(const QString &path, int repeats)
{
    const auto start = std::chrono::steady_clock::now();
    long long lines = 0;
    for (int i = 0; i < repeats; ++i) {
        FILE *file = std::fopen(path.toLocal8Bit().constData(), "r");
        char buffer[100];
        while (std::fgets(buffer, sizeof buffer, file))
            ++lines;
        std::fclose(file);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return lines > 0 ? elapsed.count() / repeats : 0;
}

double LoadSeconds(const QString &path, int repeats)
{
    RecordingGrid grid(97);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i)
        LoadCellTable(grid, path, 5);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / repeats;
}

void Compare(const char *name, const QString &path, int repeats)
{
    const double bare = FgetsSeconds(path, repeats);
    const double ours = LoadSeconds(path, repeats);
    std::printf("%-16s fgets %10.3f ms  LoadCellTable %10.3f ms  ratio %.2f\n", name, bare * 1e3,
                ours * 1e3, ours / bare);
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString full = dir.filePath("full.txt");
    const QString large = dir.filePath("large.txt");
    WriteTableOfSize(full, 480 * 12);
    WriteTableOfSize(large, 10 * 1024 * 1024);

    Compare("96 entries", full, 2000);
    Compare("10 MB", large, 10);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory %.1f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
