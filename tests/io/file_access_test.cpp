// Reading whole files within a bound, and replacing them so that a failed save loses nothing.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "io/drawing_file.h"
#include "io/file_access.h"
#include "tests/io/temp_folder.h"

using namespace opaltint;
namespace fs = std::filesystem;

namespace {

// Drives readFile, readStream, replaceFile and the drawing load and save in a temporary folder,
// and judges them by the files left there and by the text of the FileError thrown. A save writes a
// temporary file, flushes it and renames it over the target as its last step, so the tests look at
// the contents, at the mode or kind of the file, and for stray names. Disk faults come from
// failing write, sync and rename calls passed in the options.
constexpr std::size_t kLimit = kDrawingFileReadLimit;

// The helpers look at the folder directly, so a temporary file that a save leaves behind is
// counted too, although its name starts with a dot.
class Folder : public TempFolderTest {
protected:
    std::string contents(const std::string& name) const { return readFile(path(name), kLimit); }
    void put(const std::string& name, const std::string& bytes) const
    {
        // The stream is a temporary object, so it is flushed and closed by the end of the
        // statement, before a test reads or replaces the file.
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::size_t entries() const { return std::distance(fs::directory_iterator(dir_), fs::directory_iterator()); }
    std::set<std::string> names() const
    {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir_)) found.insert(entry.path().filename().string());
        return found;
    }
};

// A write call that fills the disk after a few bytes.
int gBytesLeft = 0;
// Takes what still fits and reports the short count, as write may; the call after that fails. With
// 100 bytes left, a write of 300 returns 100 and the next one gives ENOSPC, so the writer has to
// go on after a short count to learn of the error.
ssize_t writeUntilFull(int fd, const void* data, std::size_t size)
{
    if (gBytesLeft <= 0) {
        errno = ENOSPC;
        return -1;
    }
    const std::size_t n = std::min<std::size_t>(size, static_cast<std::size_t>(gBytesLeft));
    gBytesLeft -= static_cast<int>(n);
    return ::write(fd, data, n);
}

// A flush to disk that fails, as it does when the disk reports a fault for pages written earlier.
int syncFails(int)
{
    errno = EIO;
    return -1;
}

// A final rename that fails as it does when the folder is taken away mid-save.
int renameFails(const char*, const char*)
{
    errno = EIO;
    return -1;
}

// Other exception types pass through and fail the test, so they cannot be mistaken for an expected
// message.
std::string messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const FileError& e) {
        return e.what();
    }
    return "no failure";
}

// lstat looks at a link itself, not at what it points to. Nothing there gives 0, which passes none
// of the S_IS checks.
mode_t modeOf(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

// A process id that no process has: a child that has come and gone.
pid_t goneProcess()
{
    const pid_t child = ::fork();
    // _exit skips the exit handlers and the buffered output that the child copied from the test.
    // The waitpid after it matters too: until it is collected, an ended child still holds its
    // process id.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

}  // namespace

TEST_F(Folder, ReadFailuresSayWhy)
{
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0644), 0);
    // Exactly the limit is accepted and one byte more is refused, both here and through
    // loadDrawingFile.
    put("limit.drw", std::string(kLimit, 'x'));
    put("big.drw", std::string(kLimit + 1, 'x'));
    struct Case {
        std::string path;
        std::string message;
    };
    // The FIFO has no writer: a reader that waited for one would never return.
    const Case cases[] = {
        {path("missing.drw"), "File not found"},
        {dir_.string(), "not a regular file: " + dir_.string()},
        {path("fifo"), "not a regular file: " + path("fifo")},
        {"/dev/zero", "not a regular file: /dev/zero"},
        {path("big.drw"), "File too large: 1048577 bytes, over the limit of 1048576 bytes"},
        {path("limit.drw"), "no failure"},
    };
    for (const Case& c : cases) EXPECT_EQ(messageOf([&] { readFile(c.path, kLimit); }), c.message) << c.path;
    EXPECT_EQ(messageOf([&] { loadDrawingFile(path("missing.drw")); }), "File not found");
    EXPECT_EQ(messageOf([&] { loadDrawingFile(path("big.drw")); }),
              "File too large: 1048577 bytes, over the limit of 1048576 bytes");
}

