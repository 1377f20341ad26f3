#pragma once
// File access that the app's data depends on: safe joins under a root, whole-file reads, and
// atomic writes (temporary file in the same folder, flushed, renamed over the old one) so that a
// crash at any moment leaves either the old or the new file whole.
//
// What is refused, with a clear error and nothing changed on disk:
// - a write whose target exists and is not a regular file (a device node, a symbolic link, a
//   folder): only a regular file or a new name is ever replaced;
// - a relative path that is empty, absolute or climbs out of its root (ResolveUnder).
// No call here throws: every file-system failure comes back as an error text.
//
// Only a replacement is flushed to the disk before its rename (a new file has no old one to
// keep; a crash leaves it missing or short, as if not yet written), and a write of the bytes the
// file already holds changes nothing.
//
// Temporaries are named <file>.tmp.atomic.<process id>.<16 hexadecimal digits>. After a write, only
// temporaries of the same file whose process is gone are cleared, so the live temporaries of
// another process and the user's own files beside the target are never touched.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FileResult {
  bool ok = true;
  std::string error;
  explicit operator bool() const { return ok; }
  static FileResult Fail(std::string message) { return {false, std::move(message)}; }
};

// Joins a relative path under a root. Refuses (nothing, with the reason in *error) a path that is
// absolute, empty, or climbs out of the root through "..".
std::optional<std::string> ResolveUnder(std::string_view root, std::string_view relative, std::string* error = nullptr);

// Whether a relative path stays inside its root.
bool IsSafeRelativePath(std::string_view relative);

// The outcome of a whole-file read: the bytes, or whether the file is missing (no regular file
// of that name) or could not be read (with the reason). A caller that must not mistake a read
// error for damaged content tells the two apart.
struct FileRead {
  enum class Status { Ok, Missing, Failed };
  Status status = Status::Ok;
  std::string bytes;
  std::string error;
  explicit operator bool() const { return status == Status::Ok; }
};
FileRead ReadFile(const std::string& path);
// The bytes, or nothing when the file is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

FileResult WriteFileAtomic(const std::string& path, std::string_view bytes);
// A fresh temporary name beside `path`, of the same form as WriteFileAtomic's, for a file written
// piece by piece (a download) that ReplaceWithFile later puts in place.
std::string TemporaryPathFor(const std::string& path);
// Flushes the finished file `source` and renames it over `target` (the rename made durable), with
// WriteFileAtomic's rules: only a regular file or a new name is replaced, and the temporaries of
// the target left by processes that are gone are cleared. On failure `source` is removed and the
// target left as it was.
FileResult ReplaceWithFile(const std::string& source, const std::string& target);
FileResult EnsureDirectory(const std::string& path);
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Whether anything (file, folder, link, device) has that name.
bool PathExists(const std::string& path);
FileResult RemoveFile(const std::string& path);
// Renames a file aside (path + suffix, with a number added when that name is taken by anything)
// and returns the new name; nothing is ever overwritten. Nothing when it cannot be moved.
std::optional<std::string> MoveAside(const std::string& path, std::string_view suffix);
// Writes a flushed copy of the file beside it, named as MoveAside names it, and returns that
// name; the file itself stays. Nothing when it cannot be read or the copy cannot be written.
std::optional<std::string> CopyAside(const std::string& path, std::string_view suffix);

// What identifies one version of a file on disk: a rename over it, a rewrite or a touch changes it.
struct FileStamp {
  unsigned long long device = 0;
  unsigned long long inode = 0;
  long long size = 0;
  long long modifiedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};
// Nothing when no regular file has that name.
std::optional<FileStamp> StampOf(const std::string& path);

// The marker in the name of every temporary file of WriteFileAtomic.
inline constexpr std::string_view kAtomicTemporaryMarker = ".tmp.atomic.";

// An advisory lock on a folder (flock on the folder itself), held while the object lives, so
// that two processes never work in one data folder at a time. Released when the object goes or
// the process ends, however it ends.
class FolderLock {
 public:
  // Takes the lock without waiting. Fails when another process holds it (error says so and
  // `heldElsewhere` is set) or the folder cannot be opened.
  static std::optional<FolderLock> TryAcquire(const std::string& folder, std::string* error = nullptr,
                                              bool* heldElsewhere = nullptr);
  FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// Fault injection for tests: while set, every read(2) or fsync(2) of this layer fails with the
// given errno. 0 clears it.
enum class FileCall { Read, Fsync };
void SetFileFaultForTesting(FileCall call, int error);

}  // namespace engine
