#pragma once
// Hands each context its first-visit guidance. The sequences are the onboarding components of the
// manager's direct children, one per child, collected once as it starts. When a context's scene
// has become active the sequence of that context starts; the hub's is the exception, started
// only by the hub's arrival through StartHubOnBoarding, since its camera must wait for the hub's
// door scene to end.
#include <map>

#include "base/GameContextId.h"
#include "base/OmrikSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/contexts/OnBoarding.h"

namespace OmrikVault {

class OmrikSceneManager;
class ChangeGameContextArgs;

class OnBoardingManager : public OmrikSingleton<OnBoardingManager> {
 public:
  void Start() override;
  void OnDisable() override;

  // The registered sequence of that context, or null.
  IRealmOnBoarding* GetOnBoarding(GameContextId contextId) const;
  // Makes the hub's sequence current and starts it; false (nothing started) when none is
  // registered.
  bool StartHubOnBoarding();
  void OnContextChanged(OmrikSceneManager* sender, const ChangeGameContextArgs& arguments);

  IRealmOnBoarding* CurrentOnBoarding() const { return Resolve(mCurrentOnBoarding); }

 private:
  // The sequences by their components' handles, so that one destroyed with its child object is
  // simply gone.
  static IRealmOnBoarding* Resolve(const engine::Handle<engine::Component>& sequence);

  std::map<GameContextId, engine::Handle<engine::Component>> mActiveOnBoardings;
  engine::Handle<engine::Component> mCurrentOnBoarding;
  engine::EventToken mSubscription = 0;
};

}  // namespace OmrikVault
