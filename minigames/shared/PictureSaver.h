#pragma once
// Saving the child's creation as a photo, shared by the sticker games (and any game that keeps
// pictures): a frame-stepped routine run by the game's manager.
//
//   1. Without the photo permission (PhotoPermissionQuestion) the go-to-parents'-corner popup
//      is shown and nothing is captured.
//   2. The selection is cleared (when the game asks) and the game's interface is hidden; 1 s.
//   3. At the end of one frame: the in-app copy (the game's camera through ScreenShotManager,
//      named from the UTC time) and the gallery copy (the whole screen into the album
//      "MyScreenshots" as a jpg, named from the local time).
//   4. The interface is shown again; one frame.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"

namespace OmrikVault {

inline constexpr std::string_view kGalleryAlbum = "MyScreenshots";
inline constexpr std::string_view kGalleryPictureType = "jpg";
inline constexpr float kInterfaceHiddenSeconds = 1.0f;

struct PictureSaveSetup {
  // Deactivated for the picture and activated again after it.
  std::vector<engine::Handle<engine::GameObject>> interface;
  // Runs before the interface is hidden (clears a selection glow); may be empty.
  std::function<void()> deselect;
  engine::Handle<engine::Camera> camera;
};

// What a run of the routine did, for the caller's log and tests.
struct PictureSaveNames {
  std::string inApp;    // file name in ZorbelScreenShots
  std::string gallery;  // file name in Gallery/MyScreenshots
};

engine::Routine SavePictureRoutine(PictureSaveSetup setup, std::function<void(const PictureSaveNames&)> saved = {});

// "Zorbel_<yyyy_MM_dd_HH_mm_ss_fff>.jpg" of the current wall-clock time, in UTC or local time.
std::string PictureNameNow(bool localTime);

}  // namespace OmrikVault
