// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/About.h"
#include "app/Card.h"
#include "app/Gradus.h"
#include "app/Main.h"
#include "app/Si.h"
#include "drawing/Fonts.h"
#include "platform/Controls.h"
#include "platform/StringGrid.h"
#include "tests/support/app/ProgramFixture.h"
#include "tests/support/app/WindowTestMain.h"
#include "tests/support/tables/TableFixtures.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <optional>

using namespace velmora;

namespace {

// Returns a visible placeholder instead of dereferencing null, so a widget with no accessible
// interface fails the comparison with a readable value.
QString Read(QWidget *widget, QAccessible::Text text)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(text) : QStringLiteral("(not accessible)");
}

// Collects, in child order, the names of the grid's accessible children whose role is
// ColumnHeader, skipping cells and any other children.
QStringList HeadingsRead(StringGrid *grid)
{
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(grid);
    QStringList headings;
    for (int i = 0; i < view->childCount(); ++i) {
        QAccessibleInterface *child = view->child(i);
        if (child->role() == QAccessible::ColumnHeader)
            headings << child->text(QAccessible::Name);
    }
    return headings;
}

} // namespace

// What a screen reader is told about the windows' buttons, labels, fields
// and grids.
class TestAccessibleNames : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any test function.
    void initTestCase() { InstallFontSubstitutes(); }
    void init();
    // Drops the program so the next row's init starts from freshly written tables.
    void cleanup() { m_program.reset(); }

    void namesAndDescriptions_data();
    void namesAndDescriptions();
    void gridsReadTheirHeadingsAndSymbols();
    void temperatureResultIsItsDescription();

private:
    // One directory for the whole run; init rewrites both tables in it before every row.
    QTemporaryDir m_dir;
    std::optional<ProgramFixture> m_program;
};

void TestAccessibleNames::init()
{
    QVERIFY(m_dir.isValid());
    // Written before the fixture is built so the program reads them at start; each entry takes
    // five fields: name, clarification, symbol, value and unit, giving three entries here.
    WriteTable(m_dir.filePath("velmora.txt"),
               {"Постоянная Планка", "(приведённая)", "Ћ", "1,054571817·10^-34", "Дж·с",
                "Скорость света", "в вакууме", "c", "299792458", "м·с^-1",
                "Масса покоя", "электрона", "m_e", "9,1093837139(28)·10^-31", "кг"});
    // One SI entry of four fields: quantity, unit name, symbol and dimension.
    WriteTable(m_dir.filePath("si.txt"), {"Сила", "ньютон", "Н", "м·кг·с^-2"});
    m_program.emplace(m_dir.path());
    MainF->show();
    // the card of the electron's mass, every line of it shown
    MainF->StringGrid1->setCurrentIndex(MainF->StringGrid1->model()->index(2, 0));
    MainF->CardToggle();
    // CardF is checked for null first, since the map in namesAndDescriptions dereferences it.
    QVERIFY(CardF && CardF->isVisible());
    MainF->StringGrid1->setCurrentIndex(MainF->StringGrid1->model()->index(0, 0));
}

