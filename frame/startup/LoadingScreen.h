#pragma once
// The loading screen of "04_LoadingScreen": a full-screen picture chosen by the current realm,
// kept up for more than one second however fast the load is.
#include "engine/core/GameObject.h"
#include "base/OmrikSingleton.h"

namespace OmrikVault {

class LoadingScreen : public OmrikSingleton<LoadingScreen> {
 public:
  static constexpr float DONT_WAIT_IF_LOADING_IS_MORE_THAN = 1.0f;
  static constexpr int kTemplateCount = 8;

  engine::Transform* _LoadingScreenRoot = nullptr;

  void Show(bool showLabel, bool useGenericLoadingScreen);
  // Hides now when the picture has been up long enough, else when it has.
  void Hide();
  // Shows the current realm's picture and hides it one second later.
  void QuickTransition();
  int GetLoadingScreenType() const;
  void SetVisible(bool isVisible, int screenIndex);
  bool IsLoading() const { return mIsVisible; }
  bool IsHideTimerRunning() const { return mIsHideTimerRunning; }
  // The template instance now shown, or null.
  engine::GameObject* ShownInstance() const { return mLoadingScreen.Get(); }

  void Update() override;

 private:
  engine::Routine QuickTransitionRoutine();
  double Now() const;

  bool mIsVisible = false;
  bool mIsHideTimerRunning = false;
  double mVisibleAt = 0;
  engine::Handle<engine::GameObject> mLoadingScreen;
  float mLoadingTime = 0;
};

}  // namespace OmrikVault
