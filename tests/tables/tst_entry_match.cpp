// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/CellText.h"
#include "tables/EntryMatch.h"
#include "tables/LoadCellTable.h"
#include "tests/support/tables/TableFixtures.h"

#include <QTest>

using namespace velmora;

class EntryMatchTest : public QObject
{
    Q_OBJECT

private slots:
    void headerExamples_data();
    void headerExamples();
    void findsInTheShippedTable_data();
    void findsInTheShippedTable();
};

void EntryMatchTest::headerExamples_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("qualifier");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("matches");

    QTest::newRow("two word starts") << "пост план" << "Постоянная Планка" << "" << "h" << true;
    QTest::newRow("a whole word") << "планка" << "Постоянная Планка" << "" << "h" << true;
    QTest::newRow("in the qualifier, after a dash")
        << "стеф" << "Постоянная" << "Стефана–Больцмана" << "џ" << true;
    QTest::newRow("before a hyphen") << "альфа" << "Масса покоя" << "альфа-частицы" << "m_љ" << true;
    QTest::newRow("ё as е") << "ёмк" << "Электрическая емкость" << "" << "C" << true;
    QTest::newRow("symbol as copied") << "ħ" << "Постоянная Планка" << "(приведённая)" << "Ћ" << true;
    QTest::newRow("symbol as written") << "Ћ" << "Постоянная Планка" << "(приведённая)" << "Ћ" << true;
    QTest::newRow("copied symbol with an index") << "ε_0" << "Электрическая постоянная" << ""
                                                 << "ћ_0" << true;
    QTest::newRow("symbol, same case") << "G" << "Гравитационная постоянная" << "" << "G" << true;
    QTest::newRow("symbol, other case") << "g" << "Гравитационная постоянная" << "" << "G" << false;
    QTest::newRow("not at a word's start") << "ланк" << "Постоянная Планка" << "" << "h" << false;
    QTest::newRow("empty query") << "" << "Постоянная Планка" << "" << "h" << false;

    QTest::newRow("every word must match") << "пост больц" << "Постоянная Планка" << "" << "h"
                                           << false;
    QTest::newRow("case ignored in words") << "ПЛАНКА" << "Постоянная Планка" << "" << "h" << true;
    QTest::newRow("ё in the name") << "приведенная" << "Постоянная Планка" << "(приведённая)" << "Ћ"
                                   << true;
    QTest::newRow("separators only") << " - " << "Постоянная Планка" << "" << "h" << false;
    QTest::newRow("symbol with an index") << "m_e" << "Масса покоя" << "электрона" << "m_e" << true;
    QTest::newRow("part of a symbol is no symbol") << "m_" << "Масса покоя" << "электрона" << "m_e"
                                                   << false;
    QTest::newRow("digits are words too") << "133" << "Сверхтонкая частота" << "цезия-133" << "Ђњ_Cs"
                                          << true;
}

void EntryMatchTest::headerExamples()
{
    QFETCH(QString, query);
    QFETCH(QString, name);
    QFETCH(QString, qualifier);
    QFETCH(QString, symbol);
    QFETCH(bool, matches);
    QCOMPARE(MatchesEntry(query, name, qualifier, symbol), matches);
}

// What a user types, and the entry they find first from the top.
void EntryMatchTest::findsInTheShippedTable_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("found");

    QTest::newRow("планк") << "планк" << "Постоянная Планка";
    QTest::newRow("больцман") << "больцман" << "Постоянная Больцмана";
    QTest::newRow("бор") << "бор" << "Магнетон Бора";
    QTest::newRow("стеф") << "стеф" << "Постоянная Стефана–Больцмана";
    QTest::newRow("электрон") << "электрон" << "Постоянная Планка в электронвольтах";
    QTest::newRow("масса электрон") << "масса электрон" << "Масса покоя электрона";
    QTest::newRow("альфа") << "альфа" << "Масса покоя альфа-частицы";
    QTest::newRow("ħ") << "ħ" << "Постоянная Планка (приведённая)";
    QTest::newRow("Ћ") << "Ћ" << "Постоянная Планка (приведённая)";
    QTest::newRow("k") << "k" << "Постоянная Больцмана";
    QTest::newRow("m_e") << "m_e" << "Масса покоя электрона";
    QTest::newRow("N_A") << "N_A" << "Постоянная Авогадро";
    QTest::newRow("ε_0") << "ε_0" << "Электрическая постоянная (диэлектрич. проницаемость вакуума)";
    QTest::newRow("ћ_0") << "ћ_0" << "Электрическая постоянная (диэлектрич. проницаемость вакуума)";
    QTest::newRow("nothing") << "флогистон" << "";
}

void EntryMatchTest::findsInTheShippedTable()
{
    QFETCH(QString, query);
    QFETCH(QString, found);
    RecordingGrid table(1000);
    const LoadedTable loaded = LoadCellTable(table, QStringLiteral(VELMORA_DATA_DIR "/velmora.txt"), 5);
    QCOMPARE(loaded.result, FileRead::Read);

    QString first;
    for (int row = 1; row < loaded.nextRow && first.isEmpty(); ++row) {
        const QString name = CellText(table.Cell(0, row));
        const QString qualifier = CellText(table.Cell(1, row));
        if (MatchesEntry(query, name, qualifier, CellText(table.Cell(2, row))))
            first = qualifier.isEmpty() ? name : name + u' ' + qualifier;
    }
    QCOMPARE(first, found);
}

QTEST_GUILESS_MAIN(EntryMatchTest)
#include "tst_entry_match.moc"
