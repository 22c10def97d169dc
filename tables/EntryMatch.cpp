// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/EntryMatch.h"

#include "tables/SymbolText.h"

#include <QStringList>

#include <algorithm>

namespace velmora {

namespace {

// Lower case, «ё» as «е».
QString Folded(const QString &text)
{
    QString folded = text.toLower();
    folded.replace(u'ё', u'е');
    return folded;
}

QStringList Words(const QString &text)
{
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (c.isLetterOrNumber()) {
            word += c;
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

} // namespace

bool MatchesEntry(const QString &query, const QString &name, const QString &qualifier,
                  const QString &symbol)
{
    if (!query.isEmpty() && (query == symbol || query == SymbolPlainText(symbol)))
        return true;

    const QStringList wanted = Words(Folded(query));
    if (wanted.isEmpty())
        return false;
    const QStringList words = Words(Folded(name + u' ' + qualifier));
    return std::all_of(wanted.begin(), wanted.end(), [&words](const QString &part) {
        return std::any_of(words.begin(), words.end(),
                           [&part](const QString &word) { return word.startsWith(part); });
    });
}

} // namespace velmora
