// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/SymbolText.h"

namespace velmora {

namespace {

struct CharPair
{
    char16_t from;
    char16_t to;
};

// Serbian and Macedonian letters of Windows-1251 standing in for Greek ones.
constexpr CharPair kSymbolMap[] = {
    {u'Ђ', u'Δ'}, {u'Ѓ', u'Φ'}, {u'ѓ', u'φ'}, {u'Љ', u'λ'}, {u'Њ', u'ν'},
    {u'Ќ', u'κ'}, {u'Ћ', u'ħ'}, {u'Џ', u'∞'}, {u'ђ', u'δ'}, {u'љ', u'α'},
    {u'њ', u'η'}, {u'ќ', u'θ'}, {u'ћ', u'ε'}, {u'џ', u'σ'}, {u'Ј', u'Ω'},
    {u'ј', u'γ'}, {u'Ѕ', u'ρ'}, {u'ѕ', u'π'}, {u'\u00B5', u'\u03BC'},
};

constexpr CharPair kSuperscripts[] = {
    {u'0', u'⁰'}, {u'1', u'¹'}, {u'2', u'²'}, {u'3', u'³'}, {u'4', u'⁴'},
    {u'5', u'⁵'}, {u'6', u'⁶'}, {u'7', u'⁷'}, {u'8', u'⁸'}, {u'9', u'⁹'},
    {u'+', u'⁺'}, {u'-', u'⁻'}, {u'i', u'ⁱ'}, {u'n', u'ⁿ'},
};

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype DigitsFrom(const QString &text, qsizetype at)
{
    qsizetype end = at;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return end - at;
}

// Length of the superscript after a "^" at `at - 1`; 0 when there is none.
qsizetype SuperscriptLength(const QString &text, qsizetype at)
{
    if (at >= text.size())
        return 0;
    if (text[at].isLetter())
        return 1;
    qsizetype end = at;
    if (text[end] == u'+' || text[end] == u'-')
        ++end;
    const qsizetype digits = DigitsFrom(text, end);
    if (digits == 0)
        return 0;
    end += digits;
    if (end < text.size() && text[end] == u'/') {
        const qsizetype denominator = DigitsFrom(text, end + 1);
        if (denominator > 0)
            end += 1 + denominator;
    }
    return end - at;
}

// Infinity, the Sun and the Earth, written as themselves in a UTF-8 table,
// index like letters.
bool IsIndexSign(QChar c)
{
    return c == u'∞' || c == u'☉' || c == u'⊕';
}

qsizetype SubscriptLength(const QString &text, qsizetype at)
{
    qsizetype end = at;
    while (end < text.size() && (text[end].isLetter() || IsDigit(text[end]) || IsIndexSign(text[end])))
        ++end;
    return end - at;
}

QString Mapped(QStringView text)
{
    QString drawn;
    drawn.reserve(text.size());
    for (QChar c : text)
        drawn.append(SymbolChar(c));
    return drawn;
}

QChar SuperscriptChar(QChar c)
{
    for (const CharPair &pair : kSuperscripts) {
        if (c == pair.from)
            return pair.to;
    }
    return QChar();
}

QString PlainSuperscript(const QString &text)
{
    QString plain;
    for (QChar c : text) {
        const QChar raised = SuperscriptChar(c);
        if (raised.isNull())
            return u'^' + text;
        plain.append(raised);
    }
    return plain;
}

} // namespace

QChar SymbolChar(QChar decoded)
{
    for (const CharPair &pair : kSymbolMap) {
        if (decoded == pair.from)
            return pair.to;
    }
    return decoded;
}

QList<SymbolRun> SymbolRuns(const QString &line)
{
    QList<SymbolRun> runs;
    QString normal;
    auto flushNormal = [&] {
        if (!normal.isEmpty())
            runs.append({normal, SymbolRun::Normal});
        normal.clear();
    };

    qsizetype i = 0;
    while (i < line.size()) {
        const QChar c = line[i];
        qsizetype length = 0;
        SymbolRun::Position position = SymbolRun::Normal;
        if (c == u'^') {
            length = SuperscriptLength(line, i + 1);
            position = SymbolRun::Superscript;
        } else if (c == u'_') {
            length = SubscriptLength(line, i + 1);
            position = SymbolRun::Subscript;
        }
        if (length > 0) {
            flushNormal();
            runs.append({Mapped(QStringView(line).mid(i + 1, length)), position});
            i += 1 + length;
        } else {
            normal.append(SymbolChar(c));
            ++i;
        }
    }
    flushNormal();
    return runs;
}

QString SymbolPlainText(const QString &text)
{
    QString plain;
    for (const SymbolRun &run : SymbolRuns(text)) {
        switch (run.position) {
        case SymbolRun::Normal:
            plain += run.text;
            break;
        case SymbolRun::Superscript:
            plain += PlainSuperscript(run.text);
            break;
        case SymbolRun::Subscript:
            plain += u'_' + run.text;
            break;
        }
    }
    return plain;
}

} // namespace velmora
