// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the text typed into the temperature field, read with both
// separators and converted between every two scales. Every outcome must be a
// number, InvalidNumberText quoting the text, or FloatOverflow; a number
// written as text must read back to the same single.

#include "temperature/ConversionErrors.h"
#include "temperature/ConvertTemperature.h"
#include "temperature/DecimalSeparator.h"
#include "tests/fuzz/FuzzCheck.h"
#include "temperature/ReadSingle.h"
#include "temperature/Scales.h"
#include "temperature/WriteSingle.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

using namespace velmora;

namespace {

enum class Outcome { Number, Invalid, Overflow };

struct Result
{
    Outcome outcome;
    std::string text;
};

template<typename Step>
Result Attempt(std::string_view input, Step step)
{
    try {
        return {Outcome::Number, step()};
    } catch (const InvalidNumberText &error) {
        const std::string expected = "'" + std::string(input) + "' is not a valid floating point value";
        // what() is a C string: both end at a NUL the input may hold
        FUZZ_CHECK(std::strcmp(error.what(), expected.c_str()) == 0);
        return {Outcome::Invalid, {}};
    } catch (const FloatOverflow &error) {
        FUZZ_CHECK(std::string_view(error.what()) == "Floating point overflow");
        return {Outcome::Overflow, {}};
    } catch (const std::exception &error) {
        std::fprintf(stderr, "unexpected exception: %s\n", error.what());
        std::abort();
    }
}

// A number the rules wrote reads back to the single it came from, or, where
// that is not known, at least writes again to the same text.
void CheckReadsBack(const std::string &text, char separator, std::optional<float> written = {})
{
    const float value = ReadSingle(text, separator);
    if (!written)
        FUZZ_CHECK(WriteSingle(value, separator) == text);
    else if (*written == 0)
        FUZZ_CHECK(text == "0" && std::bit_cast<uint32_t>(value) == 0);
    else
        FUZZ_CHECK(std::bit_cast<uint32_t>(value) == std::bit_cast<uint32_t>(*written));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    for (const char separator : {'.', ','}) {
        SetDecimalSeparator(separator);
        float read = 0;
        const Result reading = Attempt(input, [&] {
            read = ReadSingle(input, separator);
            return WriteSingle(read, separator);
        });
        if (reading.outcome == Outcome::Number)
            CheckReadsBack(reading.text, separator, read);

        for (const std::string_view from : kScaleNames) {
            for (const std::string_view to : kScaleNames) {
                if (from == to)
                    continue;
                const Result converted = Attempt(input, [&] { return ConvertTemperature(from, to, input); });
                if (reading.outcome == Outcome::Number)
                    FUZZ_CHECK(converted.outcome != Outcome::Invalid);
                else
                    FUZZ_CHECK(converted.outcome == reading.outcome);
                if (converted.outcome == Outcome::Number)
                    CheckReadsBack(converted.text, separator);
            }
        }
    }
    return 0;
}
