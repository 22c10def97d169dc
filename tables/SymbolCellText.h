#pragma once

#include "tables/SymbolText.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

namespace velmora {

// One run of a symbol cell as it is drawn: its text through the character
// map, its font, and the left end of its baseline.
struct SymbolPiece
{
    QString text;
    QFont font;
    SymbolRun::Position position = SymbolRun::Normal;
    QPoint baseline;
    // Positions in `text` of the characters drawn underlined.
    std::vector<int> underlined;

    bool operator==(const SymbolPiece &other) const = default;
};

// The symbol, value and dimension columns, drawn through the character map
// in "Chemical_set" 13 px (10 pt), superscripts and subscripts in 9 px with
// a dash for their minus sign. With a the ascent of the 13 px font, the
// baseline of a line lies a below its top, a superscript's a / 3 higher and
// a subscript's a / 4 lower. Lines as in LayOutText: split at line feeds,
// from the top of the cell, ampersands resolved, tabs as spaces; each line
// centred as a whole and, when too wide, cut so that it fits with "..." in
// the normal font after it.
//   LayOutSymbolText("6,62607015·10^-34\n", cell)
//     -> "6,62607015·10" 13 px on top + a, "–34" 9 px on top + a - a / 3
//   LayOutSymbolText("ћ_0", cell)  -> "ε" 13 px on top + a, "0" 9 px on top + a + a / 4
//   LayOutSymbolText("1,602·10^-19", cell as wide as "1,602...") -> "1,602..."
//   LayOutSymbolText("10^-123456", cell as wide as "10", 9 px "–" and "...") -> "10", "–", "..."
std::vector<SymbolPiece> LayOutSymbolText(const QString &text, const QRect &cell);

// Draws the pieces in the painter's pen; clipping is the caller's.
void DrawSymbolPieces(QPainter &painter, const std::vector<SymbolPiece> &pieces);

} // namespace velmora
