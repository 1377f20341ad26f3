#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;

bool IsSafeRelativePath(std::string_view relative) {
  if (relative.empty() || relative.front() == '/' || relative.front() == '\\') return false;
  if (relative.find('\0') != std::string_view::npos) return false;
  int depth = 0;
  std::size_t start = 0;
  while (start <= relative.size()) {
    std::size_t end = relative.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = relative.size();
    std::string_view part = relative.substr(start, end - start);
    if (part == "..") {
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
  if (!out.empty() && out.back() != '/') out += '/';
  out += relative;
  return out;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(ss).str();
}

FileResult EnsureDirectory(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec && !fs::is_directory(path)) return FileResult::Fail("cannot create folder " + path + ": " + ec.message());
  return {};
}

FileResult WriteFileAtomic(const std::string& path, std::string_view bytes) {
  fs::path target(path);
  fs::path dir = target.parent_path();
  if (!dir.empty()) {
    if (auto r = EnsureDirectory(dir.string()); !r) return r;
  }
  std::string temp = path + ".tmp-" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return FileResult::Fail("cannot write " + temp + ": " + std::strerror(errno));
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::string why = std::strerror(errno);
      ::close(fd);
      ::unlink(temp.c_str());
      return FileResult::Fail("cannot write " + temp + ": " + why);
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    std::string why = std::strerror(errno);
    ::unlink(temp.c_str());
    return FileResult::Fail("cannot flush " + temp + ": " + why);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    std::string why = std::strerror(errno);
    ::unlink(temp.c_str());
    return FileResult::Fail("cannot replace " + path + ": " + why);
  }
  // Make the rename itself durable.
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  // Temporary files of this name left by a process that died mid-write are of no further use.
  const std::string stalePrefix = target.filename().string() + ".tmp-";
  std::error_code ec;
  for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, stalePrefix.size(), stalePrefix) == 0) fs::remove(it->path(), ec);
  }
  return {};
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool DirectoryExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

FileResult RemoveFile(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) return FileResult::Fail("cannot delete " + path + ": " + ec.message());
  return {};
}

std::optional<std::string> MoveAside(const std::string& path, std::string_view suffix) {
  std::string target = path + std::string(suffix);
  for (int n = 2; FileExists(target) && n < 10000; ++n) target = path + std::string(suffix) + "." + std::to_string(n);
  std::error_code ec;
  fs::rename(path, target, ec);
  if (ec) return std::nullopt;
  return target;
}

}  // namespace engine
