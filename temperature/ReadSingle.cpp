#include "ReadSingle.h"

#include "ReadExtended.h"
#include "RoundToSingle.h"

float ReadSingle(std::string_view text, char separator)
{
    return RoundToSingle(ReadExtended(text, separator));
}
