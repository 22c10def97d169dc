// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/About.h"
#include "app/Application.h"
#include "app/Card.h"
#include "app/Gradus.h"
#include "app/Main.h"
#include "app/Si.h"
#include "drawing/Fonts.h"
#include "platform/Controls.h"
#include "platform/StringGrid.h"
#include "platform/TypeAhead.h"
#include "tables/SymbolText.h"
#include "temperature/DecimalSeparator.h"
#include "tests/support/app/ProgramFixture.h"
#include "tests/support/app/WindowTestMain.h"
#include "tests/support/platform/ModalHelpers.h"
#include "tests/support/tables/TableFixtures.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <map>
#include <optional>

using namespace velmora;

namespace {

// Entries as the shipped table writes them, so the shipped links know
// them, and one written by hand; the rows after them are empty.
const QStringList kTable{
    "Масса покоя", "электрона", "m_e", "9,1093837139(28)·10^-31", "кг",
    "Масса покоя", "протона", "m_p", "1,67262192595(52)·10^-27", "кг",
    "Гравитационная постоянная", "", "G", "6,67430(15)·10^-11", "м^3·кг^-1·с^-2",
    "Постоянная Больцмана", "", "k", "1,380649·10^-23", "Дж·К^-1",
    "Постоянная лаборатории", "", "L", "2,5", "",
};
constexpr int kEntries = 5;
constexpr int kEmptyRow = kEntries + 1;

enum class OpenBy { Enter, KeypadEnter, DoubleClick, CtrlI, CyrillicCtrlI, Menu };
enum class CardCloseBy { CtrlIInGrid, CyrillicCtrlIInGrid, EscInCard, CtrlIInCard, TitleBar };

// A key as a keyboard gives it, letters with their text.
void ClickKey(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = {})
{
    const QChar letter = key < 0x10000 ? QChar(key) : QChar();
    const QString text = letter.isLetter() ? QString(letter.toLower()) : QString();
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(key), text, modifiers);
}

constexpr int kCyrillicSha = 0x428;

int CardsShown()
{
    int cards = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        cards += dynamic_cast<TCardF *>(window) && window->isVisible();
    return cards;
}

} // namespace

Q_DECLARE_METATYPE(OpenBy)
Q_DECLARE_METATYPE(CardCloseBy)

// The card of the main table's current entry: how it opens and closes, that
// it follows the current entry and the main window and leaves it the focus,
// what it shows and what its buttons copy.
class TestCardWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensByEachWay_data();
    void opensByEachWay();
    void enterDuringASearchGoesToTheNextMatch();
    void oneCardAtMost();
    void followsTheCurrentEntry();
    void goesAndComesBackWithTheMainWindow_data();
    void goesAndComesBackWithTheMainWindow();
    void closesAndReopensWhereItWasLeft_data();
    void closesAndReopensWhereItWasLeft();
    void showsOnlyTheLinesItHas_data();
    void showsOnlyTheLinesItHas();
    void buttonsCopy_data();
    void buttonsCopy();

private:
    StringGrid *Grid() const { return MainF->StringGrid1; }
    // Makes `row` current and in view.
    void GoTo(int row);
    void Open(OpenBy by);
    // The grid keeps the keyboard, the main window the activation.
    void VerifyFocusInGrid();

    QTemporaryDir m_dir;
    std::optional<ProgramFixture> m_program;
};

void TestCardWindow::initTestCase()
{
    InstallFontSubstitutes();
    QVERIFY(m_dir.isValid());
    WriteFile(m_dir.filePath("si.txt"), "a\r\nb\r\nc\r\nd\r\n");
}

void TestCardWindow::init()
{
    WriteTable(m_dir.filePath("velmora.txt"), kTable);
    SetDecimalSeparator(',');
    m_program.emplace(m_dir.path());
    MainF->show();
    QVERIFY(QTest::qWaitForWindowActive(MainF));
    QCOMPARE(MainF->EntryCount, kEntries);
}

void TestCardWindow::cleanup()
{
    m_program.reset();
}

