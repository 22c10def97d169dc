// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velmora {

// Whether an entry answers what the user typed. Words are runs of letters
// and digits; any other character parts them, in the query as in the entry.
// Every word of the query must begin some word of the name or the qualifier,
// whatever the case, «ё» counting as «е». The whole query may also be the
// symbol itself, exactly and case for case, as the file writes it or as it is
// copied (Greek letters, "_" kept).
//   MatchesEntry("пост план", "Постоянная Планка", "", "h")             -> true
//   MatchesEntry("планка", "Постоянная Планка", "", "h")                -> true
//   MatchesEntry("стеф", "Постоянная", "Стефана–Больцмана", "џ")        -> true
//   MatchesEntry("альфа", "Масса покоя", "альфа-частицы", "m_љ")        -> true
//   MatchesEntry("ёмк", "Электрическая емкость", "", "C")               -> true
//   MatchesEntry("ħ", "Постоянная Планка", "(приведённая)", "Ћ")       -> true
//   MatchesEntry("Ћ", "Постоянная Планка", "(приведённая)", "Ћ")       -> true
//   MatchesEntry("ε_0", "Электрическая постоянная", "", "ћ_0")         -> true
//   MatchesEntry("G", "Гравитационная постоянная", "", "G")            -> true
//   MatchesEntry("g", "Гравитационная постоянная", "", "G")            -> false
//   MatchesEntry("ланк", "Постоянная Планка", "", "h")                 -> false
//   MatchesEntry("", "Постоянная Планка", "", "h")                     -> false
bool MatchesEntry(const QString &query, const QString &name, const QString &qualifier,
                  const QString &symbol);

} // namespace velmora
