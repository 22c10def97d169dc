// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PlaceOnScreen.h"

#include <algorithm>

namespace velmora {

QPoint PlaceOnScreen(QSize frame, QRect available)
{
    const QPoint centred = available.center() - QRect(QPoint(), frame).center();
    return {frame.width() <= available.width() ? centred.x() : available.left(),
            frame.height() <= available.height() ? centred.y() : available.top()};
}

QPoint PlaceBeside(QSize frame, QRect owner, QRect available)
{
    const int width = frame.width();
    const int height = frame.height();
    const int right = owner.right() + 1;
    const int left = owner.left() - width;
    int x = available.left();
    if (width <= available.width()) {
        if (right + width - 1 <= available.right())
            x = right;
        else if (left >= available.left())
            x = left;
        else
            x = available.right() - owner.right() >= owner.left() - available.left()
                    ? available.right() - width + 1
                    : available.left();
    }
    const int y = height <= available.height()
                      ? std::clamp(owner.top(), available.top(), available.bottom() - height + 1)
                      : available.top();
    return {x, y};
}

} // namespace velmora