void TestCardWindow::GoTo(int row)
{
    const QModelIndex index = Grid()->model()->index(row - 1, 0);
    Grid()->setCurrentIndex(index);
    Grid()->scrollTo(index);
    QCOMPARE(Grid()->Row(), row);
}

void TestCardWindow::Open(OpenBy by)
{
    StringGrid *grid = Grid();
    switch (by) {
    case OpenBy::Enter:
        QTest::keyClick(grid, Qt::Key_Return);
        break;
    case OpenBy::KeypadEnter:
        QTest::keyClick(grid, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case OpenBy::DoubleClick: {
        // through the window, as a mouse gives it: press, release, press and double-click
        const QPoint at = grid->visualRect(grid->currentIndex()).center();
        QTest::mouseDClick(MainF->windowHandle(), Qt::LeftButton, {},
                           grid->viewport()->mapTo(MainF, at));
        break;
    }
    case OpenBy::CtrlI:
        ClickKey(grid, Qt::Key_I, Qt::ControlModifier);
        break;
    case OpenBy::CyrillicCtrlI:
        ClickKey(grid, kCyrillicSha, Qt::ControlModifier);
        break;
    case OpenBy::Menu: {
        bool offered = false;
        QTimer::singleShot(0, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *action : menu->actions()) {
                if (action->text() != "Карточка константы")
                    continue;
                offered = true;
                QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
                // greyed on an empty row; triggered all the same, to show it does nothing
                QCOMPARE(action->isEnabled(), grid->Row() <= kEntries);
                action->trigger();
            }
            menu->close();
        });
        QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(offered);
        break;
    }
    }
}

void TestCardWindow::VerifyFocusInGrid()
{
    // the window system's events of the showing, activation included
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), MainF);
    QCOMPARE(QApplication::focusWidget(), Grid());
}

void TestCardWindow::opensByEachWay_data()
{
    QTest::addColumn<OpenBy>("by");
    QTest::addColumn<bool>("emptyRow");

    const std::pair<const char *, OpenBy> ways[] = {
        {"Enter", OpenBy::Enter},
        {"keypad Enter", OpenBy::KeypadEnter},
        {"double-click", OpenBy::DoubleClick},
        {"Ctrl+I", OpenBy::CtrlI},
        {"Ctrl+Ш, no Latin group", OpenBy::CyrillicCtrlI},
        {"context menu", OpenBy::Menu},
    };
    for (const auto &[name, by] : ways) {
        QTest::addRow("%s on an entry", name) << by << false;
        QTest::addRow("%s on an empty row", name) << by << true;
    }
}

void TestCardWindow::opensByEachWay()
{
    QFETCH(OpenBy, by);
    QFETCH(bool, emptyRow);
    // nothing of the card is made before it is first opened
    QVERIFY(!CardF);
    QCOMPARE(Application.Forms().size(), size_t(4));

    GoTo(emptyRow ? kEmptyRow : 2);
    Open(by);

    QVERIFY(MainF->isVisible());
    if (emptyRow) {
        QCOMPARE(CardsShown(), 0);
        return;
    }
    QVERIFY(CardF);
    QVERIFY(QTest::qWaitForWindowExposed(CardF));
    QCOMPARE(CardF->windowTitle(), QString("Velmora 2.1 - Константа"));
    QCOMPARE(CardF->Label1->text(), QString("Масса покоя"));
    QCOMPARE(CardF->Label2->text(), QString("протона"));
    QCOMPARE(CardF->SymbolLabel1->Text(), QString("m_p"));
    VerifyFocusInGrid();
    QCOMPARE(Grid()->Row(), 2);
}

// The type-ahead search keeps Enter for its next match; Enter opens the
// card once the search is gone.
void TestCardWindow::enterDuringASearchGoesToTheNextMatch()
{
    TypeText(Grid(), "масса");
    QVERIFY(Grid()->Search()->Shown());
    QCOMPARE(Grid()->Row(), 1);
    QTest::keyClick(Grid(), Qt::Key_Return);
    QCOMPARE(Grid()->Row(), 2);
    QCOMPARE(CardsShown(), 0);

    QTest::keyClick(Grid(), Qt::Key_Escape);
    QVERIFY(!Grid()->Search()->Shown());
    QTest::keyClick(Grid(), Qt::Key_Return);
    QCOMPARE(CardsShown(), 1);
    QCOMPARE(CardF->Label2->text(), QString("протона"));
}

