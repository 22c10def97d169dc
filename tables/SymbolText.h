// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QList>
#include <QString>

namespace velmora {

// The symbol, value and dimension columns are plain Windows-1251 text with a
// little markup of their own, drawn through this character map.
//
// Superscript: "^" and an optional sign and digits (a fraction of digits
// counts: "1/2"), or "^" and one letter. Any other "^" is drawn as it is.
//   "10^-34"  -> "10" normal, "-34" superscript
//   "м^3"     -> "м" normal, "3" superscript
//   "2^1/2"   -> "2" normal, "1/2" superscript
//   "e^x+1"   -> "e" normal, "x" superscript, "+1" normal
//   "a^b"     -> "a" normal, "b" superscript; "x^" and "a^-b" stay as they are
// Subscript: "_" and a run of letters and digits. Letters are those of the
// decoded text, so each stand-in for a Greek letter or "∞" counts as one, as
// do "∞", "☉" and "⊕" themselves.
//   "m_e"     -> "m" normal, "e" subscript
//   "R_Џ"     -> "R" normal, "∞" subscript
//   "GM_☉"    -> "GM" normal, "☉" subscript
//   "m_p/m_e" -> "m", "p" subscript, "/m", "e" subscript
//   "m_e c^2" -> "m", "e" subscript, " c", "2" superscript
// Greek letters, missing from Windows-1251, take the places of the letters
// Russian never uses; the micro sign is drawn as the Greek mu:
//   Ђ Δ  Ѓ Φ  ѓ φ  Љ λ  Њ ν  Ќ κ  Ћ ħ  Џ ∞  ђ δ
//   љ α  њ η  ќ θ  ћ ε  џ σ  Ј Ω  ј γ  Ѕ ρ  ѕ π  µ μ
//   "ћ_0" -> "ε" normal, "0" subscript
// A line feed stays in its normal run: callers that lay out lines split the
// text first.
struct SymbolRun
{
    enum Position { Normal, Superscript, Subscript };

    QString text;
    Position position = Normal;

    bool operator==(const SymbolRun &) const = default;
};

// The character drawn for one decoded character: SymbolChar(u'љ') -> 'α'.
QChar SymbolChar(QChar decoded);

QList<SymbolRun> SymbolRuns(const QString &line);

// The same text for the clipboard: Greek letters mapped, superscripts in
// Unicode superscript characters when every character of the run has one
// (digits, "+", "-", "i", "n"), otherwise kept as "^" and the text;
// subscripts kept as "_" and the text, Unicode having no full subscript set.
//   "м^3·кг^-1·с^-2" -> "м³·кг⁻¹·с⁻²"
//   "R_Џ"            -> "R_∞"
//   "2^1/2"          -> "2^1/2"
//   "e^x"            -> "e^x"
//   "x^n"            -> "xⁿ"
QString SymbolPlainText(const QString &text);

} // namespace velmora
