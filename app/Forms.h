// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's start: title, help file, decimal separator, fonts and the
// four windows, created in the order MainF, SiF, AboutF, GradusF. MainF, the
// first, is the main window. The platform must be installed before.
void StartUp();

inline constexpr const char *kHelpFile = "C:\\WORK\\Velmora\\Velmora.hlp";