TEST_F(Folder, StreamsAreReadToTheirEndWithinTheLimit)
{
    struct Case {
        std::string sent;
        std::size_t limit;
        std::string message;
    };
    // Seven bytes meet the limit of 7 and eight exceed it. Unlike the message for a file, this one
    // gives no total, since a stream's length is not known ahead.
    const Case cases[] = {
        {"%ch%cwA", 7, "no failure"},
        {"%ch%cwAB", 7, "Input too large: over the limit of 7 bytes"},
        {"", 7, "no failure"},
    };
    for (const Case& c : cases) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        // The few bytes fit in the pipe's buffer, so this write returns before anyone reads.
        // Closing the writing end afterwards gives the reader its end of file; while it stayed
        // open, the reader would wait for more.
        ASSERT_EQ(::write(ends[1], c.sent.data(), c.sent.size()), ssize_t(c.sent.size()));
        ::close(ends[1]);
        std::string got;
        EXPECT_EQ(messageOf([&] { got = readStream(ends[0], c.limit); }), c.message) << c.sent;
        if (c.message == "no failure") {
            EXPECT_EQ(got, c.sent);
        }
        ::close(ends[0]);
    }
    // Opening a folder for reading works and the read then fails, so this checks that a failed
    // read is not taken for an end of input.
    const int folder = ::open(dir_.c_str(), O_RDONLY);
    EXPECT_EQ(messageOf([&] { readStream(folder, kLimit); }), "Is a directory");
    ::close(folder);
}

TEST_F(Folder, SaveWritesTheDrawingAndReplacesAnOldFileKeepingItsMode)
{
    saveDrawingFile(path("a.drw"), Grid());
    EXPECT_EQ(contents("a.drw"), writeDrawing(Grid()));
    ::chmod(path("a.drw").c_str(), 0640);

    Grid painted;
    painted.at(4, 4) = {3, 2, '@'};
    saveDrawingFile(path("a.drw"), painted);
    EXPECT_EQ(loadDrawingFile(path("a.drw")), painted);
    struct stat st {};
    ASSERT_EQ(::stat(path("a.drw").c_str(), &st), 0);
    // The save puts a new file in place of the old one, so the 0640 has to be carried over to it.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(), 1u);
}

