// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/LoadCellTable.h"
#include "tests/support/tables/TableFixtures.h"
#include "tests/support/tables/TextModePieces.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;

namespace {

int GridRows(int columns)
{
    return columns == 5 ? 97 : 19;
}

// The first `count` cells of a grid, all holding `text`.
Cells Uniform(int columns, int count, const QString &text)
{
    Cells cells;
    for (int i = 0; i < count; ++i)
        cells[{i % columns, i / columns + 1}] = text;
    return cells;
}

// What the rules make of arbitrary bytes, worked on the whole file at once.
Cells Expected(const QByteArray &bytes, int columns)
{
    const QStringList all = TextModeCells(bytes);
    const int kept = std::min<int>(all.size(), (GridRows(columns) - 1) * columns);
    Cells cells;
    for (int i = 0; i < kept; ++i)
        cells[{i % columns, i / columns + 1}] = all[i];
    return cells;
}

int ExpectedNextRow(const QByteArray &bytes, int columns)
{
    return TextModeCells(bytes).size() / columns + 1;
}

// Random characters, Cyrillic and beyond 16 bits among them, with line
// ends, NULs and a few Ctrl-Z.
QString RandomText(qsizetype size, quint32 seed)
{
    QRandomGenerator random(seed);
    const char32_t some[] = {U'\n', U'\r', U'\0', U'\x1a', U'Ж', U'·', U'😀', U'a'};
    QString text;
    while (text.size() < size) {
        const char32_t c = random.bounded(4) == 0 ? some[random.bounded(8)]
                                                  : char32_t(random.bounded(0x20, 0x2FFF));
        text += QString::fromUcs4(&c, 1);
    }
    return text;
}

QByteArray RandomBytes(qsizetype size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

} // namespace

class TestHostileTables : public QObject
{
    Q_OBJECT

private slots:
    void loadsToADefinedResult_data();
    void loadsToADefinedResult();

private:
    // Puts a file of the given kind at `path`; false when this user cannot
    // have one (root reads files without read permission).
    bool MakeFixture(const QString &kind, const QString &path, const QByteArray &bytes);

    QTemporaryDir m_dir;
};

bool TestHostileTables::MakeFixture(const QString &kind, const QString &path, const QByteArray &bytes)
{
    if (kind == "file") {
        WriteFile(path, bytes);
    } else if (kind == "folder") {
        QDir().mkpath(path);
    } else if (kind == "link to nothing") {
        QFile::link(path + ".missing", path);
    } else if (kind == "named pipe") {
        ::mkfifo(QFile::encodeName(path).constData(), 0644);
    } else if (kind == "no read permission") {
        WriteFile(path, bytes);
        QFile::setPermissions(path, QFileDevice::Permissions());
        return ::access(QFile::encodeName(path).constData(), R_OK) != 0;
    }
    return true;
}

void TestHostileTables::loadsToADefinedResult_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("nextRow");
    QTest::addColumn<Cells>("cells");

    // A Ctrl-Z among random bytes comes within the first few hundred; the
    // second file has none, so all of it is read.
    const QByteArray garbage = RandomBytes(64 * 1024, 20261215);
    QByteArray garbageWithoutCtrlZ = garbage;
    garbageWithoutCtrlZ.replace('\x1a', '\x1b');
    for (const auto &[tag, bytes] : {std::pair("random bytes", garbage),
                                     std::pair("random bytes without Ctrl-Z", garbageWithoutCtrlZ)})
        for (const int columns : {5, 4})
            QTest::addRow("%s, %d columns", tag, columns)
                << "file" << bytes << columns << true << ExpectedNextRow(bytes, columns)
                << Expected(bytes, columns);

    const QString text = RandomText(20000, 20261216);
    QString textWithoutCtrlZ = text;
    textWithoutCtrlZ.replace(QChar(0x1a), u'z');
    QByteArray utf16le("\xFF\xFE");
    for (QChar c : textWithoutCtrlZ)
        utf16le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    for (const auto &[tag, bytes] : {std::pair("random UTF-8 text", text.toUtf8()),
                                     std::pair("random UTF-8 text without Ctrl-Z", textWithoutCtrlZ.toUtf8()),
                                     std::pair("random UTF-16 LE text", utf16le)})
        QTest::addRow("%s", tag) << "file" << bytes << 5 << true << ExpectedNextRow(bytes, 5)
                                 << Expected(bytes, 5);

