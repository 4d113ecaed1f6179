// The command that carries each part of a picture to a server, such as "&PICTURE{n} me={text}".
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace opaltint {

inline constexpr std::string_view kTextField = "{text}";  // the part's percent code
inline constexpr std::string_view kPartNumberField = "{n}";  // the part's number, from 1

// Why a command template (UTF-8) cannot carry the parts: it lacks {text}, has it twice, breaks
// the line, or holds a character the server, which reads Windows-1252, cannot take.
struct TemplateFault {
    enum class Kind { NoText, TextTwice, MoreThanOneLine, NotWindows1252 };
    Kind kind;
    std::size_t byte = 0;  // NotWindows1252: where the character starts
};

// The template's fault; nothing when it can carry the parts.
std::optional<TemplateFault> findTemplateFault(std::string_view commandTemplate);

// The fault in English ("The command has no {text}, ..."), as the windows say it under the C locale.
std::string englishText(const TemplateFault& fault);
std::optional<std::string> templateFault(std::string_view commandTemplate);

// The bytes the command of part n adds to its text, as UTF-8: the template without {text}, with
// {n} as the number. The template is one without a fault.
std::size_t commandSize(std::string_view commandTemplate, int partNumber);

// The template with {n} as the number and {text} as text, both in the same encoding.
std::string fillCommand(std::string_view commandTemplate, int partNumber, std::string_view text);

// The line that sends part n: the template with {n} as the number and {text} as the part's 8-bit
// text in UTF-8, commandSize plus the text's UTF-8 size long.
std::string commandLine(std::string_view commandTemplate, int partNumber, std::string_view partText);

}  // namespace opaltint
