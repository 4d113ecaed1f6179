// Fingerprints of files, and telling a file that another program changed from one left alone.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "io/file_access.h"
#include "io/file_fingerprint.h"
#include "tests/io/temp_folder.h"

using namespace opaltint;
namespace fs = std::filesystem;

namespace {

// Writes small files into a temporary folder, takes their fingerprints with fingerprintFile,
// changes what is on disk and asks compareWithFile what it sees. The first test checks the values
// a fingerprint holds, the second follows a path without links through rewriting and removal, and
// the third a path that is or becomes a link. The helpers have to run in the order put, then
// setModified, since writing gives a file the current time and would undo a time set earlier.
class Fingerprint : public TempFolderTest {
protected:
    static void put(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Gives the file a modification time, as a program that keeps it does.
    static void setModified(const std::string& path, std::int64_t ns)
    {
        // The first entry is the access time, which is left as it is; the second is the
        // modification time, split into seconds and the nanoseconds left over:
        // 1'766'412'300'123'456'789 becomes 1'766'412'300 s and 123'456'789 ns. A negative ns
        // could leave a negative remainder, which utimensat refuses.
        const timespec times[2] = {{0, UTIME_OMIT}, {ns / 1'000'000'000, ns % 1'000'000'000}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
};

}  // namespace

TEST_F(Fingerprint, HoldsTheSizeTheTimeAndTheHashOfTheBytes)
{
    const std::string file = path("house.drw");
    put(file, "twelve bytes");
    setModified(file, 1'766'412'300'123'456'789);
    const auto fingerprint = fingerprintFile(file, "twelve bytes");
    ASSERT_TRUE(fingerprint);
    EXPECT_EQ(fingerprint->size, 12u);
    EXPECT_EQ(fingerprint->modifiedNs, 1'766'412'300'123'456'789);
    EXPECT_EQ(fingerprint->hash, contentHash("twelve bytes"));
    // Only the case of the last letter differs, so the sizes agree and the hash has to take in the
    // final byte.
    EXPECT_NE(contentHash("twelve bytes"), contentHash("twelve byteS"));
    EXPECT_EQ(contentHash(""), 14695981039346656037ull);  // FNV-1a's starting value
    EXPECT_EQ(contentHash("a"), 0xaf63dc4c8601ec8cull);

    // Through a link, the file it points to, and where the link points.
    fs::create_symlink(file, path("link.drw"));
    // Size, time and hash stay those of the file behind the link; linkTarget alone differs and
    // holds the text the link was created with.
    FileFingerprint throughLink = *fingerprint;
    throughLink.linkTarget = file;
    EXPECT_EQ(fingerprintFile(path("link.drw"), "twelve bytes"), throughLink);
    EXPECT_FALSE(fingerprintFile(path("missing.drw"), ""));
}

// Each of size, time and bytes on its own tells a change; the others are put back as they were.
TEST_F(Fingerprint, AChangeOfSizeTimeOrBytesIsSeenAndARemovedFileIsToldApart)
{
    const std::string original = "OpalTint picture, as it was loaded";
    // The touched case is one nanosecond later than this, so a comparison in coarser units would
    // miss it.
    constexpr std::int64_t kLoadedAt = 1'766'412'300'000'000'001;
    struct Case {
        const char* name;
        std::string bytes;  // what the other program leaves
        std::int64_t modifiedNs;
        FileChange expected;
    };
    const Case cases[] = {
        {"left alone", original, kLoadedAt, FileChange::None},
        {"rewritten the same, time kept", original, kLoadedAt, FileChange::None},
        {"longer, time kept", original + "!", kLoadedAt, FileChange::Changed},
        {"shorter, time kept", original.substr(1), kLoadedAt, FileChange::Changed},
        {"touched: only the time", original, kLoadedAt + 1, FileChange::Changed},
        {"same size, time kept, other bytes", "OpalTint picture, as it was loadeD", kLoadedAt, FileChange::Changed},
    };
    for (const Case& c : cases) {
        const std::string file = path("house.drw");
        put(file, original);
        setModified(file, kLoadedAt);
        const auto known = fingerprintFile(file, original);
        ASSERT_TRUE(known);
        // The name steers the test: the case called exactly this skips the rewrite, and renaming
        // it would turn it into a copy of the next one.
        if (std::string(c.name) != "left alone") put(file, c.bytes);
        // put has just given a rewritten file the current time, so the case's own time goes on
        // last; otherwise the time would betray each rewrite.
        setModified(file, c.modifiedNs);
        EXPECT_EQ(compareWithFile(file, *known), c.expected) << c.name;
    }

    const std::string file = path("house.drw");
    const auto known = fingerprintFile(file, readFile(file, 1024));
    ASSERT_TRUE(known);
    fs::remove(file);
    EXPECT_EQ(compareWithFile(file, *known), FileChange::Removed);
    put(path("plain"), "x");
    // Looking up a name below a plain file fails with "not a directory" instead of "no such file",
    // and both have to count as removed.
    EXPECT_EQ(compareWithFile(path("plain") + "/house.drw", *known), FileChange::Removed);  // a file where a folder was
    fs::create_directory(file);
    EXPECT_EQ(compareWithFile(file, *known), FileChange::Changed);  // a folder where the file was
}

TEST_F(Fingerprint, WhatThePathIsCountsAsMuchAsWhatItHolds)
{
    const std::string bytes = "OpalTint picture, as it was loaded";
    constexpr std::int64_t kLoadedAt = 1'766'412'300'000'000'001;
    const std::string file = path("p.drw");
    // An identical copy with the same time: only what the path is tells it apart.
    auto putCopy = [&](const std::string& name) {
        put(path(name), bytes);
        setModified(path(name), kLoadedAt);
    };
    auto linkTo = [&](const std::string& target) {
        // create_symlink fails on a name that exists, so the old entry goes first; fs::remove
        // takes a link itself and leaves its target.
        fs::remove(file);
        fs::create_symlink(target, file);
    };
    struct Case {
        const char* name;
        bool openedThroughALink;  // p.drw -> a.drw when the fingerprint is taken
        std::function<void()> change;
        FileChange expected;
    };
    const Case cases[] = {
        {"a file left alone", false, [] {}, FileChange::None},
        {"a file swapped for a link to an identical copy", false,
         [&] {
             putCopy("other.txt");
             linkTo("other.txt");
         },
         FileChange::NowALink},
        {"a file swapped for a link that leads nowhere", false, [&] { linkTo("nowhere"); }, FileChange::NowALink},
        {"a link left alone", true, [] {}, FileChange::None},
        {"a link pointed at an identical copy", true,
         [&] {
             putCopy("b.drw");
             linkTo("b.drw");
         },
         FileChange::NowALink},
        {"a link swapped for an identical file", true,
         [&] {
             // Without this removal putCopy would write through the link into a.drw, and p.drw
             // would still be a link.
             fs::remove(file);
             putCopy("p.drw");
         },
         FileChange::Changed},
        {"a link whose file was removed", true, [&] { fs::remove(path("a.drw")); }, FileChange::Removed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A p.drw left as a link by the case before would make putCopy write to the link's target.
        for (const auto& entry : fs::directory_iterator(dir_)) fs::remove(entry.path());
        if (c.openedThroughALink) {
            putCopy("a.drw");
            fs::create_symlink("a.drw", file);
        } else {
            putCopy("p.drw");
        }
        const auto known = fingerprintFile(file, bytes);
        ASSERT_TRUE(known);
        EXPECT_EQ(known->linkTarget, c.openedThroughALink ? "a.drw" : "");
        c.change();
        EXPECT_EQ(compareWithFile(file, *known), c.expected);
    }
}
