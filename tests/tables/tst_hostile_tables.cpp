#include "tables/LoadCellTable.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/TextModePieces.h"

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
    const QList<QByteArray> pieces = TextModePieces(bytes);
    const int kept = std::min<int>(pieces.size(), (GridRows(columns) - 1) * columns);
    Cells cells;
    for (int i = 0; i < kept; ++i) {
        const QByteArray &piece = pieces[i];
        const qsizetype nul = piece.indexOf('\0');
        cells[{i % columns, i / columns + 1}] = Cp1251(nul < 0 ? piece : piece.left(nul));
    }
    return cells;
}

int ExpectedNextRow(const QByteArray &bytes, int columns)
{
    return TextModePieces(bytes).size() / columns + 1;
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
    const QByteArray utf8Line = QString(60, QChar(0x0416)).toUtf8() + "\n";
    QTest::newRow("UTF-8 line of 60 Cyrillic letters")
        << "file" << utf8Line << 5 << true << 1
        << Cells{{{0, 1}, Cp1251(utf8Line.left(99))}, {{1, 1}, Cp1251(utf8Line.mid(99))}};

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

    QCOMPARE(loaded.readable, readable);
    QCOMPARE(loaded.nextRow, nextRow);
    QCOMPARE(grid.cells.size(), cells.size());
    QCOMPARE(grid.cells, cells);
}

QTEST_GUILESS_MAIN(TestHostileTables)

#include "tst_hostile_tables.moc"
