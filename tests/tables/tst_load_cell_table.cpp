#include "tables/LoadCellTable.h"
#include "tests/support/TableFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

namespace {

Cells Row(int row, const QStringList &texts, Cells cells = {})
{
    for (int col = 0; col < texts.size(); ++col)
        cells[{col, row}] = texts[col];
    return cells;
}

} // namespace

class TestLoadCellTable : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    void pours_data();
    void pours();
    void unreadableFilesLeaveTheGridAlone_data();
    void unreadableFilesLeaveTheGridAlone();
    void reloadsOverWhatTheGridHolds();

private:
    QString Write(const QByteArray &bytes, const QString &name = "table.txt")
    {
        const QString path = m_dir.filePath(name);
        WriteFile(path, bytes);
        return path;
    }

    QTemporaryDir m_dir;
};

void TestLoadCellTable::pours_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("gridRows");
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<int>("nextRow");

    const QByteArray x99(99, 'x');
    const QByteArray x120(120, 'x');

    QTest::newRow("5 LF lines fill row 1")
        << QByteArray("a\nb\nc\nd\ne\n") << 5 << 97
        << Row(1, {"a\n", "b\n", "c\n", "d\n", "e\n"}) << 2;
    QTest::newRow("CR LF loads as LF")
        << QByteArray("a\r\nb\r\nc\r\nd\r\ne\r\n") << 5 << 97
        << Row(1, {"a\n", "b\n", "c\n", "d\n", "e\n"}) << 2;
    QTest::newRow("CR dropped mid-line, before the 99 are counted")
        << QByteArray("a\rb\n") + QByteArray(99, '\r') + x99 + "\n" << 4 << 97
        << Row(1, {"ab\n", QString(x99), "\n"}) << 1;
    QTest::newRow("last line without LF") << QByteArray("a\nb") << 2 << 97 << Row(1, {"a\n", "b"})
                                          << 2;
    QTest::newRow("7 lines: row 2 partly filled")
        << QByteArray("1\n2\n3\n4\n5\n6\n7\n") << 5 << 97
        << Row(2, {"6\n", "7\n"}, Row(1, {"1\n", "2\n", "3\n", "4\n", "5\n"})) << 2;
    QTest::newRow("120-character line splits and shifts")
        << x120 + "\nz\n" << 5 << 97
        << Row(1, {QString(x99), QString(QByteArray(21, 'x')) + "\n", "z\n"}) << 1;
    QTest::newRow("exactly 99 characters leave the LF alone")
        << x99 + "\nz\n" << 5 << 97 << Row(1, {QString(x99), "\n", "z\n"}) << 1;
    QTest::newRow("Ctrl-Z ends the file") << QByteArray("a\nb\x1a" "c\nd\n") << 5 << 97
                                          << Row(1, {"a\n", "b"}) << 1;
    QTest::newRow("NUL ends the cell, the rest of the read is lost")
        << QByteArray("ab\0cd\nef\n", 9) << 5 << 97 << Row(1, {"ab", "ef\n"}) << 1;
    QTest::newRow("NUL first gives an empty cell")
        << QByteArray("\0a\nb\n", 5) << 2 << 97 << Row(1, {"", "b\n"}) << 2;
    QTest::newRow("empty file") << QByteArray() << 5 << 97 << Cells() << 1;
    QTest::newRow("Windows-1251 decoded")
        << QByteArray("\xcf\xeb\xe0\xed\xea\n\xb7\xb5\n") << 2 << 97
        << Row(1, {Cp1251("\xcf\xeb\xe0\xed\xea\n"), QString::fromUtf8("\xc2\xb7\xc2\xb5\n")}) << 2;
    QTest::newRow("byte undefined in Windows-1251")
        << QByteArray("\x98\xc0\n") << 1 << 97 << Row(1, {QString(QChar(0x98)) + Cp1251("\xc0\n")})
        << 2;
    QTest::newRow("rows past the grid counted, not kept")
        << QByteArray("1\n2\n3\n4\n5\n6\n7\n8\n") << 2 << 3
        << Row(2, {"3\n", "4\n"}, Row(1, {"1\n", "2\n"})) << 5;
}

void TestLoadCellTable::pours()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, columns);
    QFETCH(int, gridRows);
    QFETCH(Cells, cells);
    QFETCH(int, nextRow);

    RecordingGrid grid(gridRows);
    const LoadedTable table = LoadCellTable(grid, Write(bytes), columns);

    QVERIFY(table.readable);
    QCOMPARE(grid.cells, cells);
    QCOMPARE(table.nextRow, nextRow);
}

void TestLoadCellTable::unreadableFilesLeaveTheGridAlone_data()
{
    QTest::addColumn<QString>("name");

    QVERIFY(QDir(m_dir.path()).mkdir("folder.txt"));
    QVERIFY(QFile::link(m_dir.filePath("nowhere.txt"), m_dir.filePath("dangling.txt")));
    Write("a\nb\n", "locked.txt");
    QVERIFY(QFile::setPermissions(m_dir.filePath("locked.txt"), QFileDevice::Permissions()));

    QTest::newRow("missing") << "missing.txt";
    QTest::newRow("a folder") << "folder.txt";
    QTest::newRow("a link to nothing") << "dangling.txt";
    // root reads any file, so this row only bites for other users
    QTest::newRow("no read permission") << "locked.txt";
}

void TestLoadCellTable::unreadableFilesLeaveTheGridAlone()
{
    QFETCH(QString, name);
    const QString path = m_dir.filePath(name);
    if (name == "locked.txt" && QFile(path).open(QIODevice::ReadOnly))
        QSKIP("this user can read any file");

    RecordingGrid grid;
    const LoadedTable table = LoadCellTable(grid, path, 5);

    QVERIFY(!table.readable);
    QCOMPARE(table.nextRow, 1);
    QVERIFY(grid.cells.isEmpty());
}

void TestLoadCellTable::reloadsOverWhatTheGridHolds()
{
    RecordingGrid grid;
    const QString path = Write("1\n2\n3\n4\n");
    LoadCellTable(grid, path, 2);
    const Cells first = grid.cells;

    QCOMPARE(LoadCellTable(grid, path, 2).nextRow, 3);
    QCOMPARE(grid.cells, first);

    QCOMPARE(LoadCellTable(grid, Write("a\n"), 2).nextRow, 1);
    QCOMPARE(grid.cells, Row(2, {"3\n", "4\n"}, Row(1, {"a\n", "2\n"})));
}

QTEST_APPLESS_MAIN(TestLoadCellTable)
#include "tst_load_cell_table.moc"
