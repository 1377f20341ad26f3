/*
 * Loads the picture table and derives the file names of paintings from picture paths, with a check
 * that finds names which would collide.
 */
#include "minigames/creative/painting/PaintingGameDataHandler.h"

#include <algorithm>

#include "minigames/shared/MinigameTables.h"

namespace OmrikVault {

std::optional<PaintingGameDataTable> PaintingGameDataHandler::Load() {
  return LoadMinigameTable<PaintingGameDataTable>(LoadPath);
}

std::string PaintingGameDataHandler::PictureName(std::string_view path) {
  // "Hub/colouring_01" gives "colouring_01"; a path without a slash is returned whole.
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::vector<std::string> PaintingGameDataHandler::RepeatedPictureNames(const PaintingGameDataTable& table) {
  std::vector<std::string> names;
  for (const auto& [realm, pictures] : table)
    for (const ActivityPicture& picture : pictures) names.push_back(PictureName(picture.Path));
  // Sorting puts equal names side by side, so comparing neighbours is enough. For a, a, a, b the
  // second a is recorded, and the third is skipped because it is already last in the result.
  std::sort(names.begin(), names.end());
  std::vector<std::string> repeated;
  for (std::size_t i = 1; i < names.size(); ++i)
    if (names[i] == names[i - 1] && (repeated.empty() || repeated.back() != names[i])) repeated.push_back(names[i]);
  return repeated;
}

}  // namespace OmrikVault
