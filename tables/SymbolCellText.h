#pragma once

#include "TextLines.h"

// Text of the symbol, value and dimension columns, centred in "Chemical_set"
// 10 pt (13 pixels). The one place that decides how those cells read, so a
// drawer that maps their bytes to superscripts and Greek letters can take
// its place.
std::vector<TextLine> LayOutSymbolText(const QString &text, const QRect &cell);
