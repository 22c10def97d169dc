// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/About.h"
#include "app/Application.h"
#include "app/Main.h"
#include "platform/Controls.h"
#include "tests/support/app/ProgramFixture.h"
#include "tests/support/platform/ModalHelpers.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <optional>

#include <functional>
#include <map>

using namespace velmora;

// Opens the About window from the main window and checks its layout, which clicks open a web
// address, and that other clicks open nothing.
class TestAboutWindow : public QObject
{
    Q_OBJECT

private slots:
    // Each test function and each data row gets a fresh ProgramFixture and a shown main window.
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void linkOpensWhatTheLabelShows_data();
    void linkOpensWhatTheLabelShows();
    void otherClicksOpenNothing_data();
    void otherClicksOpenNothing();

private:
    // Opens AboutF from the main window's button and runs `act` while it is open.
    void WhileOpen(const std::function<void()> &act);

    // Created once with the test object, so every row shares this directory while the fixture is
    // rebuilt.
    QTemporaryDir m_dir;
    // Optional so init can build it and cleanup destroy it, keeping one row's program state out of
    // the next.
    std::optional<ProgramFixture> m_program;
};

void TestAboutWindow::init()
{
    // QVERIFY returns from init on failure, so no fixture is built on an unusable directory.
    QVERIFY(m_dir.isValid());
    m_program.emplace(m_dir.path());
    // Shown because WhileOpen opens the About window through a button on this window.
    MainF->show();
}

void TestAboutWindow::cleanup()
{
    // Destroys the fixture before the next row's init emplaces a new one.
    m_program.reset();
}

void TestAboutWindow::WhileOpen(const std::function<void()> &act)
{
    // The callback is set before the click that opens the window; it closes AboutF after act if
    // act left it visible, so act need not close it itself.
    WhenShown(AboutF, [&] {
        act();
        if (AboutF->isVisible())
            AboutF->close();
    });
    // SpeedButton2 is the main window's "Авторы" button.
    QTest::mouseClick(MainF->SpeedButton2, Qt::LeftButton);
}

void TestAboutWindow::layout_data()
{
    // An empty text means no text is compared for a label, as Image1's row uses.
    QTest::addColumn<QString>("component");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    QTest::newRow("Image1") << "Image1" << QRect(0, 0, 283, 112) << "";
    QTest::newRow("Label1") << "Label1" << QRect(28, 120, 220, 37) << "Velmora v.2.1";
    QTest::newRow("Label4") << "Label4" << QRect(32, 203, 69, 13) << "Home page:";
    QTest::newRow("Label6") << "Label6" << QRect(33, 221, 39, 13) << "E-mail:";
    QTest::newRow("SpeedButton1") << "SpeedButton1" << QRect(96, 256, 100, 22) << "Закрыть";
    // Our own contact lines: at least as wide as laid out, wider when the text needs it.
    QTest::newRow("Label3") << "Label3" << QRect(32, 184, 185, 13) << kMakerLine;
    QTest::newRow("Label5") << "Label5" << QRect(104, 203, 154, 13) << kHomePage;
    QTest::newRow("Label7") << "Label7" << QRect(103, 222, 93, 13) << kEmail;
}

void TestAboutWindow::layout()
{
    QFETCH(QString, component);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    // The picture is read, and the contact lines fitted, as the window opens.
    AboutF->show();
    // Maps row names to widgets; at() throws std::out_of_range for a row naming a component
    // missing here.
    const std::map<QString, QWidget *> components{
        {"Image1", AboutF->Image1}, {"Label1", AboutF->Label1}, {"Label3", AboutF->Label3},
        {"Label4", AboutF->Label4}, {"Label5", AboutF->Label5}, {"Label6", AboutF->Label6},
        {"Label7", AboutF->Label7}, {"SpeedButton1", AboutF->SpeedButton1}};
    QWidget *widget = components.at(component);

    // Contact lines: position and height are exact, width is a lower bound, and the expected text
    // must fit within the actual width without being cut.
    if (component == "Label3" || component == "Label5" || component == "Label7") {
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(widget->height(), geometry.height());
        QVERIFY(widget->width() >= geometry.width());
        QVERIFY(widget->fontMetrics().horizontalAdvance(text) <= widget->width());
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }
    // The picture must be loaded at the full size of its area, 283 × 112.
    if (widget == AboutF->Image1)
        QCOMPARE(AboutF->Image1->pixmap().size(), QSize(283, 112));
    if (auto *label = qobject_cast<QLabel *>(widget); label && !text.isEmpty())
        QCOMPARE(label->text(), text);
    // Buttons compare their text even when it is empty.
    if (auto *button = qobject_cast<QToolButton *>(widget))
        QCOMPARE(button->text(), text);
    // Checked on every row: the title and size, with equal minimum and maximum sizes meaning the
    // window cannot be resized.
    QCOMPARE(AboutF->windowTitle(), QString("Velmora 2.1 - Авторы"));
    QCOMPARE(AboutF->size(), QSize(283, 286));
    QCOMPARE(AboutF->minimumSize(), AboutF->maximumSize());
}

