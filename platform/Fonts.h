#pragma once

#include <QFont>

// The old interface fonts are not on Linux; ask for them by name anyway and
// let Qt draw them with installed fonts of close metrics (Liberation Sans
// matches Arial's widths, DejaVu Sans is there when it is missing).
void InstallFontSubstitutes();

// A font by the height of its characters in pixels, as the windows are laid out.
QFont PixelFont(const QString &family, int pixelHeight, bool bold);
