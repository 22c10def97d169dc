// SPDX-License-Identifier: GPL-3.0-or-later
// Every four bytes are the bits of a single. A finite single written as text
// reads back to the same bits with either separator (negative zero is
// written "0" and reads as zero); NaN and the infinities are written as
// words that are no number.

#include "temperature/ConversionErrors.h"
#include "tests/fuzz/FuzzCheck.h"
#include "temperature/ReadSingle.h"
#include "temperature/WriteSingle.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

using namespace velmora;

namespace {

// Digits of the mantissa without the zeros that only place the separator.
int SignificantDigits(const std::string &text)
{
    const std::string mantissa = text.substr(0, text.find('E'));
    std::string digits;
    std::copy_if(mantissa.begin(), mantissa.end(), std::back_inserter(digits),
                 [](char c) { return c >= '0' && c <= '9'; });
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? 0 : int(digits.size() - first);
}

void CheckFinite(uint32_t bits, char separator)
{
    const float value = std::bit_cast<float>(bits);
    const std::string text = WriteSingle(value, separator);
    FUZZ_CHECK(SignificantDigits(text) <= 15);
    FUZZ_CHECK(text.find('+') == std::string::npos);
    const uint32_t readBack = std::bit_cast<uint32_t>(ReadSingle(text, separator));
    if (value == 0)
        FUZZ_CHECK(text == "0" && readBack == 0);
    else
        FUZZ_CHECK(readBack == bits);
}

void CheckNotFinite(uint32_t bits)
{
    const float value = std::bit_cast<float>(bits);
    const std::string text = WriteSingle(value);
    FUZZ_CHECK(text == (std::isnan(value) ? "NAN" : value > 0 ? "INF" : "-INF"));
    bool invalid = false;
    try {
        ReadSingle(text);
    } catch (const InvalidNumberText &) {
        invalid = true;
    }
    FUZZ_CHECK(invalid);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (size_t at = 0; at + 4 <= size; at += 4) {
        uint32_t bits;
        std::memcpy(&bits, data + at, 4);
        if (std::isfinite(std::bit_cast<float>(bits))) {
            CheckFinite(bits, '.');
            CheckFinite(bits, ',');
        } else {
            CheckNotFinite(bits);
        }
    }
    return 0;
}