void TestCardWindow::oneCardAtMost()
{
    Open(OpenBy::Enter);
    TCardF *first = CardF;
    QTest::keyClick(Grid(), Qt::Key_Down);
    Open(OpenBy::DoubleClick);
    Open(OpenBy::Menu);
    Open(OpenBy::Enter);

    QCOMPARE(CardF, first);
    QCOMPARE(CardsShown(), 1);
    QCOMPARE(CardF->Label2->text(), QString("протона"));
    QCOMPARE(Application.Forms().size(), size_t(5));
}

// By the keyboard, the mouse, a search and a reload of the table.
void TestCardWindow::followsTheCurrentEntry()
{
    Open(OpenBy::Enter);
    QCOMPARE(CardF->SymbolLabel1->Text(), QString("m_e"));

    QTest::keyClick(Grid(), Qt::Key_Down);
    QCOMPARE(CardF->SymbolLabel1->Text(), QString("m_p"));
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {},
                      Grid()->visualRect(Grid()->model()->index(2, 3)).center());
    QCOMPARE(CardF->SymbolLabel1->Text(), QString("G"));
    TypeText(Grid(), "больц");
    QCOMPARE(CardF->SymbolLabel1->Text(), QString("k"));
    QTest::keyClick(Grid(), Qt::Key_Escape);
    // an empty row: the card stays, blank
    QTest::keyClick(Grid(), Qt::Key_Down);
    QTest::keyClick(Grid(), Qt::Key_Down);
    QCOMPARE(Grid()->Row(), kEmptyRow);
    QVERIFY(CardF->isVisible());
    QVERIFY(!CardF->Label1->isVisible() && !CardF->SymbolLabel2->isVisible());
    QVERIFY(!CardF->SpeedButton1->isEnabled());
    QTest::keyClick(Grid(), Qt::Key_Up);
    QCOMPARE(CardF->SymbolLabel1->Text(), QString("L"));

    QStringList changed = kTable;
    changed[kEntries * 5 - 5] = "Постоянная мастерской";
    WriteTable(m_dir.filePath("velmora.txt"), changed);
    WhenShown(AboutF, [] { AboutF->close(); });
    QTest::keyClick(Grid(), Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(CardF->isVisible());
    QCOMPARE(CardF->Label1->text(), QString("Постоянная мастерской"));
}

void TestCardWindow::goesAndComesBackWithTheMainWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("SiF") << "SiF";
    QTest::newRow("GradusF") << "GradusF";
    QTest::newRow("AboutF") << "AboutF";
}

void TestCardWindow::goesAndComesBackWithTheMainWindow()
{
    QFETCH(QString, window);
    const std::map<QString, std::pair<QDialog *, QToolButton *>> windows{
        {"SiF", {SiF, MainF->SpeedButton6}},
        {"GradusF", {GradusF, MainF->SpeedButton7}},
        {"AboutF", {AboutF, MainF->SpeedButton2}}};
    const auto [dialog, opener] = windows.at(window);

    Open(OpenBy::CtrlI);
    QVERIFY(QTest::qWaitForWindowExposed(CardF));
    const QPoint shownAt = CardF->pos();
    bool cardHidden = false;
    WhenShown(dialog, [&, dialog = dialog] {
        cardHidden = !CardF->isVisible() && !MainF->isVisible();
        dialog->close();
    });
    QTest::mouseClick(opener, Qt::LeftButton);

    QVERIFY(cardHidden);
    QVERIFY(MainF->isVisible());
    QVERIFY(CardF->isVisible());
    QCOMPARE(CardF->pos(), shownAt);
    QVERIFY(QTest::qWaitForWindowExposed(CardF));
    VerifyFocusInGrid();

    // A card closed before stays closed.
    CardF->Close();
    WhenShown(dialog, [dialog = dialog] { dialog->close(); });
    QTest::mouseClick(opener, Qt::LeftButton);
    QVERIFY(MainF->isVisible());
    QVERIFY(!CardF->isVisible());
}