    // 1000 characters: ten reads of 99 and one of 10, each an empty cell.
    QTest::newRow("only NUL bytes") << "file" << QByteArray(1000, '\0') << 5 << true << 3
                                    << Uniform(5, 11, "");
    QTest::newRow("only CR bytes") << "file" << QByteArray(1000, '\r') << 5 << true << 1 << Cells();
    QTest::newRow("Ctrl-Z first") << "file" << QByteArray("\x1a" "a\nb\nc\nd\ne\n") << 5 << true
                                  << 1 << Cells();
    // 10,485,760 characters make 105,916 reads of 99 and one of 76: 105,917
    // cells, 21,183 complete rows.
    QTest::newRow("10 MiB line without a line feed")
        << "file" << QByteArray(10 * 1024 * 1024, 'x') << 5 << true << 21184
        << Uniform(5, 480, QString(99, 'x'));
    QTest::newRow("100,000 empty lines") << "file" << QByteArray(100000, '\n') << 5 << true << 20001
                                         << Uniform(5, 480, "\n");
    QTest::newRow("100,000 empty CR LF lines, 4 columns")
        << "file" << QByteArray("\r\n").repeated(100000) << 4 << true << 25001
        << Uniform(4, 72, "\n");
    // The 99 are counted in bytes, before any decoding.
    QTest::newRow("150 bytes undefined in Windows-1251")
        << "file" << QByteArray(150, '\x98') + "\n" << 5 << true << 1
        << Cells{{{0, 1}, Cp1251(QByteArray(99, '\x98'))},
                 {{1, 1}, Cp1251(QByteArray(51, '\x98') + "\n")}};
    // 120 bytes of UTF-8, 60 letters: one read.
    const QString zhe60 = QString(60, QChar(0x0416)) + "\n";
    QTest::newRow("UTF-8 line of 60 Cyrillic letters")
        << "file" << zhe60.toUtf8() << 5 << true << 1 << Cells{{{0, 1}, zhe60}};
    QTest::newRow("UTF-8 with BOM, 60 letters")
        << "file" << "\xEF\xBB\xBF" + zhe60.toUtf8() << 5 << true << 1 << Cells{{{0, 1}, zhe60}};
    QTest::newRow("UTF-16 LE with BOM, 60 letters")
        << "file" << QByteArray("\xFF\xFE") + QByteArray(1, '\x16') + "\x04" + QByteArray("\x16\x04").repeated(59) + QByteArray("\n\0", 2)
        << 5 << true << 1 << Cells{{{0, 1}, zhe60}};
    QTest::newRow("UTF-16 BE with BOM, 60 letters")
        << "file" << QByteArray("\xFE\xFF") + QByteArray("\x04\x16").repeated(60) + QByteArray("\0\n", 2)
        << 5 << true << 1 << Cells{{{0, 1}, zhe60}};
    QTest::newRow("UTF-16 with an odd last byte")
        << "file" << QByteArray("\xFF\xFE" "a\0\n\0b", 7) << 5 << true << 1
        << Cells{{{0, 1}, "a\n"}, {{1, 1}, QString(QChar(0xFFFD))}};
    QTest::newRow("invalid UTF-8 after a BOM shows as U+FFFD")
        << "file" << QByteArray("\xEF\xBB\xBF" "a\xC0\n") << 5 << true << 1
        << Cells{{{0, 1}, QString("a") + QChar(0xFFFD) + "\n"}};
    QTest::newRow("empty file") << "file" << QByteArray() << 5 << true << 1 << Cells();
    QTest::newRow("16 MiB and a byte") << "file" << QByteArray(16 * 1024 * 1024 + 1, '\n') << 5
                                       << false << 1 << Cells();

    for (const char *kind : {"folder", "link to nothing", "named pipe", "no read permission"})
        QTest::newRow(kind) << kind << QByteArray("a\nb\nc\nd\ne\n") << 5 << false << 1 << Cells();
}

void TestHostileTables::loadsToADefinedResult()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(int, columns);
    QFETCH(bool, readable);
    QFETCH(int, nextRow);
    QFETCH(Cells, cells);
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QTest::currentDataTag());
    if (!MakeFixture(kind, path, bytes))
        QSKIP("this user reads files without read permission");

    RecordingGrid grid(GridRows(columns));
    const LoadedTable loaded = LoadCellTable(grid, path, columns);

    QCOMPARE(loaded.result == FileRead::Read, readable);
    QCOMPARE(loaded.nextRow, nextRow);
    QCOMPARE(grid.cells.size(), cells.size());
    QCOMPARE(grid.cells, cells);
}

QTEST_GUILESS_MAIN(TestHostileTables)

#include "tst_hostile_tables.moc"
