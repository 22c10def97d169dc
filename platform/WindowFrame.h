// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace velmora {

// Asks the window manager for a title bar with neither buttons nor window
// menu: Motif hints with the border and title decorations, and the move and
// close functions (Alt+F4 and the manager's own close still work). Qt's window flags cannot ask that on X11 (any button there
// brings the window menu, none drops the decorations hint). The native
// window is made anew at every showing, so call it as the window shows. Does
// nothing on other platforms, where the compositor decides.
void AskForTitleOnly(QWidget *window);

} // namespace velmora