void TestCardWindow::closesAndReopensWhereItWasLeft_data()
{
    QTest::addColumn<CardCloseBy>("by");
    QTest::newRow("Ctrl+I in the grid") << CardCloseBy::CtrlIInGrid;
    QTest::newRow("Ctrl+Ш in the grid, no Latin group") << CardCloseBy::CyrillicCtrlIInGrid;
    QTest::newRow("Esc in the card") << CardCloseBy::EscInCard;
    QTest::newRow("Ctrl+I in the card") << CardCloseBy::CtrlIInCard;
    QTest::newRow("title bar") << CardCloseBy::TitleBar;
}

void TestCardWindow::closesAndReopensWhereItWasLeft()
{
    QFETCH(CardCloseBy, by);
    Open(OpenBy::CtrlI);
    QVERIFY(QTest::qWaitForWindowExposed(CardF));
    // as the window manager would: not through QWidget::move()
    CardF->windowHandle()->setFramePosition({12, 34});
    QCoreApplication::processEvents();
    const QPoint closedAt = CardF->pos();

    const bool inCard = by == CardCloseBy::EscInCard || by == CardCloseBy::CtrlIInCard;
    if (inCard) {
        CardF->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(CardF));
        CardF->SpeedButton2->setFocus();
    }
    switch (by) {
    case CardCloseBy::CtrlIInGrid:
        ClickKey(Grid(), Qt::Key_I, Qt::ControlModifier);
        break;
    case CardCloseBy::CyrillicCtrlIInGrid:
        ClickKey(Grid(), kCyrillicSha, Qt::ControlModifier);
        break;
    case CardCloseBy::EscInCard:
        QTest::keyClick(CardF->focusWidget(), Qt::Key_Escape);
        break;
    case CardCloseBy::CtrlIInCard:
        ClickKey(CardF->focusWidget(), Qt::Key_I, Qt::ControlModifier);
        break;
    case CardCloseBy::TitleBar:
        CardF->windowHandle()->close();
        break;
    }

    QVERIFY(!CardF->isVisible());
    QVERIFY(MainF->isVisible());
    if (inCard)
        QTRY_COMPARE(QApplication::activeWindow(), MainF);

    Open(OpenBy::CtrlI);
    QVERIFY(CardF->isVisible());
    QCOMPARE(CardF->pos(), closedAt);
    QCOMPARE(CardsShown(), 1);
}

void TestCardWindow::showsOnlyTheLinesItHas_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("uncertainty");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("source");
    // "?": whatever the card makes of it
    // one of the equivalents shown, or none at all
    QTest::addColumn<QString>("equivalent");

    QTest::newRow("m_e, recommended by CODATA")
        << 1 << "9,1093837139(28)·10^-31 кг" << "2,8·10^-40 кг" << "3,1·10^-10"
        << "рекомендованное значение CODATA 2022" << "electron mass" << "0,51099895069(16) МэВ";
    QTest::newRow("k, exact, Дж·К^-1 no energy unit")
        << 4 << "1,380649·10^-23 Дж·К^-1" << "точное" << "" << "точное: определяющая константа СИ"
        << "Boltzmann constant" << "";
    QTest::newRow("written by hand, unknown to the links")
        << 5 << "2,5" << "?" << "" << "" << "" << "";
}

