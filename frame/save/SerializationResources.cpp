/*
 * Resolves names against the resource store's root folder and checks or deletes what they point
 * to. Root creation comes first in each lookup, so a query or deletion may create the root.
 * Failures travel back as results, except in FileExists, which logs them and returns false.
 */
#include "frame/save/SerializationResources.h"

#include <filesystem>

#include "engine/io/Files.h"
#include "frame/save/FolderOperations.h"

namespace OmrikVault {

SerializationResult<std::string> SerializationResources::GetResourcesDirectoryPathAndName() {
  std::string root = engine::Resources::root();
  if (auto created = FolderOperations::CreateDirectory(root); !created)
    return SerializationResult<std::string>::FailureOf(created);
  // The emptiness test must come first, since back() on an empty string is undefined. "data/res"
  // becomes "data/res/", while "data/res/" stays as it is.
  if (root.empty() || root.back() != '/') root += '/';
  return SerializationResult<std::string>::Success(std::move(root));
}

SerializationResult<std::string> SerializationResources::AddFullPath(std::string_view relative) {
  SerializationResult<std::string> root = GetResourcesDirectoryPathAndName();
  if (!root) return root;
  return FolderOperations::Resolve(*root, relative);
}

// Runs before WriteModulesFileToXML writes, because the temporary file is made in the target's own
// folder, which must exist by then.
SerializationStatus SerializationResources::CreateFolderOf(const std::string& fullPath) {
  const std::filesystem::path folder = std::filesystem::path(fullPath).parent_path();
  // "a/b/c.xml" yields the folder "a/b"; a bare "c.xml" yields an empty parent, so there is
  // nothing to create.
  if (folder.empty()) return SerializationStatus::Success();
  if (auto created = FolderOperations::CreateDirectory(folder.string()); !created)
    return SerializationStatus::FailureOf(created);
  return SerializationStatus::Success();
}

bool SerializationResources::FileExists(std::string_view relative) {
  DebugUtils::LogWarning("SerializationResources.FileExists() is not allowed, because it will not work on iOS devices");
  SerializationResult<std::string> path = AddFullPath(relative);
  if (!path) {
    DebugUtils::LogError("SerializationResources: {0}", path.Error());
    return false;
  }
  return engine::FileExists(*path);
}

SerializationStatus SerializationResources::DeleteFile(std::string_view relative) {
  SerializationResult<std::string> path = AddFullPath(relative);
  if (!path) return SerializationStatus::FailureOf(path);
  return FolderOperations::DeleteFile(*path);
}

SerializationStatus SerializationResources::DeleteDirectory(std::string_view relative) {
  SerializationResult<std::string> path = AddFullPath(relative);
  if (!path) return SerializationStatus::FailureOf(path);
  return FolderOperations::DeleteDirectory(*path);
}

// AddFullPath refuses an empty name, so an empty argument ends in a failure and cannot stand for
// the whole resource folder.
SerializationStatus SerializationResources::DeleteContentsOfDirectory(std::string_view relative) {
  SerializationResult<std::string> path = AddFullPath(relative);
  if (!path) return SerializationStatus::FailureOf(path);
  return FolderOperations::DeleteContentsOfDirectory(*path);
}

}  // namespace OmrikVault
