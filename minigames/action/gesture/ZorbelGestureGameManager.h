#pragma once
// The tracing game dressed as fireworks. It starts every round, shows a hand that traces the
// first pattern (until the first press), drives the two tracing loops from the child's hits,
// and after each completed pattern runs the celebration: the camera drops to the ground (the
// box's sparks crackle), the rocket launches, the camera rises into the sky, a rocket particle
// redraws the traced pattern as a glowing line among bursting fireworks, the line fades and the
// camera comes back for the next pattern. Rounds go on until the child leaves.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "minigames/action/gesture/GestureGameManager.h"
#include "minigames/action/gesture/GestureGamePatternGenerator.h"

namespace OmrikVault {

class ZorbelGestureGameAudio;

enum class ZorbelGestureGameState { Intro = 0, GesturePhase = 1, AnimPhase = 2, Outro = 3 };

class ZorbelGestureGameManager : public engine::Component {
 public:
  using Pieces = std::vector<GestureGamePatternGenerator::PatternPiece>;

  // --- set in the scene ---
  engine::Handle<GestureGameManager> _GestureGameManager;
  engine::Handle<ZorbelGestureGameAudio> _AudioController;
  // The camera rig, moved vertically in its parent's space. The game is drawn as interface over
  // the screen, so the rig stands in for a camera: the view space (ground, sky and the drawing
  // canvas) is kept opposite it, and raising the rig shows what lies above.
  engine::Handle<engine::GameObject> _Camera;
  engine::Handle<engine::GameObject> _ViewSpace;
  engine::Handle<engine::GameObject> _Particle;
  engine::Handle<engine::ParticleSystem> _TrailParticles;
  engine::Handle<engine::GameObject> _PatternParticles;
  engine::Handle<engine::TrailRenderer> _SolidLineTrail;
  engine::Handle<engine::ParticleSystem> _FireworkParticleSystem;
  engine::Handle<engine::Animator> _RocketAnimator;
  engine::Handle<engine::GameObject> _OnboardingHand;
  float _SkyOffset = 660;
  float _GroundOffset = -300;
  float _ParticleStartPoint = -330;
  float _BackgroundTransitionTime = 1;
  float _LineAnimTime = 2;
  float _OnboardingAnimTime = 3;
  float _LineFadeTime = 1;
  float _MinTimeSinceLastPoint = 0.01f;
  float _MaxTimeSinceLastPoint = 0.1f;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void HandleGestureGameState(GestureGameState state);
  void PlayGestureDrawAudio(float progress);
  void GoToFireWorks();
  void StartNewRound();
  void OnRoundFinished();
  void AnimPhase();
  void OnGameStateChange();
  void SetRelativeDistance();
  static float GetTotalDistance(const Pieces& currentPieces, int patternCount, bool isLooping);
  // The points the rocket or the hand moves through, in world space: its own position first,
  // then every piece raised by `yOffset` in the view space.
  std::vector<engine::Vector3> GetAnimPoints(const Pieces& currentPieces, float yOffset) const;
  void InitialiseParticle();
  static engine::Color SetAlpha(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }

  ZorbelGestureGameState GameState() const { return mGameState; }
  void SetGameState(ZorbelGestureGameState state) {
    mGameState = state;
    OnGameStateChange();
  }
  float GestureDrawVolume() const { return mGestureDrawVolume; }
  bool OnboardingComplete() const { return mOnboardingComplete; }
  int CelebrationsStarted() const { return mCelebrations; }

  engine::Routine MoveTransform(engine::Handle<engine::GameObject> target, float localStartPositionY, float localEndPositionY);
  engine::Routine MoveTransform(engine::Handle<engine::GameObject> target, engine::Vector2 localStart, engine::Vector2 localEnd);

 private:
  engine::Routine GoToFireworkAnimation();
  engine::Routine GestureCompleteAnimation();
  engine::Routine TraceLine();
  engine::Routine FadeLine();
  engine::Routine PlaySoundWithDelay(void (ZorbelGestureGameAudio::*action)(), float seconds);
  engine::Routine Onboarding();
  engine::Routine MoveAlong(engine::Handle<engine::GameObject> target, const std::vector<engine::Vector3>& points,
                            int first, bool closeTo, int closeIndex, float total, float seconds);
  void SetTrailAlpha(float alpha);
  void SyncView();
  engine::Vector3 ViewToWorld(engine::Vector3 local) const;
  engine::Vector3 WorldToView(engine::Vector3 world) const;

  ZorbelGestureGameState mGameState = ZorbelGestureGameState::Intro;
  float mGestureDrawVolume = 0;
  float mGestureDrawPitch = 1;
  float mTimeOfLastPoint = 0;
  bool mOnboardingComplete = false;
  int mCelebrations = 0;
  engine::EventToken mEnterToken = 0;
};


}  // namespace OmrikVault
