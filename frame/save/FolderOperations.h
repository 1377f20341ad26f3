#pragma once
// The folder and file operations that the three roots of the file layer share, on full paths
// that the roots have already resolved, with every file-system failure returned as an error.
#include <string>
#include <string_view>
#include <vector>

#include "frame/save/SerializationResult.h"

namespace OmrikVault {

class FolderOperations {
 public:
  // `relative` joined under `root`; refused (RefusedPath) when it is empty, absolute or climbs
  // out of the root.
  static SerializationResult<std::string> Resolve(std::string_view root, std::string_view relative);

  // Creates the folder with its missing parents: true when it was made, false when it existed.
  static SerializationResult<bool> CreateDirectory(const std::string& path);
  // Deletes a file; a file that is not there is no error.
  static SerializationStatus DeleteFile(const std::string& path);
  // Deletes a folder with everything in it (symbolic links are removed, never followed).
  static SerializationStatus DeleteDirectory(const std::string& path);
  // When the folder exists: for each sub-folder, deletes its files and then the sub-folder; a
  // sub-folder that still holds folders fails the call.
  static SerializationStatus DeleteDirectories(const std::string& path);
  // Deletes each file directly in the folder, leaving its sub-folders.
  static SerializationStatus DeleteContentsOfDirectory(const std::string& path);
  // Full paths of the sub-folders whose names match a pattern of * and ?, sorted by name.
  static SerializationResult<std::vector<std::string>> GetDirectories(const std::string& path,
                                                                      std::string_view pattern);
  static SerializationResult<std::string> ReadAllBytes(const std::string& path);
  // Replaces the file atomically: a crash leaves the old or the new content, whole.
  static SerializationStatus WriteAllBytes(const std::string& path, std::string_view bytes);
};

}  // namespace OmrikVault
