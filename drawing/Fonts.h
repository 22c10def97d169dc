#pragma once

#include <QFont>

namespace velmora {

// The interface's fonts, asked for by the names the windows were laid out
// with; InstallFontSubstitutes says what draws them here.
inline constexpr const char *kSansSerif = "MS Sans Serif";
inline constexpr const char *kArial = "Arial";
// The symbol, value and dimension columns' font.
inline constexpr const char *kSymbolFont = "Chemical_set";

// The old interface fonts are not on Linux; ask for them by name anyway and
// let Qt draw them with installed fonts of close metrics (Liberation Sans
// matches Arial's widths, DejaVu Sans is there when it is missing).
void InstallFontSubstitutes();

// A font by the height of its characters in pixels, as the windows are laid out.
QFont PixelFont(const QString &family, int pixelHeight, bool bold);

} // namespace velmora
