// The status bar's sentence after Copy to Clip.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "io/copy_report.h"

using namespace opaltint;

TEST(CopyReport, SaysWhatWentOutAndWhatTheReceiverCannotShow)
{
    struct Case {
        CaveatCount caveats;
        std::string report;
    };
    // One kind of blank is named without a number, since the sentence has already counted it; two
    // kinds are each counted. The Latin-1 clause adds up the third and fourth counts, so 2 and 3
    // give 5 cells. Each clause picks singular or plural from its own count.
    const Case cases[] = {
        {{}, ""},
        {{1, 0, 0, 0, 0}, "1 cell went out as a blank (a control character)"},
        {{0, 1, 0, 0, 0}, "1 cell went out as a blank (an undefined byte)"},
        {{4, 0, 0, 0, 0}, "4 cells went out as blanks (control characters)"},
        {{0, 2, 0, 0, 0}, "2 cells went out as blanks (undefined bytes)"},
        {{1, 1, 0, 0, 0}, "2 cells went out as blanks (1 control character, 1 undefined byte)"},
        {{3200, 0, 0, 0, 0}, "3,200 cells went out as blanks (control characters)"},
        {{2, 3, 0, 0, 0}, "5 cells went out as blanks (2 control characters, 3 undefined bytes)"},
        {{0, 0, 1, 0, 0}, "1 cell holds a character a Latin-1 connection cannot show"},
        {{0, 0, 2, 3, 0}, "5 cells hold characters a Latin-1 connection cannot show"},
        {{0, 0, 0, 0, 1}, "1 cell holds a soft hyphen, which a UTF-8 connection drops"},
        {{1, 0, 0, 1, 2},
         "1 cell went out as a blank (a control character); 1 cell holds a character a Latin-1 connection cannot "
         "show; 2 cells hold soft hyphens, which a UTF-8 connection drops"},
    };
    for (const Case& c : cases) EXPECT_EQ(caveatReport(c.caveats), c.report) << c.report;
}

TEST(CopyReport, SaysWhenTheTextIsLongerThanALine)
{
    // Exactly as long as the limit still counts as fitting.
    const std::string fits(7800, 'a');
    EXPECT_EQ(copyReport(fits, {}), "Copied 7,800 characters");
    EXPECT_EQ(copyReport(std::string(28342, 'a'), {}),
              "Copied 28,342 characters: longer than a line of 7,800; use File > Copy in Parts");
    // The limit counts UTF-8 bytes: a euro sign takes three, a sharp s two.
    EXPECT_EQ(copyReport(std::string(2600, '\x80'), {}), "Copied 2,600 characters");
    // 2,601 euro signs take 7,803 bytes, three over the limit. The sentence still gives the number
    // of characters, which is why a count below 7,800 can be called too long.
    EXPECT_EQ(copyReport(std::string(2601, '\x80'), {}),
              "Copied 2,601 characters: longer than a line of 7,800; use File > Copy in Parts");
    // 3,901 characters of two bytes take 7,802.
    EXPECT_EQ(copyReport(std::string(3901, '\xDF'), {}),
              "Copied 3,901 characters: longer than a line of 7,800; use File > Copy in Parts");
    // The third argument replaces the default limit, in the test and in the sentence.
    EXPECT_EQ(copyReport("abc", {}, 2), "Copied 3 characters: longer than a line of 2; use File > Copy in Parts");
    // The note on the length comes before the caveats.
    EXPECT_EQ(copyReport(std::string(12, 'a'), {0, 1, 0, 0, 0}, 10),
              "Copied 12 characters: longer than a line of 10; use File > Copy in Parts; 1 cell went out as a blank "
              "(an undefined byte)");
    // When the text fits, the caveats follow the count directly.
    EXPECT_EQ(copyReport("a", {0, 0, 0, 1, 0}),
              "Copied 1 character; 1 cell holds a character a Latin-1 connection cannot show");
}
