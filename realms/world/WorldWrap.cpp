/*
 * Keeps a player inside the world box along X by shifting it one box width when it crosses an
 * edge. Update compares the player's x with the box edges each frame and calls the east or west
 * method, which works out the new position and hands it with the same shift to WarpTo. WarpTo
 * moves the player and sets IsWarping with its deadline, and Update clears the flag once the clock
 * reaches it.
 */
#include "realms/world/WorldWrap.h"

#include "base/DebugUtils.h"
#include "realms/player/CharacterMoveHandler.h"

namespace OmrikVault {
namespace {
double ScaledNow() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->time().time : 0.0;
}
}  // namespace

void WorldWrap::Awake() {
  OmrikSingleton<WorldWrap>::Awake();
  mBox = GetComponent<engine::BoxCollider>();
  if (_PlayerTransform) mMoveHandler = _PlayerTransform->gameObject().GetComponent<CharacterMoveHandler>();
  if (!mBehaviour)
    for (const auto& c : gameObject().components())
      if (auto* b = dynamic_cast<IRealmSpecificWorldWrapBehaviour*>(c.get())) {
        // The first matching component wins. A behaviour set before Awake stays, as the search
        // runs only while none is known.
        mBehaviour = b;
        break;
      }
}

bool WorldWrap::Bounds(float& minX, float& maxX) const {
  if (!mBox) return false;
  const engine::Bounds b = mBox->bounds();
  minX = b.min().x;
  maxX = b.max().x;
  // A box without width counts as no box, since its shift would be 0.
  return maxX > minX;
}

void WorldWrap::Update() {
  // Each wrap holds the flag for a second; a later wrap holds it longer.
  if (IsWarping && ScaledNow() >= mWarpingUntil) IsWarping = false;
  if (!_PlayerTransform) return;
  float minX = 0, maxX = 0;
  if (!Bounds(minX, maxX)) return;
  const float x = _PlayerTransform->position().x;
  if (x > maxX)
    WarpToTheEast(*_PlayerTransform);
  else if (x < minX)
    WarpToTheWest(*_PlayerTransform);
}

// With a box from -50 to 50, x = 50.5 becomes -49.5 and the adjustment is -100.
void WorldWrap::WarpToTheEast(engine::Transform& playerTransform) {
  float minX = 0, maxX = 0;
  if (!Bounds(minX, maxX)) return;
  const float w = maxX - minX;
  const engine::Vector3 p = playerTransform.position();
  WarpTo(playerTransform, engine::Vector3(p.x - w, p.y, p.z), engine::Vector3(-w, 0, 0));
}

void WorldWrap::WarpToTheWest(engine::Transform& playerTransform) {
  float minX = 0, maxX = 0;
  if (!Bounds(minX, maxX)) return;
  const float w = maxX - minX;
  const engine::Vector3 p = playerTransform.position();
  WarpTo(playerTransform, engine::Vector3(p.x + w, p.y, p.z), engine::Vector3(w, 0, 0));
}

void WorldWrap::WarpTo(engine::Transform& playerTransform, const engine::Vector3& position,
                       const engine::Vector3& adjustment) {
  // One shift must be enough: in that box x = 160 would land at 60, so the player stays where it
  // is.
  float minX = 0, maxX = 0;
  if (Bounds(minX, maxX) && (position.x < minX || position.x > maxX)) {
    // A wrap that lands outside the box again would bounce between the edges every frame.
    DebugUtils::LogError("WorldWrap: the wrapped position x = {0} lies outside the world box; no wrap", position.x);
    return;
  }
  IsWarping = true;
  mWarpingUntil = ScaledNow() + cWarpingSeconds;
  if (&playerTransform == _PlayerTransform && !mMoveHandler)
    mMoveHandler = playerTransform.gameObject().GetComponent<CharacterMoveHandler>();
  CharacterMoveHandler* move =
      &playerTransform == _PlayerTransform ? mMoveHandler : playerTransform.gameObject().GetComponent<CharacterMoveHandler>();
  if (move) {
    move->WarpTo(position);
    // The destination takes the same shift, or the agent would walk back across the whole world.
    move->AdjustNavMeshAgentDestination(adjustment);
    move->AccelerationBoost();
  } else {
    playerTransform.SetPosition(position);
  }
  if (mBehaviour) mBehaviour->OnWarp();
}

}  // namespace OmrikVault