TEST_F(Folder, AReplacedFileKeepsItsOwnerGroupAndSpecialBits)
{
    // The kernel stores plain numbers, so no account with these ids has to exist.
    constexpr uid_t kOtherUser = 4242;
    constexpr gid_t kOtherGroup = 4343;
    put("shared.drw", "old");
    if (::chown(path("shared.drw").c_str(), kOtherUser, kOtherGroup) != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    // Group-executable and set-group-ID: a change of owner after the mode would clear that bit.
    ASSERT_EQ(::chmod(path("shared.drw").c_str(), 02770), 0);
    saveDrawingFile(path("shared.drw"), Grid());
    struct stat st {};
    ASSERT_EQ(::stat(path("shared.drw").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kOtherUser);
    EXPECT_EQ(st.st_gid, kOtherGroup);
    // 07777 takes in the set-ID and sticky bits, which the 0777 mask of the test above leaves out.
    EXPECT_EQ(st.st_mode & 07777, 02770u);
    EXPECT_EQ(contents("shared.drw"), writeDrawing(Grid()));
}

TEST_F(Folder, OnlyARegularFileIsReplacedOrCreated)
{
    const std::string saved = writeDrawing(Grid());
    struct Case {
        const char* name;
        std::function<void()> make;
        std::string target;
        std::string message;
        std::function<void()> check;  // what is there afterwards
        bool isDevice = false;
        // By default links are followed: the file at the end of the chain is written and the links
        // stay.
        ReplaceOptions options = {};
    };
    constexpr auto kReplaceLink = ReplaceOptions::Links::Replace;
    const Case cases[] = {
        {"a regular file", [&] { put("old.drw", "old"); }, path("old.drw"), "no failure",
         [&] { EXPECT_EQ(contents("old.drw"), saved); }},
        {"a new file", [] {}, path("new.drw"), "no failure", [&] { EXPECT_EQ(contents("new.drw"), saved); }},
        {"a read-only file",
         [&] {
             // A rename asks for write permission on the folder, not on the file it replaces, so
             // the file's own mode has to be looked at to refuse this.
             put("locked.drw", "old");
             ::chmod(path("locked.drw").c_str(), 0444);
         },
         path("locked.drw"), path("locked.drw") + " is read-only",
         [&] {
             EXPECT_EQ(contents("locked.drw"), "old");
             EXPECT_EQ(modeOf(path("locked.drw")) & 07777, 0444u);
         }},
        {"a FIFO", [&] { ::mkfifo(path("fifo").c_str(), 0644); }, path("fifo"), "not a regular file: " + path("fifo"),
         [&] { EXPECT_TRUE(S_ISFIFO(modeOf(path("fifo")))); }},
        {"a folder", [&] { fs::create_directory(path("folder")); }, path("folder"),
         "not a regular file: " + path("folder"),
         [&] {
             EXPECT_TRUE(fs::is_directory(path("folder")));
             EXPECT_TRUE(fs::is_empty(path("folder")));
         }},
        {"a link to a file",
         [&] {
             put("real.drw", "old");
             fs::create_symlink(path("real.drw"), path("link.drw"));
         },
         path("link.drw"), "no failure",
         [&] {
             EXPECT_TRUE(fs::is_symlink(path("link.drw")));
             EXPECT_EQ(contents("real.drw"), saved);
         }},
        {"a relative link to a link",
         [&] {
             put("real.drw", "old");
             // A relative link counts from the folder that holds it, not from the working
             // directory, so both steps must be resolved against dir_.
             fs::create_symlink("real.drw", path("first.drw"));
             fs::create_symlink("first.drw", path("second.drw"));
         },
         path("second.drw"), "no failure",
         [&] {
             EXPECT_TRUE(fs::is_symlink(path("first.drw")));
             EXPECT_TRUE(fs::is_symlink(path("second.drw")));
             EXPECT_EQ(contents("real.drw"), saved);
         }},
        {"a dangling link", [&] { fs::create_symlink("made.drw", path("dangling.drw")); }, path("dangling.drw"),
         "no failure",
         [&] {
             // The link survives and the file it names is created: a missing target is no failure.
             EXPECT_TRUE(fs::is_symlink(path("dangling.drw")));
             EXPECT_EQ(contents("made.drw"), saved);
         }},
        {"a link to a FIFO",
         [&] {
             ::mkfifo(path("fifo").c_str(), 0644);
             // The message expected below names the path that was asked for, not the FIFO behind
             // it.
             fs::create_symlink(path("fifo"), path("to-fifo.drw"));
         },
         path("to-fifo.drw"), "not a regular file: " + path("to-fifo.drw"),
         [&] { EXPECT_TRUE(S_ISFIFO(modeOf(path("fifo")))); }},
        {"a link to a read-only file",
         [&] {
             put("locked.drw", "old");
             ::chmod(path("locked.drw").c_str(), 0444);
             fs::create_symlink(path("locked.drw"), path("to-locked.drw"));
         },
         path("to-locked.drw"), path("to-locked.drw") + " is read-only",
         [&] { EXPECT_EQ(contents("locked.drw"), "old"); }},
        {"a device",
         [&] { ASSERT_EQ(::mknod(path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0); },  // as /dev/null
         path("null"), "not a regular file: " + path("null"), [&] { EXPECT_TRUE(S_ISCHR(modeOf(path("null")))); },
         true},
        {"a link replaced itself",
         [&] {
             put("real.txt", "old");
             fs::create_symlink("real.txt", path("link.drw"));
         },
         path("link.drw"),
         "no failure",
         [&] {
             EXPECT_TRUE(S_ISREG(modeOf(path("link.drw"))));
             EXPECT_EQ(contents("link.drw"), saved);
             EXPECT_EQ(contents("real.txt"), "old");
         },
         false,
         {.links = kReplaceLink}},
        {"a link to a FIFO replaced itself",
         [&] {
             ::mkfifo(path("fifo").c_str(), 0644);
             // With Links::Replace the kind of the target no longer matters, because the link goes
             // and the FIFO stays. A FIFO named directly is still refused, as the next case shows.
             fs::create_symlink(path("fifo"), path("to-fifo.drw"));
         },
         path("to-fifo.drw"),
         "no failure",
         [&] {
             EXPECT_TRUE(S_ISFIFO(modeOf(path("fifo"))));
             EXPECT_EQ(contents("to-fifo.drw"), saved);
         },
         false,
         {.links = kReplaceLink}},
        {"a FIFO, links replaced",
         [&] { ::mkfifo(path("fifo").c_str(), 0644); },
         path("fifo"),
         "not a regular file: " + path("fifo"),
         [&] { EXPECT_TRUE(S_ISFIFO(modeOf(path("fifo")))); },
         false,
         {.links = kReplaceLink}},
        {"a file readable by all, given a private mode",
         [&] { put("open.drw", "old"); },
         path("open.drw"),
         "no failure",
         [&] {
             // A mode given in the options wins over the old file's mode, which would otherwise be
             // kept.
             EXPECT_EQ(modeOf(path("open.drw")) & 07777, 0600u);
             EXPECT_EQ(contents("open.drw"), saved);
         },
         false,
         {.mode = 0600}},
        {"a missing folder", [] {}, path("no/such/picture.drw"), "No such folder: " + path("no/such"),
         [&] { EXPECT_FALSE(fs::exists(path("no"))); }},
        {"a file where a folder belongs", [&] { put("file", "old"); }, path("file/picture.drw"),
         "No such folder: " + path("file"), [&] { EXPECT_EQ(contents("file"), "old"); }},
    };
    // Device nodes are made only where the process may (as root); elsewhere that case is left out.
    const bool canMakeDevices = ::mknod(path("probe").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.isDevice && !canMakeDevices) continue;
        // Cases reuse names such as real.drw and fifo, and the device probe above may leave a node
        // behind, so each case starts from an empty folder.
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        c.make();
        // Taken after make, so that a refused save can be held to adding and removing no names.
        const std::set<std::string> before = names();
        EXPECT_EQ(messageOf([&] { replaceFile(c.target, saved, c.options); }), c.message);
        c.check();
        // No temporary file stays behind, and nothing else appears but a new file.
        std::set<std::string> after = names();
        for (const std::string& name : after) EXPECT_EQ(name.find(".opaltint-save-"), std::string::npos) << name;
        if (c.message != "no failure") {
            EXPECT_EQ(after, before);
        }
    }
}

TEST_F(Folder, AFailedSaveLeavesTheOldFileAndNoTemporaryFile)
{
    put("keep.drw", "the old picture");
    struct Case {
        // The budget for writeUntilFull, which counts it down, so it is set anew for each case. It
        // has no effect in the rows without that call, where a null pointer leaves the real write
        // in use.
        int bytesLeft;
        WriteCall write;
        SyncCall sync;
        RenameCall rename;
        std::string message;
    };
    const Case cases[] = {
        {0, writeUntilFull, nullptr, nullptr, "No space left on device"},
        {100, writeUntilFull, nullptr, nullptr, "No space left on device"},
        {5000, writeUntilFull, nullptr, nullptr, "No space left on device"},
        {0, nullptr, syncFails, nullptr, "Input/output error"},
        {0, nullptr, nullptr, renameFails, "Input/output error"},
    };
    for (const Case& c : cases) {
        gBytesLeft = c.bytesLeft;
        EXPECT_EQ(messageOf([&] {
                      replaceFile(path("keep.drw"), writeDrawing(Grid()),
                                  {.write = c.write, .sync = c.sync, .rename = c.rename});
                  }),
                  c.message);
        // The old picture survives because its name is not touched until the rename. The single
        // entry checked next shows that the temporary file was removed on the way out.
        EXPECT_EQ(contents("keep.drw"), "the old picture");
        EXPECT_EQ(entries(), 1u);
    }
    // The same file can be saved over at once.
    saveDrawingFile(path("keep.drw"), Grid());
    EXPECT_EQ(contents("keep.drw"), writeDrawing(Grid()));
    EXPECT_EQ(entries(), 1u);
}

TEST_F(Folder, ASaveRemovesTheTemporaryFilesOfSavesWhoseWriterHasGone)
{
    // The child sleeps until it is killed and plays a second editor in the middle of a save.
    const pid_t running = ::fork();
    if (running == 0) {
        ::pause();
        ::_exit(0);
    }
    const std::string gone = std::to_string(goneProcess());
    const std::string live = std::to_string(running);
    struct Case {
        std::string name;
        bool kept;
    };
    // A leftover goes when its name is the prefix, a process id and six characters, and that
    // process has ended. Ab3xY is one character short, .drw is a part too many and the last name
    // lacks the leading dot, so these stay. Id 0 stays as well: for kill it means the caller's
    // process group, not one process.
    const Case cases[] = {
        {".opaltint-save-" + gone + "-Ab3xYz", false},
        {".opaltint-save-" + live + "-Ab3xYz", true},  // another editor, saving now
        {".opaltint-save-" + std::to_string(::getpid()) + "-Qq9Qq9", true},
        {".opaltint-save-Ab3xYz", true},  // no writer to ask about
        {".opaltint-save-0-Ab3xYz", true},
        {".opaltint-save-" + gone + "-Ab3xY", true},
        {".opaltint-save-" + gone + "-Ab3xYz.drw", true},
        {"opaltint-save-" + gone + "-Ab3xYz", true},
    };
    for (const Case& c : cases) put(c.name, "left over");
    // The word "folder" has six letters, so this name fits the pattern with a writer that has
    // gone; it stays because it is no regular file.
    fs::create_directory(path(".opaltint-save-" + gone + "-folder"));

    // Saving into the folder is what clears the leftovers. The child must still be running here,
    // or its file would count as abandoned too.
    saveDrawingFile(path("picture.drw"), Grid());
    ::kill(running, SIGKILL);
    ::waitpid(running, nullptr, 0);

    for (const Case& c : cases) EXPECT_EQ(fs::exists(path(c.name)), c.kept) << c.name;
    EXPECT_TRUE(fs::is_directory(path(".opaltint-save-" + gone + "-folder")));
    EXPECT_EQ(contents("picture.drw"), writeDrawing(Grid()));
}

TEST_F(Folder, ANameNearTheLengthLimitSaves)
{
    // 251 + 4 is 255 bytes, the longest name that common Linux file systems take. A temporary name
    // made by adding to this one would be too long.
    const std::string name = std::string(251, 'n') + ".drw";
    saveDrawingFile(path(name), Grid());
    EXPECT_EQ(contents(name), writeDrawing(Grid()));
    EXPECT_EQ(entries(), 1u);
}
