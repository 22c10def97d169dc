#include "tables/DataFolder.h"
#include "tests/support/tables/TableFixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

class TestDataFolder : public QObject
{
    Q_OBJECT

private slots:
    void findsTheFiles_data();
    void findsTheFiles();
};

void TestDataFolder::findsTheFiles_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("found");

    QTest::newRow("beside the program") << QStringList{"bin/si.txt"} << "bin/";
    QTest::newRow("installed") << QStringList{"share/velmora/si.txt"} << "share/velmora/";
    QTest::newRow("beside the program first")
        << QStringList{"bin/si.txt", "share/velmora/si.txt"} << "bin/";
    QTest::newRow("each file on its own")
        << QStringList{"bin/velmora.txt", "share/velmora/si.txt"} << "share/velmora/";
    QTest::newRow("nowhere: named beside the program") << QStringList{} << "bin/";
    QTest::newRow("not in the current folder") << QStringList{"cwd/si.txt"} << "bin/";
}

void TestDataFolder::findsTheFiles()
{
    QFETCH(QStringList, files);
    QFETCH(QString, found);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path() + u'/';
    QVERIFY(QDir(root).mkpath("bin") && QDir(root).mkpath("cwd"));
    for (const QString &file : files) {
        QVERIFY(QDir(root).mkpath(QFileInfo(file).path()));
        WriteFile(root + file, "a\n");
    }
    const QString previous = QDir::currentPath();
    QDir::setCurrent(root + "cwd");
    const QString folder = DataFolderFor(root + "bin/", "si.txt");
    QDir::setCurrent(previous);
    QCOMPARE(folder, root + found);
}

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_data_folder.moc"
