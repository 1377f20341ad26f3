/*
 * Turns footfall events into sounds and prints, for the player's rigs and for other characters. A
 * player's step draws a clip from the current surface's pool, which is refilled from the clips
 * already used, and both kinds of player event share one cooldown. A character's step picks a clip
 * at random, at a volume that the trigger callbacks keep up to date while the player is in range.
 * SetCurrentFootstepType chooses the pool, and Start must have filled the dictionary first.
 */
#include "realms/player/FootstepHandler.h"

#include "base/Extensions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Layers.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/player/PlayerGlobals.h"
#include "realms/world/RealmTime.h"
#include "services/audio/AudioController.h"
#include "services/audio/ZorbelAudio.h"

namespace OmrikVault {
namespace {

ZorbelSpecificAudio* TitleAudio() {
  AudioController* audio = AudioController::Get();
  return audio ? audio->GetTitleSpecificAudioHandler<ZorbelSpecificAudio>() : nullptr;
}

bool LeavesFootprints(GameSFX::Footstep surface) {
  return surface == GameSFX::Footstep::Snow || surface == GameSFX::Footstep::SandRun ||
         surface == GameSFX::Footstep::SandWalk;
}

}  // namespace

FootstepHandler::FootstepHandler() {
  AddAnimationEventInt("FootstepEvent", [this](int force) { FootstepEvent(force); });
  AddAnimationEventInt("LeftFootstepSnow", [this](int force) { LeftFootstepSnow(force); });
  AddAnimationEventInt("RightFootstepSnow", [this](int force) { RightFootstepSnow(force); });
}

void FootstepHandler::Start() {
  FootstepDictionary.clear();
  // emplace keeps the first entry of a surface; a second one for the same surface is ignored.
  for (const FootstepData& data : _FootstepData) FootstepDictionary.emplace(data.FootstepType, data._AudioClips);
  mUsed.reserve(8);
  SetCurrentFootstepType(GameSFX::Footstep::Castle);
}

void FootstepHandler::Update() {
  // Counting stops once the value is below zero, which is what SnowStep waits for: with frames of
  // 0.03 s, 0.1 falls to -0.02 on the fourth frame.
  if (mSnowCooldown >= 0) mSnowCooldown -= FrameDeltaTime();
}

void FootstepHandler::SetCurrentFootstepType(GameSFX::Footstep surface) {
  if (surface == mCurrent && mUsable) return;
  // The used clips must go back while mUsable still points at the old surface's list, or they
  // would end up in the new one.
  if (mUsable) mUsable->insert(mUsable->end(), mUsed.begin(), mUsed.end());
  mUsed.clear();
  mCurrent = surface;
  auto it = FootstepDictionary.find(surface);
  // A map's values stay in place when other entries are added, so this pointer into the dictionary
  // holds until its own entry is removed.
  mUsable = it == FootstepDictionary.end() ? nullptr : &it->second;
  if (mUsable) ListExtensions::Shuffle(*mUsable);
}

engine::AudioClipPtr FootstepHandler::NextClip() {
  if (!mUsable || mUsable->empty()) return nullptr;
  engine::AudioClipPtr clip = mUsable->front();
  mUsable->erase(mUsable->begin());
  mUsed.push_back(clip);
  // Refilling at three left keeps a clip from coming straight back. With 5 clips the first draw
  // leaves 4; the second leaves 3, so the two used ones are shuffled and queued behind those
  // three. Pools of up to four refill after each draw and so play in a fixed rotation; a single
  // clip does repeat.
  if (mUsable->size() <= 3) {
    ListExtensions::Shuffle(mUsed);
    mUsable->insert(mUsable->end(), mUsed.begin(), mUsed.end());
    mUsed.clear();
  }
  return clip;
}

bool FootstepHandler::IsPlayed() const {
  PlayerGlobals* player = PlayerGlobals::Get();
  if (!player || !player->MoveHandler || !gameObject().activeInHierarchy()) return false;
  const engine::Transform* mover = &player->MoveHandler->transform();
  // The rig counts as the player's only if the move handler's transform is this one or one of its
  // ancestors.
  for (const engine::Transform* t = &transform(); t; t = t->parent())
    if (t == mover) return true;
  return false;
}

void FootstepHandler::PlayFootstepAudio() {
  const double now = RealTimeSinceStartup();
  if (now - mLastStep < cCooldown) return;
  // The time is noted before a clip is looked for, so a step that finds none still starts the
  // cooldown.
  mLastStep = now;
  if (FootstepDictionary.empty() || !FootstepDictionary.count(mCurrent)) return;
  engine::AudioClipPtr clip = NextClip();
  if (!clip) return;
  ++mStepsTaken;
  if (ZorbelSpecificAudio* audio = TitleAudio()) audio->PlayerFootStep(clip, 0.9f, 1);
}

void FootstepHandler::FootstepEvent(int) {
  if (IsPlayed()) PlayFootstepAudio();
}

void FootstepHandler::LeftFootstepSnow(int) { SnowStep(_LeftFoot); }
void FootstepHandler::RightFootstepSnow(int) { SnowStep(_RightFoot); }

void FootstepHandler::SnowStep(engine::Transform* foot) {
  if (mSnowCooldown >= 0) return;
  mSnowCooldown = static_cast<float>(cCooldown);
  PlayFootstepAudio();
  // The print does not depend on the sound: it is left even when PlayFootstepAudio returned early.
  if (LeavesFootprints(mCurrent)) LeaveFootprint(foot);
}

void FootstepHandler::LeaveFootprint(engine::Transform* foot) {
  if (!foot || _FootPrint.empty()) return;
  const int mask = static_cast<int>(engine::Layers::GetMask("Terrain"));
  if (mask == 0) return;
  engine::RaycastHit hit;
  // The ray starts 5 above the foot and is 10 long, so it also finds ground above a sunken foot:
  // from a foot at height 2 it searches from 7 down to -3.
  if (!engine::Physics::Raycast(foot->position() + engine::Vector3(0, 5, 0), engine::Vector3(0, -1, 0), hit, 10, mask))
    return;
  engine::Engine* e = engine::Engine::Current();
  engine::GameObject* print = e ? e->Instantiate(_FootPrint) : nullptr;
  if (!print) return;
  print->transform().SetPosition(hit.point + _FootstepFloorOffset);
  PlayerGlobals* player = PlayerGlobals::Get();
  if (player && player->MoveHandler) print->transform().SetRotation(player->MoveHandler->transform().rotation());
  ++mFootprints;
}

NpcFootstepHandler::NpcFootstepHandler() {
  AddAnimationEventInt("FootstepEvent", [this](int force) { FootstepEvent(force); });
}

void NpcFootstepHandler::Start() {
  std::vector<engine::Transform*> stack{&transform()};
  while (!stack.empty()) {
    engine::Transform* t = stack.back();
    stack.pop_back();
    t->gameObject().SetLayer(engine::Layers::IgnoreRaycast);
    for (engine::Transform* c : t->children()) stack.push_back(c);
  }
  mCollider = GetComponent<engine::Collider>();
}

void NpcFootstepHandler::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player") || !AudioController::Get()) return;
  // Silent until the first OnTriggerStay works out a volume from the distance.
  mVolume = 0;
  mPlaying = true;
}