void TestAccessibleNames::namesAndDescriptions_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("name");
    // An empty description expects the accessible description to be empty as well, not just absent
    // from the data.
    QTest::addColumn<QString>("description");

    QTest::newRow("MainF Label1") << "MainF Label1" << "Физические и другие константы" << "";
    QTest::newRow("MainF Image1") << "MainF Image1" << "Значок программы" << "";
    QTest::newRow("MainF Label2") << "MainF Label2" << "Количество констант:" << "";
    // The description is the count itself, matching the three entries written in init.
    QTest::newRow("MainF Label3") << "MainF Label3" << "Количество констант" << "3";
    // The table's "10^-34" is described with superscript digits, "10⁻³⁴".
    QTest::newRow("MainF Label4") << "MainF Label4" << "Текущая константа"
                                  << Isolates("⟨ħ⟩ = ⟨1,054571817·10⁻³⁴⟩ ⟨Дж·с⟩");
    // A button's description is its name followed by its shortcut in parentheses.
    QTest::newRow("MainF SpeedButton7") << "MainF SpeedButton7" << "Температуры"
                                        << "Температуры (Ctrl+T)";
    QTest::newRow("MainF SpeedButton6") << "MainF SpeedButton6" << "Система СИ"
                                        << "Система СИ (Ctrl+U)";
    QTest::newRow("MainF SpeedButton8") << "MainF SpeedButton8" << "Калькулятор"
                                        << "Калькулятор (Ctrl+K)";
    QTest::newRow("MainF SpeedButton9") << "MainF SpeedButton9" << "Блокнот" << "Блокнот (Ctrl+E)";
    QTest::newRow("MainF SpeedButton1") << "MainF SpeedButton1" << "Помощь" << "Помощь (F1)";
    QTest::newRow("MainF SpeedButton2") << "MainF SpeedButton2" << "Авторы" << "Авторы (Shift+F1)";
    QTest::newRow("MainF SpeedButton3") << "MainF SpeedButton3" << "Выход" << "Выход (Ctrl+Q)";
    QTest::newRow("SiF Label1") << "SiF Label1" << "Система СИ" << "";
    QTest::newRow("SiF SpeedButton1") << "SiF SpeedButton1" << "Закрыть" << "";
    QTest::newRow("GradusF Label1") << "GradusF Label1" << "Первая система температур" << "";
    // a list's name is the scale it shows
    QTest::newRow("GradusF ComboBox1") << "GradusF ComboBox1" << "Цельсий"
                                       << "Первая система температур";
    // A field's name is the label it belongs to, not its content.
    QTest::newRow("GradusF Edit1") << "GradusF Edit1" << "Величина" << "";
    QTest::newRow("GradusF SpeedButton2") << "GradusF SpeedButton2" << "КОНВЕРТАЦИЯ"
                                          << "КОНВЕРТАЦИЯ (Ctrl+Enter)";
    QTest::newRow("GradusF ComboBox2") << "GradusF ComboBox2" << "Кельвин"
                                       << "Вторая система температур";
    // Only checked after setup here; temperatureResultIsItsDescription covers it after a
    // conversion.
    QTest::newRow("GradusF Label2") << "GradusF Label2" << "Результат" << "";
    QTest::newRow("GradusF SpeedButton1") << "GradusF SpeedButton1" << "Закрыть" << "";
    QTest::newRow("AboutF Image1") << "AboutF Image1" << "Эмблема программы" << "";
    QTest::newRow("AboutF SpeedButton1") << "AboutF SpeedButton1" << "Закрыть" << "";
    // The card follows the current entry, ħ.
    QTest::newRow("CardF Label1") << "CardF Label1" << "Наименование" << "Постоянная Планка";
    QTest::newRow("CardF Label2") << "CardF Label2" << "Уточнение" << "(приведённая)";
    QTest::newRow("CardF SymbolLabel1") << "CardF SymbolLabel1" << "Обозначение" << "ħ";
    // ħ is exact, cut by the table: the card says so
    QTest::newRow("CardF SymbolLabel2") << "CardF SymbolLabel2" << "Значение"
                                        << "1,054571817...·10⁻³⁴ Дж·с";
    // The copy buttons are named for their action and have no description.
    QTest::newRow("CardF SpeedButton1") << "CardF SpeedButton1" << "Копировать значение" << "";
    QTest::newRow("CardF SpeedButton2") << "CardF SpeedButton2" << "Копировать как текст" << "";
    QTest::newRow("CardF SpeedButton3") << "CardF SpeedButton3" << "Копировать для LaTeX" << "";
}

