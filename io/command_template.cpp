// Command templates: checking them, measuring them and filling them in.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/command_template.h"

#include "model/charset.h"

namespace opaltint {

// Checks command templates and fills in their fields. Filling is one pass from left to right that
// never rescans what it inserted, so a "{n}" inside the part's text stays as it is. Measuring and
// building the line both go through this pass, which keeps their lengths consistent. It does not
// check the template itself; callers run the fault check beforehand.
std::string fillCommand(std::string_view commandTemplate, int partNumber, std::string_view text)
{
    const std::string number = std::to_string(partNumber);
    std::string out;
    for (std::size_t at = 0; at < commandTemplate.size();) {
        const std::string_view rest = commandTemplate.substr(at);
        if (rest.starts_with(kTextField)) {
            out += text;
            at += kTextField.size();
        } else if (rest.starts_with(kPartNumberField)) {
            out += number;
            at += kPartNumberField.size();
        } else {
            out += rest.front();
            ++at;
        }
    }
    return out;
}

// The first fault found is the one returned: a template with a line break and no {text} is
// reported as NoText.
std::optional<TemplateFault> findTemplateFault(std::string_view commandTemplate)
{
    using Kind = TemplateFault::Kind;
    const std::size_t text = commandTemplate.find(kTextField);
    if (text == std::string_view::npos) return TemplateFault{Kind::NoText};
    // The search resumes behind the first field, so it finds only a further one.
    if (commandTemplate.find(kTextField, text + kTextField.size()) != std::string_view::npos)
        return TemplateFault{Kind::TextTwice};
    if (commandTemplate.find_first_of("\r\n") != std::string_view::npos) return TemplateFault{Kind::MoreThanOneLine};
    std::size_t bad = 0;
    if (!bytesFromUtf8(commandTemplate, &bad)) return TemplateFault{Kind::NotWindows1252, bad};
    return std::nullopt;
}

std::string englishText(const TemplateFault& fault)
{
    switch (fault.kind) {
    case TemplateFault::Kind::NoText:
        return "The command has no {text}, where each part's percent code goes, as in \"think {text}\"";
    case TemplateFault::Kind::TextTwice:
        return "The command has {text} more than once; each part's percent code goes in one place";
    case TemplateFault::Kind::MoreThanOneLine:
        return "The command is more than one line; the server would end it at the line break";
    case TemplateFault::Kind::NotWindows1252:
        // Leaves the switch for the message below, the only one that needs the byte offset.
        break;
    }
    return "The command holds a character the server cannot read (it reads Windows-1252), at byte " +
        std::to_string(fault.byte);
}

std::optional<std::string> templateFault(std::string_view commandTemplate)
{
    const std::optional<TemplateFault> fault = findTemplateFault(commandTemplate);
    if (!fault) return std::nullopt;
    return englishText(*fault);
}

std::size_t commandSize(std::string_view commandTemplate, int partNumber)
{
    // With empty text only the fixed part remains: "think {text}" counts 6 bytes. The size depends
    // on the part number, as {n} takes one byte for part 9 and two for part 10.
    return fillCommand(commandTemplate, partNumber, {}).size();
}

std::string commandLine(std::string_view commandTemplate, int partNumber, std::string_view partText)
{
    // The template is UTF-8 already, so the part's text is converted before the two are joined; a
    // byte such as 0xE9 then takes two bytes of the line.
    return fillCommand(commandTemplate, partNumber, utf8FromBytes(partText));
}

}  // namespace opaltint
