// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace velmora {

// What a constant's card says of an entry of the constants table. Every
// text is in the table's own markup ("10^-40", "m_e", "м^-1"), so the
// window draws it as the grid draws its cells and the terminal writes it as
// --find does (CellAsText).
struct ConstantCard
{
    // The entry's value in another of the energy units.
    struct Equivalent
    {
        // With the prefix that puts the number between 1 and 1000: "ТГц", "К",
        // "м^-1"; a mass's energy is in "МэВ" from 0,1 to 10000 МэВ, as
        // particle masses are given (m_e: 0,51099895069(16) МэВ).
        QString unit;
        // In the table's notation with its uncertainty: "0,51099895069(16)";
        // an exact value cut to the digits the factor allows ends in "...".
        QString value;
    };

    QString name;
    QString qualifier;
    QString symbol;
    // The whole value with its concise uncertainty, as the entry writes it;
    // an exact value the table cuts keeps "...": "1,054571817...·10^-34".
    QString value;
    QString unit;
    // The standard uncertainty written out in the value's unit, "2,8·10^-40 кг",
    // or "точное"; empty when the value is no number.
    QString uncertainty;
    // "3,1·10^-10"; empty for an exact value or one without an uncertainty.
    QString relativeUncertainty;
    // "рекомендованное значение CODATA 2022", "точное: определяющая константа СИ", …;
    // empty for an entry the shipped links do not know.
    QString status;
    // NIST's quantity name ("electron mass"), the derivation or the resolution; may be empty.
    QString source;
    // "отличается от CODATA 2022: 9,1093837015(28)·10^-31" when the entry's
    // value is not the linked one; empty otherwise.
    QString difference;
    // Empty unless the unit is one of the six energy units; never the entry's own unit.
    QList<Equivalent> equivalents;

    bool isEmpty() const { return name.isEmpty() && symbol.isEmpty() && value.isEmpty(); }
};

// The card of a row of the constants table, its cells in column order
// (name, qualifier, symbol, value, unit); an empty row gives an empty card.
ConstantCard CardOf(const QStringList &row);

// The card as lines of "label: text", in markup, the way the terminal and
// the window's copy of the whole card write it.
QStringList CardLines(const ConstantCard &card);

// The value with its uncertainty and unit as plain text: "6,67430(15)·10⁻¹¹ м³·кг⁻¹·с⁻²".
QString CardValueText(const ConstantCard &card);

// The value for LaTeX with siunitx v3:
//   "\qty{6.67430(15)e-11}{\metre\cubed\per\kilogram\per\second\squared}";
// a unit it cannot spell gives "\num{…}" and the unit as text; "..." is dropped.
QString CardLatex(const ConstantCard &card);

// An equivalent's number alone, as «Копировать значение» copies a value.
QString EquivalentNumber(const ConstantCard::Equivalent &equivalent, QChar decimalSeparator);

} // namespace velmora
