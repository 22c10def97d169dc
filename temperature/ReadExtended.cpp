// SPDX-License-Identifier: GPL-3.0-or-later
#include "temperature/ReadExtended.h"

#include "temperature/ConversionErrors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace velmora {

namespace {

// Any halfway point between long doubles has at most ~11520 significant
// digits, so digits past this many only tell whether something nonzero follows.
constexpr std::size_t kKeptDigits = 12000;
constexpr long kExponentLimit = 500;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

struct Scanner
{
    const char* p;
    const char* end;

    bool At(char c) const { return p != end && *p == c; }
    bool AtDigit() const { return p != end && IsDigit(*p); }
    void SkipSpaces()
    {
        while (At(' '))
            ++p;
    }
    // Returns the sign it stepped over, +1 when there is none.
    int Sign()
    {
        if (At('+') || At('-'))
            return *p++ == '-' ? -1 : 1;
        return 1;
    }
    std::string_view Digits()
    {
        const char* begin = p;
        while (AtDigit())
            ++p;
        return {begin, static_cast<std::size_t>(p - begin)};
    }
};

// Significant digits of 0.d1d2... x 10^pointShift, cut short for strtold.
struct Significand
{
    std::string digits;
    long long pointShift = 0;
    bool droppedNonZero = false;

    void Add(std::string_view run)
    {
        if (digits.empty()) {
            const std::size_t zeros = std::min(run.find_first_not_of('0'), run.size());
            pointShift -= static_cast<long long>(zeros);
            run.remove_prefix(zeros);
        }
        const std::size_t kept = std::min(run.size(), kKeptDigits - digits.size());
        digits.append(run.data(), kept);
        run.remove_prefix(kept);
        droppedNonZero = droppedNonZero || run.find_first_not_of('0') != std::string_view::npos;
    }
    void Finish()
    {
        // A trailing 1 keeps the value strictly above the cut, which is all
        // rounding needs; trailing zeros would shift where it lands.
        if (droppedNonZero) {
            digits.push_back('1');
            return;
        }
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
    }
};

// No decimal point in the text handed over, so the C library's locale
// cannot misread it: 0.123 x 10^2 goes as "123e-1".
long double ToLongDouble(Significand& significand)
{
    std::string& plain = significand.digits;
    const long long exponent = significand.pointShift - static_cast<long long>(plain.size());
    char exponentText[24];
    const auto written = std::to_chars(std::begin(exponentText), std::end(exponentText), exponent);
    plain.push_back('e');
    plain.append(exponentText, written.ptr);
    return std::strtold(plain.c_str(), nullptr);
}

} // namespace

long double ReadExtended(std::string_view text, char separator)
{
    static_assert(std::numeric_limits<long double>::digits == 64,
                  "conversions rely on the x87 extended format");

    Scanner in{text.data(), text.data() + text.size()};
    in.SkipSpaces();
    const int sign = in.Sign();
    const std::string_view whole = in.Digits();
    const bool hasSeparator = in.At(separator);
    std::string_view fraction;
    if (hasSeparator) {
        ++in.p;
        fraction = in.Digits();
    }
    if (whole.empty() && !hasSeparator)
        throw InvalidNumberText(text);

    long exponent = 0;
    if (in.At('E') || in.At('e')) {
        ++in.p;
        const int exponentSign = in.Sign();
        while (in.AtDigit() && exponent < kExponentLimit)
            exponent = exponent * 10 + (*in.p++ - '0');
        exponent *= exponentSign;
    }
    in.SkipSpaces();
    if (in.p != in.end)
        throw InvalidNumberText(text);

    Significand significand;
    significand.pointShift = exponent + static_cast<long long>(whole.size());
    significand.Add(whole);
    significand.Add(fraction);
    significand.Finish();
    // Settle the far ends without strtold: 10^4933 is past the largest long
    // double, 10^-4952 under half the smallest.
    const long long shift = significand.pointShift;
    if (significand.digits.empty() || shift < -4951)
        return sign < 0 ? -0.0L : 0.0L;
    if (shift > 4933)
        throw InvalidNumberText(text);

    const long double magnitude = ToLongDouble(significand);
    if (std::isinf(magnitude))
        throw InvalidNumberText(text);
    return sign < 0 ? -magnitude : magnitude;
}

} // namespace velmora
