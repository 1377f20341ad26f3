/*
 * Registers a script step that counts the .jpg files in the in-app picture folder and in the
 * gallery album and compares both with the numbers in the script. The first lambda makes sure that
 * both words are counts, and the second dereferences them on that ground.
 */
#include "app/MinigameScriptSteps.h"

#include <filesystem>
#include <string>

#include "app/ScriptRunner.h"
#include "engine/io/Files.h"
#include "engine/platform/PhotoGallery.h"
#include "frame/save/Serialization.h"
#include "frame/screenshots/ScreenShotManager.h"
#include "minigames/shared/PictureSaver.h"

namespace zorbel {
namespace {

// Up to six digits, 0 to 999999, so std::stoi can neither overflow nor meet text it cannot read.
std::optional<int> Count(const std::string& word) {
  if (word.empty() || word.size() > 6 || word.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoi(word);
}

// Counts the regular files directly in the folder, without its subfolders. The error code
// overloads keep a missing folder from throwing, so it counts as 0. The extension is compared
// exactly: .JPG and .jpeg are left out.
int JpegsIn(const std::string& folder) {
  int count = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".jpg") ++count;
  return count;
}

}  // namespace

void RegisterMinigameScriptSteps() {
  ScriptRunner::RegisterStep(
      "expect-pictures",
      [](const ScriptStep& s) -> std::string {
        return s.args.size() == 2 && Count(s.args[0]) && Count(s.args[1])
                   ? ""
                   : "expect pictures takes the number of in-app pictures and of gallery pictures";
      },
      [](const ScriptStep& s) -> std::string {
        const int wantInApp = *Count(s.args[0]), wantGallery = *Count(s.args[1]);
        auto inAppFolder = OmrikVault::Serialization::GetFullPath(OmrikVault::ScreenShotManager::cScrenShotFolder);
        // Having no full path for the folder counts as having no pictures.
        const int inApp = inAppFolder ? JpegsIn(*inAppFolder) : 0;
        const int gallery = JpegsIn(engine::PhotoGallery::AlbumFolder(OmrikVault::kGalleryAlbum));
        if (inApp == wantInApp && gallery == wantGallery) return {};
        return "expected " + s.args[0] + " in-app and " + s.args[1] + " gallery pictures, found " +
               std::to_string(inApp) + " and " + std::to_string(gallery);
      });
}

}  // namespace zorbel
