/*
 * Maps each game context to the onboarding component found among the manager's children and starts
 * the matching one when the context changes. Start subscribes to the scene manager and fills the
 * map; OnContextChanged then looks up and runs sequences, while the hub's runs through
 * StartHubOnBoarding. The map and the current sequence hold handles to components, which Resolve
 * turns back into the interface at each use.
 */
#include "frontend/onboarding/OnBoardingManager.h"

#include "base/DebugUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/startup/OmrikSceneManager.h"

namespace OmrikVault {

void OnBoardingManager::Start() {
  OmrikSceneManager* scenes = OmrikSceneManager::Get();
  // Without a scene manager nothing is collected either, so StartHubOnBoarding returns false.
  if (!scenes) return;
  engine::Handle<OnBoardingManager> self(this);
  mSubscription = scenes->OnChangeGameContext.Add([self](OmrikSceneManager* sender, const ChangeGameContextArgs& args) {
    if (OnBoardingManager* manager = self.Get()) manager->OnContextChanged(sender, args);
  });
  engine::Transform& own = transform();
  for (int i = 0; i < own.childCount(); ++i) {
    IRealmOnBoarding* sequence = own.GetChild(i)->gameObject().GetComponent<IRealmOnBoarding>();
    // Children without an onboarding component are allowed and skipped.
    if (!sequence) continue;
    const GameContextId id = sequence->GetOnBoardingId();
    // One sequence per context: a second one of the same context would never run.
    if (!mActiveOnBoardings.emplace(id, dynamic_cast<engine::Component*>(sequence)).second)
      DebugUtils::LogWarning("OnBoardingManager: a second onboarding of {0} is ignored", id);
  }
}

void OnBoardingManager::OnDisable() {
  // Zero means not subscribed, so a second call does nothing.
  if (!mSubscription) return;
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get()) scenes->OnChangeGameContext.Remove(mSubscription);
  mSubscription = 0;
}

IRealmOnBoarding* OnBoardingManager::Resolve(const engine::Handle<engine::Component>& sequence) {
  // A destroyed component gives null here, and dynamic_cast passes null on, so callers need just
  // one null check.
  return dynamic_cast<IRealmOnBoarding*>(sequence.Get());
}

IRealmOnBoarding* OnBoardingManager::GetOnBoarding(GameContextId contextId) const {
  auto it = mActiveOnBoardings.find(contextId);
  return it == mActiveOnBoardings.end() ? nullptr : Resolve(it->second);
}

bool OnBoardingManager::StartHubOnBoarding() {
  IRealmOnBoarding* hub = GetOnBoarding(GameContextId::Hub);
  if (!hub) return false;
  // Set before the start call, so that CurrentOnBoarding already names the hub's sequence while it
  // starts.
  mCurrentOnBoarding = dynamic_cast<engine::Component*>(hub);
  hub->OnStartOnBoarding();
  return true;
}

void OnBoardingManager::OnContextChanged(OmrikSceneManager*, const ChangeGameContextArgs& arguments) {
  const GameContextId id = arguments.ContextId();
  // Returns before touching the current sequence, so arriving in the hub leaves the previous one
  // in place until StartHubOnBoarding replaces it.
  if (id == GameContextId::Hub) return;
  IRealmOnBoarding* sequence = GetOnBoarding(id);
  // A context without a sequence clears the current one.
  mCurrentOnBoarding = dynamic_cast<engine::Component*>(sequence);
  if (sequence) sequence->OnStartOnBoarding();
}

}  // namespace OmrikVault
