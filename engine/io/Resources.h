#pragma once
// The resource store: read-only design data under the data folder, addressed by path without
// extension ("XML/JigsawGameData", "OmrikConfiguration"), and object templates by path. A
// missing resource is none, never a crash.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

class Resources {
 public:
  // The folder the store reads; defaults to the source tree's data/ (or $<prefix>RESOURCES_DIR,
  // with the app's environment prefix).
  static const std::string& root();
  static void SetRoot(std::string root);

  // A text asset: the file at the path with the first extension that exists (.xml, .txt, .json,
  // .bytes, or none).
  static std::optional<std::string> LoadText(std::string_view path);
  static bool Exists(std::string_view path);
  // The full file name of a resource, or nothing.
  static std::optional<std::string> FilePath(std::string_view path);

  static bool HasTemplate(std::string_view path);
  static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
};

}  // namespace engine
