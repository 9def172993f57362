// The POSIX file system: path joining, the documents folder, and atomic replacement of
// saved files, which must leave the old content whole whenever a write fails.
#include "platform/files.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include "platformTestSupport.hpp"

namespace platformtest {
namespace {

namespace fs = std::filesystem;

TEST(JoinPath, JoinsRelativePathsAndKeepsAbsoluteOnes) {
    struct Case {
        std::string dir, relative, expected;
    };
    const Case cases[] = {
        {"/content", "images/a.png", "/content/images/a.png"},
        {"/content/", "images/a.png", "/content/images/a.png"},
        {"/content", "/tmp/a.png", "/tmp/a.png"},
        {"", "images/a.png", "images/a.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::joinPath(c.dir, c.relative), c.expected) << c.dir;
}

class FileSystemTest : public testing::Test {
protected:
    TempDir dir;
    engine::Log log{[](const std::string&) {}};
    platform::PosixFileSystem files{dir.path("content"), dir.path("documents"), log};
};

TEST_F(FileSystemTest, CreatesMissingDocumentsFolderWithItsParents) {
    platform::PosixFileSystem nested(dir.path("content"), dir.path("a/b/documents"), log);
    EXPECT_TRUE(fs::is_directory(dir.path("a/b/documents")));
    EXPECT_TRUE(fs::is_directory(dir.path("documents")));
    EXPECT_EQ(nested.documentsPath("save.json"), dir.path("a/b/documents/save.json"));
}

TEST_F(FileSystemTest, ReplacesAFileAndLeavesNoTemporaryBehind) {
    const std::string path = files.documentsPath("save.json");
    ASSERT_TRUE(files.writeFileAtomic(path, "old"));
    ASSERT_TRUE(files.writeFileAtomic(path, "new content"));
    EXPECT_EQ(files.readFile(path), "new content");
    EXPECT_FALSE(files.exists(path + ".tmp"));
}

TEST_F(FileSystemTest, ReadsEmptyAndMissingFilesApart) {
    const std::string path = files.documentsPath("empty.txt");
    ASSERT_TRUE(files.writeFileAtomic(path, ""));
    EXPECT_EQ(files.readFile(path), "");
    EXPECT_EQ(files.readFile(files.documentsPath("absent.txt")), std::nullopt);
    EXPECT_EQ(files.readFile(dir.path("documents")), std::nullopt);  // a folder is no file
}

TEST_F(FileSystemTest, FailedWritesKeepTheOldContentAndLeaveNoTemporary) {
    const std::string saved = files.documentsPath("save.json");
    ASSERT_TRUE(files.writeFileAtomic(saved, "old"));

    // The target is a folder: the rename over it fails after the data was written.
    const std::string folder = files.documentsPath("folder");
    fs::create_directories(folder + "/inside");
    EXPECT_FALSE(files.writeFileAtomic(folder, "new"));
    EXPECT_TRUE(fs::is_directory(folder + "/inside"));
    EXPECT_FALSE(files.exists(folder + ".tmp"));

    // The temporary name is taken by a folder: nothing can be written at all.
    fs::create_directories(saved + ".tmp");
    EXPECT_FALSE(files.writeFileAtomic(saved, "new"));
    EXPECT_EQ(files.readFile(saved), "old");
    fs::remove(saved + ".tmp");

    // The folder does not exist.
    EXPECT_FALSE(files.writeFileAtomic(files.documentsPath("nowhere/save.json"), "new"));
}

TEST_F(FileSystemTest, WriteIntoReadOnlyFolderFailsAndKeepsTheOldContent) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write into read-only folders";
    const std::string saved = files.documentsPath("save.json");
    ASSERT_TRUE(files.writeFileAtomic(saved, "old"));
    ASSERT_EQ(chmod(dir.path("documents").c_str(), 0500), 0);
    EXPECT_FALSE(files.writeFileAtomic(saved, "new"));
    chmod(dir.path("documents").c_str(), 0700);
    EXPECT_EQ(files.readFile(saved), "old");
    EXPECT_FALSE(files.exists(saved + ".tmp"));
}

TEST_F(FileSystemTest, RemovingSucceedsWhenTheFileIsGone) {
    const std::string path = files.documentsPath("save.json");
    ASSERT_TRUE(files.writeFileAtomic(path, "data"));
    EXPECT_TRUE(files.removeFile(path));
    EXPECT_FALSE(files.exists(path));
    EXPECT_TRUE(files.removeFile(path));
    EXPECT_FALSE(files.removeFile(dir.path("documents")));  // a folder is not removed
}

}  // namespace
}  // namespace platformtest