void TestAboutWindow::linkOpensWhatTheLabelShows_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("clicks");

    // An empty caption leaves the label's shipped text; the clicks column counts how many times it
    // is clicked.
    QTest::newRow("shipped address, one click") << QString() << 1;
    QTest::newRow("shipped address, two clicks") << QString() << 2;
    QTest::newRow("address replaced at run time") << "https://mirror.example.net/velmora" << 1;
}

void TestAboutWindow::linkOpensWhatTheLabelShows()
{
    QFETCH(QString, caption);
    QFETCH(int, clicks);
    // Changed before the window opens, so the address opened must follow the label's current text
    // rather than any value stored elsewhere.
    if (!caption.isEmpty())
        AboutF->Label5->setText(caption);
    const QString expected = caption.isEmpty() ? QString(kHomePage) : caption;

    bool stayedOpen = true;
    WhileOpen([&] {
        for (int i = 0; i < clicks; ++i) {
            QTest::mouseClick(AboutF->Label5, Qt::LeftButton);
            // The window must stay visible after every single click, not only after the last.
            stayedOpen = stayedOpen && AboutF->isVisible();
        }
    });

    // QStringList(clicks, expected) holds one copy per click: two clicks must open the address
    // exactly twice.
    QCOMPARE(m_program->desktop.openedUrls, QStringList(clicks, expected));
    QVERIFY(stayedOpen);
    // The link shows a pointing hand cursor.
    QCOMPARE(AboutF->Label5->cursor().shape(), Qt::PointingHandCursor);
}

void TestAboutWindow::otherClicksOpenNothing_data()
{
    QTest::addColumn<QString>("where");

    QTest::newRow("e-mail label") << "Label7";
    QTest::newRow("maker's line") << "Label3";
    QTest::newRow("picture") << "Image1";
    // Not a widget name; it selects a press on the link that is released outside it.
    QTest::newRow("link pressed, released elsewhere") << "Label5 dragged off";
}

void TestAboutWindow::otherClicksOpenNothing()
{
    QFETCH(QString, where);

    WhileOpen([&] {
        if (where == "Label5 dragged off") {
            QTest::mousePress(AboutF->Label5, Qt::LeftButton);
            // The release point, relative to Label5, lies 20 pixels past its right edge and 10
            // above it, so press and release do not make a click on the label.
            QTest::mouseRelease(AboutF->Label5, Qt::LeftButton, {},
                                QPoint(AboutF->Label5->width() + 20, -10));
            // Returning early keeps this pseudo-name away from targets.at(), which would throw for
            // it.
            return;
        }
        const std::map<QString, QWidget *> targets{
            {"Label7", AboutF->Label7}, {"Label3", AboutF->Label3}, {"Image1", AboutF->Image1}};
        QTest::mouseClick(targets.at(where), Qt::LeftButton);
    });

    // On failure, the message lists the addresses that were opened.
    QVERIFY2(m_program->desktop.openedUrls.isEmpty(), qPrintable(m_program->desktop.openedUrls.join(", ")));
    // Nothing, the e-mail line included, may start another program either.
    QVERIFY(m_program->desktop.startedPrograms.isEmpty());
}

// Creates the application and runs every private slot in turn; the moc file is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestAboutWindow)
#include "tst_about_window.moc"
