#pragma once
// The hub's interactive props: tappable props with a cooldown, props that play an idle
// animation now and then, candles a tap lights and blows out, a prop that plays the next clip at
// each tap, material swaps and a blackboard text fade driven by animation events, the event
// room's walls that turn see-through while the player is inside, and the guide particle whose
// sound follows its navigation agent's speed.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace OmrikVault {

class HubObjectInteract : public engine::Component {
 public:
  float _Cooldown = 5;
  engine::ParticleSystem* _ParticleSystem = nullptr;
  engine::Animator* _Animator = nullptr;
  engine::MaterialPtr _AfterInteractMaterial;
  engine::Renderer* _MeshRenderer = nullptr;
  std::vector<engine::AudioClipPtr> _AudioClips;
  float shaderSineMultiplier = 1;

  void Start() override;
  void Update() override;
  void OnMouseDown() override;
  void OnDestroy() override;
  // The tap ray-cast's way in: the cooldown applies, the layer test does not.
  void OnInteract();
  void Interact();
  // Called by animation events; an index outside the list plays nothing.
  void SoundEvent(int index);
  bool usesRayCastOnly() const { return dontUseMouseDown; }

 private:
  float mTimer = 0;
  bool dontUseMouseDown = false;
};

class HubInteractWithObject : public engine::Component {
 public:
  static constexpr float cWaitForAnimation = 2;
  engine::Animator* _Animator = nullptr;
  float m_minAnimationTime = 4, m_maxAnimationTime = 8;
  engine::AudioSource* _AudioSource = nullptr;
  float _AudioDelay = 0;

  void Start() override;
  void Update() override;
  void TriggerAnim();
  engine::Routine ResetAnimator();
  bool IsAnimating() const { return mIsAnimating; }

 private:
  bool mIsAnimating = false;
  float mCounter = 0;
  float mTimeBetweenAnim = 0;
};

class HubInteractWithCandle : public engine::Component {
 public:
  std::vector<engine::GameObject*> PlexonsToToggle;
  engine::AudioClipPtr _CandleOnClip, _CandleOffClip;
  void OnMouseDown() override;
};

class HubGramaphoneTrigger : public engine::Component {
 public:
  std::vector<engine::AudioClipPtr> _AudioClips;
  engine::AudioSource* _AudioSource = nullptr;
  void OnMouseDown() override;
  int ClipIndex() const { return mClipIndex; }

 private:
  int mClipIndex = 0;
};

class HubInteractMaterialSwap : public engine::Component {
 public:
  std::vector<engine::MaterialPtr> _MaterialsToSwap;
  engine::Renderer* _MeshRenderer = nullptr;
  // Called by animation events; an index outside the list changes nothing.
  void ChangeMaterial(int index);
};

class HubBlackboardTextFade : public engine::Component {
 public:
  engine::MaterialPtr _TextMaterial;
  float _FadeInTime = 1, _FadeOutTime = 1;
  void FadeInText();
  void FadeOutText();
  engine::Routine FadeText(float startPoint, float endPoint, float fadeTime);
};

class HubEventWallFade : public engine::Component {
 public:
  std::vector<engine::MaterialPtr> _TransparentMats, _OpaqueMats;
  std::vector<engine::Renderer*> _MeshRenderers;
  float _FadeTime = 1;
  float _MinTransparency = 1;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void Update() override;
  void OnDestroy() override;
  void StartFadeOut();
  void StartFadeIn();
  void EndFadeOut();
  void EndFadeIn();
  float CurrentAlpha() const { return mCurrentAlpha; }
  bool IsFading() const { return mIsFading; }

 private:
  // Every slot of renderer i gets materials[i]; a renderer without an entry is left alone.
  void SwapMaterials(const std::vector<engine::MaterialPtr>& materials);
  bool mFadeWallsOut = false;
  bool mIsFading = false;
  float mCurrentAlpha = 1;
};

class HubParticleTrail : public engine::Component {
 public:
  engine::NavMeshAgent* _NavMeshAgent = nullptr;
  engine::AudioSource* _AudioSource = nullptr;
  engine::AudioClipPtr _IdleAudioClip, _MoveAudioClip;
  float _MinimumPitch = 1, _MaximumPitch = 1, _MinimumVolume = 0.4f;
  float _RotateSpeed = 90;

  void Start() override;
  void Update() override;
};

}  // namespace OmrikVault
