// SPDX-License-Identifier: GPL-3.0-or-later
#include "temperature/DecimalSeparator.h"

#include <atomic>

namespace velmora {

namespace {

// The window may change it while a conversion runs elsewhere.
std::atomic<char> g_separator{'.'};

bool IsUsable(char separator)
{
    const auto c = static_cast<unsigned char>(separator);
    if (c <= ' ' || c > '~')
        return false;
    if (c >= '0' && c <= '9')
        return false;
    return c != '+' && c != '-' && c != 'E' && c != 'e';
}

} // namespace

void SetDecimalSeparator(char separator)
{
    g_separator.store(IsUsable(separator) ? separator : '.', std::memory_order_relaxed);
}

char DecimalSeparator()
{
    return g_separator.load(std::memory_order_relaxed);
}

} // namespace velmora
