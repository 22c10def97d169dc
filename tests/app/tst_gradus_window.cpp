// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"
#include "app/Gradus.h"
#include "app/Main.h"
#include "platform/Controls.h"
#include "platform/QtPlatform.h"
#include "tables/SystemDecimalSeparator.h"
#include "temperature/DecimalSeparator.h"
#include "tests/support/app/ProgramFixture.h"
#include "tests/support/app/WindowTestMain.h"
#include "tests/support/platform/HostileText.h"
#include "tests/support/platform/ModalHelpers.h"
#include "tests/support/tables/TableFixtures.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <map>
#include <optional>

using namespace velmora;

namespace {

void Choose(QComboBox *list, const QString &scale)
{
    list->setCurrentIndex(list->findText(scale));
}

} // namespace

class TestGradusWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout();
    void scaleListRowsAre16Pixels();
    void resetsAtEveryOpening();
    void convertButton_data();
    void convertButton();
    void enterDoesNotConvert();
    void ctrlEnterConvertsFromEveryField_data();
    void ctrlEnterConvertsFromEveryField();
    void copiesTheWholeResult_data();
    void copiesTheWholeResult();
    void closeButtonBringsTheMainWindowBack();
    void separatorFollowsRegionalSettings();
    void typedMarkupStaysPlain_data();
    void typedMarkupStaysPlain();

private:
    // Opens the window from the main window, runs `act` in it, closes it.
    void WhileOpen(const std::function<void()> &act)
    {
        WhenShown(GradusF, [&] {
            // Visible comes before active, and the window's shortcuts wait
            // for the window to be active: on a busy machine, long enough
            // for a key to find none.
            if (QTest::qWaitForWindowActive(GradusF))
                act();
            GradusF->close();
        });
        QTest::mouseClick(MainF->SpeedButton7, Qt::LeftButton);
    }

    QTemporaryDir m_dir;
    std::optional<ProgramFixture> m_program;
    HostileTexts m_hostile;
};

void TestGradusWindow::init()
{
    WriteFile(m_dir.filePath("velmora.txt"), "a\r\nb\r\nc\r\nd\r\ne\r\n");
    m_program.emplace(m_dir.path());
    SetDecimalSeparator('.');
    MainF->show();
}

void TestGradusWindow::cleanup()
{
    m_program.reset();
}

void TestGradusWindow::layout()
{
    QCOMPARE(GradusF->size(), QSize(242, 226));
    QCOMPARE(GradusF->windowTitle(), QString("Velmora 2.1 - Расчет температур"));
    QCOMPARE(GradusF->Label3->text(), QString("Вторая вистема температур"));
    QCOMPARE(GradusF->Label2->geometry(), QRect(123, 11, 94, 20));
    QCOMPARE(GradusF->SpeedButton2->geometry(), QRect(8, 71, 225, 41));
    QCOMPARE(GradusF->Edit1->geometry(), QRect(128, 8, 89, 24));
    QVERIFY(!(GradusF->windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)));
    QStringList scales;
    for (int i = 0; i < GradusF->ComboBox2->count(); ++i)
        scales << GradusF->ComboBox2->itemText(i);
    QCOMPARE(scales, (QStringList{"Цельсий", "Кельвин", "Фарингейт", "Реомюр"}));
    QCOMPARE(GradusF->SpeedButton2->focusPolicy(), Qt::NoFocus);
    QCOMPARE(GradusF->ComboBox1->nextInFocusChain(), GradusF->Edit1);
}

void TestGradusWindow::scaleListRowsAre16Pixels()
{
    WhileOpen([&] {
        for (QComboBox *list : {GradusF->ComboBox1, GradusF->ComboBox2}) {
            list->showPopup();
            QAbstractItemView *rows = list->view();
            QTRY_VERIFY(rows->isVisible());
            for (int item = 0; item < list->count(); ++item)
                QCOMPARE(rows->visualRect(list->model()->index(item, 0)).height(), 16);
            list->hidePopup();
        }
    });
}

void TestGradusWindow::resetsAtEveryOpening()
{
    for (int opening = 1; opening <= 2; ++opening) {
        WhileOpen([&] {
            QVERIFY(!MainF->isVisible());
            QCOMPARE(GradusF->ComboBox1->currentText(), QString("Цельсий"));
            QCOMPARE(GradusF->ComboBox2->currentText(), QString("Кельвин"));
            QCOMPARE(GradusF->Edit1->text(), QString());
            QCOMPARE(GradusF->Label2->text(), QString());
            Choose(GradusF->ComboBox1, "Реомюр");
            Choose(GradusF->ComboBox2, "Цельсий");
            QTest::keyClicks(GradusF->Edit1, "80");
            QTest::mouseClick(GradusF->SpeedButton2, Qt::LeftButton);
            QCOMPARE(GradusF->Label2->text(), QString("100"));
        });
    }
}

