/*
 * Runs the picture-taking sequence as a routine spread over several frames: permission check,
 * hiding the interface, two captures, then showing it again and reporting the names. Both file
 * names come from the current clock, read separately for each copy.
 */
#include "minigames/shared/PictureSaver.h"

#include "engine/core/Clock.h"
#include "engine/platform/PhotoGallery.h"
#include "engine/xml/DateTime.h"
#include "base/DebugUtils.h"
#include "frame/contexts/PhotoPermissionQuestion.h"
#include "frame/screenshots/ScreenShotManager.h"
#include "minigames/shared/MinigamePopupKit.h"

namespace OmrikVault {
namespace {

void SetActive(const std::vector<engine::Handle<engine::GameObject>>& objects, bool active) {
  // Objects can be destroyed while the routine waits, so each handle is tested again at every
  // call.
  for (const auto& handle : objects)
    if (engine::GameObject* go = handle.Get(); go && !go->IsDestroyed()) go->SetActive(active);
}

}  // namespace

std::string PictureNameNow(bool localTime) {
  const engine::Clock& clock = engine::Clock::Current();
  const engine::SystemTime now = clock.UtcNow();
  const engine::DateTime when =
      localTime ? engine::DateTime::FromSystemTime(now, engine::DateTimeKind::Local, clock.LocalOffset(now))
                : engine::DateTime::FromSystemTime(now, engine::DateTimeKind::Utc);
  return ScreenShotManager::GetFileName(when);
}

// Both parameters are taken by value so that they live in the routine across its waits.
engine::Routine SavePictureRoutine(PictureSaveSetup setup, std::function<void(const PictureSaveNames&)> saved) {
  if (!PhotoPermissionQuestion::HasPhotoPermissions()) {
    DebugUtils::LogMessage(MessageFilter::Game, "No photo permission: the picture is not taken");
    ShowNamedPopup(kGoToParentsCornerPopup);
    // Leaves before anything is hidden, and without calling saved.
    co_return;
  }
  if (setup.deselect) setup.deselect();
  SetActive(setup.interface, false);
  co_await engine::Seconds(kInterfaceHiddenSeconds);

  PictureSaveNames names;
  // Named after the wait, so the time is that of the capture and not of the button press.
  names.inApp = PictureNameNow(false);
  if (ScreenShotManager* shots = ScreenShotManager::Get())
    shots->TakeScreenShot(ScreenShotParameters(names.inApp, setup.camera.Get()));
  else
    DebugUtils::LogError("No ScreenShotManager: the in-app copy of the picture is not kept");
  names.gallery = PictureNameNow(true);
  co_await engine::EndOfFrame();
  if (engine::FileResult written = engine::PhotoGallery::SaveScreen(kGalleryAlbum, names.gallery, kGalleryPictureType);
      !written)
    DebugUtils::LogError("The picture {0} was not saved to the gallery: {1}", names.gallery, written.error);
  else
    DebugUtils::LogMessage(MessageFilter::Game, "Picture saved to the gallery as {0}", names.gallery);

  // Reached whether or not either copy succeeded; saved therefore receives names even for a copy
  // that failed.
  SetActive(setup.interface, true);
  if (saved) saved(names);
  co_await engine::NextFrame();
}

}  // namespace OmrikVault