void TestAccessibleNames::namesAndDescriptions()
{
    QFETCH(QString, component);
    QFETCH(QString, name);
    QFETCH(QString, description);

    // Every row names one of these widgets; at() throws std::out_of_range for any other name.
    const std::map<QString, QWidget *> components{
        {"MainF Label1", MainF->Label1},
        {"MainF Image1", MainF->Image1},
        {"MainF Label2", MainF->Label2},
        {"MainF Label3", MainF->Label3},
        {"MainF Label4", MainF->Label4},
        {"MainF SpeedButton7", MainF->SpeedButton7},
        {"MainF SpeedButton6", MainF->SpeedButton6},
        {"MainF SpeedButton8", MainF->SpeedButton8},
        {"MainF SpeedButton9", MainF->SpeedButton9},
        {"MainF SpeedButton1", MainF->SpeedButton1},
        {"MainF SpeedButton2", MainF->SpeedButton2},
        {"MainF SpeedButton3", MainF->SpeedButton3},
        {"SiF Label1", SiF->Label1},
        {"SiF SpeedButton1", SiF->SpeedButton1},
        {"GradusF Label1", GradusF->Label1},
        {"GradusF ComboBox1", GradusF->ComboBox1},
        {"GradusF Edit1", GradusF->Edit1},
        {"GradusF ComboBox2", GradusF->ComboBox2},
        {"GradusF SpeedButton2", GradusF->SpeedButton2},
        {"GradusF Label2", GradusF->Label2},
        {"GradusF SpeedButton1", GradusF->SpeedButton1},
        {"AboutF Image1", AboutF->Image1},
        {"AboutF SpeedButton1", AboutF->SpeedButton1},
        {"CardF Label1", CardF->Label1},
        {"CardF Label2", CardF->Label2},
        {"CardF SymbolLabel1", CardF->SymbolLabel1},
        {"CardF SymbolLabel2", CardF->SymbolLabel2},
        {"CardF SpeedButton1", CardF->SpeedButton1},
        {"CardF SpeedButton2", CardF->SpeedButton2},
        {"CardF SpeedButton3", CardF->SpeedButton3}};
    QWidget *widget = components.at(component);
    // the scales every opening of the converter starts with
    GradusF->ComboBox1->setCurrentIndex(0);
    // Index 0 is Цельсий and 1 is Кельвин, the order of kScaleNames; the lists' names depend on
    // these indexes, so they are set before any read.
    GradusF->ComboBox2->setCurrentIndex(1);

    // Name and description are read through the same accessible interface a screen reader would
    // use.
    QCOMPARE(Read(widget, QAccessible::Name), name);
    QCOMPARE(Read(widget, QAccessible::Description), description);
}

void TestAccessibleNames::gridsReadTheirHeadingsAndSymbols()
{
    // The main grid has five headed columns, the first two both "Наименование"; the SI grid has
    // four.
    QCOMPARE(HeadingsRead(MainF->StringGrid1),
             (QStringList{"Наименование", "Наименование", "Обозначение", "Величина", "Размер."}));
    QCOMPARE(HeadingsRead(SiF->StringGrid1),
             (QStringList{"Наименование", "Единица измерения", "Обозначение", "Величина"}));

    // Cells are read through the table interface, by row then column, starting at 0.
    QAccessibleTableInterface *table =
        QAccessible::queryAccessibleInterface(MainF->StringGrid1)->tableInterface();
    // Row 0 is the reduced Planck constant's entry.
    QCOMPARE(table->cellAt(0, 2)->text(QAccessible::Name), QString("ħ"));
    // The value cell reads its exponent as superscripts, the same form Label4 describes.
    QCOMPARE(table->cellAt(0, 3)->text(QAccessible::Name), QString("1,054571817·10⁻³⁴"));
    // Row 1, column 4 is the unit of the speed of light: "м·с^-1" in the file reads as "м·с⁻¹".
    QCOMPARE(table->cellAt(1, 4)->text(QAccessible::Name), QString("м·с⁻¹"));
}

void TestAccessibleNames::temperatureResultIsItsDescription()
{
    // Celsius to Kelvin for 100: the conversion itself gives 100 + 273, written "373".
    GradusF->Edit1->setText("100");
    GradusF->ComboBox1->setCurrentIndex(0);
    GradusF->ComboBox2->setCurrentIndex(1);
    // The click runs the conversion, which fills Label2 with its result.
    QTest::mouseClick(GradusF->SpeedButton2, Qt::LeftButton);

    // Guards against passing by comparing two empty strings.
    QVERIFY(!GradusF->Label2->text().isEmpty());
    QCOMPARE(Read(GradusF->Label2, QAccessible::Name), QString("Результат"));
    // The name stays fixed while the description always carries the shown result.
    QCOMPARE(Read(GradusF->Label2, QAccessible::Description), GradusF->Label2->text());
}

// Used in place of QTEST_MAIN to run this test class.
VELMORA_WINDOW_TEST_MAIN(TestAccessibleNames)

#include "tst_accessible_names.moc"
