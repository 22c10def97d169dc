#include "tests/support/TextModePieces.h"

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
