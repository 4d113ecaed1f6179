// The note beside a recovery copy: written and read back whole, and anything else refused with its line.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "io/recovery_note.h"

using namespace opaltint;

// Turns RecoveryNote values into text and back, then feeds the reader malformed text. The first
// test sends each note through writeRecoveryNote and readRecoveryNote and asks for an equal note,
// so a mistake the two share could pass; three checks on the exact text close that gap. The second
// test goes one way only: a table pairs bytes with the line and reason that the thrown
// RecoveryNoteError must carry. The cases share no state.
TEST(RecoveryNote, ComesBackAsItWasWritten)
{
    const RecoveryNote cases[] = {
        {"", 1'766'412'300'000, std::nullopt},  // an untitled picture
        {"/home/ann/house.drw", 1'766'412'300'123,
         FileFingerprint{9701, 1'766'412'000'123'456'789, 0x0123456789abcdefull}},
        {"/odd/100%\n\r\x7f\x01 name.drw", 0, FileFingerprint{0, -5'000'000'001, ~0ull}},  // every byte a path may hold
        {"relative/\xc3\xa9t\xc3\xa9.drw", -1, std::nullopt},
        {"/home/ann/p.drw", 7, FileFingerprint{3, 4, 5, "../shared/100%\n.drw"}},  // the path was a link
    };
    for (const RecoveryNote& note : cases) {
        const std::string written = writeRecoveryNote(note);
        // The header and the time take two lines; a path, a fingerprint and a link add one each,
        // so the untitled note has 2 and the linked one 2 + 1 + 1 + 1 = 5. The count also proves
        // the escaping: a raw LF from a path would add a line.
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'),
                  2 + !note.filePath.empty() + note.file.has_value() + (note.file && !note.file->linkTarget.empty()))
            << written;
        EXPECT_EQ(readRecoveryNote(written), note) << written;
    }
    // The whole layout is fixed here, entry order included. The hash keeps its leading zero, as
    // the reader wants 16 digits.
    EXPECT_EQ(writeRecoveryNote(cases[1]),
              "OpalTint Recovery Note 1\n"
              "file /home/ann/house.drw\n"
              "written 1766412300123\n"
              "fingerprint 9701 1766412000123456789 0123456789abcdef\n");
    // The % itself becomes %25, so a name holding "%0a" as plain text cannot be mistaken for an
    // escaped LF. The space stays as it is. The LF at the front of the searched text ties the
    // match to the start of a line.
    EXPECT_NE(writeRecoveryNote(cases[2]).find("\nfile /odd/100%25%0a%0d%7f%01 name.drw\n"), std::string::npos);
    EXPECT_NE(writeRecoveryNote(cases[4]).find("\nlink ../shared/100%25%0a.drw\n"), std::string::npos);
}

TEST(RecoveryNote, AnythingElseIsRefusedWithItsLine)
{
    const std::string header = "OpalTint Recovery Note 1\n";
    struct Case {
        std::string bytes;
        int line;
        std::string reason;
    };
    // A fault in an entry is reported on that entry's line, while a missing time is reported on
    // the last line read: 1 for the header alone, 2 when a fingerprint follows it. Numbers and
    // escapes have one accepted spelling, so "01", "+1", "%0A" and "%20" are refused although
    // their meaning is plain. The number of twenty nines is beyond 64 bits.
    const Case cases[] = {
        {"", 1, "the line is not ended by LF"},
        {"OpalTint Recovery Note 2\nwritten 1\n", 1, "not a recovery note"},
        {"OpalTint Recovery Note 1\r\nwritten 1\n", 1, "not a recovery note"},
        {header, 1, "no time written"},
        {header + "written 1", 2, "the line is not ended by LF"},
        {header + "written 1\nwritten 2\n", 3, "\"written\" a second time"},
        {header + "written \n", 2, "\"\" is not a number"},
        {header + "written\n", 2, "\"\" is not a number"},
        {header + "written +1\n", 2, "\"+1\" is not a number"},
        {header + "written 01\n", 2, "\"01\" is not a number"},
        {header + "written -0\n", 2, "\"-0\" is not a number"},
        {header + "written 1 \n", 2, "\"1 \" is not a number"},
        {header + "written 99999999999999999999\n", 2, "\"99999999999999999999\" is not a number"},
        {header + "file \nwritten 1\n", 2, "an empty file name"},
        {header + "file a%2\nwritten 1\n", 2, "a % in the file name that is not %25, %7f or %00 to %1f"},
        {header + "file a%g0\nwritten 1\n", 2, "a % in the file name that is not %25, %7f or %00 to %1f"},
        {header + "file a%0A\nwritten 1\n", 2, "a % in the file name that is not %25, %7f or %00 to %1f"},
        {header + "file a%41\nwritten 1\n", 2, "a % in the file name that is not %25, %7f or %00 to %1f"},
        {header + "file a%20\nwritten 1\n", 2, "a % in the file name that is not %25, %7f or %00 to %1f"},
        {header + "file a\tb\nwritten 1\n", 2, "a control character in the file name"},
        {header + "file a\nfile b\nwritten 1\n", 3, "\"file\" a second time"},
        {header + "written 1\nfile a\n", 3, "\"file\" after \"written\""},
        {header + "fingerprint 1 2 0123456789abcdef\nwritten 1\n", 3, "\"written\" after \"fingerprint\""},
        {header + "fingerprint 1 2 0123456789abcdef\n", 2, "no time written"},
        {header + "written 1\nfingerprint 1 2\n", 3, "a fingerprint is a size, a time and a hash"},
        {header + "written 1\nfingerprint 1 2 0123456789abcdef 4\n", 3, "a fingerprint is a size, a time and a hash"},
        {header + "written 1\nfingerprint -1 2 0123456789abcdef\n", 3, "\"-1\" is not a number"},
        {header + "written 1\nfingerprint 1 2 0123456789ABCDEF\n", 3, "a hash is 16 lower-case hexadecimal digits"},
        {header + "written 1\nfingerprint 1 2 0123456789abcde\n", 3, "a hash is 16 hexadecimal digits"},
        {header + "written 1\nfingerprint 1 2 0123456789abcdeg\n", 3, "a hash is 16 lower-case hexadecimal digits"},
        {header + "written 1\nlink a.drw\n", 3, "a link without a fingerprint"},
        {header + "written 1\nfingerprint 1 2 0123456789abcdef\nlink \n", 4, "an empty link target"},
        {header + "written 1\nfingerprint 1 2 0123456789abcdef\nlink a\nlink b\n", 5, "\"link\" a second time"},
        {header + "written 1\ncolour red\n", 3, "unknown entry \"colour\""},
        {header + "written 1\n\n", 3, "unknown entry \"\""},
    };
    for (const Case& c : cases) {
        try {
            readRecoveryNote(c.bytes);
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted: " << c.bytes;
        } catch (const RecoveryNoteError& e) {
            EXPECT_EQ(e.line, c.line) << c.bytes;
            // The message repeats the line number in front of the reason, so both the field and
            // the text are held to the same value.
            EXPECT_EQ(e.what(), "line " + std::to_string(c.line) + ": " + c.reason) << c.bytes;
        }
    }
}
