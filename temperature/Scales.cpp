// SPDX-License-Identifier: GPL-3.0-or-later
#include "temperature/Scales.h"

#include "temperature/RoundToSingle.h"

#include <stdexcept>
#include <string>

namespace velmora {

Scale ScaleFromName(std::string_view name)
{
    // Linear search by exact bytes, with no case folding; the array index becomes the enum value,
    // so kScaleNames and Scale must list the scales in the same order.
    for (std::size_t i = 0; i < kScaleNames.size(); ++i) {
        if (kScaleNames[i] == name)
            return static_cast<Scale>(i);
    }
    throw std::invalid_argument("unknown temperature scale '" + std::string(name) + "'");
}

float ToCelsius(Scale from, float value)
{
    // Widening is exact, so every formula runs in long double with one rounding at the end: 98.6f
    // is 98.59999847…, and (x - 32) * 100 / 180 gives 36.99999915…, which rounds to 37.
    const long double x = value;
    switch (from) {
    case Scale::Celsius:
        // Still passed through RoundToSingle, which cannot change or reject a value that is
        // already a float.
        return RoundToSingle(x);
    case Scale::Kelvin:
        return RoundToSingle(x - 273.0L);
    case Scale::Fahrenheit:
        return RoundToSingle((x - 32.0L) * 100.0L / 180.0L);
    case Scale::Reaumur:
        return RoundToSingle(x * 5.0L / 4.0L);
    }
    // Reached only for a value outside the four enumerators, such as an integer cast to Scale.
    throw std::invalid_argument("unknown temperature scale");
}

float FromCelsius(Scale to, float celsius)
{
    const long double c = celsius;
    switch (to) {
    case Scale::Celsius:
        return RoundToSingle(c);
    case Scale::Kelvin:
        return RoundToSingle(c + 273.0L);
    case Scale::Fahrenheit:
        return RoundToSingle(c * 180.0L / 100.0L + 32.0L);
    case Scale::Reaumur:
        return RoundToSingle(c * 4.0L / 5.0L);
    }
    throw std::invalid_argument("unknown temperature scale");
}

} // namespace velmora
