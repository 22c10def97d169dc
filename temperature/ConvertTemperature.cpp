// SPDX-License-Identifier: GPL-3.0-or-later
#include "temperature/ConvertTemperature.h"

#include "temperature/DecimalSeparator.h"
#include "temperature/ReadSingle.h"
#include "temperature/Scales.h"
#include "temperature/WriteSingle.h"

namespace velmora {

std::string ConvertTemperature(std::string_view firstScale, std::string_view secondScale,
                               std::string_view input)
{
    const Scale from = ScaleFromName(firstScale);
    const Scale to = ScaleFromName(secondScale);
    // One separator for both ends, even if the setting changes meanwhile.
    const char separator = DecimalSeparator();
    const float x = ReadSingle(input, separator);
    return WriteSingle(FromCelsius(to, ToCelsius(from, x)), separator);
}

} // namespace velmora
