#pragma once
// Footstep sounds answering the footfall events of the walk animations. The player's rigs pick
// clips from a pool per surface without immediate repeats and leave footprints in snow and sand;
// a character's steps sound only while the player is within its hearing volume, louder closer.
#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/Collider.h"
#include "services/audio/GameSFX.h"

namespace OmrikVault {

struct FootstepData {
  GameSFX::Footstep FootstepType = GameSFX::Footstep::Castle;
  std::vector<engine::AudioClipPtr> _AudioClips;
};

class FootstepHandler : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr double cCooldown = 0.1;

  std::vector<FootstepData> _FootstepData;
  engine::Transform* _LeftFoot = nullptr;
  engine::Transform* _RightFoot = nullptr;
  // The template of a footprint.
  std::string _FootPrint;
  engine::Vector3 _FootstepFloorOffset{0, 0.5f, 0};

  FootstepHandler();
  void Start() override;
  void Update() override;

  GameSFX::Footstep CurrentFootstepType() const { return mCurrent; }
  // A different surface puts the clips used back into the old surface's list and shuffles the
  // new one's.
  void SetCurrentFootstepType(GameSFX::Footstep surface);

  // Animation events; the argument is not used.
  void FootstepEvent(int force);
  void LeftFootstepSnow(int force);
  void RightFootstepSnow(int force);

  // The next clip of the current surface without immediate repeats; null when it has none.
  engine::AudioClipPtr NextClip();
  // Steps that drew a clip (and played it, when there is audio).
  int StepsTaken() const { return mStepsTaken; }
  int FootprintsLeft() const { return mFootprints; }

 private:
  void PlayFootstepAudio();
  void SnowStep(engine::Transform* foot);
  void LeaveFootprint(engine::Transform* foot);
  bool IsPlayed() const;

  std::map<GameSFX::Footstep, std::vector<engine::AudioClipPtr>> FootstepDictionary;
  GameSFX::Footstep mCurrent = GameSFX::Footstep::None;
  std::vector<engine::AudioClipPtr>* mUsable = nullptr;
  std::vector<engine::AudioClipPtr> mUsed;
  double mLastStep = -1e9;
  float mSnowCooldown = -1;
  int mStepsTaken = 0;
  int mFootprints = 0;
};

class NpcFootstepHandler : public engine::Component, public engine::AnimationEventReceiver {
 public:
  std::vector<engine::AudioClipPtr> _FootstepSounds;
  engine::AnimationCurve _AudioCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  NpcFootstepHandler();
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnDestroy() override { mPlaying = false; }

  void FootstepEvent(int force);
  void StopFootsteps() { mPlaying = false; }
  bool IsPlaying() const { return mPlaying; }
  float Volume() const { return mVolume; }
  // The volume for the player's collider at that horizontal distance from the centre.
  void UpdateVolume(const engine::Collider& player);

 private:
  engine::Collider* mCollider = nullptr;
  double mLastStep = -1e9;
  float mVolume = 0;
  bool mPlaying = false;
};

}  // namespace OmrikVault
