// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PlaceOnScreen.h"

namespace velmora {

QPoint PlaceOnScreen(QSize frame, QRect available)
{
    const QPoint centred = available.center() - QRect(QPoint(), frame).center();
    return {frame.width() <= available.width() ? centred.x() : available.left(),
            frame.height() <= available.height() ? centred.y() : available.top()};
}

} // namespace velmora
