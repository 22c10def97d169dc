// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// What "КОНВЕРТАЦИЯ" answers for `value`, typed in scale `from`, in scale
// `to` (names as in kScaleNames): the result to show, the message for the
// message box, the text of the error box; each empty when there is none.
//   ("Цельсий", "Кельвин", "36.6") -> result "309.600006103516"
//   ("Цельсий", "Кельвин", "")     -> message "Какую величину переводить?"
//   ("Реомюр", "Реомюр", "5")      -> message "У Вас одинаковые системы температур! По
//                                     этому величина остается прежней!", result "5"
//   ("Цельсий", "Кельвин", "abc")  -> error "'abc' is not a valid floating point value."
//   ("Реомюр", "Цельсий", "3e38")  -> error "Floating point overflow."
// Throws std::invalid_argument for an unknown scale name.
struct ScaleConversion
{
    std::string result;
    std::string message;
    std::string error;
};

ScaleConversion ConvertBetweenScales(std::string_view from, std::string_view to,
                                     std::string_view value);

inline constexpr std::string_view kNoValueMessage = "Какую величину переводить?";
inline constexpr std::string_view kSameScalesMessage =
    "У Вас одинаковые системы температур! По этому величина остается прежней!";

// The error box's text: a message whose last character comes after '.' in
// code order (a letter, a digit, '?', any non-ASCII character) gains a period.
//   ErrorBoxText("'abc' is not a valid floating point value")
//     -> "'abc' is not a valid floating point value."
//   ErrorBoxText("Готово!") -> "Готово!"   ErrorBoxText("Что?") -> "Что?."
std::string ErrorBoxText(std::string_view message);

} // namespace velmora
