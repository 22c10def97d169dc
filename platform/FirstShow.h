// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace velmora {

// Runs `prepare` once, as `window` is first shown: after show() or exec()
// is called and before the window is on the screen, so its first paint
// already has what `prepare` did. For the work of a window that waits to
// be opened (the fonts it measures, its pictures), which would otherwise
// hold up the program's first window.
void OnFirstShow(QWidget *window, std::function<void()> prepare);

} // namespace velmora