void TestGradusWindow::convertButton_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("errors");

    const QStringList none;
    QTest::newRow("36.6 Celsius to Kelvin")
        << "Цельсий" << "Кельвин" << "36.6" << "309.600006103516" << none << none;
    QTest::newRow("empty input asks and keeps the result")
        << "Цельсий" << "Кельвин" << "" << "before" << QStringList{"Какую величину переводить?"}
        << none;
    QTest::newRow("blanks are a text, not empty")
        << "Цельсий" << "Кельвин" << "  " << "before" << none
        << QStringList{"'  ' is not a valid floating point value."};
    QTest::newRow("equal scales copy the input as typed")
        << "Фарингейт" << "Фарингейт" << "abc" << "abc"
        << QStringList{"У Вас одинаковые системы температур! По этому величина остается прежней!"}
        << none;
    QTest::newRow("no number goes to the error box")
        << "Цельсий" << "Кельвин" << "abc" << "before" << none
        << QStringList{"'abc' is not a valid floating point value."};
    QTest::newRow("overflow goes to the error box")
        << "Цельсий" << "Фарингейт" << "3e38" << "before" << none
        << QStringList{"Floating point overflow."};
}

void TestGradusWindow::convertButton()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, input);
    QFETCH(QString, result);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, errors);

    bool stayedOpen = false;
    WhileOpen([&] {
        Choose(GradusF->ComboBox1, from);
        Choose(GradusF->ComboBox2, to);
        GradusF->Label2->setText("before");
        QTest::keyClicks(GradusF->Edit1, input);
        QTest::mouseClick(GradusF->SpeedButton2, Qt::LeftButton);
        stayedOpen = GradusF->isVisible();
    });

    QVERIFY(stayedOpen);
    QCOMPARE(GradusF->Label2->text(), result);
    QCOMPARE(m_program->desktop.messages, messages);
    QCOMPARE(m_program->desktop.errors, errors);
}

void TestGradusWindow::enterDoesNotConvert()
{
    WhileOpen([&] {
        GradusF->Edit1->setFocus();
        QTest::keyClicks(GradusF->Edit1, "100");
        QTest::keyClick(GradusF->Edit1, Qt::Key_Return);
        QTest::keyClick(GradusF->Edit1, Qt::Key_Enter);
        QVERIFY(GradusF->isVisible());
        QCOMPARE(GradusF->Label2->text(), QString());
    });
}

void TestGradusWindow::ctrlEnterConvertsFromEveryField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    for (const char *field : {"first scale", "value", "second scale"}) {
        QTest::addRow("Ctrl+Return in the %s", field)
            << field << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::addRow("keypad Ctrl+Enter in the %s", field)
            << field << int(Qt::Key_Enter)
            << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::KeypadModifier);
    }
}

void TestGradusWindow::ctrlEnterConvertsFromEveryField()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    SetDecimalSeparator(',');
    QString result;
    bool stayedOpen = false;
    WhileOpen([&] {
        QTest::keyClicks(GradusF->Edit1, "36,6");
        const std::map<QString, QWidget *> fields{{"first scale", GradusF->ComboBox1},
                                                  {"value", GradusF->Edit1},
                                                  {"second scale", GradusF->ComboBox2}};
        QWidget *focused = fields.at(field);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key(key), modifiers);
        result = GradusF->Label2->text();
        stayedOpen = GradusF->isVisible();
    });
    QCOMPARE(result, QString("309,600006103516"));
    QVERIFY(stayedOpen);
    QVERIFY2(GradusF->SpeedButton2->toolTip().contains("Ctrl+Enter"),
             qPrintable(GradusF->SpeedButton2->toolTip()));
}

void TestGradusWindow::copiesTheWholeResult_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Ctrl+Shift+C") << false;
    QTest::newRow("«Копировать результат» in the result's menu") << true;
}

