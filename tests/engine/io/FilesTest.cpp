/*
 * Runs the file functions against real files in a temporary folder: atomic replacement, reading,
 * creating folders, moving a file aside and locking. Tests built on FilesFolder start with an
 * empty folder and often end by comparing its complete listing, so a stray temporary file fails
 * them. Forked children and injected faults produce the states that are hard to reach otherwise,
 * such as a dead writer or a failing flush. Trouble is expected back as a result with an error
 * text, not as an exception.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/io/Files.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Plants a file without going through WriteFileAtomic, whose clearing of temporaries is itself
// under test.
void WritePlain(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

TEST(Files, RelativePathsMustStayInTheirRoot) {
  struct Case {
    const char* path;
    bool safe;
  };
  // What counts is how deep the path is at each step: "a/../b" goes down one and back, which is
  // allowed, while "a/../../b" climbs one above the root. "a/b/../../.." goes down two and up
  // three.
  const Case cases[] = {
      {"a/b.xml", true},        {"./a", true},          {"a/../b", true},     {"", false},
      {"/etc/passwd", false},   {"..", false},          {"a/../../b", false}, {"\\\\server\\x", false},
      {"a/b/../../..", false},  {"UserSaveData/x", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsSafeRelativePath(c.path), c.safe) << c.path;
    std::string error;
    // Joining has to accept and refuse exactly the same paths as the check above, and must say why
    // when it refuses.
    auto joined = ResolveUnder("/root", c.path, &error);
    EXPECT_EQ(joined.has_value(), c.safe) << c.path;
    if (!c.safe) {
      EXPECT_NE(error.find("refused path"), std::string::npos);
    }
  }
}

// A folder of the test's own, removed afterwards.
class FilesFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zorbel-files-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that ended early may have left a folder under a process id that is now used again; its
    // files would spoil the listings.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // A fault stays set until it is cleared with 0. A failed ASSERT leaves the test body early, so
    // clearing it here keeps it from reaching the next test.
    SetFileFaultForTesting(FileCall::Read, 0);
    SetFileFaultForTesting(FileCall::Fsync, 0);
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    // Directory order is unspecified, so lists compared with this one must be sorted too.
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path dir_;
};

// The id of a process that has ended.
pid_t DeadProcessId() {
  pid_t child = ::fork();
  // The child leaves through _exit so that it runs none of the test program's exit handlers. The
  // parent must then wait for it: until it is reaped, an ended process still holds its id and
  // looks alive to a signal check.
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

// The count includes the descriptor that reads the folder itself. That one is present in every
// count, so two counts can be compared, but a single one is one too high.
std::size_t OpenDescriptors() {
  std::size_t count = 0;
  for (auto& e : fs::directory_iterator("/proc/self/fd")) {
    (void)e;
    ++count;
  }
  return count;
}

TEST_F(FilesFolder, AtomicWriteReplacesWholeAndClearsOnlyTheTemporariesOfDeadProcesses) {
  const std::string file = Path("save.xml");
  ASSERT_TRUE(WriteFileAtomic(file, "old"));
  const std::string marker(kAtomicTemporaryMarker);
  // What a process killed between writing and renaming leaves, what a live process is writing,
  // and the user's own files that merely share the start of the name.
  const std::string dead = "save.xml" + marker + std::to_string(DeadProcessId()) + ".0123456789abcdef";
  // The parent process is a convenient live process other than this one.
  const std::string live = "save.xml" + marker + std::to_string(::getppid()) + ".0123456789abcdef";
  // None of these ends in a process number, a dot and sixteen hex digits, the form the two
  // temporaries have. Matching the start of the name alone would delete them.
  const char* user[] = {"save.xml.tmp-99999", "save.xml.tmp.atomic.notes", "save.xml.tmp.atomic.1.short"};
  for (const std::string& name : {dead, live}) WritePlain(dir_ / name, "half");
  for (const char* name : user) WritePlain(dir_ / name, "mine");
  // This write has to do the clearing, since the first one ran before the leftovers existed.
  ASSERT_TRUE(WriteFileAtomic(file, "new"));
  EXPECT_EQ(ReadWholeFile(file).value(), "new");
  std::vector<std::string> expected = {"save.xml", live, user[0], user[1], user[2]};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(), expected);
}

TEST_F(FilesFolder, WritesReplaceOnlyARegularFileOrANewName) {
  ASSERT_TRUE(WriteFileAtomic(Path("target.txt"), "kept"));
  fs::create_symlink(Path("target.txt"), Path("link"));
  fs::create_directory(Path("folder"));
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  // Creating a device node usually needs privileges. Without them the device case is skipped
  // rather than failed.
  const bool device = ::mknod(Path("null").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
  struct Case {
    const char* name;
    const char* says;
  };
  const Case cases[] = {{"link", "symbolic link"}, {"folder", "folder"}, {"fifo", "not a regular file"},
                        {"null", "device"}};
  for (const Case& c : cases) {
    if (std::string(c.name) == "null" && !device) continue;
    FileResult written = WriteFileAtomic(Path(c.name), "PNG");
    EXPECT_FALSE(written) << c.name;
    // The message must give both the kind of thing in the way and its path.
    EXPECT_NE(written.error.find(c.says), std::string::npos) << written.error;
    EXPECT_NE(written.error.find(Path(c.name)), std::string::npos) << written.error;
  }
  // A rename would have put a regular file in place of the link or the fifo, so the kinds are
  // checked again after the refusals.
  EXPECT_TRUE(fs::is_symlink(Path("link")));
  EXPECT_TRUE(fs::is_directory(Path("folder")));
  EXPECT_TRUE(fs::is_fifo(Path("fifo")));
  if (device) {
    EXPECT_TRUE(fs::is_character_file(Path("null")));
  }
  // Had the write followed the link, the new bytes would be here.
  EXPECT_EQ(ReadWholeFile(Path("target.txt")).value(), "kept");
  EXPECT_TRUE(WriteFileAtomic(Path("target.txt"), "replaced"));
  EXPECT_TRUE(WriteFileAtomic(Path("new.txt"), "new"));
  for (const std::string& name : Names()) EXPECT_EQ(name.find(kAtomicTemporaryMarker), std::string::npos) << name;
}

TEST_F(FilesFolder, AFailedFlushClosesItsDescriptorAndLeavesTheOldFile) {
  const std::string file = Path("save.xml");
  ASSERT_TRUE(WriteFileAtomic(file, "old"));
  const std::size_t before = OpenDescriptors();
  SetFileFaultForTesting(FileCall::Fsync, EIO);
  // Five failures make a leak plain: one descriptor lost per attempt would raise the count by
  // five.
  for (int i = 0; i < 5; ++i) {
    FileResult written = WriteFileAtomic(file, "new");
    EXPECT_FALSE(written);
    EXPECT_NE(written.error.find("flush"), std::string::npos) << written.error;
  }
  SetFileFaultForTesting(FileCall::Fsync, 0);
  EXPECT_EQ(OpenDescriptors(), before);
  EXPECT_EQ(ReadWholeFile(file).value(), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"save.xml"});
}

TEST_F(FilesFolder, OnlyAReplacementWaitsForTheDiskAndTheSameBytesAreNotWrittenAgain) {
  const std::string file = Path("save.xml");
  // With every flush failing, only writes that flush fail.
  SetFileFaultForTesting(FileCall::Fsync, EIO);
  EXPECT_TRUE(WriteFileAtomic(file, "first")) << "a new file has no old one to protect";
  EXPECT_TRUE(WriteFileAtomic(file, "first")) << "the same bytes: nothing to write";
  EXPECT_FALSE(WriteFileAtomic(file, "other")) << "a replacement is flushed before its rename";
  // Both texts have five bytes, so comparing sizes is not enough to skip a write. The attempt must
  // reach the failing flush.
  EXPECT_FALSE(WriteFileAtomic(file, "firs!")) << "same size, other bytes";
  SetFileFaultForTesting(FileCall::Fsync, 0);
  EXPECT_EQ(ReadWholeFile(file).value(), "first");
  const std::optional<FileStamp> before = StampOf(file);
  EXPECT_TRUE(WriteFileAtomic(file, "first"));
  // Equal stamps show that the file was not replaced by an identical copy.
  EXPECT_EQ(StampOf(file), before) << "the file was left as it was";
  EXPECT_TRUE(WriteFileAtomic(file, "second"));
  EXPECT_EQ(ReadWholeFile(file).value(), "second");
  EXPECT_EQ(Names(), std::vector<std::string>{"save.xml"});
}

TEST_F(FilesFolder, TwoProcessesWritingOneFileNeverFailEachOther) {
  const std::string file = Path("save.xml");
  // Different letters and lengths make a mixture or a cut-off file recognisable.
  const std::string contents[] = {std::string(3000, 'a'), std::string(5000, 'b')};
  pid_t children[2];
  for (int k = 0; k < 2; ++k) {
    children[k] = ::fork();
    if (children[k] == 0) {
      // A failed expectation in the child would be recorded only in its own copy of the test
      // program, so failures are counted and handed back as the exit status. That status carries
      // only eight bits, hence the limit of 100.
      int failures = 0;
      for (int i = 0; i < 150; ++i)
        if (!WriteFileAtomic(file, contents[k])) ++failures;
      ::_exit(failures > 100 ? 100 : failures);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed writes in one of the processes";
  }
  const std::string last = ReadWholeFile(file).value();
  // Either process may finish last, so both contents are right, but only whole.
  EXPECT_TRUE(last == contents[0] || last == contents[1]);
  EXPECT_EQ(Names(), std::vector<std::string>{"save.xml"});
}

TEST_F(FilesFolder, FolderTroubleIsReportedNeverThrown) {
  // A link to itself: every path through it fails with "too many levels of symbolic links",
  // which the throwing forms of the file-system calls turn into an abort.
  fs::create_symlink(Path("loop"), Path("loop"));
  const std::string inside = Path("loop") + "/sub";
  FileResult made = EnsureDirectory(inside);
  EXPECT_FALSE(made);
  EXPECT_NE(made.error.find(inside), std::string::npos);
  EXPECT_FALSE(WriteFileAtomic(inside + "/file.xml", "x"));
  // The two existence checks return a plain bool, so a path that cannot be examined reads as
  // absent.
  EXPECT_FALSE(DirectoryExists(inside));
  EXPECT_FALSE(FileExists(inside + "/file.xml"));
  // Here the status does tell the difference: the link loop is an error, not proof that the file
  // is missing.
  EXPECT_EQ(ReadFile(inside + "/file.xml").status, FileRead::Status::Failed);
  // Something other than a folder where the folder should be.
  ASSERT_TRUE(WriteFileAtomic(Path("plain"), "x"));
  EXPECT_FALSE(EnsureDirectory(Path("plain")));
}

TEST_F(FilesFolder, AReadErrorIsToldApartFromAMissingFile) {
  ASSERT_TRUE(WriteFileAtomic(Path("save.xml"), "bytes"));
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  EXPECT_EQ(ReadFile(Path("absent.xml")).status, FileRead::Status::Missing);
  EXPECT_EQ(ReadFile(Path("fifo")).status, FileRead::Status::Missing);  // returns at once, no writer needed
  FileRead read = ReadFile(Path("save.xml"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read.bytes, "bytes");
  // Set only after a good read of the same file, so the injected fault is the one thing that
  // changed.
  SetFileFaultForTesting(FileCall::Read, EIO);
  read = ReadFile(Path("save.xml"));
  EXPECT_EQ(read.status, FileRead::Status::Failed);
  EXPECT_NE(read.error.find("Input/output error"), std::string::npos) << read.error;
  // This shorter form gives no value on failure and no reason, so callers who need the reason use
  // ReadFile.
  EXPECT_FALSE(ReadWholeFile(Path("save.xml")));
}

TEST_F(FilesFolder, MovingAsideNeverOverwritesWhateverHasTheName) {
  const std::string file = Path("save.xml");
  // The first free name is taken by a folder, the next by a link.
  fs::create_directory(Path("save.xml.unreadable"));
  // The link points to nothing, so a check that follows links would take the name for free and the
  // move would replace it.
  fs::create_symlink("nowhere", Path("save.xml.unreadable.2"));
  ASSERT_TRUE(WriteFileAtomic(file, "first"));
  auto aside = MoveAside(file, ".unreadable");
  ASSERT_TRUE(aside);
  // The first candidate has no number and counting starts at 2. With the plain name and .2 taken,
  // .3 is next, and the second move below gets .4.
  EXPECT_EQ(*aside, Path("save.xml.unreadable.3"));
  EXPECT_FALSE(FileExists(file));
  ASSERT_TRUE(WriteFileAtomic(file, "second"));
  auto second = MoveAside(file, ".unreadable");
  ASSERT_TRUE(second);
  EXPECT_EQ(*second, Path("save.xml.unreadable.4"));
  EXPECT_EQ(ReadWholeFile(*aside).value(), "first");
  EXPECT_TRUE(fs::is_directory(Path("save.xml.unreadable")));
  EXPECT_TRUE(fs::is_symlink(Path("save.xml.unreadable.2")));
  // With nothing to move there is no new name to return.
  EXPECT_FALSE(MoveAside(Path("absent.xml"), ".unreadable"));
}

TEST_F(FilesFolder, OneLockOnAFolderAtATime) {
  std::string error;
  bool elsewhere = false;
  // The third argument separates a lock held by someone else from other failures, such as the
  // absent folder below.
  std::optional<FolderLock> first = FolderLock::TryAcquire(dir_.string(), &error, &elsewhere);
  ASSERT_TRUE(first) << error;
  // A second open of the folder competes as another process would.
  EXPECT_FALSE(FolderLock::TryAcquire(dir_.string(), &error, &elsewhere));
  EXPECT_TRUE(elsewhere);
  EXPECT_NE(error.find(dir_.string()), std::string::npos);
  // Destroying the lock object releases the folder, so the next attempt can succeed. That one is a
  // temporary and gives the folder up again at the end of its statement.
  first.reset();
  EXPECT_TRUE(FolderLock::TryAcquire(dir_.string(), &error, &elsewhere)) << error;
  EXPECT_FALSE(FolderLock::TryAcquire(Path("absent"), &error, &elsewhere));
  // The flag was true after the refused attempt, so false here also shows that a later call
  // cleared it.
  EXPECT_FALSE(elsewhere);
}

}  // namespace
