// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tables/SymbolText.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>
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
    // For a piece within a directional isolate, the isolate's direction
    // (LayoutDirectionAuto for a first-strong one); else the painter's.
    std::optional<Qt::LayoutDirection> isolate;

    bool operator==(const SymbolPiece &other) const = default;
};

// How a line too wide for its cell is made to fit.
enum class SymbolFit {
    // Cut at the end, "..." after what fits.
    EndEllipsis,
    // A value: cut inside the mantissa, so that its sign and its power of ten
    // stay: the leading digits that fit (one significant digit at least),
    // "...", then the whole power; the uncertainty goes with the cut digits.
    // A value written without a power of ten is cut as written while the
    // cut keeps its whole integer part, a digit after the decimal mark and
    // its first significant digit; otherwise it is cut in the power-of-ten
    // form, so that no cut hides its magnitude.
    // Anything else, or a power too wide even so, is cut at the end.
    KeepPowerOfTen,
    // A unit: the same font stretched narrower down to 85 %, then smaller
    // down to 9 px (indices in proportion), before it is cut at the end.
    Narrower,
};

// The symbol, value and dimension columns, drawn through the character map
// in "Chemical_set" 13 px (10 pt), superscripts and subscripts in 9 px with
// a dash for their minus sign. With a the ascent of the 13 px font, the
// baseline of a line lies a below its top, a superscript's a / 3 higher and
// a subscript's a / 4 lower. Lines as in LayOutText: split at line feeds,
// from the top of the cell, ampersands resolved, tabs as spaces; each line
// centred as a whole (or flush left) and, when too wide, fitted by `fit`.
// Directional isolates (U+2066 to U+2069, ⟨ and ⟩ below) split the line:
// their outermost marks go, and what stands within one is drawn in pieces
// of its own, in the isolate's direction, so an override inside reaches no
// further; marks of isolates within isolates stay in the text:
//   LayOutSymbolText("⟨x^2\u202E⟩ = ⟨5⟩", cell)
//     -> "x", "2" superscript, "\u202E" (all isolated), " = ", "5" (isolated)
//   LayOutSymbolText("6,62607015·10^-34\n", cell)
//     -> "6,62607015·10" 13 px on top + a, "–34" 9 px on top + a - a / 3
//   LayOutSymbolText("ћ_0", cell)  -> "ε" 13 px on top + a, "0" 9 px on top + a + a / 4
//   LayOutSymbolText("1,602·10^-19", cell as wide as "1,602...") -> "1,602..."
//   LayOutSymbolText("10^-123456", cell as wide as "10", 9 px "–" and "...") -> "10", "–", "..."
//   LayOutSymbolText("5,29177210544(82)·10^-11", cell as wide as "5,2917721...·10", 9 px "–11",
//                    KeepPowerOfTen) -> "5,2917721...·10", "–11"
//   LayOutSymbolText("-2,00231930436092(36)", cell as wide as "-2,0023193...",
//                    KeepPowerOfTen) -> "-2,0023193..."
//   LayOutSymbolText("9460730472580800", cell as wide as "9,4607304...·10", 9 px "15",
//                    KeepPowerOfTen) -> "9,4607304...·10", "15"
//   LayOutSymbolText("0,000000000012345678", cell as wide as "1,2345...·10", 9 px "–11",
//                    KeepPowerOfTen) -> "1,2345...·10", "–11"
//   LayOutSymbolText("Дж·моль^-1·К^-1", cell a little narrower than the line, Narrower)
//     -> the same runs in the widest stretch that fits
std::vector<SymbolPiece> LayOutSymbolText(const QString &text, const QRect &cell,
                                          SymbolFit fit = SymbolFit::EndEllipsis,
                                          Qt::Alignment alignment = Qt::AlignHCenter);

// Draws the pieces in the painter's pen; clipping is the caller's.
void DrawSymbolPieces(QPainter &painter, const std::vector<SymbolPiece> &pieces);

} // namespace velmora
