// Server profiles and their command templates: what is refused, how long a command is, the line.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "io/command_template.h"
#include "io/server_profile.h"

using namespace opaltint;

// Checks the rules that decide whether a command can carry a picture's parts, and the lines built
// from it. Templates are judged first, then filled in with a part number and text, and last judged
// as part of a ServerProfile, where the length of the command counts against the line limit.
// Faults come back as optional text, with nullopt for acceptance, so each table compares the full
// wording as well as the verdict.
TEST(CommandTemplate, RefusesATemplateThatCannotCarryTheParts)
{
    struct Case {
        const char* commandTemplate;
        std::optional<std::string> fault;
    };
    // Placeholders are matched by exact case, so {Text} does not count as {text}. The offset in a
    // character fault counts bytes from 0: in "{text} \xFF" the placeholder fills bytes 0 to 5 and
    // the space byte 6, which puts the fault at 7.
    const Case cases[] = {
        {"{text}", std::nullopt},
        {"think {text}", std::nullopt},
        {"&PICTURE{n} me={text}", std::nullopt},
        {"think", "The command has no {text}, where each part's percent code goes, as in \"think {text}\""},
        {"", "The command has no {text}, where each part's percent code goes, as in \"think {text}\""},
        {"{Text} {n}", "The command has no {text}, where each part's percent code goes, as in \"think {text}\""},
        {"{text} {text}", "The command has {text} more than once; each part's percent code goes in one place"},
        {"think {text}\n", "The command is more than one line; the server would end it at the line break"},
        {"say\r{text}", "The command is more than one line; the server would end it at the line break"},
        {"sagt \xE2\x80\x9E{text}\xE2\x80\x9C", std::nullopt},  // in Windows-1252: 0x84 and 0x93
        {"\xE2\x9C\x93 {text}",
         "The command holds a character the server cannot read (it reads Windows-1252), at byte 0"},
        {"{text} \xFF", "The command holds a character the server cannot read (it reads Windows-1252), at byte 7"},
    };
    for (const Case& c : cases) EXPECT_EQ(templateFault(c.commandTemplate), c.fault) << c.commandTemplate;
}

TEST(CommandTemplate, FillsInTheNumberAndTheText)
{
    struct Case {
        const char* commandTemplate;
        int part;
        const char* line;
    };
    // {n} may occur several times and each one is filled in, while the unclosed "{n)" is left as
    // it stands.
    const Case cases[] = {
        {"{text}", 1, "%ch%cw\xE2\x82\xAC!"},
        {"think {text}", 7, "think %ch%cw\xE2\x82\xAC!"},
        {"&PICTURE{n} me={text}", 1, "&PICTURE1 me=%ch%cw\xE2\x82\xAC!"},
        {"&PICTURE{n} me={text}", 12, "&PICTURE12 me=%ch%cw\xE2\x82\xAC!"},
        {"{n}/{n}: {text} ({n)", 3, "3/3: %ch%cw\xE2\x82\xAC! ({n)"},
        {"sagt \xE2\x80\x9E{text}\xE2\x80\x9C", 2, "sagt \xE2\x80\x9E%ch%cw\xE2\x82\xAC!\xE2\x80\x9C"},
    };
    const std::string text = "%ch%cw\x80!";  // 8-bit: the euro sign is three bytes in UTF-8
    for (const Case& c : cases) {
        const std::string line = commandLine(c.commandTemplate, c.part, text);
        EXPECT_EQ(line, c.line) << c.commandTemplate;
        // The 8 bytes of text become 10 in the line, because the euro sign grows from one byte to
        // three. What remains has to equal commandSize, which therefore counts the template's own
        // quotation marks as UTF-8 too, three bytes each.
        EXPECT_EQ(line.size(), commandSize(c.commandTemplate, c.part) + 10) << c.commandTemplate;
    }
    EXPECT_EQ(commandSize("{text}", 1), 0u);
    // "&PICTURE" is 8 bytes, the digit 1 and " me=" 4, which makes 13. Part 10 has a second digit
    // and so takes 14: the room for text depends on the part number.
    EXPECT_EQ(commandSize("&PICTURE{n} me={text}", 9), 13u);
    EXPECT_EQ(commandSize("&PICTURE{n} me={text}", 10), 14u);
}

TEST(ServerProfile, RefusesAProfileThatCannotCarryAPicture)
{
    const ServerProfile plain{"Home", kDefaultLineLimit, Connection::Latin1, "{text}"};
    EXPECT_EQ(ServerProfile{}.lineLimit, 7800u);
    EXPECT_EQ(ServerProfile{}.commandTemplate, "{text}");
    EXPECT_EQ(ServerProfile{}.connection, Connection::Latin1);
    struct Case {
        ServerProfile profile;
        std::optional<std::string> fault;
    };
    // The limit has to exceed the command by at least one byte. With a command of 13 bytes a limit
    // of 14 passes and 13 fails; an empty remainder is refused even when the command itself takes
    // 0 bytes.
    const Case cases[] = {
        {plain, std::nullopt},
        {{"Home", 14, Connection::Utf8, "&PICTURE{n} me={text}"}, std::nullopt},
        {{"Home", 13, Connection::Utf8, "&PICTURE{n} me={text}"},
         "A line of 13 bytes leaves no room beside the command's 13"},
        {{"Home", 0, Connection::Latin1, "{text}"}, "A line of 0 bytes leaves no room beside the command's 0"},
        {{"", 7800, Connection::Latin1, "{text}"}, "A server profile needs a name"},
        {{"Home", 7800, Connection::Latin1, "think"},
         "The command has no {text}, where each part's percent code goes, as in \"think {text}\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(profileFault(c.profile), c.fault) << c.profile.name << " " << c.profile.lineLimit;
}
