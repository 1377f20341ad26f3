#pragma once
// A horizontally wrapping world: the box collider of this object spans the world along X, and
// a player who walks out over one edge is moved by the box's width to the other side and keeps
// walking to the wrapped image of its destination. For a second after each wrap IsWarping is
// true, so that volumes crossed by the jump (climbs) ignore it.
#include "base/OmrikSingleton.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace OmrikVault {

class CharacterMoveHandler;

// A realm's reaction to a wrap, on the world wrap's own object.
class IRealmSpecificWorldWrapBehaviour {
 public:
  virtual ~IRealmSpecificWorldWrapBehaviour() = default;
  virtual void OnWarp() = 0;
};

class WorldWrap : public OmrikSingleton<WorldWrap> {
 public:
  static constexpr double cWarpingSeconds = 1;

  engine::Transform* _PlayerTransform = nullptr;
  // True from a wrap until a second after the last one.
  bool IsWarping = false;

  void Awake() override;
  void Update() override;

  void WarpToTheEast(engine::Transform& playerTransform);
  void WarpToTheWest(engine::Transform& playerTransform);
  void WarpTo(engine::Transform& playerTransform, const engine::Vector3& position, const engine::Vector3& adjustment);

  // A realm's behaviour: a component of this object that also implements the interface.
  void SetRealmBehaviour(IRealmSpecificWorldWrapBehaviour* behaviour) { mBehaviour = behaviour; }

 private:
  bool Bounds(float& minX, float& maxX) const;

  engine::BoxCollider* mBox = nullptr;
  CharacterMoveHandler* mMoveHandler = nullptr;
  IRealmSpecificWorldWrapBehaviour* mBehaviour = nullptr;
  double mWarpingUntil = 0;
};

}  // namespace OmrikVault
