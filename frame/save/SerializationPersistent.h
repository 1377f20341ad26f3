#pragma once
// The unversioned folder beside the save folders (persistent data folder + "/" +
// FilePaths::PERSISTENT()): its files survive data-layout version changes. Its name never holds
// the version stem, so the clean-up of old versions leaves it alone, and computing a path here
// never runs that clean-up. The parents' settings file lives here.
#include <string>
#include <string_view>

#include "frame/save/SerializationBase.h"

namespace OmrikVault {

class SerializationPersistent {
 public:
  // The full path inside the folder, which is created when missing. Refused (RefusedPath) when
  // the relative path is empty, absolute or climbs out of the folder.
  static SerializationResult<std::string> AddFullPath(std::string_view relative);
  static bool FileExists(std::string_view relative);
  static bool DirectoryExists(std::string_view relative);
  // True when made, false when it already existed.
  static SerializationResult<bool> CreateDirectory(std::string_view relative);

  template <class T>
  static SerializationResult<T> ReadFileFromXML(std::string_view relative) {
    return SerializationBase::ReadResolvedFromXML<T>(AddFullPath(relative));
  }

  template <class T>
  static SerializationStatus WriteFileToXML(const T& object, std::string_view relative,
                                            std::string_view creatorType = {}, std::string_view comment = {}) {
    return SerializationBase::WriteResolvedToXML(object, AddFullPath(relative), creatorType, comment);
  }
};

}  // namespace OmrikVault
