/*
 * Shows one loading picture at a time, an instance of a numbered template chosen by the current
 * realm. Show, Hide and QuickTransition all work through SetVisible, which destroys the previous
 * instance before it makes another. A picture normally stays up for a minimum time: an early Hide
 * only sets a flag, and Update does the hiding later. QuickTransition goes by its own one-second
 * wait instead.
 */
#include "frame/startup/LoadingScreen.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "base/DebugUtils.h"
#include "services/analytics/EventsManager.h"
#include "frame/contexts/RealmLookup.h"

namespace OmrikVault {
namespace {
std::string TemplatePath(int index) { return "LoadingScenes/LoadingScreen_" + std::to_string(index); }
}  // namespace

double LoadingScreen::Now() const {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->time().time : 0;
}

// The number selects the template: Kestrow4 gives 4 and so "LoadingScenes/LoadingScreen_4".
// Without a current realm, or for one not listed, the result is 0, the generic picture. The
// numbers do not follow the order of the cases, so a new one must match its template's name.
int LoadingScreen::GetLoadingScreenType() const {
  std::optional<RealmID> realm = RealmLookup::CurrentRealm();
  if (!realm) return 0;
  switch (*realm) {
    case RealmID::Sabrae: return 1;
    case RealmID::Ulvenne: return 2;
    case RealmID::Zintobo2: return 3;
    case RealmID::Maxovars: return 7;
    case RealmID::Kestrow4: return 4;
    case RealmID::Ulvenne2: return 6;
    case RealmID::SarandorEvent:
    case RealmID::Sarandor: return 5;
    default: return 0;
  }
}

void LoadingScreen::Show(bool /*showLabel*/, bool useGenericLoadingScreen) {
  SetVisible(true, useGenericLoadingScreen ? 0 : GetLoadingScreenType());
}

void LoadingScreen::Hide() {
  // Measured from the moment the picture was last shown. If the minimum has not passed yet, Update
  // repeats this test until it has.
  if (Now() - mVisibleAt > DONT_WAIT_IF_LOADING_IS_MORE_THAN)
    SetVisible(false, 0);
  else
    mIsHideTimerRunning = true;
}

void LoadingScreen::QuickTransition() {
  SetVisible(true, GetLoadingScreenType());
  StartRoutine(QuickTransitionRoutine(), "QuickTransition");
}

engine::Routine LoadingScreen::QuickTransitionRoutine() {
  co_await engine::Seconds(1.0);
  SetVisible(false, 0);
}

void LoadingScreen::SetVisible(bool isVisible, int screenIndex) {
  // Each call cancels a pending hide; otherwise a Show soon after an early Hide would be taken
  // down by Update.
  mIsHideTimerRunning = false;
  DebugUtils::LogMessage(MessageFilter::Scene, "LoadingScreen.SetVisible: {0}", isVisible);
  mIsVisible = isVisible;

  EventsManager* events = EventsManager::Get();
  if (events && RealmLookup::CurrentRealm() == RealmID::Ulvenne2 && events->GetRealmsEventsManager())
    events->GetRealmsEventsManager()->AnalyticsUlvenne2LoadingTime(mLoadingTime);

  // The old picture goes first, so showing twice in a row replaces it instead of stacking a second
  // one on top.
  if (engine::GameObject* shown = mLoadingScreen.Get()) engine::GameObject::Destroy(shown);
  mLoadingScreen.Reset();
  if (!isVisible) return;

  // Set only when showing, so a repeated Show starts the minimum time afresh.
  mVisibleAt = Now();
  std::string path = TemplatePath(screenIndex);
  if (!engine::Resources::HasTemplate(path)) {
    // A missing picture falls back to the generic one rather than leaving the flag set over
    // nothing.
    DebugUtils::LogWarning("Loading screen template {0} is missing; showing the generic one", path);
    path = TemplatePath(0);
  }
  // Without an assigned root the picture is placed under this component's own object.
  engine::Transform* root = _LoadingScreenRoot ? _LoadingScreenRoot : &transform();
  engine::GameObject* made = engine::Resources::Instantiate(path, root);
  if (!made) {
    DebugUtils::LogError("Loading screen template {0} could not be instantiated", path);
    return;
  }
  made->transform().SetLocalScale(engine::Vector3(1, 1, 1));
  mLoadingScreen = made;
}

void LoadingScreen::Update() {
  if (mIsHideTimerRunning && Now() - mVisibleAt > DONT_WAIT_IF_LOADING_IS_MORE_THAN) {
    SetVisible(false, 0);
    mIsHideTimerRunning = false;
  }
  if (engine::Engine* e = engine::Engine::Current()) mLoadingTime += e->time().deltaTime;
}

}  // namespace OmrikVault
