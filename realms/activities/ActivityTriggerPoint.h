#pragma once
// The places of a realm where activities start: walking in records the hand-over in
// ActivityManager and shows the realm's play popup; walking out hides it. Each point shows the
// realm's location particles and the activity's icon. Also the storybook trigger point, the
// trigger point that stops one character at an invisible wall with a popup, and the guide
// particles that run along a path of points.
#include <vector>

#include "base/ActivityID.h"
#include "base/OmrikSingleton.h"
#include "engine/core/Component.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/contexts/IGameContext.h"

namespace OmrikVault {

class TriggerChangeRealm;
class BaseCharacterMoveHandler;
class PopupChooser;

class ActivityLocationIcon : public engine::Component {
 public:
  engine::SpriteRenderer* SpriteRenderer = nullptr;
};

class ActivityTriggerPoint : public engine::Component {
 public:
  static constexpr std::string_view cUnlockedParticlesResourcePath = "/LocationParticlesUnlocked";
  static constexpr std::string_view cIconTemplate = "Particles/ActivitiesLocationIcon";
  static constexpr float cAlphaWhenUnlocked = 0.75f;

  ActivityID _ActivityType = ActivityID::JigsawGame;
  bool _ReverseExitPoint = false;
  bool _SetExitPointToLeft = false;
  TriggerChangeRealm* _ChangeRealm = nullptr;
  engine::SpritePtr _ActivityIcon;
  bool _DontLoadParticles = false;
  bool _OverrideParticleScale = false;
  float _ParticleScale = 1;

  ActivityID GetActivityID() const { return _ActivityType; }
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void SetUpParticles();
};

class StoryBookTriggerPoint : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  GameContextId mGameContextId = GameContextId::Storybook;
};

class CharacterPopupTriggerPoint : public engine::Component {
 public:
  BaseCharacterMoveHandler* Player = nullptr;
  engine::Collider* CharacterToShowPopupTo = nullptr;
  engine::NavMeshObstacle* InvisibleWall = nullptr;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void ToggleInvisibleWall(bool toggle);

 private:
  void WallRule(engine::Collider& other);
  PopupChooser* Chooser = nullptr;
  engine::Collider* ToIgnore = nullptr;
};

// Guide particles along a path of points (from their own start, points 1, 2, ..., and back).
class ActivityHandler : public OmrikSingleton<ActivityHandler> {
 public:
  engine::GameObject* _Particles = nullptr;
  std::vector<engine::Transform*> _Points;
  void Start() override;
  void Update() override;
  int Index() const { return index; }

 private:
  engine::Vector3 mStartPos{0, 0, 0}, mNewPos{0, 0, 0};
  float mCounter = 0, mTime = 0;
  int index = 0;
};

}  // namespace OmrikVault
