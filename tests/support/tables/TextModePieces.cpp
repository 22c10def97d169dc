// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/tables/TextModePieces.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

constexpr qsizetype kLongestPiece = 99;

} // namespace

QList<QByteArray> TextModePieces(const QByteArray &fileBytes)
{
    QByteArray text = fileBytes;
    if (const qsizetype ctrlZ = text.indexOf('\x1a'); ctrlZ >= 0)
        text.truncate(ctrlZ);
    text.removeIf([](char c) { return c == '\r'; });

    QList<QByteArray> pieces;
    for (qsizetype lineStart = 0; lineStart < text.size();) {
        const qsizetype lineFeed = text.indexOf('\n', lineStart);
        const qsizetype lineEnd = lineFeed < 0 ? text.size() : lineFeed + 1;
        for (qsizetype at = lineStart; at < lineEnd; at += kLongestPiece)
            pieces << text.mid(at, std::min(kLongestPiece, lineEnd - at));
        lineStart = lineEnd;
    }
    return pieces;
}

namespace {

QString BeforeNul(const QString &cell)
{
    const qsizetype nul = cell.indexOf(QChar(0));
    return nul < 0 ? cell : cell.left(nul);
}

QStringList TextCells(QString text)
{
    if (const qsizetype ctrlZ = text.indexOf(QChar(0x1a)); ctrlZ >= 0)
        text.truncate(ctrlZ);
    text.remove(u'\r');
    QStringList cells;
    QString cell;
    int characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        cell += text[i];
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            cell += text[++i];
        if (++characters == int(kLongestPiece) || text[i] == u'\n') {
            cells << BeforeNul(cell);
            cell.clear();
            characters = 0;
        }
    }
    if (!cell.isEmpty())
        cells << BeforeNul(cell);
    return cells;
}

} // namespace

QStringList TextModeCells(const QByteArray &fileBytes)
{
    const qsizetype ctrlZ = fileBytes.indexOf('\x1a');
    const QByteArray head = ctrlZ < 0 ? fileBytes : fileBytes.left(ctrlZ);
    // One byte-order mark is taken off; a second one is text.
    const auto decode = [](QStringDecoder::Encoding encoding, const QByteArray &bytes) {
        return QString(QStringDecoder(encoding, QStringDecoder::Flag::Stateless
                                                    | QStringDecoder::Flag::ConvertInitialBom)
                           .decode(bytes));
    };
    if (head.startsWith("\xEF\xBB\xBF"))
        return TextCells(decode(QStringDecoder::Utf8, head.mid(3)));
    for (const auto &[mark, encoding] : {std::pair("\xFF\xFE", QStringDecoder::Utf16LE),
                                         std::pair("\xFE\xFF", QStringDecoder::Utf16BE)}) {
        if (!fileBytes.startsWith(mark))
            continue;
        // a last byte short of a character shows as U+FFFD
        const QByteArray units = fileBytes.mid(2, (fileBytes.size() - 2) & ~qsizetype(1));
        const QString odd = fileBytes.size() % 2 ? QString(QChar(0xFFFD)) : QString();
        return TextCells(decode(encoding, units) + odd);
    }
    // Invalid UTF-8 does not survive the way there and back.
    const bool beyondAscii = std::any_of(head.begin(), head.end(), [](char c) { return c & 0x80; });
    if (beyondAscii && QString::fromUtf8(head).toUtf8() == head)
        return TextCells(QString::fromUtf8(head));

    QStringList cells;
    QStringDecoder cp1251("windows-1251", QStringDecoder::Flag::Stateless);
    for (const QByteArray &piece : TextModePieces(fileBytes)) {
        const qsizetype nul = piece.indexOf('\0');
        cells << QString(cp1251.decode(nul < 0 ? piece : piece.left(nul)));
    }
    return cells;
}
