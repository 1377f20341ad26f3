// The music board: a button cycles through silence and its loops with their colours, and every
// loop runs on the board's shared 8-second cycle.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "frame/contexts/RealmLookup.h"
#include "minigames/creative/music/MusicGameController.h"
#include "minigames/creative/music/MusicGameScene.h"
#include "minigames/shared/MinigameResources.h"

using namespace engine;
using namespace OmrikVault;

namespace {

// Clicks the buttons of the music board and compares each one's loop, colour and playing time with
// the board. The realm lookup is installed before the scene loads, and two frames let the scene
// start before a test looks for its buttons. The engine must be stepped for time to pass, as both
// the board's cycle and the audio sources move with it.
class MusicGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetResolution(1024, 768);
    RegisterMusicGameScene();
    RealmLookup lookup;
    lookup.currentRealm = [] { return std::optional<RealmID>(RealmID::Sabrae); };
    RealmLookup::Install(lookup);
    engine.LoadSceneNow("MusicGame");
    engine.StepFrames(2);
  }
  void TearDown() override {
    RealmLookup::Uninstall();
    MinigameResources::ClearCache();
    Screen::Reset();
  }
  MusicGameButton* Button(int n) {
    // The number must belong to a button in the scene, because the result of Find is used
    // unchecked.
    return GameObject::Find("MusicButton_" + std::to_string(n))->GetComponent<MusicGameButton>();
  }
  // Adding a half rounds to the nearest frame, so a product such as 77.99 gives 78 frames and not
  // 77.
  void Seconds(float s) { engine.StepFrames(static_cast<int>(s * 60 + 0.5f)); }

  // Declared before the audio system, which is built on it and is therefore destroyed first.
  Engine engine;
  AudioSystem audio{engine};
};

TEST_F(MusicGameTest, AButtonOfThreeLoopsCyclesSilentOneTwoThreeSilentInItsColours) {
  MusicGameController* board = MusicGameController::Get();
  ASSERT_NE(board, nullptr);
  MusicGameButton* tune = Button(4);
  ASSERT_EQ(tune->AudioClips.size(), 3u);
  AudioSource* source = tune->AudioSource.Get();
  // Silence is the state before the first click, so the cycle is entered at 1 and wraps to 0 after
  // the last loop.
  const int order[] = {1, 2, 3, 0};
  for (int index : order) {
    tune->OnClick();
    EXPECT_EQ(tune->trackIndex(), index);
    EXPECT_EQ(tune->GetComponent<Image>()->color(), board->GetColor(index));
    EXPECT_EQ(source->isPlaying(), index > 0) << index;
    if (index > 0) {
      // Index 0 means silence, so loop 1 is clip 0.
      EXPECT_EQ(source->clip(), tune->AudioClips[static_cast<std::size_t>(index - 1)]);
    }
  }
  EXPECT_EQ(board->GetColor(4), Color::black);  // past the colours
  EXPECT_EQ(board->GetColor(-1), Color::black);
}

TEST_F(MusicGameTest, ALoopSwitchedOnFiveSecondsInStartsThereAndIsRewoundThreeSecondsLater) {
  MusicGameController* board = MusicGameController::Get();
  while (board->CurrentTime() < 5.0f) engine.Step();
  // At or just past 5 s, depending on where the frame falls, so later waits are worked out from
  // it.
  const float at = board->CurrentTime();
  MusicGameButton* drums = Button(1);
  drums->OnClick();
  engine.Step();  // the mixer takes the new play at its next mix
  EXPECT_NEAR(drums->AudioSource.Get()->time(), at + 1.0f / 60, 0.02f);
  EXPECT_NEAR(drums->AudioSource.Get()->time(), board->CurrentTime(), 0.001f);
  // Together with the step above this brings the cycle to 7.95 s, whatever the exact start was.
  Seconds(8.0f - at - 0.05f - 1.0f / 60);
  EXPECT_NEAR(drums->AudioSource.Get()->time(), 7.95f, 0.05f);
  // From 7.95 s another 0.1 s passes the 8-second end, leaving board and loop near 0.05 s.
  Seconds(0.1f);
  EXPECT_LT(board->CurrentTime(), 0.1f);
  EXPECT_LT(drums->AudioSource.Get()->time(), 0.1f);
  // A second loop switched on later plays in step with the first.
  Seconds(1.3f);
  MusicGameButton* bass = Button(2);
  bass->OnClick();
  engine.Step();
  // The tolerance is a little over one frame, which is 0.0167 s.
  EXPECT_NEAR(bass->AudioSource.Get()->time(), drums->AudioSource.Get()->time(), 0.02f);
}

}  // namespace
