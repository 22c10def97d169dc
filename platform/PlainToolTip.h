// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velmora {

// Text from outside the program (a table file, the keyboard) as a tooltip
// that shows it character for character. Qt takes a tooltip whose first line
// looks like markup for rich text, and would lay out its tables and load its
// images from any local path; such a text is escaped, keeping its spaces and
// line breaks. A text Qt shows as it is stays as it is, an empty one empty
// (no tooltip).
//   PlainToolTip("6,62607015·10⁻³⁴") -> "6,62607015·10⁻³⁴"
//   PlainToolTip("a < b")            -> "a < b"
//   PlainToolTip("")                 -> ""
//   PlainToolTip("<img src=\"/dev/zero\">")
//     -> "<p style=\"white-space:pre-wrap\">&lt;img src=&quot;/dev/zero&quot;&gt;</p>"
//   PlainToolTip("a < b > c")        -> "<p style=\"white-space:pre-wrap\">a &lt; b &gt; c</p>"
//   PlainToolTip("1 &lt; 2")         -> "<p style=\"white-space:pre-wrap\">1 &amp;lt; 2</p>"
//   PlainToolTip("<i>  x\r\ny\n")    -> "<p style=\"white-space:pre-wrap\">&lt;i&gt;  x<br>y<br></p>"
QString PlainToolTip(const QString &text);

} // namespace velmora
