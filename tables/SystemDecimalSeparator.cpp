// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/SystemDecimalSeparator.h"

#include "temperature/DecimalSeparator.h"

#include <QLocale>

namespace velmora {

void UseSystemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    const bool plain = point.size() == 1 && point.front().unicode() < 0x80;
    SetDecimalSeparator(plain ? char(point.front().unicode()) : '.');
}

} // namespace velmora
