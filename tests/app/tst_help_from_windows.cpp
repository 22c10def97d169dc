// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/About.h"
#include "app/Application.h"
#include "app/Main.h"
#include "platform/Controls.h"
#include "platform/HelpViewer.h"
#include "platform/QtPlatform.h"
#include "tests/support/app/ProgramFixture.h"
#include "tests/support/app/WindowTestMain.h"
#include "tests/support/platform/HelpPages.h"
#include "tests/support/platform/ModalHelpers.h"
#include "tests/support/tables/TableFixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

namespace {

const QString kWindowsPath = "C:\\WORK\\Velmora\\Velmora.hlp";

} // namespace

// The help window as the program's windows bring it up.
class TestHelpFromWindows : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void helpButtonUsesTheProgramFolder();
    void staysUsableBesideASubWindow();
};

void TestHelpFromWindows::cleanup()
{
    HelpViewer::DestroyViewer();
}

void TestHelpFromWindows::helpButtonUsesTheProgramFolder()
{
    QtPlatform desktop("Velmora 2.1", QIcon());
    SetPlatform(&desktop);
    const QString besideProgram = QCoreApplication::applicationDirPath() + "/Velmora.hlp";
    WriteFile(besideProgram, HelpPage({20, 10}));
    Application.HelpFile = kWindowsPath;

    Application.HelpContext(10);

    SetPlatform(nullptr);
    QFile::remove(besideProgram);
    HelpViewer *viewer = HelpViewer::Instance();
    QVERIFY(viewer && viewer->isVisible());
    QCOMPARE(viewer->ShownFile(), besideProgram);
    QCOMPARE(TopText(viewer), QString("Раздел 10"));
    QCOMPARE(viewer->windowTitle(), QString("Velmora 2.1 - Помощь"));
}

void TestHelpFromWindows::staysUsableBesideASubWindow()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteFile(dir.filePath("Velmora.hlp"), HelpPage({10, 20, 30}));
    const ProgramFixture program(dir.path());
    MainF->show();
    const HelpWindow window{"Velmora 2.1 - Помощь", QIcon(), [](const QUrl &) {}};
    HelpViewer *viewer = HelpViewer::ShowTopic(kWindowsPath, 10, dir.path(), window);
    QString topWhileOpen;
    WhenShown(AboutF, [&] {
        ClickText(viewer->Browser(), "к разделу 30");
        topWhileOpen = TopText(viewer);
        AboutF->close();
    });
    QTest::mouseClick(MainF->SpeedButton2, Qt::LeftButton);

    QCOMPARE(topWhileOpen, QString("Раздел 30"));
    QVERIFY(viewer->isVisible());
    QVERIFY(MainF->isVisible());
}

VELMORA_WINDOW_TEST_MAIN(TestHelpFromWindows)
#include "tst_help_from_windows.moc"
