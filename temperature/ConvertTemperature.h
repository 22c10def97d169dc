// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Converts a number written in one scale to another, scales named as in
// kScaleNames (Scales.h), reading and writing with DecimalSeparator():
//   ConvertTemperature("Цельсий", "Кельвин", "36.6")    -> "309.600006103516"
//   ConvertTemperature("Кельвин", "Фарингейт", "300")   -> "80.5999984741211"
//   ConvertTemperature("Фарингейт", "Цельсий", "98.6")  -> "37"
//   with ',': ConvertTemperature("Цельсий", "Кельвин", "36,6") -> "309,600006103516"
// Throws InvalidNumberText or FloatOverflow (ConversionErrors.h), and
// std::invalid_argument for an unknown scale name.
std::string ConvertTemperature(std::string_view firstScale, std::string_view secondScale,
                               std::string_view input);

} // namespace velmora
