// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// What the table reader hands out, worked on the whole file at once: CRs
// dropped, cut at the first Ctrl-Z, then split after each line feed and
// every 99 characters. NULs are kept; ending the cell there is the caller's.
//   "a\r\nb"          -> "a\n", "b"
//   "a\n\x1a" "b\n"   -> "a\n"
//   120 x "x" + "\n"  -> 99 x "x", 21 x "x" + "\n"
QList<QByteArray> TextModePieces(const QByteArray &fileBytes);

// Every cell a table file holds, decoded, each cut at its first NUL: the
// pieces above for Windows-1251; for a file that starts with a UTF-8 or
// UTF-16 byte-order mark, or whose bytes before a Ctrl-Z are valid UTF-8
// beyond ASCII, the same rules on decoded characters (a character beyond
// 16 bits counting once).
//   "\xC6\n"                -> "Ж\n" (Windows-1251)
//   "\xD0\x96\n"            -> "Ж\n" (UTF-8)
//   UTF-8 of 120 x "Ж"       -> 99 x "Ж", 21 x "Ж"
QStringList TextModeCells(const QByteArray &fileBytes);
