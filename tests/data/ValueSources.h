// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <numbers>

// Where each value of the shipped main table comes from, entry by entry.

struct NamedEntry
{
    const char *name;
    const char *refinement;
};

// Main table entries by name and refinement, and the quantity of the
// reference table each one shows.
struct CodataEntry
{
    NamedEntry entry;
    const char *quantity;
};

inline constexpr CodataEntry kCodataEntries[] = {
    {{"Скорость света", "в вакууме"}, "speed of light in vacuum"},
    {{"Магнитная постоянная", "(магнитная проницаемость вакуума)"}, "vacuum mag. permeability"},
    {{"Электрическая постоянная", "(диэлектрич. проницаемость вакуума)"}, "vacuum electric permittivity"},
    {{"Волновое сопротивление", "вакуума"}, "characteristic impedance of vacuum"},
    {{"Гравитационная постоянная", ""}, "Newtonian constant of gravitation"},
    {{"Постоянная Планка", ""}, "Planck constant"},
    {{"Постоянная Планка", "(приведённая)"}, "reduced Planck constant"},
    {{"Постоянная Планка", "в электронвольтах"}, "Planck constant in eV/Hz"},
    {{"Постоянная Планка", "(приведённая) в электронвольтах"}, "reduced Planck constant in eV s"},
    {{"Планковская масса", ""}, "Planck mass"},
    {{"Планковская длина", ""}, "Planck length"},
    {{"Планковское время", ""}, "Planck time"},
    {{"Планковская температура", ""}, "Planck temperature"},
    {{"Элементарный заряд", ""}, "elementary charge"},
    {{"Квант магнитного потока", ""}, "mag. flux quantum"},
    {{"Постоянная Джозефсона", ""}, "Josephson constant"},
    {{"Постоянная фон Клитцинга", ""}, "von Klitzing constant"},
    {{"Квант проводимости", ""}, "conductance quantum"},
    {{"Магнетон Бора", ""}, "Bohr magneton"},
    {{"Ядерный магнетон", ""}, "nuclear magneton"},
    {{"Удельный заряд", "электрона"}, "electron charge to mass quotient"},
    {{"Постоянная тонкой структуры", ""}, "fine-structure constant"},
    {{"Постоянная тонкой структуры", "(обратная величина)"}, "inverse fine-structure constant"},
    {{"Постоянная Ридберга", ""}, "Rydberg constant"},
    {{"Энергия Ридберга", ""}, "Rydberg constant times hc in eV"},
    {{"Боровский радиус", ""}, "Bohr radius"},
    {{"Энергия Хартри", ""}, "Hartree energy"},
    {{"Энергия Хартри", "в электронвольтах"}, "Hartree energy in eV"},
    {{"Масса покоя", "электрона"}, "electron mass"},
    {{"Энергия покоя", "электрона"}, "electron mass energy equivalent in MeV"},
    {{"Масса покоя", "протона"}, "proton mass"},
    {{"Энергия покоя", "протона"}, "proton mass energy equivalent in MeV"},
    {{"Масса покоя", "нейтрона"}, "neutron mass"},
    {{"Энергия покоя", "нейтрона"}, "neutron mass energy equivalent in MeV"},
    {{"Масса покоя", "мюона"}, "muon mass"},
    {{"Масса покоя", "альфа-частицы"}, "alpha particle mass"},
    {{"Атомная постоянная массы", ""}, "atomic mass constant"},
    {{"Атомная постоянная массы", "(энергетический эквивалент)"}, "atomic mass constant energy equivalent in MeV"},
    {{"Отношение масс", "протона и электрона"}, "proton-electron mass ratio"},
    {{"Отношение масс", "мюона и электрона"}, "muon-electron mass ratio"},
    {{"Классический радиус", "электрона"}, "classical electron radius"},
    {{"Комптоновская длина волны", "электрона"}, "Compton wavelength"},
    {{"Комптоновская длина волны", "протона"}, "proton Compton wavelength"},
    {{"Томсоновское сечение", "рассеяния"}, "Thomson cross section"},
    {{"Магнитный момент", "электрона"}, "electron mag. mom."},
    {{"Магнитный момент", "протона"}, "proton mag. mom."},
    {{"Магнитный момент", "нейтрона"}, "neutron mag. mom."},
    {{"g-фактор", "электрона"}, "electron g factor"},
    {{"g-фактор", "протона"}, "proton g factor"},
    {{"g-фактор", "нейтрона"}, "neutron g factor"},
    {{"Гиромагнитное отношение", "протона"}, "proton gyromag. ratio"},
    {{"Зарядовый радиус", "протона"}, "proton rms charge radius"},
    {{"Угол Вайнберга", "(квадрат синуса)"}, "weak mixing angle"},
    {{"Постоянная Авогадро", ""}, "Avogadro constant"},
    {{"Постоянная Больцмана", ""}, "Boltzmann constant"},
    {{"Постоянная Больцмана", "в электронвольтах"}, "Boltzmann constant in eV/K"},
    {{"Газовая постоянная", "(молярная, универсальная)"}, "molar gas constant"},
    {{"Постоянная Фарадея", ""}, "Faraday constant"},
    {{"Молярный объём", "идеального газа (273,15 К; 101,325 кПа)"},
     "molar volume of ideal gas (273.15 K, 101.325 kPa)"},
    {{"Молярный объём", "идеального газа (273,15 К; 100 кПа)"},
     "molar volume of ideal gas (273.15 K, 100 kPa)"},
    {{"Постоянная Лошмидта", "(273,15 К; 101,325 кПа)"}, "Loschmidt constant (273.15 K, 101.325 kPa)"},
    {{"Постоянная", "Стефана–Больцмана"}, "Stefan-Boltzmann constant"},
    {{"Радиационная постоянная", "первая"}, "first radiation constant"},
    {{"Радиационная постоянная", "вторая"}, "second radiation constant"},
    {{"Постоянная Вина", "(закон смещения)"}, "Wien wavelength displacement law constant"},
    {{"Молярная постоянная Планка", ""}, "molar Planck constant"},
    {{"Электронвольт", ""}, "electron volt"},
    {{"Атомная единица массы", "(дальтон)"}, "unified atomic mass unit"},
    {{"Нормальное ускорение", "свободного падения"}, "standard acceleration of gravity"},
    {{"Нормальная атмосфера", ""}, "standard atmosphere"},
    {{"Сверхтонкая частота", "цезия-133"}, "hyperfine transition frequency of Cs-133"},
    {{"Световая эффективность", "излучения частотой 540 ТГц"}, "luminous efficacy"},
};

// Values defined outside the fundamental constants: the astronomical unit
// (IAU 2012 B2) and the nominal solar and terrestrial values (IAU 2015 B3).
struct DefinedEntry
{
    NamedEntry entry;
    const char *value;
};

inline constexpr DefinedEntry kAstronomicalEntries[] = {
    {{"Астрономическая единица", ""}, "149597870700"},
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
    {{"Квадратный корень", "из двух"}, std::numbers::sqrt2},
    {{"Постоянная", "Эйлера–Маскерони"}, std::numbers::egamma},
    {{"Золотое сечение", ""}, std::numbers::phi},
    {{"Натуральный логарифм", "двух"}, std::numbers::ln2},
    {{"Натуральный логарифм", "десяти"}, std::numbers::ln10},
    {{"Парсек", ""}, kAstronomicalUnit * 648000 / std::numbers::pi_v<long double>, 16},
};

// A Julian year of light travel: 365.25 days of 86400 s at 299792458 m/s.
inline constexpr long long kLightYear = 31557600LL * 299792458;