void TestCardWindow::showsOnlyTheLinesItHas()
{
    QFETCH(int, row);
    QFETCH(QString, value);
    QFETCH(QString, uncertainty);
    QFETCH(QString, relative);
    QFETCH(QString, status);
    QFETCH(QString, source);
    QFETCH(QString, equivalent);

    GoTo(row);
    Open(OpenBy::Enter);
    QVERIFY(QTest::qWaitForWindowExposed(CardF));
    const auto check = [](QWidget *caption, QWidget *line, const QString &shown,
                          const QString &expected) {
        if (expected.isEmpty()) {
            QVERIFY2(!line->isVisible() && !caption->isVisible(), qPrintable(shown));
            return;
        }
        QCOMPARE(shown, expected);
        QVERIFY(line->isVisible() && caption->isVisible());
        // right under its caption
        QVERIFY(line->geometry().top() > caption->geometry().bottom());
        QVERIFY(line->geometry().top() - caption->geometry().bottom() < 8);
    };
    check(CardF->Label3, CardF->SymbolLabel2, CardF->SymbolLabel2->Text(), value);
    if (uncertainty != "?")
        check(CardF->Label4, CardF->SymbolLabel3, CardF->SymbolLabel3->Text(), uncertainty);
    check(CardF->Label5, CardF->SymbolLabel4, CardF->SymbolLabel4->Text(), relative);
    check(CardF->Label6, CardF->Label7, CardF->Label7->text(), status);
    check(CardF->Label8, CardF->Label9, CardF->Label9->text(), source);

    QStringList equivalents;
    for (const SymbolButton *button : CardF->Equivalents)
        if (button->isVisible())
            equivalents << button->text();
    QCOMPARE(CardF->Label10->isVisible(), !equivalents.isEmpty());
    if (equivalent.isEmpty())
        QCOMPARE(equivalents, QStringList());
    else
        QVERIFY2(equivalents.contains(equivalent), qPrintable(equivalents.join(" | ")));

    // The shown lines, top down, never overlap.
    QList<QRect> shown;
    for (QWidget *child : CardF->findChildren<QWidget *>())
        if (child->isVisible() && child->parentWidget() == CardF
            && child->y() < CardF->SpeedButton1->y())
            shown << child->geometry();
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            QVERIFY(!shown[i].intersects(shown[j]));
}

void TestCardWindow::buttonsCopy_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("button");
    QTest::addColumn<char>("separator");
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<QString>("copied");

    QTest::newRow("G value, ','") << 3 << "Копировать значение" << ',' << false << "6,67430E-11";
    QTest::newRow("G value, '.', Space") << 3 << "Копировать значение" << '.' << true
                                         << "6.67430E-11";
    QTest::newRow("G as text") << 3 << "Копировать как текст" << ',' << false
                               << "6,67430(15)·10⁻¹¹ м³·кг⁻¹·с⁻²";
    QTest::newRow("G for LaTeX, Space") << 3 << "Копировать для LaTeX" << ',' << true
                                        << "\\qty{6.67430(15)e-11}{\\metre\\cubed\\per\\kilogram"
                                           "\\per\\second\\squared}";
    QTest::newRow("m_e in МэВ, ','") << 1 << "0,51099895069(16) МэВ" << ',' << false
                                     << "0,51099895069";
    QTest::newRow("m_e in МэВ, '.', Space") << 1 << "0,51099895069(16) МэВ" << '.' << true
                                            << "0.51099895069";
}

void TestCardWindow::buttonsCopy()
{
    QFETCH(int, row);
    QFETCH(QString, button);
    QFETCH(char, separator);
    QFETCH(bool, byKeyboard);
    QFETCH(QString, copied);

    SetDecimalSeparator(separator);
    GoTo(row);
    Open(OpenBy::Enter);
    QVERIFY(QTest::qWaitForWindowExposed(CardF));
    QGuiApplication::clipboard()->setText("stale");

    QAbstractButton *pressed = nullptr;
    for (QAbstractButton *candidate : CardF->findChildren<QAbstractButton *>())
        if (candidate->isVisible() && candidate->accessibleName() == SymbolPlainText(button))
            pressed = candidate;
    QVERIFY2(pressed, qPrintable(button));
    QCOMPARE(pressed->focusPolicy(), Qt::StrongFocus);
    if (byKeyboard) {
        CardF->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(CardF));
        pressed->setFocus();
        QVERIFY(pressed->hasFocus());
        QTest::keyClick(pressed, Qt::Key_Space);
    } else {
        QTest::mouseClick(pressed, Qt::LeftButton);
    }

    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QCOMPARE(CardF->Label11->text(), "Скопировано: " + copied);
    // the note speaks of the entry it was made on
    QTest::keyClick(Grid(), Qt::Key_Down);
    QCOMPARE(CardF->Label11->text(), QString());
}

VELMORA_WINDOW_TEST_MAIN(TestCardWindow)

#include "tst_card_window.moc"
