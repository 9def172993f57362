// The POSIX file system: path joining, the documents folder, bounded reads, and atomic
// replacement of saved files, which must leave the old content whole whenever a write fails,
// never write where a planted link points, and never take a second copy's write in progress
// for a leftover.
#include "platform/files.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platformTestSupport.hpp"

namespace platformtest {
namespace {

namespace fs = std::filesystem;

// A trailing slash on the folder is not doubled, and an absolute path replaces the folder
// altogether. An empty folder adds no slash, because "/images/a.png" would point at the root
// instead of the working directory.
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

// What a folder holds, by name.
std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    // Looks one level deep, with files, folders and links alike in the set, so comparing the whole
    // set also finds a leftover under an unexpected name.
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Members are built in the order they are declared: the paths given to files come from dir, and
// temporary asks files for its path, so neither may move up. Recording starts in the constructor
// body, once all of them exist.
class FileSystemTest : public testing::Test {
protected:
    FileSystemTest() { log.setRecording(true); }
    // Restarts the recording, so that a test can count just the lines logged after this call.
    void freshConsole() {
        log.setRecording(false);
        log.setRecording(true);
    }
    TempDir dir;
    engine::Log log{[](const std::string&) {}};
    platform::PosixFileSystem files{dir.path("content"), dir.path("documents"), log};
    // Must match the name that writeFileAtomic uses for save.json, since the tests plant links,
    // folders and leftovers there to get in its way.
    const std::string temporary = files.documentsPath("save.json.wyldmere-tmp");
};

TEST_F(FileSystemTest, CreatesMissingDocumentsFolderWithItsParents) {
    // Both a and a/b are missing here, while the fixture's own documents folder lacked no parent.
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
    EXPECT_EQ(namesIn(dir.path("documents")), std::set<std::string>{"save.json"});
}

TEST_F(FileSystemTest, ReadsOnlyRegularFilesWithinTheBound) {
    using Status = engine::FileRead::Status;
    const std::string path = files.documentsPath("save.json");
    ASSERT_TRUE(files.writeFileAtomic(path, "12345"));
    // Nothing opens the other end, so a plain blocking open for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(mkfifo(dir.path("documents/pipe").c_str(), 0600), 0);
    struct Case {
        std::string path;
        size_t maxBytes;
        Status status;
    };
    // The bound is inclusive: the five bytes of "12345" are read within 5 and refused within 4.
    const Case cases[] = {
        {path, 5, Status::read},
        {path, 4, Status::tooLarge},
        {files.documentsPath("absent.txt"), 100, Status::missing},
        {dir.path("documents"), 100, Status::notAFile},
        {"/dev/zero", 100, Status::notAFile},                 // endless: it would never be read whole
        {dir.path("documents/pipe"), 100, Status::notAFile},  // and a pipe must not block the open
    };
    for (const Case& c : cases) {
        engine::FileRead read = files.read(c.path, c.maxBytes);
        EXPECT_EQ(read.status, c.status) << c.path << " within " << c.maxBytes;
        // A refused read hands back no text at all, not the first four bytes of a file that is too
        // large.
        EXPECT_EQ(read.text, c.status == Status::read ? "12345" : "") << c.path;
    }
}

TEST_F(FileSystemTest, TemporaryFileNeverFollowsALink) {
    // Links at the temporary names a write would try, pointing at a file outside the folder:
    // the write must neither change that file nor fail because of them.
    const std::string outside = dir.path("outside.txt");
    writeBytes(outside, "not the game's");
    std::set<std::string> names = {"save.json"};
    for (const std::string& name :
         {std::string("save.json.wyldmere-tmp"), "save.json." + std::to_string(getpid()) + "-0.wyldmere-tmp"}) {
        ASSERT_EQ(symlink(outside.c_str(), files.documentsPath(name).c_str()), 0);
        names.insert(name);
    }
    ASSERT_TRUE(files.writeFileAtomic(files.documentsPath("save.json"), "saved"));
    EXPECT_EQ(readBytes(outside), "not the game's");
    EXPECT_EQ(files.readFile(files.documentsPath("save.json")), "saved");
    EXPECT_FALSE(fs::is_symlink(files.documentsPath("save.json")));
    EXPECT_EQ(namesIn(dir.path("documents")), names);
}

TEST_F(FileSystemTest, LeftoversOfKilledWritesAreRemovedAtTheNextStart) {
    // A folder no copy of the game uses now, with what killed writes of this version and of
    // earlier ones (one fixed name per file) left.
    const std::string later = dir.path("later");
    fs::create_directories(later + "/folder.wyldmere-tmp");
    const std::vector<std::string> leftovers = {"save.json.wyldmere-tmp", "save.json.4242-7.wyldmere-tmp"};
    for (const std::string& name : leftovers) writeBytes(later + "/" + name, "half a sa");
    writeBytes(later + "/notes.tmp", "someone else's");
    freshConsole();
    platform::PosixFileSystem next(dir.path("content"), later, log);
    EXPECT_EQ(namesIn(later), (std::set<std::string>{"folder.wyldmere-tmp", "notes.tmp"}));
    ASSERT_EQ(log.recorded().size(), leftovers.size());
    for (const std::string& name : leftovers)
        EXPECT_TRUE(std::any_of(log.recorded().begin(), log.recorded().end(), [&](const std::string& line) {
            return line.find(name) != std::string::npos;
        })) << name;
}

TEST_F(FileSystemTest, ASecondCopyOnTheFolderIsToldAndRemovesNothingOfTheFirst) {
    // The fixture's file system is the first copy; a save of it is under way.
    const std::string inProgress = files.documentsPath("preferences.json.31337-5.wyldmere-tmp");
    writeBytes(inProgress, "{\"settings\": [tr");
    const std::string saved = files.documentsPath("preferences.json");
    {
        freshConsole();
        platform::PosixFileSystem second(dir.path("content"), dir.path("documents"), log);
        ASSERT_EQ(log.recorded().size(), 1u);
        EXPECT_NE(log.recorded()[0].find("another copy of the game is using the documents folder"), std::string::npos)
            << log.recorded()[0];
        EXPECT_TRUE(fs::exists(inProgress));
        // Both save; each write is whole, and the last one stays.
        ASSERT_TRUE(second.writeFileAtomic(saved, "second's"));
        ASSERT_TRUE(files.writeFileAtomic(saved, "first's"));
        EXPECT_EQ(readBytes(saved), "first's");
    }
    // The second copy has gone, the first still runs: a third is told too.
    freshConsole();
    platform::PosixFileSystem third(dir.path("content"), dir.path("documents"), log);
    EXPECT_EQ(log.recorded().size(), 1u);
    EXPECT_TRUE(fs::exists(inProgress));
}

TEST_F(FileSystemTest, AFolderAtAnOldTemporaryNameNoLongerBlocksSaves) {
    const std::string saved = files.documentsPath("save.json");
    fs::create_directories(temporary);
    EXPECT_TRUE(files.writeFileAtomic(saved, "new"));
    EXPECT_EQ(files.readFile(saved), "new");
    EXPECT_EQ(namesIn(dir.path("documents")), (std::set<std::string>{"save.json", "save.json.wyldmere-tmp"}));
}

TEST_F(FileSystemTest, DocumentsFolderThatCannotBeMadeSaysSo) {
    // The file is in the way twice: as the parent of the wanted folder, then as the folder itself.
    writeBytes(dir.path("taken"), "a file where the folder should be");
    freshConsole();
    platform::PosixFileSystem blocked(dir.path("content"), dir.path("taken/documents"), log);
    platform::PosixFileSystem fileInItsPlace(dir.path("content"), dir.path("taken"), log);
    ASSERT_EQ(log.recorded().size(), 2u);
    for (const std::string& line : log.recorded())
        EXPECT_TRUE(line.starts_with("files: cannot create the documents folder")) << line;
    // The object can still be used after the failed set-up, and its writes report false.
    EXPECT_FALSE(blocked.writeFileAtomic(blocked.documentsPath("save.json"), "lost"));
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
    EXPECT_EQ(namesIn(dir.path("documents")), (std::set<std::string>{"folder", "save.json"}));

    // The folder does not exist.
    EXPECT_FALSE(files.writeFileAtomic(files.documentsPath("nowhere/save.json"), "new"));
}

TEST_F(FileSystemTest, WriteIntoReadOnlyFolderFailsAndKeepsTheOldContent) {
    // Root passes over permission bits, so the write below would succeed.
    if (geteuid() == 0) GTEST_SKIP() << "root may write into read-only folders";
    const std::string saved = files.documentsPath("save.json");
    ASSERT_TRUE(files.writeFileAtomic(saved, "old"));
    // Mode 0500 forbids new entries, yet save.json itself stays writable. A writer that opened it
    // in place would succeed and be caught here.
    ASSERT_EQ(chmod(dir.path("documents").c_str(), 0500), 0);
    // Not an ASSERT, which would return before the folder's mode is put back.
    EXPECT_FALSE(files.writeFileAtomic(saved, "new"));
    // Without write permission the entries in the folder could not be deleted when the test cleans
    // up.
    chmod(dir.path("documents").c_str(), 0700);
    EXPECT_EQ(files.readFile(saved), "old");
    EXPECT_FALSE(files.exists(temporary));
}

TEST_F(FileSystemTest, AWriteMadeLaterIsSeenByWhatComesAfterItAndIsOnDiskWhenTheRunEnds) {
    const std::string path = files.documentsPath("save.json");
    ASSERT_TRUE(files.writeFileAtomicLater(path, "first"));
    EXPECT_EQ(files.readFile(path), "first");
    ASSERT_TRUE(files.writeFileAtomicLater(path, "second"));
    EXPECT_TRUE(files.removeFile(path));
    EXPECT_FALSE(files.exists(path));  // the write before the removal did not come back after it
    ASSERT_TRUE(files.writeFileAtomicLater(path, "third"));
    ASSERT_TRUE(files.writeFileAtomic(path, "fourth"));
    EXPECT_EQ(files.readFile(path), "fourth");

    const std::string other = dir.path("other");
    {
        platform::PosixFileSystem run(dir.path("content"), other, log);
        for (int i = 0; i <= 20; ++i)
            ASSERT_TRUE(run.writeFileAtomicLater(run.documentsPath("save.json"), std::to_string(i)));
    }
    EXPECT_EQ(namesIn(other), std::set<std::string>{"save.json"});
    EXPECT_EQ(platform::readWholeFile(other + "/save.json", 100).text, "20");
}

TEST_F(FileSystemTest, AWriteThatFailsLaterIsToldOnceByItsPath) {
    const std::string folder = files.documentsPath("folder");
    fs::create_directories(folder + "/inside");
    const std::string saved = files.documentsPath("save.json");
    ASSERT_TRUE(files.writeFileAtomicLater(folder, "new"));
    ASSERT_TRUE(files.writeFileAtomicLater(saved, "new"));
    EXPECT_EQ(files.readFile(saved), "new");
    EXPECT_TRUE(fs::is_directory(folder + "/inside"));
    EXPECT_EQ(files.takeFailedWrites(), std::vector<std::string>{folder});
    EXPECT_TRUE(files.takeFailedWrites().empty());
    EXPECT_EQ(namesIn(dir.path("documents")), (std::set<std::string>{"folder", "save.json"}));
}

TEST_F(FileSystemTest, RemovingSucceedsWhenTheFileIsGone) {
    const std::string path = files.documentsPath("save.json");
    ASSERT_TRUE(files.writeFileAtomic(path, "data"));
    EXPECT_TRUE(files.removeFile(path));
    EXPECT_FALSE(files.exists(path));
    // Being gone already counts as success, so a repeated removal returns true again.
    EXPECT_TRUE(files.removeFile(path));
    // The folder is empty by now, so a plain remove() would have deleted it; the false comes from
    // refusing folders.
    EXPECT_FALSE(files.removeFile(dir.path("documents")));  // a folder is not removed
}

}  // namespace
}  // namespace platformtest
