/*
 * Loads a realm's music board and keeps its loops in step. The loader instantiates a board
 * template; the controller on that board advances one cycle clock, which a button reads when a tap
 * switches a loop on, and rewinds the buttons' sources when the clock wraps. Buttons reach the
 * controller through its singleton and fall back to position 0 and black without it. Play time
 * adds up separately from the cycle and is reported when the controller is disabled.
 */
#include "minigames/creative/music/MusicGameController.h"

#include <string>

#include "base/ActivityID.h"
#include "base/DebugUtils.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "frame/startup/LoadingScreen.h"
#include "minigames/shared/MinigamePopupKit.h"
#include "minigames/shared/MinigameRealm.h"
#include "minigames/shared/MinigameReports.h"
#include "services/audio/AudioController.h"
#include "services/audio/ZorbelAudio.h"

namespace OmrikVault {
namespace {

float FrameTime() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->time().deltaTime : 0.0f;
}

}  // namespace

void MusicGameLoader::Start() {
  const RealmID realm = CurrentMinigameRealm(_DebugRealm);
  const std::string board = std::string(cPrefabPrefix) + std::string(engine::EnumName(realm));
  // The name must match a registered template, for example MusicGameHub; if nothing is
  // instantiated, the scene stays without a board and only this error is logged.
  if (!engine::Resources::Instantiate(board, &transform())) DebugUtils::LogError("There is no music board {0}", board);
}

void MusicGameController::Start() {
  if (AudioController* audio = AudioController::Get())
    if (auto* handler = audio->GetTitleSpecificAudioHandler<ZorbelSpecificAudio>()) handler->PlayMusic(GameAudio::Music::None);
  mIsPlaying = true;
  StartRoutine(ShowIntro(), "Intro");
}

engine::Routine MusicGameController::ShowIntro() {
  co_await engine::Seconds(1);
  co_await ShowIntroWhenLoaded();
}

float MusicGameController::PlayPositionNow() const {
  engine::Engine* e = engine::Engine::Current();
  // Update stamps the frame it has stepped, so the frame's time is added here only while that is
  // still to come. At 7.99 s with a 0.02 s frame, next is 8.01 and the result is 0, the same wrap
  // Update will make.
  if (!e || e->time().frameCount == mSteppedFrame) return mCurrentTime;
  const float next = mCurrentTime + e->time().deltaTime;
  return next > TRACK_TIME ? 0.0f : next;
}

void MusicGameController::Update() {
  const float dt = FrameTime();
  if (engine::Engine* e = engine::Engine::Current()) mSteppedFrame = e->time().frameCount;
  mCurrentTime += dt;
  if (mCurrentTime > TRACK_TIME) {
    // The remainder is dropped, not carried over: the sources below restart at exactly 0 and the
    // clock must agree with them.
    mCurrentTime = 0;
    for (const auto& handle : _Buttons)
      if (MusicGameButton* button = handle.Get())
        if (engine::AudioSource* source = button->AudioSource.Get()) source->SetTime(0);
  }
  // The flag gates only the reported play time; the cycle clock above advances regardless.
  if (mIsPlaying) mTimePlaying += dt;
}

void MusicGameController::OnDisable() {
  mIsPlaying = false;
  ReportMinigameSession(ActivityID::MusicGame, mTimePlaying, CurrentMinigameRealm());
}

engine::Color MusicGameController::GetColor(int trackIndex) const {
  if (trackIndex < 0 || trackIndex >= static_cast<int>(_Colors.size())) return engine::Color::black;
  return _Colors[static_cast<std::size_t>(trackIndex)];
}

void MusicGameButton::Start() {
  if (!AudioSource.Get()) AudioSource = gameObject().GetComponent<engine::AudioSource>();
  mAnimator = gameObject().GetComponentInChildren<engine::Animator>();
  if (auto* button = gameObject().GetComponent<engine::Button>()) {
    engine::Handle<MusicGameButton> self(this);
    button->onClick.AddListener([self] {
      if (MusicGameButton* b = self.Get()) b->OnClick();
    });
  }
}

void MusicGameButton::OnClick() {
  // Index 0 is silence and loop n is AudioClips[n - 1]. With two clips, taps give 1, 2, 0; with
  // none, the modulus is 1 and the button stays silent.
  mTrackIndex = (mTrackIndex + 1) % (static_cast<int>(AudioClips.size()) + 1);
  MusicGameController* controller = MusicGameController::Get();
  if (auto* image = gameObject().GetComponent<engine::Image>())
    image->SetColor(controller ? controller->GetColor(mTrackIndex) : engine::Color::black);
  engine::AudioSource* source = AudioSource.Get();
  if (mTrackIndex > 0) {
    if (source) {
      source->SetClip(AudioClips[static_cast<std::size_t>(mTrackIndex - 1)]);
      source->SetTime(controller ? controller->PlayPositionNow() : 0);
      source->Play();
    }
    SetUpParticles(true, mTrackIndex - 1);
  } else {
    if (source) {
      source->Stop();
      source->SetClip(nullptr);
    }
    SetUpParticles(false, 0);
  }
  if (engine::Animator* animator = mAnimator.Get()) animator->SetTrigger("Animation" + std::to_string(mTrackIndex));
}

void MusicGameButton::SetUpParticles(bool isActive, int color) {
  auto show = [&](const engine::Handle<engine::Graphic>& effect, const std::vector<engine::Color>& colours) {
    engine::Graphic* g = effect.Get();
    if (!g) return;
    g->gameObject().SetActive(isActive);
    // An index outside a list leaves the colour unchanged, so either list may be empty.
    if (color >= 0 && color < static_cast<int>(colours.size())) g->SetColor(colours[static_cast<std::size_t>(color)]);
  };
  show(_MusicQuaverParticles, _QuaverColors);
  show(_MusicNotesParticles, _NotesColors);
  if (engine::GameObject* particles = _Particles.Get()) particles->SetActive(isActive);
}

}  // namespace OmrikVault
