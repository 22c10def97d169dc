// SPDX-License-Identifier: GPL-3.0-or-later
#include "temperature/ConvertScales.h"

#include "temperature/ConversionErrors.h"
#include "temperature/ConvertTemperature.h"
#include "temperature/Scales.h"

namespace velmora {

ScaleConversion ConvertBetweenScales(std::string_view from, std::string_view to,
                                     std::string_view value)
{
    // both names checked first, so an unknown one is never taken for equal
    const Scale first = ScaleFromName(from);
    const Scale second = ScaleFromName(to);
    if (value.empty())
        return {{}, std::string(kNoValueMessage), {}};
    if (first == second)
        return {std::string(value), std::string(kSameScalesMessage), {}};
    try {
        return {ConvertTemperature(from, to, value), {}, {}};
    } catch (const InvalidNumberText &error) {
        return {{}, {}, ErrorBoxText(error.what())};
    } catch (const FloatOverflow &error) {
        return {{}, {}, ErrorBoxText(error.what())};
    }
}

std::string ErrorBoxText(std::string_view message)
{
    std::string text(message);
    // UTF-8: every byte of a non-ASCII character is above '.' too
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

} // namespace velmora
