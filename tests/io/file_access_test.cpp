// Reading whole files, and replacing them so that a failed save loses nothing.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "io/drawing_file.h"
#include "io/file_access.h"

using namespace opaltint;
namespace fs = std::filesystem;

namespace {

class Folder : public ::testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/opaltint-test-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        dir_ = name;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string contents(const std::string& name) const { return readFile(path(name)); }
    void put(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::size_t entries() const { return std::distance(fs::directory_iterator(dir_), fs::directory_iterator()); }

    fs::path dir_;
};

// A write call that fills the disk after a few bytes.
int gBytesLeft = 0;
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

std::string messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const FileError& e) {
        return e.what();
    }
    return "no failure";
}

}  // namespace

TEST_F(Folder, ReadFailuresSayWhy)
{
    EXPECT_EQ(messageOf([&] { readFile(path("missing.drw")); }), "File not found");
    EXPECT_EQ(messageOf([&] { readFile(dir_.string()); }), "Is a directory");
    EXPECT_EQ(messageOf([&] { loadDrawingFile(path("missing.drw")); }), "File not found");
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
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(), 1u);
}

TEST_F(Folder, AFailedSaveLeavesTheOldFileAndNoTemporaryFile)
{
    put("keep.drw", "the old picture");
    for (int left : {0, 100, 5000}) {
        gBytesLeft = left;
        EXPECT_EQ(messageOf([&] { replaceFile(path("keep.drw"), writeDrawing(Grid()), writeUntilFull); }),
                  "No space left on device");
        EXPECT_EQ(contents("keep.drw"), "the old picture");
        EXPECT_EQ(entries(), 1u);
    }
    // The same file can be saved over at once.
    saveDrawingFile(path("keep.drw"), Grid());
    EXPECT_EQ(contents("keep.drw"), writeDrawing(Grid()));
    EXPECT_EQ(entries(), 1u);
}

TEST_F(Folder, ANameNearTheLengthLimitSaves)
{
    const std::string name = std::string(250, 'n') + ".drw";
    saveDrawingFile(path(name), Grid());
    EXPECT_EQ(contents(name), writeDrawing(Grid()));
    EXPECT_EQ(entries(), 1u);
}

TEST_F(Folder, SaveIntoAMissingFolderFails)
{
    EXPECT_EQ(messageOf([&] { saveDrawingFile(path("no/such/folder.drw"), Grid()); }), "File not found");
}

TEST_F(Folder, SavingThroughALinkReplacesTheFileItPointsTo)
{
    put("real.drw", "old");
    fs::create_symlink(path("real.drw"), path("link.drw"));
    saveDrawingFile(path("link.drw"), Grid());
    EXPECT_TRUE(fs::is_symlink(path("link.drw")));
    EXPECT_EQ(contents("real.drw"), writeDrawing(Grid()));
}
