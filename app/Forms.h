#pragma once

// The program's start: title, help file and the four windows, created in the
// order MainF, SiF, AboutF, GradusF. MainF, the first, is the main window.
void StartUp();

inline constexpr const char *kHelpFile = "C:\\WORK\\Velmora\\Velmora.hlp";
