#pragma once

#include <QByteArray>
#include <QList>

// What the table reader hands out, worked on the whole file at once: CRs
// dropped, cut at the first Ctrl-Z, then split after each line feed and
// every 99 characters. NULs are kept; ending the cell there is the caller's.
//   "a\r\nb"          -> "a\n", "b"
//   "a\n\x1a" "b\n"   -> "a\n"
//   120 x "x" + "\n"  -> 99 x "x", 21 x "x" + "\n"
QList<QByteArray> TextModePieces(const QByteArray &fileBytes);
