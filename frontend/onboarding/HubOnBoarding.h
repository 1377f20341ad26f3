#pragma once
// The hub's first-visit sequence: the camera frames the hub for a moment, comes back to the
// player, and a little later the "tap to move" text appears and the player may move; the child's
// first touch hides the text, records in the save that the sequence is done and gives the hub its
// buttons back. A save that says it is done makes every later start do nothing. A child who
// leaves the hub before the end (through a button of the realm world, say) leaves the sequence
// unfinished: it stops, so that its text never shows over another screen, and runs again on the
// next visit.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "frame/contexts/OnBoarding.h"

namespace OmrikVault {

class OnBoardingTextPopUp;

class HubOnBoarding : public engine::Component, public IRealmOnBoarding {
 public:
  enum class State : int { ZoomInCamera = 0, ZoomOutCamera = 1, ShowText = 2, FinishOnboarding = 3 };

  static constexpr std::string_view cTapToMoveTag = "Tap_To_Move";
  static constexpr std::string_view cTextPopup = "PopupOnBoardingText";

  // How long the camera stays on the hub, and how long after its return the text waits (scaled
  // seconds).
  float _StartToZoomOutTime = 1.5f;
  float _WaitingTimeToZoomOut = 2.0f;
  // Kept with the sequence's settings; nothing reads it.
  float _ParticlesAppearTime = 1.5f;

  void OnStartOnBoarding() override;
  void OnFinishOnBoarding() override;
  GameContextId GetOnBoardingId() const override { return GameContextId::Hub; }

  void ChangeState(State state);
  void Update() override;

  bool IsTextIn() const { return mIsTextIn; }

 private:
  void CameraZoomIn();
  void CameraZoomOut();
  void ShowText();
  engine::Routine AfterSeconds(float seconds, State next);
  static bool HubIsLeft();
  void Abandon();
  // The text popup; when it is not loaded, loaded only if asked.
  static OnBoardingTextPopUp* TextPopup(bool load);

  bool mIsTextIn = false;
};

}  // namespace OmrikVault
