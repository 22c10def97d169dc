// SPDX-License-Identifier: GPL-3.0-or-later
#include "temperature/ReadSingle.h"

#include "temperature/ReadExtended.h"
#include "temperature/RoundToSingle.h"

namespace velmora {

// Range errors come from the second step: text beyond float yet within long double throws
// FloatOverflow, not InvalidNumberText.
float ReadSingle(std::string_view text, char separator)
{
    return RoundToSingle(ReadExtended(text, separator));
}

} // namespace velmora
