#pragma once
// Small world components that realm and hub scenes place: volumes that change walking, fog,
// footsteps, sound and music while the player is inside them, a sound source for animation
// events whose loudness follows the player's distance, fading footprints, spinning and
// texture-scrolling props, and the tap ray-cast for props on the "Interactable" layer.
//
// Where a volume reacts to the player, only the collider tagged "Player" counts: a walker of the
// crowd passing through never pulls the fog in nor changes the player's footsteps.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "services/audio/GameAudio.h"
#include "services/audio/GameSFX.h"

namespace OmrikVault {

class CharacterAnimationHandler;
class BaseCharacterMoveHandler;

// 1 at the volume's centre, 0 at its edge along x, negative beyond (heights left out).
float DistanceFactor(const engine::Collider& volume, const engine::Collider& player);

class SnowArea : public engine::Component {
 public:
  static constexpr std::string_view cAnimationName = "SnowWalk";
  static constexpr std::string_view cIdleAnimationName = "SnowIdle";
  float _FogInitialEndDistance = 500;
  float _FogFadeTime = 1;
  int MoveSpeed = 3;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void StartSnowWalk(engine::Collider& other);
  void EndSnowWalk(engine::Collider& other);
  void UpdateFog();
  bool ShowingFog() const { return mShowFog; }
  float Timer() const { return mTimer; }

 private:
  CharacterAnimationHandler* mAnimHandler = nullptr;
  BaseCharacterMoveHandler* mMoveHandler = nullptr;
  float mFogEndDistance = 0;
  float mTimer = 0;
  int mFogModifier = 0;
  bool mShowFog = false;
};

class SnowFootprint : public engine::Component {
 public:
  engine::AnimationCurve _AlphaCurve;
  float _FadeTime = 5;
  engine::Renderer* _MeshRenderer = nullptr;
  void Start() override;
  void Update() override;

 private:
  float mTimer = 0;
  engine::Material* mMaterial = nullptr;
};

class AmbientArea : public engine::Component {
 public:
  static constexpr float DEFAULT_LOW_PAST_FREQUENCY = 5000;
  engine::AudioClipPtr _AudioClip;
  engine::AnimationCurve _AudioCurve;
  float LowPassMin = 0, LowPassMax = 0;
  GameSFX::Footstep FootstepType = GameSFX::Footstep::None;
  GameSFX::Footstep ExitFootstep = GameSFX::Footstep::Castle;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnDestroy() override;
  void StopAmbientAudio();
  void ChangeSoundType(GameSFX::Footstep type) { FootstepType = type; }
  engine::AudioSource* Source() const { return mSource; }

 private:
  void SetFootstep(engine::Collider& other, GameSFX::Footstep type);
  engine::Collider* mCollider = nullptr;
  engine::AudioSource* mSource = nullptr;
};

class AnimationSoundTrigger : public engine::Component {
 public:
  std::vector<engine::AudioClipPtr> _SoundClips;
  engine::AnimationCurve _AudioCurve;
  bool _AlwaysPlay = false;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnDestroy() override { mPlaySound = false; }
  // Called by animation events; an index outside the list plays nothing.
  void NewEvent(int clipIndex);
  void StopFootsteps() { mPlaySound = false; }
  static void SetLayerRecursively(engine::GameObject& object, int layer);
  float Volume() const { return mVolume; }

 private:
  engine::SphereCollider* mCollider = nullptr;
  float mVolume = 0;
  bool mPlaySound = false;
};

class ChangeMusicTrigger : public engine::Component {
 public:
  GameAudio::Music _ChangedAudio = GameAudio::Music::Hub;
  void OnTriggerEnter(engine::Collider& other) override;
};

class Turntable : public engine::Component {
 public:
  engine::Vector3 TurnSpeed{0, 0.8f, 0};
  void Update() override;
};

class UVScroll : public engine::Component {
 public:
  engine::Vector2 uvAnimationRate{1, 0};
  std::string textureName = "_MainTex";
  engine::Vector2 uvOffset{0, 0};
  void LateUpdate() override;
};

class RealmObjectInteractionHandler : public engine::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  engine::Camera* mCamera = nullptr;
};

}  // namespace OmrikVault
