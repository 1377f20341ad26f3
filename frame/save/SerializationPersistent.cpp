/*
 * Maps relative names to full paths in one folder under the persistent data path. Each public
 * method starts with AddFullPath, which creates that folder before resolving, so even an existence
 * query can create it.
 */
#include "frame/save/SerializationPersistent.h"

#include "engine/core/Application.h"
#include "engine/io/Files.h"
#include "frame/save/FilePaths.h"
#include "frame/save/FolderOperations.h"

namespace OmrikVault {
namespace {

// Hands the path on unchanged. FileExists and DirectoryExists return a bare bool, so a refusal
// would otherwise look like a missing file; other failures become false without a log entry here.
SerializationResult<std::string> Logged(SerializationResult<std::string> path) {
  if (!path && path.Kind() == SerializationErrorKind::RefusedPath)
    DebugUtils::LogError("SerializationPersistent: {0}", path.Error());
  return path;
}

}  // namespace

SerializationResult<std::string> SerializationPersistent::AddFullPath(std::string_view relative) {
  const std::string root = engine::Application::persistentDataPath() + "/" + FilePaths::PERSISTENT();
  // Tests success, not the bool held: an already existing folder gives false inside a successful
  // result.
  if (auto created = FolderOperations::CreateDirectory(root); !created)
    return SerializationResult<std::string>::FailureOf(created);
  return FolderOperations::Resolve(root, relative);
}

bool SerializationPersistent::FileExists(std::string_view relative) {
  SerializationResult<std::string> path = Logged(AddFullPath(relative));
  return path && engine::FileExists(*path);
}

bool SerializationPersistent::DirectoryExists(std::string_view relative) {
  SerializationResult<std::string> path = Logged(AddFullPath(relative));
  return path && engine::DirectoryExists(*path);
}

SerializationResult<bool> SerializationPersistent::CreateDirectory(std::string_view relative) {
  SerializationResult<std::string> path = AddFullPath(relative);
  if (!path) return SerializationResult<bool>::FailureOf(path);
  return FolderOperations::CreateDirectory(*path);
}

}  // namespace OmrikVault
