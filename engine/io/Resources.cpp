/*
 * Maps a resource path to a file under one root folder and reads it. Loading and existence checks
 * both go through FilePath, so they agree on which file is meant, while templates go to the
 * catalog and the current engine.
 */
#include "engine/io/Resources.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"

namespace engine {
namespace {
std::string& Root() {
  // Runs once, at first use; an empty variable counts as unset.
  static std::string root = [] {
    if (const char* dir = Application::Environment("RESOURCES_DIR"); dir && *dir) return std::string(dir);
    return std::string(ENGINE_SOURCE_DATA_DIR);
  }();
  return root;
}
}  // namespace

const std::string& Resources::root() { return Root(); }
void Resources::SetRoot(std::string root) { Root() = std::move(root); }

std::optional<std::string> Resources::FilePath(std::string_view path) {
  auto base = ResolveUnder(Root(), path);
  if (!base) return std::nullopt;
  // Order decides between files of one name: a.xml wins over a.json. The final empty entry matches
  // a path that already carries its extension.
  for (const char* ext : {".xml", ".txt", ".json", ".bytes", ""}) {
    std::string candidate = *base + ext;
    if (FileExists(candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto file = FilePath(path);
  if (!file) return std::nullopt;
  return ReadWholeFile(*file);
}

bool Resources::Exists(std::string_view path) { return FilePath(path).has_value(); }

bool Resources::HasTemplate(std::string_view path) { return TemplateCatalog::Contains(path); }

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
  Engine* e = Engine::Current();
  return e ? e->Instantiate(path, parent) : nullptr;
}

}  // namespace engine
