#pragma once
// File access that the app's data depends on: safe joins under a root, whole-file reads, and
// atomic writes (temporary file in the same folder, flushed, renamed over the old one) so that a
// crash at any moment leaves either the old or the new file whole.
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

std::optional<std::string> ReadWholeFile(const std::string& path);
FileResult WriteFileAtomic(const std::string& path, std::string_view bytes);
FileResult EnsureDirectory(const std::string& path);
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
FileResult RemoveFile(const std::string& path);
// Renames a file aside (path + suffix, with a number added when that name is taken) and returns
// the new name; the file is never overwritten.
std::optional<std::string> MoveAside(const std::string& path, std::string_view suffix);

}  // namespace engine
