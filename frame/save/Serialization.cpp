#include "frame/save/Serialization.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/io/Files.h"
#include "frame/save/CryptographyUtils.h"
#include "frame/save/FilePaths.h"
#include "frame/save/FolderOperations.h"

namespace OmrikVault {
namespace fs = std::filesystem;
namespace {

// A version folder's name is the stem followed by the version's four digits, nothing else.
bool IsVersionFolderName(std::string_view name, std::string_view stem) {
  if (name.size() != stem.size() + 4 || name.substr(0, stem.size()) != stem) return false;
  for (char c : name.substr(stem.size()))
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::string Serialization::EncryptedFileName(std::string_view name) {
  if (SerializationBase::UseEncryption()) return CryptographyUtils::Encrypt(name);
  return std::string(name);
}

std::string Serialization::VersionFolderPath() {
  return engine::Application::persistentDataPath() + "/" + FilePaths::GetVersionFolder();
}

SerializationResult<std::string> Serialization::GetVersionFolderPathAndName() {
  std::string path = VersionFolderPath();
  if (auto created = FolderOperations::CreateDirectory(path); !created)
    return SerializationResult<std::string>::FailureOf(created);
  return SerializationResult<std::string>::Success(std::move(path));
}

bool Serialization::CurrentVersionFolderExists() { return engine::DirectoryExists(VersionFolderPath()); }

SerializationStatus Serialization::CreateCurrentVersionFolder() {
  if (auto created = FolderOperations::CreateDirectory(VersionFolderPath()); !created)
    return SerializationStatus::FailureOf(created);
  return SerializationStatus::Success();
}

bool Serialization::PreviousVersionsExist() {
  const std::string stem = FilePaths::USER_DATA_VERSION();
  std::error_code error;
  for (fs::directory_iterator it(engine::Application::persistentDataPath(), error), end; !error && it != end;
       it.increment(error))
    if (it->is_directory(error) && IsVersionFolderName(it->path().filename().string(), stem)) return true;
  return false;
}

SerializationStatus Serialization::RemoveNonCurrentVersionFolders() {
  const std::string stem = FilePaths::USER_DATA_VERSION();
  const std::string current = FilePaths::GetVersionFolder();
  const std::string root = engine::Application::persistentDataPath();
  std::error_code error;
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_directory(error) || it->is_symlink(error)) continue;
    const std::string name = it->path().filename().string();
    if (IsVersionFolderName(name, stem) && name != current)
      stale.push_back(it->path());
  }
  if (error && error != std::errc::no_such_file_or_directory)
    return SerializationStatus::Failure(SerializationErrorKind::Io, "cannot list " + root + ": " + error.message());
  const std::string stars(62, '*');
  for (const fs::path& folder : stale) {
    DebugUtils::LogMessage(MessageFilter::System, stars);
    DebugUtils::LogMessage(MessageFilter::System, "*** Deleting the {0} folder.", folder.filename().string());
    DebugUtils::LogMessage(MessageFilter::System, stars);
    if (auto deleted = FolderOperations::DeleteDirectory(folder.string()); !deleted) return deleted;
  }
  return SerializationStatus::Success();
}

SerializationResult<std::string> Serialization::AddFullPath(std::string_view relative) {
  if (!HaveRemovedLegacyVersionFolders) {
    HaveRemovedLegacyVersionFolders = true;
    // A folder that cannot be deleted must not stop the current save from working.
    if (auto removed = RemoveNonCurrentVersionFolders(); !removed)
      DebugUtils::LogError("Serialization: old save folders not removed: {0}", removed.Error());
  }
  SerializationResult<std::string> root = GetVersionFolderPathAndName();
  if (!root) return root;
  return FolderOperations::Resolve(*root, relative);
}

SerializationResult<std::string> Serialization::Resolved(std::string_view relative) {
  SerializationResult<std::string> path = AddFullPath(relative);
  if (!path && path.Kind() == SerializationErrorKind::RefusedPath) DebugUtils::LogError("Serialization: {0}", path.Error());
  return path;
}

bool Serialization::FileExists(std::string_view relative) {
  SerializationResult<std::string> path = Resolved(relative);
  return path && engine::FileExists(*path);
}

bool Serialization::DirectoryExists(std::string_view relative) {
  SerializationResult<std::string> path = Resolved(relative);
  return path && engine::DirectoryExists(*path);
}

SerializationResult<bool> Serialization::CreateDirectory(std::string_view relative) {
  SerializationResult<std::string> path = AddFullPath(relative);
  if (!path) return SerializationResult<bool>::FailureOf(path);
  return FolderOperations::CreateDirectory(*path);
}

SerializationStatus Serialization::DeleteFile(std::string_view relative) {
  SerializationResult<std::string> path = AddFullPath(relative);
  if (!path) return SerializationStatus::FailureOf(path);
  return FolderOperations::DeleteFile(*path);
}

SerializationStatus Serialization::DeleteDirectory(std::string_view relative) {
  SerializationResult<std::string> path = AddFullPath(relative);
  if (!path) return SerializationStatus::FailureOf(path);
  return FolderOperations::DeleteDirectory(*path);
}

SerializationStatus Serialization::DeleteDirectories(std::string_view relative) {
  SerializationResult<std::string> path = AddFullPath(relative);
  if (!path) return SerializationStatus::FailureOf(path);
  return FolderOperations::DeleteDirectories(*path);
}

SerializationStatus Serialization::DeleteContentsOfDirectory(std::string_view relative) {
  SerializationResult<std::string> path = AddFullPath(relative);
  if (!path) return SerializationStatus::FailureOf(path);
  return FolderOperations::DeleteContentsOfDirectory(*path);
}

SerializationResult<std::vector<std::string>> Serialization::GetDirectories(std::string_view relative,
                                                                            std::string_view pattern) {
  SerializationResult<std::string> path = AddFullPath(relative);
  if (!path) return SerializationResult<std::vector<std::string>>::FailureOf(path);
  return FolderOperations::GetDirectories(*path, pattern);
}

SerializationResult<std::string> Serialization::ReadAllBytes(std::string_view relative) {
  SerializationResult<std::string> path = AddFullPath(relative);
  if (!path) return path;
  return FolderOperations::ReadAllBytes(*path);
}

SerializationStatus Serialization::WriteAllBytes(std::string_view relative, std::string_view bytes) {
  SerializationResult<std::string> path = AddFullPath(relative);
  if (!path) return SerializationStatus::FailureOf(path);
  return FolderOperations::WriteAllBytes(*path, bytes);
}

}  // namespace OmrikVault