void TestGradusWindow::copiesTheWholeResult()
{
    QFETCH(bool, byMenu);

    SetDecimalSeparator(',');
    QGuiApplication::clipboard()->setText("stale");
    QStringList items;
    WhileOpen([&] {
        // nothing to copy yet: the clipboard keeps what it had
        QTest::keyClick(GradusF->Edit1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("stale"));

        QTest::keyClicks(GradusF->Edit1, "36,6");
        QTest::mouseClick(GradusF->SpeedButton2, Qt::LeftButton);
        // wider than the label shows it
        QVERIFY(GradusF->Label2->fontMetrics().horizontalAdvance(GradusF->Label2->text())
                > GradusF->Label2->width());
        if (!byMenu) {
            QTest::keyClick(GradusF->Edit1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            return;
        }
        QTimer::singleShot(0, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *action : menu->actions()) {
                items << action->text();
                if (action->text() == "Копировать результат")
                    action->trigger();
            }
            menu->close();
        });
        const QPoint at = GradusF->Label2->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, GradusF->Label2->mapToGlobal(at));
        QApplication::sendEvent(GradusF->Label2, &event);
    });
    if (byMenu)
        QCOMPARE(items, QStringList{"Копировать результат"});
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("309,600006103516"));
}

void TestGradusWindow::closeButtonBringsTheMainWindowBack()
{
    WriteFile(m_dir.filePath("velmora.txt"), "");
    WhenShown(GradusF, [] { QTest::mouseClick(GradusF->SpeedButton1, Qt::LeftButton); });
    QTest::mouseClick(MainF->SpeedButton7, Qt::LeftButton);

    QVERIFY(!GradusF->isVisible());
    QVERIFY(MainF->isVisible());
    QCOMPARE(MainF->Label3->text(), QString("0"));
}

void TestGradusWindow::separatorFollowsRegionalSettings()
{
    // Set by CTest for one run of this test; the other run uses ".".
    const QByteArray expected = qgetenv("VELMORA_EXPECTED_SEPARATOR");
    if (expected.isEmpty())
        QSKIP("run with regional settings by the second CTest entry");
    UseSystemDecimalSeparator();
    QCOMPARE(DecimalSeparator(), expected.front());

    const QString separator = QString::fromLatin1(expected);
    WhileOpen([&] {
        QTest::keyClicks(GradusF->Edit1, "36" + separator + "6");
        QTest::mouseClick(GradusF->SpeedButton2, Qt::LeftButton);
    });
    QCOMPARE(GradusF->Label2->text(), "309" + separator + "600006103516");
}

void TestGradusWindow::typedMarkupStaysPlain_data()
{
    m_hostile.AddRows();
}

// Typed text comes back as the result when both scales are equal, and in the
// error box when it is no number; on the real desktop, each box and the
// result's tooltip show it as it is.
void TestGradusWindow::typedMarkupStaysPlain()
{
    QFETCH(QString, text);
    QVERIFY(m_hostile.Ready());
    QtPlatform desktop("Velmora 2.1", QIcon());
    SetPlatform(&desktop);
    const auto backToTheFake = qScopeGuard([this] { SetPlatform(&m_program->desktop); });

    QList<Qt::TextFormat> formats;
    QStringList boxes;
    const auto lookAtBox = [&](QMessageBox *box) {
        formats << box->textFormat();
        boxes << box->text();
    };
    QString tip;
    QString hovered;
    WhileOpen([&] {
        Choose(GradusF->ComboBox1, "Цельсий");
        Choose(GradusF->ComboBox2, "Цельсий");
        QTest::keyClicks(GradusF->Edit1, text);
        WhenBoxShown(lookAtBox);
        QTest::mouseClick(GradusF->SpeedButton2, Qt::LeftButton);
        tip = GradusF->Label2->toolTip();
        // only a tip read as plain is shown: one taken for markup would wait
        // on the FIFO for ever
        if (ShownToolTip(tip) == text)
            hovered = ToolTipAt(GradusF->Label2, {5, 5});
        Choose(GradusF->ComboBox2, "Кельвин");
        WhenBoxShown(lookAtBox);
        QTest::mouseClick(GradusF->SpeedButton2, Qt::LeftButton);
    });

    QCOMPARE(GradusF->Label2->textFormat(), Qt::PlainText);
    QCOMPARE(GradusF->Label2->text(), text);
    QCOMPARE(ShownToolTip(tip), text);
    QCOMPARE(ShownToolTip(hovered), text);
    QCOMPARE(formats, QList<Qt::TextFormat>({Qt::PlainText, Qt::PlainText}));
    QCOMPARE(boxes, QStringList({"У Вас одинаковые системы температур! По этому величина остается "
                                 "прежней!",
                                 "'" + text + "' is not a valid floating point value."}));
    QVERIFY(m_hostile.FifoUnread());
}

VELMORA_WINDOW_TEST_MAIN(TestGradusWindow)

#include "tst_gradus_window.moc"
