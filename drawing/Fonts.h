// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QStringList>

namespace velmora {

// The interface's fonts, by the names the windows were laid out with.
inline constexpr const char *kSansSerif = "MS Sans Serif";
inline constexpr const char *kArial = "Arial";
// The symbol, value and dimension columns' font.
inline constexpr const char *kSymbolFont = "Chemical_set";

// What Qt is asked for to draw a laid-out font, given the font families
// installed: the font itself where it is installed, then installed fonts of
// close metrics (Liberation Sans matches Arial's widths, DejaVu Sans is there
// when it is missing; DejaVu Sans has the letters and indices the symbol
// columns need), which the old fonts are not on Linux:
//   FontFamilies("MS Sans Serif", {"DejaVu Sans"})
//     -> {"Liberation Sans", "Arimo", "DejaVu Sans"}
//   FontFamilies("Arial", {"Arial", "DejaVu Sans"})
//     -> {"Arial", "Liberation Sans", "Arimo", "DejaVu Sans"}
//   FontFamilies("Chemical_set", {}) -> {"DejaVu Sans"}
//   FontFamilies("Courier", {}) -> {"Courier"}
// Qt would look a missing family up in fontconfig, once for each script of
// the text, before it tried the others.
QStringList FontFamilies(const QString &family, const QStringList &installed);
// The same for the fonts installed here.
QStringList FontFamilies(const QString &family);

// Lets a font asked for by an old name (QFont("Arial")) find the same
// stand-ins.
void InstallFontSubstitutes();

// A font by the height of its characters in pixels, as the windows are laid
// out; its families are FontFamilies(family).
QFont PixelFont(const QString &family, int pixelHeight, bool bold);

} // namespace velmora
