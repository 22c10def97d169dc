// SPDX-License-Identifier: GPL-3.0-or-later
#include "temperature/WriteSingle.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velmora {

namespace {

// 18 digits are what snprintf rounds the exact value to; 15 are what is written.
constexpr int kExactDigits = 18;
constexpr int kWrittenDigits = 15;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits are plain characters with no terminator; the value is d0.d1d2… × 10^exponent.
struct Decimal
{
    bool negative = false;
    char digits[kExactDigits] = {};
    int count = 0;
    int exponent = 0; // of the first digit
};

// glibc prints the exact binary value correctly rounded, ties to even. The
// decimal point is skipped rather than expected, as it follows the locale.
Decimal EighteenDigits(float value)
{
    char text[40];
    // A double holds every float exactly, so "%.17e" prints the exact value rounded to 18
    // significant digits; the longest form, a sign plus 18 digits, point and exponent, fits in 40
    // bytes.
    std::snprintf(text, sizeof text, "%.*e", kExactDigits - 1, static_cast<double>(value));
    Decimal result;
    const char* p = text;
    if (*p == '-') {
        result.negative = true;
        ++p;
    }
    // Only digits are copied, so the point, whatever character the locale uses, is passed over.
    for (; *p != 'e'; ++p) {
        if (IsDigit(*p) && result.count < kExactDigits)
            result.digits[result.count++] = *p;
    }
    ++p;
    const bool negativeExponent = *p == '-';
    // %e always prints a sign after 'e'; the first ++p steps over it.
    for (++p; IsDigit(*p); ++p)
        result.exponent = result.exponent * 10 + (*p - '0');
    if (negativeExponent)
        result.exponent = -result.exponent;
    return result;
}

void CutToFifteen(Decimal& d)
{
    d.count = kWrittenDigits;
    // Half up on the 16th digit alone, carrying through nines; if all 15 are nines they become "1"
    // with the exponent raised by one.
    if (d.digits[kWrittenDigits] >= '5') {
        int i = kWrittenDigits - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits[0] = '1';
            ++d.exponent;
        }
    }
    // At least one digit stays, so a single '1' after a full carry is kept.
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
}

} // namespace

std::string WriteSingle(float value, char separator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    // Also catches -0.0, which compares equal to 0, so it is written "0" rather than "-0".
    if (value == 0)
        return "0";

    Decimal d = EighteenDigits(value);
    CutToFifteen(d);

    std::string out;
    if (d.negative)
        out += '-';
    const int n = d.exponent;
    if (n >= kWrittenDigits || n <= -5) {
        out += d.digits[0];
        if (d.count > 1) {
            out += separator;
            out.append(d.digits + 1, d.count - 1);
        }
        out += 'E';
        if (n < 0)
            out += '-';
        out += std::to_string(std::abs(n));
    } else if (n >= 0) {
        const int whole = n + 1;
        // Too few digits for the integer part: 100 gives digits "1", n = 2, whole = 3, so "1" plus
        // "00".
        if (d.count <= whole) {
            out.append(d.digits, d.count);
            out.append(whole - d.count, '0');
        } else {
            out.append(d.digits, whole);
            out += separator;
            out.append(d.digits + whole, d.count - whole);
        }
    } else {
        // Negative n within range: 0.00012f has n = -4, giving "0" + separator + "000" + its
        // digits.
        out += '0';
        out += separator;
        out.append(-n - 1, '0');
        out.append(d.digits, d.count);
    }
    return out;
}

} // namespace velmora
