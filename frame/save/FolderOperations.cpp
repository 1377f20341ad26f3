#include "frame/save/FolderOperations.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/io/Files.h"

namespace OmrikVault {
namespace fs = std::filesystem;
namespace {

SerializationStatus IoFailure(const std::string& what, const std::string& path, const std::error_code& error) {
  return SerializationStatus::Failure(SerializationErrorKind::Io, what + " " + path + ": " + error.message());
}

SerializationStatus MissingFolder(const std::string& path) {
  return SerializationStatus::Failure(SerializationErrorKind::Missing, "no folder " + path);
}

}  // namespace

SerializationResult<std::string> FolderOperations::Resolve(std::string_view root, std::string_view relative) {
  std::string error;
  std::optional<std::string> path = engine::ResolveUnder(root, relative, &error);
  if (!path) return SerializationResult<std::string>::Failure(SerializationErrorKind::RefusedPath, error);
  return SerializationResult<std::string>::Success(std::move(*path));
}

SerializationResult<bool> FolderOperations::CreateDirectory(const std::string& path) {
  std::error_code error;
  if (fs::is_directory(path, error)) return SerializationResult<bool>::Success(false);
  fs::create_directories(path, error);
  std::error_code check;
  if (error || !fs::is_directory(path, check))
    return SerializationResult<bool>::Failure(SerializationErrorKind::Io,
                                              "cannot create folder " + path + ": " +
                                                  (error ? error.message() : std::string("a file is in the way")));
  return SerializationResult<bool>::Success(true);
}

SerializationStatus FolderOperations::DeleteFile(const std::string& path) {
  std::error_code error;
  if (fs::is_directory(fs::symlink_status(path, error)))
    return SerializationStatus::Failure(SerializationErrorKind::Io, "cannot delete " + path + ": it is a folder");
  fs::remove(path, error);
  if (error) return IoFailure("cannot delete", path, error);
  return SerializationStatus::Success();
}

SerializationStatus FolderOperations::DeleteDirectory(const std::string& path) {
  std::error_code error;
  if (!fs::is_directory(fs::symlink_status(path, error))) return MissingFolder(path);
  fs::remove_all(path, error);
  if (error) return IoFailure("cannot delete folder", path, error);
  return SerializationStatus::Success();
}

SerializationStatus FolderOperations::DeleteDirectories(const std::string& path) {
  std::error_code error;
  if (!fs::is_directory(path, error)) return SerializationStatus::Success();
  std::vector<fs::path> folders;
  for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
    if (it->is_directory(error) && !it->is_symlink(error)) folders.push_back(it->path());
  if (error) return IoFailure("cannot list", path, error);
  for (const fs::path& folder : folders) {
    if (auto files = DeleteContentsOfDirectory(folder.string()); !files) return files;
    fs::remove(folder, error);  // fails when the sub-folder still holds folders
    if (error) return IoFailure("cannot delete folder", folder.string(), error);
  }
  return SerializationStatus::Success();
}

SerializationStatus FolderOperations::DeleteContentsOfDirectory(const std::string& path) {
  std::error_code error;
  if (!fs::is_directory(path, error)) return MissingFolder(path);
  std::vector<fs::path> files;
  for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
    if (!it->is_directory(error) || it->is_symlink(error)) files.push_back(it->path());
  if (error) return IoFailure("cannot list", path, error);
  for (const fs::path& file : files) {
    fs::remove(file, error);
    if (error) return IoFailure("cannot delete", file.string(), error);
  }
  return SerializationStatus::Success();
}

SerializationResult<std::vector<std::string>> FolderOperations::GetDirectories(const std::string& path,
                                                                               std::string_view pattern) {
  using Result = SerializationResult<std::vector<std::string>>;
  std::error_code error;
  if (!fs::is_directory(path, error)) return Result::Failure(SerializationErrorKind::Missing, "no folder " + path);
  const std::string glob = pattern.empty() ? std::string("*") : std::string(pattern);
  std::vector<std::string> found;
  for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_directory(error)) continue;
    const std::string name = it->path().filename().string();
    if (::fnmatch(glob.c_str(), name.c_str(), FNM_PERIOD) == 0) found.push_back(it->path().string());
  }
  if (error) return Result::Failure(SerializationErrorKind::Io, "cannot list " + path + ": " + error.message());
  std::sort(found.begin(), found.end());
  return Result::Success(std::move(found));
}

SerializationResult<std::string> FolderOperations::ReadAllBytes(const std::string& path) {
  using Result = SerializationResult<std::string>;
  engine::FileRead read = engine::ReadFile(path);
  switch (read.status) {
    case engine::FileRead::Status::Ok:
      return Result::Success(std::move(read.bytes));
    case engine::FileRead::Status::Missing:
      return Result::Failure(SerializationErrorKind::Missing, "no file " + path);
    case engine::FileRead::Status::Failed:
      break;
  }
  return Result::Failure(SerializationErrorKind::Io, read.error);
}

SerializationStatus FolderOperations::WriteAllBytes(const std::string& path, std::string_view bytes) {
  engine::FileResult written = engine::WriteFileAtomic(path, bytes);
  if (!written) return SerializationStatus::Failure(SerializationErrorKind::Io, written.error);
  return SerializationStatus::Success();
}

}  // namespace OmrikVault
