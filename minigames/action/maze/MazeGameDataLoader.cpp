/*
 * Turns a realm id into everything the maze board is built from. The data file is read first
 * because its mode picks the template folder; the folder's paths are then sorted by name and gaps
 * filled with defaults. The maze object is created next, and the event goes out last, only when
 * there is data. The board's pieces are handed over as paths, not as objects.
 */
#include "minigames/action/maze/MazeGameDataLoader.h"

#include "base/DebugUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "frame/save/SerializationResources.h"

namespace MazeGame {

namespace {
// A path without a slash is returned whole. The result is a view into the caller's string, which
// must outlive it.
std::string_view LastPart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
}  // namespace

std::vector<std::string> MazeGameDataLoader::TemplatesInFolder(std::string_view folder) {
  std::vector<std::string> found;
  for (std::string& path : engine::TemplateCatalog::Names()) {
    const std::string_view view = path;
    // The search for a further slash starts just after the folder's own closing one, so
    // "R/Prefabs/2D/ArrowPrefab" passes and "R/Prefabs/2D/Old/ArrowPrefab" does not.
    if (view.size() > folder.size() && view.starts_with(folder) && view.find('/', folder.size()) == std::string_view::npos)
      found.push_back(std::move(path));
  }
  return found;
}

MazeGameDataLoader::SortedTemplates MazeGameDataLoader::SortTemplates(const std::vector<std::string>& paths,
                                                                      std::string_view realmId) {
  SortedTemplates out;
  const std::string mazeName = std::string(realmId) + "_MazeGamePrefab";
  for (const std::string& path : paths) {
    const std::string_view name = LastPart(path);
    // The obstacle test matches part of a name, so "ObstaclePrefab2" counts too, and obstacles are
    // collected where the other kinds keep one path. Names that match nothing are dropped.
    if (name == "ArrowPrefab") out.Loader.ArrowPrefab = path;
    else if (name == "GoalPrefab") out.Loader.GoalPrefab = path;
    else if (name == "BlockPrefab") out.Loader.BlockPrefab = path;
    else if (name == "PlayerPrefab") out.Loader.PlayerPrefab = path;
    else if (name == mazeName) out.MazeTemplate = path;
    else if (name.find("ObstaclePrefab") != std::string_view::npos) out.Loader.ObstaclePrefabs.push_back(path);
    else if (name == "BlockSteppedEffectPrefab") out.Loader.BlockSteppedEffect = path;
  }
  return out;
}

std::string MazeGameDataLoader::GetFallbackPrefabIfNeeded(const std::string& templatePath, const std::string& objPath) {
  if (!templatePath.empty()) return templatePath;
  std::string fallback = "Default/" + objPath;
  // An empty result tells the caller that there is no template, instead of a path that cannot be
  // loaded.
  return engine::Resources::HasTemplate(fallback) ? fallback : std::string();
}

void MazeGameDataLoader::FallbackToDefaultAssetsIfNeeded(SortedTemplates& t, std::string_view gameMode) {
  const std::string base = "Prefabs/" + std::string(gameMode);
  // BlockSteppedEffect gets no default here: it stays empty when the realm has none.
  MazeGameLoaderData& d = t.Loader;
  d.ArrowPrefab = GetFallbackPrefabIfNeeded(d.ArrowPrefab, base + "/ArrowPrefab");
  d.BlockPrefab = GetFallbackPrefabIfNeeded(d.BlockPrefab, base + "/BlockPrefab");
  d.GoalPrefab = GetFallbackPrefabIfNeeded(d.GoalPrefab, base + "/GoalPrefab");
  d.PlayerPrefab = GetFallbackPrefabIfNeeded(d.PlayerPrefab, base + "/PlayerPrefab");
  t.MazeTemplate = GetFallbackPrefabIfNeeded(t.MazeTemplate, base + "/Default_MazeGamePrefab");
  if (d.ObstaclePrefabs.empty()) {
    // Appended even when the default is missing too: the board then draws an empty place and
    // lays a plain block there.
    d.ObstaclePrefabs.push_back(GetFallbackPrefabIfNeeded({}, base + "/ObstaclePrefab"));
  }
}

void MazeGameDataLoader::LoadGameData(std::string_view realmId) {
  // A repeated load removes the earlier maze object first. The handle is cleared as well, because
  // no new object is made when no maze template is found.
  if (engine::GameObject* previous = instantiated_.Get()) engine::GameObject::Destroy(previous);
  instantiated_ = nullptr;

  const std::string dataPath = std::string(realmId) + "/" + std::string(realmId) + "_MazeGameData";
  std::optional<MazeGameData> data = OmrikVault::SerializationResources::ReadFileFromXML<MazeGameData>(dataPath);
  // Without data the mode falls to "2D", so the template search below still has a folder to look
  // in.
  gameMode_ = data && data->GameMode == Mode::ThreeD ? "3D" : "2D";

  SortedTemplates templates = SortTemplates(TemplatesInFolder(std::string(realmId) + "/Prefabs/" + gameMode_ + "/"), realmId);
  FallbackToDefaultAssetsIfNeeded(templates, gameMode_);

  // The maze scene object carries the interface and its exit, so it is made even without data:
  // the child then sees an empty board it can leave.
  if (!templates.MazeTemplate.empty()) instantiated_ = engine::Resources::Instantiate(templates.MazeTemplate);
  if (!data) return;  // ReadFileFromXML has logged the one error line

  // Shared ownership lets a receiver keep the data after this function's local record is gone.
  templates.Loader.Data = std::make_shared<const MazeGameData>(std::move(*data));
  OnGameDataLoaded.Invoke(templates.Loader, realmId);
}

}  // namespace MazeGame
