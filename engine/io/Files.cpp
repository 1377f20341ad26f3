/*
 * Wraps POSIX calls and std::filesystem so that failures come back as values. Writers classify
 * what stands at the target with WhatStandsAt, work through a temporary beside it, rename that
 * into place and then sweep temporaries left by dead processes. TemporaryOwner parses the name
 * form that WriteFileAtomic and TemporaryPathFor build, so the three must change together.
 * ReadWholeFile, CopyAside and the unchanged-content test in WriteFileAtomic all rest on ReadFile.
 * The two fault variables are process-wide state that ReadCall and FsyncCall consult, while
 * FolderLock stands apart and owns one descriptor.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/file.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace engine {
namespace fs = std::filesystem;
namespace {

// Zero means no fault. These flags publish no other data, so relaxed ordering is enough.
std::atomic<int> gReadFault{0};
std::atomic<int> gFsyncFault{0};

// An injected fault looks like a failing read, -1 with errno set, so the caller takes its ordinary
// error branch.
ssize_t ReadCall(int fd, void* buffer, std::size_t size) {
  if (int fault = gReadFault.load(std::memory_order_relaxed)) {
    errno = fault;
    return -1;
  }
  return ::read(fd, buffer, size);
}

int FsyncCall(int fd) {
  if (int fault = gFsyncFault.load(std::memory_order_relaxed)) {
    errno = fault;
    return -1;
  }
  return ::fsync(fd);
}

std::string ErrnoText(int error) { return std::strerror(error); }

// What stands at a path, without following a final symbolic link: nothing, a regular file, or
// something else (named for the error text).
enum class Standing { Nothing, RegularFile, Other, Unknown };
// Fills *what only for Other and Unknown, and accepts a null pointer. Only ENOENT counts as
// Nothing; another error, such as EACCES, gives Unknown, so that a writer refuses instead of
// taking the name for free.
Standing WhatStandsAt(const std::string& path, std::string* what) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return Standing::Nothing;
    if (what) *what = ErrnoText(errno);
    return Standing::Unknown;
  }
  if (S_ISREG(st.st_mode)) return Standing::RegularFile;
  if (what) {
    if (S_ISLNK(st.st_mode))
      *what = "a symbolic link";
    else if (S_ISDIR(st.st_mode))
      *what = "a folder";
    else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
      *what = "a device";
    else
      *what = "not a regular file";
  }
  return Standing::Other;
}

std::string RandomHex16() {
  static thread_local std::mt19937_64 generator{std::random_device{}() ^
                                                (static_cast<std::uint64_t>(::getpid()) << 32)};
  // Sixteen digits and the terminator. The zero padding matters because TemporaryOwner insists on
  // 16 digits: 255 becomes 00000000000000ff.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(generator()));
  return text;
}

// The process id in a temporary's name "<file>.tmp.atomic.<pid>.<16 hex>", or 0 when the name
// is not one of ours.
pid_t TemporaryOwner(std::string_view name, std::string_view prefix) {
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return 0;
  std::string_view rest = name.substr(prefix.size());
  const std::size_t dot = rest.find('.');
  // For "4242.0123456789abcdef" the dot is at 4 and 21 - 4 - 1 = 16 digits follow, so it passes.
  // At most ten digits may precede the dot, which also keeps the sum below from overflowing.
  if (dot == 0 || dot == std::string_view::npos || dot > 10 || rest.size() - dot - 1 != 16) return 0;
  long long pid = 0;
  for (char c : rest.substr(0, dot)) {
    if (c < '0' || c > '9') return 0;
    pid = pid * 10 + (c - '0');
  }
  for (char c : rest.substr(dot + 1))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return 0;
  // Ten digits can reach 9999999999, so the bound keeps the cast within pid_t. An id of 0 is
  // refused because kill would take it for the caller's own process group.
  return pid > 0 && pid <= 0x7fffffff ? static_cast<pid_t>(pid) : 0;
}

// Signal 0 tests for existence and delivers nothing. Only ESRCH proves absence: EPERM means the
// process lives under another user, so its temporary is kept.
bool ProcessIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Clears the temporaries of `target` left by processes that died mid-write.
void ClearStaleTemporaries(const fs::path& dir, const fs::path& target) {
  const std::string prefix = target.filename().string() + std::string(kAtomicTemporaryMarker);
  std::error_code ec;
  // An iteration error quietly ends the sweep, so that cleaning up cannot turn a finished write
  // into a failure. A bare file name has an empty parent, which stands for the current folder.
  for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const pid_t owner = TemporaryOwner(name, prefix);
    // Temporaries of this process are passed over because another thread may be writing one now.
    if (owner == 0 || owner == ::getpid() || !ProcessIsGone(owner)) continue;
    std::error_code kind;
    // is_regular_file follows links, so links are ruled out first.
    if (it->is_symlink(kind) || !it->is_regular_file(kind)) continue;
    std::error_code ignored;
    fs::remove(it->path(), ignored);
  }
}

}  // namespace

void SetFileFaultForTesting(FileCall call, int error) {
  (call == FileCall::Read ? gReadFault : gFsyncFault).store(error, std::memory_order_relaxed);
}

// Judges the text alone and looks at nothing on disk. A backslash separates parts just as a slash
// does.
bool IsSafeRelativePath(std::string_view relative) {
  if (relative.empty() || relative.front() == '/' || relative.front() == '\\') return false;
  if (relative.find('\0') != std::string_view::npos) return false;
  int depth = 0;
  std::size_t start = 0;
  // After the last part, start becomes size + 1 and the loop ends. A trailing separator gives one
  // more, empty part at start == size, where substr is still valid.
  while (start <= relative.size()) {
    std::size_t end = relative.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = relative.size();
    std::string_view part = relative.substr(start, end - start);
    if (part == "..") {
      // The depth is tested at every step, not at the end: "a/../b" runs 1, 0, 1 and passes, while
      // "../a" reaches -1 and is refused although it would end at 0.
      if (--depth < 0) return false;
    } else if (!part.empty() && part != ".") {
      ++depth;
    }
    start = end + 1;
  }
  return true;
}

std::optional<std::string> ResolveUnder(std::string_view root, std::string_view relative, std::string* error) {
  if (!IsSafeRelativePath(relative)) {
    if (error) *error = "refused path \"" + std::string(relative) + "\": it is empty, absolute or leaves its folder";
    return std::nullopt;
  }
  std::string out(root);
  // An empty root gets no slash, which would make the result absolute. The joined path is not
  // normalised, so "a/../b" keeps its dots.
  if (!out.empty() && out.back() != '/') out += '/';
  out += relative;
  return out;
}

FileRead ReadFile(const std::string& path) {
  FileRead result;
  // Non-blocking, so that a FIFO in the file's place cannot hang the read.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // ENOTDIR means that a parent in the path is no folder, so the file cannot exist either.
    if (errno == ENOENT || errno == ENOTDIR) {
      result.status = FileRead::Status::Missing;
      result.error = "no file " + path;
    } else {
      result.status = FileRead::Status::Failed;
      result.error = "cannot open " + path + ": " + ErrnoText(errno);
    }
    return result;
  }
  // Asking the open descriptor, not the path, makes the answer hold for the very file read below,
  // even if the name is replaced meanwhile.
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    result.status = FileRead::Status::Failed;
    result.error = "cannot read " + path + ": " + ErrnoText(errno);
    ::close(fd);
    return result;
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    result.status = FileRead::Status::Missing;
    result.error = path + " is not a regular file";
    return result;
  }
  // The size only spares reallocations; the loop reads to the end of the file, whatever its length
  // is by then.
  if (st.st_size > 0) result.bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ReadCall(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.status = FileRead::Status::Failed;
      result.error = "cannot read " + path + ": " + ErrnoText(errno);
      // A failed result carries no partial content.
      result.bytes.clear();
      break;
    }
    if (n == 0) break;
    result.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return result;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  FileRead read = ReadFile(path);
  if (!read) return std::nullopt;
  return std::move(read.bytes);
}

FileResult EnsureDirectory(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // An error is overlooked when the folder stands there after all.
  if (ec) {
    std::error_code again;
    if (!fs::is_directory(path, again)) return FileResult::Fail("cannot create folder " + path + ": " + ec.message());
  } else if (std::error_code again; !fs::is_directory(path, again)) {
    return FileResult::Fail("cannot create folder " + path + ": " +
                            (again ? again.message() : std::string("something else has that name")));
  }
  return {};
}

FileResult WriteFileAtomic(const std::string& path, std::string_view bytes) {
  fs::path target(path);
  fs::path dir = target.parent_path();
  // Catches paths such as "data/", whose last component is empty.
  if (target.filename().empty()) return FileResult::Fail("cannot write " + path + ": it names no file");
  std::string what;
  const Standing before = WhatStandsAt(path, &what);
  switch (before) {
    case Standing::Nothing:
    case Standing::RegularFile:
      break;
    case Standing::Other:
      return FileResult::Fail("refused to write " + path + ": it is " + what + ", not a regular file");
    case Standing::Unknown:
      return FileResult::Fail("cannot write " + path + ": " + what);
  }
  // The file holds these bytes already (a save of nothing new): nothing to write or flush.
  if (before == Standing::RegularFile) {
    std::error_code ec;
    // Comparing sizes first spares reading a file that must differ. ec is tested too, since
    // file_size returns a value even when it fails.
    if (fs::file_size(target, ec) == bytes.size() && !ec)
      if (std::optional<std::string> now = ReadWholeFile(path); now && *now == bytes) return {};
  }
  // Flushing protects an old file from being replaced by a torn new one. A file that is new has
  // nothing to protect: a crash leaves it missing or short, as if it had not been written yet,
  // and its readers set such a file aside. So a first start does not wait for the disk a dozen
  // times over.
  const bool replacing = before == Standing::RegularFile;
  if (!dir.empty()) {
    if (auto r = EnsureDirectory(dir.string()); !r) return r;
  }
  std::string temp;
  int fd = -1;
  // Only a name collision is tried again, with a new random part; any other error would meet the
  // next name as well.
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    temp = path + std::string(kAtomicTemporaryMarker) + std::to_string(::getpid()) + "." + RandomHex16();
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return FileResult::Fail("cannot write " + temp + ": " + ErrnoText(errno));
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::string why = ErrnoText(errno);
      ::close(fd);
      ::unlink(temp.c_str());
      return FileResult::Fail("cannot write " + temp + ": " + why);
    }
    // write may take fewer bytes than asked, so the loop goes on from where it stopped.
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  // The descriptor is closed whether or not the flush worked.
  const int synced = replacing ? FsyncCall(fd) : 0;
  // Saved at once, because close may overwrite errno.
  const int syncError = errno;
  const int closed = ::close(fd);
  const int closeError = errno;
  // close can report a delayed write error, so it counts even for a new file that was not flushed.
  if (synced != 0 || closed != 0) {
    ::unlink(temp.c_str());
    return FileResult::Fail("cannot flush " + temp + ": " + ErrnoText(synced != 0 ? syncError : closeError));
  }
  // The target may have been replaced by something else since it was checked.
  if (WhatStandsAt(path, &what) == Standing::Other) {
    ::unlink(temp.c_str());
    return FileResult::Fail("refused to write " + path + ": it is " + what + ", not a regular file");
  }
  // The temporary lies in the target's own folder, so the rename stays within one file system and
  // swaps the name in one step.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    std::string why = ErrnoText(errno);
    ::unlink(temp.c_str());
    return FileResult::Fail("cannot replace " + path + ": " + why);
  }
  // Make the rename itself durable.
  if (replacing) {
    // Failures here are ignored: the new content already stands under its name, and an error would
    // suggest that the old file was kept.
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      (void)FsyncCall(dfd);
      ::close(dfd);
    }
  }
  ClearStaleTemporaries(dir, target);
  return {};
}

// Makes a name only and creates nothing. As it carries this process's id, sweeps by other
// processes spare the file while this process lives.
std::string TemporaryPathFor(const std::string& path) {
  return path + std::string(kAtomicTemporaryMarker) + std::to_string(::getpid()) + "." + RandomHex16();
}

FileResult ReplaceWithFile(const std::string& source, const std::string& target) {
  // Failures leave through here, so that source is removed. The message is built before the call,
  // so unlink cannot disturb the errno it reports.
  auto fail = [&](std::string why) {
    ::unlink(source.c_str());
    return FileResult::Fail(std::move(why));
  };
  std::string what;
  switch (WhatStandsAt(target, &what)) {
    case Standing::Nothing:
    case Standing::RegularFile:
      break;
    case Standing::Other:
      return fail("refused to write " + target + ": it is " + what + ", not a regular file");
    case Standing::Unknown:
      return fail("cannot write " + target + ": " + what);
  }
  // A descriptor opened for reading will do: fsync flushes the file's data whichever descriptor
  // wrote it.
  const int fd = ::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return fail("cannot open " + source + ": " + ErrnoText(errno));
  const int synced = FsyncCall(fd);
  const int syncError = errno;
  ::close(fd);
  if (synced != 0) return fail("cannot flush " + source + ": " + ErrnoText(syncError));
  if (::rename(source.c_str(), target.c_str()) != 0) return fail("cannot replace " + target + ": " + ErrnoText(errno));
  const fs::path dir = fs::path(target).parent_path();
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    (void)FsyncCall(dfd);
    ::close(dfd);
  }
  ClearStaleTemporaries(dir, fs::path(target));
  return {};
}

// Follows links, so a link to a regular file counts here, although WhatStandsAt calls it Other.
bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool DirectoryExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
  return FileStamp{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
                   static_cast<long long>(st.st_size),
                   static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

bool PathExists(const std::string& path) {
  struct stat st;
  // Any error but ENOENT counts as present, so MoveAside passes over a name it cannot examine.
  // lstat lets a dangling link count too.
  return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

FileResult RemoveFile(const std::string& path) {
  std::error_code ec;
  // remove reports no error for an absent name, so deleting a missing file succeeds.
  fs::remove(path, ec);
  if (ec) return FileResult::Fail("cannot delete " + path + ": " + ec.message());
  return {};
}

std::optional<std::string> MoveAside(const std::string& path, std::string_view suffix) {
  const std::string base = path + std::string(suffix);
  for (int n = 1; n < 10000; ++n) {
    // With the suffix ".bad", "a.json" tries "a.json.bad", then "a.json.bad.2", and so on up to
    // "a.json.bad.9999".
    const std::string target = n == 1 ? base : base + "." + std::to_string(n);
    // RENAME_NOREPLACE: an existing name, whatever it is, is never replaced, even by a race.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
    if (errno == EEXIST || errno == ENOTEMPTY || errno == EISDIR) continue;
    // Another name would not cure other errors, such as a missing source, so the search stops.
    if (errno != EINVAL && errno != ENOSYS) return std::nullopt;
    // A file system without RENAME_NOREPLACE: test first, then rename.
    if (PathExists(target)) continue;
    if (::rename(path.c_str(), target.c_str()) == 0) return target;
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::string> CopyAside(const std::string& path, std::string_view suffix) {
  // Reading comes before any name is created, so an unreadable source leaves no empty copy behind.
  FileRead read = ReadFile(path);
  if (!read) return std::nullopt;
  const std::string base = path + std::string(suffix);
  for (int n = 1; n < 10000; ++n) {
    const std::string target = n == 1 ? base : base + "." + std::to_string(n);
    // O_EXCL: a name taken by anything is passed over, never written through.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    std::string_view rest = read.bytes;
    bool ok = true;
    while (ok && !rest.empty()) {
      const ssize_t wrote = ::write(fd, rest.data(), rest.size());
      if (wrote < 0 && errno == EINTR) continue;
      // Zero bytes written counts as failure, since trying again might never end.
      ok = wrote > 0;
      if (ok) rest.remove_prefix(static_cast<std::size_t>(wrote));
    }
    // The calls stand left of && so that both run even after a failed write; the other way round,
    // the descriptor would stay open.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok) return target;
    ::unlink(target.c_str());
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<FolderLock> FolderLock::TryAcquire(const std::string& folder, std::string* error, bool* heldElsewhere) {
  if (heldElsewhere) *heldElsewhere = false;
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = "cannot open the folder " + folder + " to lock it: " + ErrnoText(errno);
    return std::nullopt;
  }
  // The lock belongs to this opening of the folder, so a second attempt within the same process is
  // refused too.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK) {
      if (heldElsewhere) *heldElsewhere = true;
      if (error) *error = "another process is using the folder " + folder;
    } else if (error) {
      *error = "cannot lock the folder " + folder + ": " + ErrnoText(why);
    }
    return std::nullopt;
  }
  return FolderLock(fd);
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    // Closing gives up the lock held so far. Self-assignment is excluded above because it would
    // close the descriptor being kept.
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

FolderLock::~FolderLock() {
  // A moved-from object holds -1 and closes nothing, so the lock is released once, by its last
  // owner.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
