// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"
#include "app/Gradus.h"
#include "platform/QtPlatform.h"
#include "tests/support/app/ProgramFixture.h"
#include "tests/support/platform/ModalHelpers.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <optional>

// Qt's own texts in the program's windows speak Russian, as the program
// does, whatever the locale; the program's boxes keep their «OK».

namespace {

// A menu's entries as they read, without their accelerator marks and keys.
QStringList Entries(QMenu *menu)
{
    QStringList entries;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            entries << action->text().section('\t', 0, 0).remove('&');
    return entries;
}

} // namespace

class TestQtTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void contextMenusAreRussian_data();
    void contextMenusAreRussian();
    void boxesKeepTheirOk();

private:
    QTemporaryDir m_dir;
    std::optional<ProgramFixture> m_program;
};

void TestQtTranslation::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Without the file the program goes on in Qt's English.
    QVERIFY(!InstallQtTranslation(m_dir.path()));
    QLineEdit edit;
    QVERIFY(Entries(edit.createStandardContextMenu()).contains("Copy"));

    QVERIFY2(InstallQtTranslation(), "qtbase_ru.qm of qt6-translations-l10n is missing");
    m_program.emplace(m_dir.path());
}

void TestQtTranslation::cleanupTestCase()
{
    m_program.reset();
}

void TestQtTranslation::contextMenusAreRussian_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("entry");
    QTest::newRow("temperature field Копировать") << "temperature" << "Копировать";
    QTest::newRow("temperature field Вставить") << "temperature" << "Вставить";
    QTest::newRow("temperature field Вырезать") << "temperature" << "Вырезать";
    QTest::newRow("help text Копировать") << "help" << "Копировать";
    QTest::newRow("help text Выделить всё") << "help" << "Выделить всё";
}

void TestQtTranslation::contextMenusAreRussian()
{
    QFETCH(QString, field);
    QFETCH(QString, entry);
    QTextBrowser help;
    help.setPlainText("Помощь");
    // the menus belong to their fields
    const QStringList entries = Entries(field == "temperature"
                                            ? GradusF->Edit1->createStandardContextMenu()
                                            : help.createStandardContextMenu());
    QVERIFY2(entries.contains(entry), qPrintable(entries.join(", ")));
}

void TestQtTranslation::boxesKeepTheirOk()
{
    QString ok;
    WhenBoxShown([&](QMessageBox *box) { ok = box->button(QMessageBox::Ok)->text(); });
    velmora::QtPlatform("Velmora 2.1", QIcon()).MessageBox("Сообщение");
    QCOMPARE(ok.remove('&'), QString("OK"));
}

QTEST_MAIN(TestQtTranslation)
#include "tst_qt_translation.moc"
