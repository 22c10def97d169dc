// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace velmora {

// In the order the window lists them.
enum class Scale { Celsius, Kelvin, Fahrenheit, Reaumur };

inline constexpr std::array<std::string_view, 4> kScaleNames = {
    "Цельсий", "Кельвин", "Фарингейт", "Реомюр"};

//   ScaleFromName("Реомюр") -> Scale::Reaumur
//   ScaleFromName("Celsius")  throws std::invalid_argument
Scale ScaleFromName(std::string_view name);

// One step each: long double arithmetic in the order written, then
// RoundToSingle (which may throw FloatOverflow). Kelvin is offset by 273.
//   ToCelsius(Scale::Fahrenheit, 212)   -> 100   (212 - 32) * 100 / 180
//   ToCelsius(Scale::Reaumur, 3e38f)      throws FloatOverflow (3e38 * 5 / 4)
//   FromCelsius(Scale::Kelvin, 36.6f)   -> 309.600006103516
//   FromCelsius(Scale::Fahrenheit, 3e38f) throws FloatOverflow
float ToCelsius(Scale from, float value);
float FromCelsius(Scale to, float celsius);

} // namespace velmora
