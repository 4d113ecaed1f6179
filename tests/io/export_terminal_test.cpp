// Terminal text and web pages of a picture: the codes and characters of each cell, and escaping.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/export_terminal.h"

#include <gtest/gtest.h>

#include "tests/io/text_test_support.h"

using namespace opaltint;

namespace {

// Paints a few cells at the start of row one of a default Grid and compares what exportAnsi and
// exportHtml return with strings put together by hand. The ANSI text is compared whole; the page
// is searched for fragments that must or must not be in it. Both formats send colours when they
// change from one cell to the next, so the expected strings are runs that end at a colour change
// or at the row's end.
constexpr std::string_view kRowEnd = "\x1b[0m\n";

TEST(ExportAnsi, WritesEachRowWithTheCodesOfItsColoursAndAReset)
{
    Grid grid;
    grid.at(1, 1) = {1, 2, 0xE9};  // gray on navy: the bright foreground code
    grid.at(2, 1) = {13, 2, 'A'};  // only the foreground changes
    grid.at(3, 1) = {13, 12, 0x07};  // a control goes out as a blank; aqua is a bright background
    grid.at(4, 1) = {13, 12, 0x80};
    const std::string ansi = exportAnsi(grid);
    const std::string blankRow = "\x1b[97;40m" + repeat(" ", kColumns) + std::string(kRowEnd);
    // Foreground 1 on background 2 gives 90;44, then 31 alone because the background stays, then
    // 106 alone for the control's blank. Byte 0x80 needs no code and goes out as the UTF-8 euro
    // sign. The 76 untouched cells need 97;40.
    const std::string first = "\x1b[90;44m\xc3\xa9\x1b[31mA\x1b[106m \xe2\x82\xac\x1b[97;40m" +
        repeat(" ", kColumns - 4) + std::string(kRowEnd);
    EXPECT_EQ(ansi, first + repeat(blankRow, kRows - 1));
}

TEST(ExportHtml, IsOnePageThatEscapesTheTextAndColoursEveryRun)
{
    Grid grid;
    grid.at(1, 1) = {8, 1, '<'};
    grid.at(2, 1) = {8, 1, '&'};
    grid.at(3, 1) = {5, 12, '"'};
    grid.at(4, 1) = {5, 12, 0x9F};
    const std::string html = exportHtml(grid, "Cou<rier");
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("<link"), std::string::npos);
    EXPECT_NE(html.find("font-family: \"Cou\\3c rier\", monospace;"), std::string::npos);
    EXPECT_NE(html.find(".f5 { color: #ff0000; }"), std::string::npos);
    EXPECT_NE(html.find(".b12 { background: #00ffff; }"), std::string::npos);
    // The first two cells share their colours and so one span. Byte 0x9F becomes U+0178, two bytes
    // in UTF-8, and the remaining 76 cells form the third span.
    const std::string firstRow =
        "<pre class=\"picture\"><span class=\"f8 b1\">&lt;&amp;</span><span class=\"f5 "
        "b12\">&quot;\xc5\xb8</span><span class=\"f8 b1\">" +
        repeat(" ", kColumns - 4) + "</span>\n";
    EXPECT_NE(html.find(firstRow), std::string::npos);
    const std::string blankRow = "<span class=\"f8 b1\">" + repeat(" ", kColumns) + "</span>\n";
    EXPECT_NE(html.find(firstRow + repeat(blankRow, kRows - 1) + "</pre>"), std::string::npos);
}

TEST(ExportHtml, AFontFamilyCannotEndItsCssStringRuleOrStyle)
{
    struct Case {
        std::string_view family;
        // A CSS escape takes up to six hex digits, and the space ends it. Without the space, the
        // dot in "example.com" would swallow the c, itself a hex digit.
        std::string_view written;  // inside the quotes of font-family
    };
    const Case cases[] = {
        {"DejaVu Sans Mono", "DejaVu Sans Mono"},
        {"Mono\"; } body { background: url(https://example.com/x.png); } p { x: \"",
         "Mono\\22 \\3b  \\7d  body \\7b  background\\3a  url\\28 https\\3a \\2f \\2f example\\2e com\\2f x\\2e "
         "png\\29 "
         "\\3b  \\7d  p \\7b  x\\3a  \\22 "},
        {"Mono\n} @import 'x.css';", "Mono\\a \\7d  \\40 import \\27 x\\2e css\\27 \\3b "},
        {"Mono\\\"", "Mono\\5c \\22 "},
        {"</style><script>alert(1)</script>",
         "\\3c \\2f style\\3e \\3c script\\3e alert\\28 1\\29 \\3c \\2f script\\3e "},
        {"Ma\xc3\xaftre", "Ma\xc3\xaftre"},  // letters beyond ASCII stay as they are
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family));
        const std::string html = exportHtml(Grid{}, c.family);
        const std::string rule = "pre.picture { font-family: \"" + std::string(c.written) + "\", monospace;";
        EXPECT_NE(html.find(rule), std::string::npos) << html.substr(0, 400);
        EXPECT_EQ(html.find("url("), std::string::npos);
        EXPECT_EQ(html.find("<script"), std::string::npos);
        // An equal first and last position rules out a second closing tag.
        EXPECT_EQ(html.find("</style>"), html.rfind("</style>"));
    }
}

}  // namespace
