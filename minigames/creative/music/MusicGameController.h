#pragma once
// The music board: buttons that each cycle through silence and their own loops when tapped.
// Every loop runs on one shared 8-second cycle: a loop switched on starts at the cycle's
// current time, and at the end of each cycle every button's source is rewound together, so
// whatever plays stays in step.
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/OmrikSingleton.h"
#include "base/RealmID.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
class Animator;
}

namespace OmrikVault {

class MusicGameButton;

// Puts the current realm's board ("MusicGame" + realm) into the scene.
class MusicGameLoader : public engine::Component {
 public:
  static constexpr std::string_view cPrefabPrefix = "MusicGame";
  RealmID _DebugRealm = RealmID::Sabrae;
  void Start() override;
};

class MusicGameController : public OmrikSingleton<MusicGameController> {
 public:
  static constexpr float TRACK_TIME = 8.0f;

  std::vector<engine::Handle<MusicGameButton>> _Buttons;
  std::vector<engine::Color> _Colors;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  float CurrentTime() const { return mCurrentTime; }
  // Where in the cycle the sound of this frame is: a tap comes before the board's own frame
  // step, which is yet to add this frame's time, and a loop started at the bare current time
  // would lag the others by a frame.
  float PlayPositionNow() const;
  float timePlaying() const { return mTimePlaying; }
  engine::Color GetColor(int trackIndex) const;

 private:
  engine::Routine ShowIntro();

  float mCurrentTime = 0;
  std::int64_t mSteppedFrame = -1;
  float mTimePlaying = 0;
  bool mIsPlaying = false;
};

class MusicGameButton : public engine::Component {
 public:
  std::vector<engine::AudioClipPtr> AudioClips;
  engine::Handle<engine::AudioSource> AudioSource;
  engine::Handle<engine::Graphic> _MusicNotesParticles, _MusicQuaverParticles;
  engine::Handle<engine::GameObject> _Particles;
  std::vector<engine::Color> _NotesColors, _QuaverColors;

  void Start() override;
  void OnClick();
  int trackIndex() const { return mTrackIndex; }

 private:
  void SetUpParticles(bool isActive, int color);

  int mTrackIndex = 0;
  engine::Handle<engine::Animator> mAnimator;
};

}  // namespace OmrikVault
