#pragma once
// Design data packed with the app, read from the resource store by resource path (no
// extension). The write operations serve content authoring: they write into the folder the
// resource store reads, so that what a tool writes is what the app then loads.
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Resources.h"
#include "frame/save/SerializationBase.h"

namespace OmrikVault {

class SerializationResources {
 public:
  // The record at a resource path, or nothing with the reason logged as an error.
  template <class T>
  static std::optional<T> ReadFileFromXML(std::string_view resourcePath) {
    std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    if (!text) {
      DebugUtils::LogError("ReadFileFromXML: Unable to locate {0}", resourcePath);
      return std::nullopt;
    }
    SerializationResult<T> value = SerializationBase::ReadFromBytes<T>(*text, false);
    if (!value) {
      DebugUtils::LogError("Error reading file '{0}. Exception cause:{1}", resourcePath, value.Error());
      return std::nullopt;
    }
    return std::move(value).Value();
  }

  // The resource store's folder with a trailing "/", created when missing.
  static SerializationResult<std::string> GetResourcesDirectoryPathAndName();
  // A path under it; refused (RefusedPath) when empty, absolute or climbing out of it.
  static SerializationResult<std::string> AddFullPath(std::string_view relative);

  // Authoring: writes the record under the resource folder, creating the target's folder.
  template <class T>
  static SerializationStatus WriteFileToXML(const T& object, std::string_view relative,
                                            std::string_view creatorType = {}, std::string_view comment = {}) {
    SerializationResult<std::string> path = AddFullPath(relative);
    if (!path) return SerializationStatus::FailureOf(path);
    return WriteModulesFileToXML(object, *path, creatorType, comment);
  }
  // The same for a full path that a tool chose.
  template <class T>
  static SerializationStatus WriteModulesFileToXML(const T& object, const std::string& fullPath,
                                                   std::string_view creatorType = {}, std::string_view comment = {}) {
    if (auto folder = CreateFolderOf(fullPath); !folder) return folder;
    return SerializationBase::WriteFileWithFullPathToXML(object, fullPath, creatorType, comment);
  }

  // Logs a warning: a packed app has no resource folder to look into.
  static bool FileExists(std::string_view relative);
  static SerializationStatus DeleteFile(std::string_view relative);
  static SerializationStatus DeleteDirectory(std::string_view relative);
  static SerializationStatus DeleteContentsOfDirectory(std::string_view relative);

 private:
  static SerializationStatus CreateFolderOf(const std::string& fullPath);
};

}  // namespace OmrikVault
