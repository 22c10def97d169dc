#include "RoundToSingle.h"

#include "ConversionErrors.h"

#include <cmath>

float RoundToSingle(long double value)
{
    const float single = static_cast<float>(value);
    if (std::isinf(single))
        throw FloatOverflow();
    return single;
}
