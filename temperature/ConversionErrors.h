// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

// The text, blanks and all, is quoted back to the user:
//   InvalidNumberText(" 1 000 ").what() -> "' 1 000 ' is not a valid floating point value"
class InvalidNumberText : public std::runtime_error
{
public:
    explicit InvalidNumberText(std::string_view text)
        : std::runtime_error("not a valid floating point value")
        , m_message(std::make_shared<const std::string>(Message(text)))
    {
    }

    const char* what() const noexcept override { return m_message->c_str(); }

private:
    static std::string Message(std::string_view text)
    {
        std::string message;
        message.reserve(text.size() + 40);
        message += '\'';
        message += text;
        message += "' is not a valid floating point value";
        return message;
    }

    // One copy of a text that may be 100,000 characters long, shared so that
    // copying the exception cannot throw.
    std::shared_ptr<const std::string> m_message;
};

// A value that does not fit a single:
//   FloatOverflow().what() -> "Floating point overflow"
class FloatOverflow : public std::runtime_error
{
public:
    FloatOverflow()
        : std::runtime_error("Floating point overflow")
    {
    }
};

} // namespace velmora
