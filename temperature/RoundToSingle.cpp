// SPDX-License-Identifier: GPL-3.0-or-later
#include "temperature/RoundToSingle.h"

#include "temperature/ConversionErrors.h"

#include <cmath>

namespace velmora {

float RoundToSingle(long double value)
{
    const float single = static_cast<float>(value);
    // An infinite input throws as well, while NaN passes through as NaN because isinf is false for
    // it.
    if (std::isinf(single))
        throw FloatOverflow();
    return single;
}

} // namespace velmora