void NpcFootstepHandler::OnTriggerStay(engine::Collider& other) {
  if (other.gameObject().CompareTag("Player")) UpdateVolume(other);
}

void NpcFootstepHandler::UpdateVolume(const engine::Collider& player) {
  if (!mCollider) mCollider = GetComponent<engine::Collider>();
  if (!mCollider) return;
  const engine::Bounds own = mCollider->bounds();
  engine::Vector3 a = own.center, b = player.bounds().center;
  a.y = b.y = 0;
  const float extent = own.extents.x;
  const float d = engine::Vector3::Distance(a, b);
  // Only the volume's x extent sets the range: with an extent of 8 and the player 2 away, the
  // curve is read at 0.75, which the default straight line returns unchanged. A zero extent reads
  // the curve at 0 and avoids the division.
  mVolume = _AudioCurve.Evaluate(extent > 0 ? 1 - d / extent : 0);
}

void NpcFootstepHandler::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().CompareTag("Player")) mPlaying = false;
}

void NpcFootstepHandler::FootstepEvent(int) {
  if (!mPlaying || _FootstepSounds.empty()) return;
  const double now = RealTimeSinceStartup();
  if (now - mLastStep < FootstepHandler::cCooldown) return;
  mLastStep = now;
  const int i = engine::Random::Shared().Range(0, static_cast<int>(_FootstepSounds.size()));
  if (ZorbelSpecificAudio* audio = TitleAudio()) audio->NpcFootStep(_FootstepSounds[static_cast<std::size_t>(i)], mVolume, 1);
}

}  // namespace OmrikVault
