// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <numbers>

// Where each value of the shipped main table comes from, entry by entry.

struct NamedEntry
{
    const char *name;
    const char *refinement;
};

// The CODATA entries and the derived ones are linked to their sources in
// tables/CodataLink.txt, which the test reads through the program; what
// follows is kept here, apart from it.

// Values defined outside the fundamental constants: the astronomical unit
// (IAU 2012 B2) and the nominal solar and terrestrial values (IAU 2015 B3).
struct DefinedEntry
{
    NamedEntry entry;
    const char *value;
};

inline constexpr DefinedEntry kAstronomicalEntries[] = {
    {{"Астрономическая единица", ""}, "149597870700"},
    // not astronomical: 0 °C is 273.15 K by the definition of the Celsius scale
    {{"Температура 0 °С", "в кельвинах (нуль шкалы Цельсия)"}, "273.15"},
    {{"Радиус", "Солнца (номинальный)"}, "6.957E8"},
    {{"Солнечная постоянная", "(номинальная полная облучённость)"}, "1361"},
    {{"Светимость", "Солнца (номинальная)"}, "3.828E26"},
    {{"Эффективная температура", "Солнца (номинальная)"}, "5772"},
    {{"Гравитационный параметр", "Солнца (номинальный)"}, "1.3271244E20"},
    {{"Экваториальный радиус", "Земли (номинальный)"}, "6.3781E6"},
    {{"Полярный радиус", "Земли (номинальный)"}, "6.3568E6"},
    {{"Гравитационный параметр", "Земли (номинальный)"}, "3.986004E14"},
};

// Values worked out rather than looked up. A mathematical constant is the
// double of <numbers> nearest it, which the shown digits must read as; with
// `digits`, the value is worked out in long double and shown cut to exactly
// that many significant digits.
struct ComputedEntry
{
    NamedEntry entry;
    long double value;
    int digits = 0;
};

inline constexpr long double kAstronomicalUnit = 149597870700.0L;

inline constexpr ComputedEntry kComputedEntries[] = {
    {{"Число пи", "(отношение окружности к диаметру)"}, std::numbers::pi},
    {{"Число e", "(основание натуральных логарифмов)"}, std::numbers::e},
    {{"Постоянная", "Эйлера–Маскерони"}, std::numbers::egamma},
    {{"Натуральный логарифм", "двух"}, std::numbers::ln2},
    {{"Парсек", ""}, kAstronomicalUnit * 648000 / std::numbers::pi_v<long double>, 16},
};

// A Julian year of light travel: 365.25 days of 86400 s at 299792458 m/s.
inline constexpr long long kLightYear = 31557600LL * 299792458;

// The mathematical constants in their first 35 significant digits, more than the 20
// shipped, from the On-Line Encyclopedia of Integer Sequences (A000796,
// A001113, A001620, A002162), each checked against a 60-digit computation.
struct ReferenceDigits
{
    NamedEntry entry;
    const char *digits;
};

inline constexpr ReferenceDigits kMathematicalDigits[] = {
    {{"Число пи", "(отношение окружности к диаметру)"}, "3.1415926535897932384626433832795028"},
    {{"Число e", "(основание натуральных логарифмов)"}, "2.7182818284590452353602874713526624"},
    {{"Постоянная", "Эйлера–Маскерони"}, "0.57721566490153286060651209008240243"},
    {{"Натуральный логарифм", "двух"}, "0.69314718055994530941723212145817656"},
};
