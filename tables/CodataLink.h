// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace velmora {

// Where an entry of the constants table comes from: a line of
// tables/CodataLink.txt, which scripts/update-codata reads too.
struct CodataLink
{
    enum class Source {
        // a quantity of the NIST table of CODATA values, named in `reference`
        Codata,
        // worked out by the formula in `reference`
        Derived,
        // defined by the IAU resolution in `reference`
        Iau,
        // exact by the definition in `reference`
        Defined,
        // a mathematical constant rounded to 20 significant digits
        Math,
    };

    // As the table writes them.
    QString name;
    QString refinement;
    QString symbol;
    QString unit;
    Source source = Source::Codata;
    QString reference;
    // The unit as NIST writes it; empty but for Codata.
    QString nistUnit;

    bool operator==(const CodataLink &other) const = default;
};

// The links of a link table's text: one a line, seven fields split by tabs
// (name, refinement, symbol, unit, source, reference, NIST unit); lines
// that are empty or start with "#" say nothing. None when a line has
// another number of fields or names no known source.
//   "Гравитационная постоянная\t\tG\tм^3·кг^-1·с^-2\tcodata\tNewtonian constant of gravitation\tm^3 kg^-1 s^-2"
//     -> {"Гравитационная постоянная", "", "G", "м^3·кг^-1·с^-2", Codata,
//         "Newtonian constant of gravitation", "m^3 kg^-1 s^-2"}
//   "Парсек\t\tпк\tм\tderived\t149597870700 * 648000 / pi\t"
//     -> {"Парсек", "", "пк", "м", Derived, "149597870700 * 648000 / pi", ""}
//   "a\tb\tc" -> none
std::optional<QList<CodataLink>> ParseCodataLinks(const QString &text);

// The links of the shipped table, built into the program.
QList<CodataLink> ShippedCodataLinks();

} // namespace velmora
