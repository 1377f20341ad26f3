/*
 * Holds the current realm and the realm in progress, starts the context change that leads to a
 * realm, and captures a picture of the screen for others to use.
 */
#include "realms/contexts/RealmManager.h"

#include "engine/math/Rect.h"
#include "engine/ui/Screen.h"
#include "frame/contexts/GameContextManager.h"
#include "realms/activities/ActivityManager.h"

namespace OmrikVault {

void RealmManager::SetRealmInProgress() {
  if (mCurrentRealm == RealmID::Hub || mCurrentRealm == RealmID::SarandorEvent) return;
  // Compare before the assignment below, which would make the two equal and keep an old return
  // point alive.
  if (mCurrentRealm != InProgressRealm)
    if (ActivityManager* activity = ActivityManager::Get()) activity->ReturnPlayerToSavedPosition = false;
  InProgressRealm = mCurrentRealm;
}

void RealmManager::GoToRealmFromMainMenu(RealmID id) {
  GameContextManager* contexts = GameContextManager::Get();
  if (!contexts) return;
  if (id == RealmID::Hub) {
    contexts->ChangeContext(GameContextId::Hub, true);
    return;
  }
  // Set first, because RealmContext reads the current realm on entry to choose its scene.
  mCurrentRealm = id;
  contexts->ChangeContext(GameContextId::Realm, true);
}

void RealmManager::SaveCurrentRealmScreenshot(std::function<void()> onComplete) {
  StartRoutine(CaptureRealmScreenshot(std::move(onComplete)), "SaveCurrentRealmScreenshot");
}

engine::Routine RealmManager::CaptureRealmScreenshot(std::function<void()> onComplete) {
  // Waits until the frame has been drawn, so the pixels read are complete.
  co_await engine::EndOfFrame();
  const int screenWidth = engine::Screen::width();
  const int screenHeight = engine::Screen::height();
  const int h = static_cast<int>(_ScreenCapScale * static_cast<float>(screenHeight));
  // On a 1920 by 1080 screen at 0.75: h = 810, w = 1080, left = 420 and bottom = 269.
  const int w = static_cast<int>(_ScreenCapScale * static_cast<float>((screenHeight / 3) * 4));
  CurrentRealmTexture = engine::Texture2D::Create(w, h, engine::TextureFormat::RGB24, false);
  const int left = screenWidth / 2 - w / 2;
  const int bottom = screenHeight - h - 1;
  CurrentRealmTexture->ReadPixels(
      engine::Rect(static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(w), static_cast<float>(h)), 0, 0);
  CurrentRealmTexture->Apply();
  if (onComplete) onComplete();
}

}  // namespace OmrikVault
