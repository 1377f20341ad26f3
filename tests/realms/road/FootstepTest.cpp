#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioClip.h"
#include "realms/player/FootstepHandler.h"
#include "tests/realms/road/RoadFixture.h"

namespace road_test {
namespace {

std::vector<AudioClipPtr> Clips(int n, const std::string& prefix) {
  std::vector<AudioClipPtr> clips;
  for (int i = 0; i < n; ++i) clips.push_back(AudioClip::FromSamples(prefix + std::to_string(i), 1, 8000, {0.0f}));
  return clips;
}

class FootstepTest : public RoadFixture {
 protected:
  void SetUp() override {
    RoadFixture::SetUp();
    realms->SetCurrentRealm(RealmID::ChristmasEvent);
    Load("ChristmasEvent");
    steps = player->Footsteps;
    ASSERT_NE(steps, nullptr);
  }
  FootstepHandler* steps = nullptr;
};

// With four clips each one comes back only after the other three: one shuffled order repeats.
// With more, at least three others sound between two plays of the same clip.
TEST(FootstepPool, NoClipComesBackBeforeThreeOthers) {
  for (int n : {4, 6}) {
    Engine engine;
    auto* steps = engine.CreateScene("s").CreateObject("Rig")->AddComponent<FootstepHandler>();
    steps->_FootstepData = {{GameSFX::Footstep::Castle, Clips(n, "c")}};
    engine.Step();
    std::vector<AudioClip*> played;
    for (int i = 0; i < 40; ++i) played.push_back(steps->NextClip().get());
    for (std::size_t i = 0; i + 3 < played.size(); ++i) {
      std::set<AudioClip*> window(played.begin() + static_cast<long>(i), played.begin() + static_cast<long>(i) + 4);
      EXPECT_EQ(window.size(), 4u) << n << " clips, from step " << i;
      if (n == 4 && i + 4 < played.size()) {
        EXPECT_EQ(played[i], played[i + 4]);
      }
    }
  }
}

// Changing to the surface already walked changes nothing; away and back keeps every clip.
TEST(FootstepPool, SurfaceChangesKeepEveryClip) {
  Engine engine;
  auto* steps = engine.CreateScene("s").CreateObject("Rig")->AddComponent<FootstepHandler>();
  steps->_FootstepData = {{GameSFX::Footstep::Castle, Clips(5, "c")}, {GameSFX::Footstep::Snow, Clips(4, "s")}};
  engine.Step();
  AudioClip* first = steps->NextClip().get();
  steps->SetCurrentFootstepType(GameSFX::Footstep::Castle);
  std::set<AudioClip*> castle{first};
  steps->NextClip();
  steps->SetCurrentFootstepType(GameSFX::Footstep::Snow);
  EXPECT_EQ(steps->NextClip()->name()[0], 's');
  steps->SetCurrentFootstepType(GameSFX::Footstep::Castle);
  for (int i = 0; i < 10; ++i) castle.insert(steps->NextClip().get());
  EXPECT_EQ(castle.size(), 5u);
  steps->SetCurrentFootstepType(GameSFX::Footstep::Grass);
  EXPECT_EQ(steps->NextClip(), nullptr) << "a surface without data is silent";
}

// The played rig's steps: two events 0.05 s apart give one step; snow leaves a footprint on the
// "Terrain" layer, grass none; a rig outside the player is silent.
TEST_F(FootstepTest, StepsHaveACooldownAndSnowLeavesFootprints) {
  steps->SetCurrentFootstepType(GameSFX::Footstep::Snow);
  const int before = steps->StepsTaken();
  steps->FootstepEvent(0);
  engine.StepFrames(3);  // 0.05 s
  steps->FootstepEvent(0);
  EXPECT_EQ(steps->StepsTaken(), before + 1);
  engine.StepFrames(4);
  steps->FootstepEvent(0);
  EXPECT_EQ(steps->StepsTaken(), before + 2);

  engine.StepFrames(10);
  steps->LeftFootstepSnow(0);
  EXPECT_EQ(steps->FootprintsLeft(), 1);
  steps->RightFootstepSnow(0);
  EXPECT_EQ(steps->FootprintsLeft(), 1) << "the second foot within the cooldown does nothing";
  engine.StepFrames(10);
  steps->SetCurrentFootstepType(GameSFX::Footstep::Grass);
  const int taken = steps->StepsTaken();
  steps->RightFootstepSnow(0);
  EXPECT_EQ(steps->StepsTaken(), taken + 1);
  EXPECT_EQ(steps->FootprintsLeft(), 1);

  auto* stray = loaded->CreateObject("StrayRig")->AddComponent<FootstepHandler>();
  stray->_FootstepData = {{GameSFX::Footstep::Castle, Clips(4, "x")}};
  engine.Step();
  stray->FootstepEvent(0);
  EXPECT_EQ(stray->StepsTaken(), 0);
}

// A walk in the realm steps on every footfall of the walk clip.
TEST_F(FootstepTest, WalkingStepsAndStandingDoesNot) {
  const int standing = steps->StepsTaken();
  engine.StepFrames(120);
  EXPECT_EQ(steps->StepsTaken(), standing);
  ASSERT_TRUE(WalkTo(PlayerAt() + Vector3(0, 0, 12)));
  EXPECT_GT(steps->StepsTaken(), standing + 4);
}

// A character's steps: silent without clips; the volume runs from the curve at 0 at the edge of
// the hearing volume to the curve at 1 at its centre.
TEST_F(FootstepTest, ACharacterIsHeardCloserLouderAndNeverWithoutClips) {
  GameObject* npc = loaded->CreateObject("Npc");
  npc->transform().SetPosition(Vector3(10, 0, 10));
  auto* hearing = npc->AddComponent<BoxCollider>();
  hearing->SetIsTrigger(true);
  hearing->SetSize(Vector3(8, 2, 8));
  auto* npcSteps = npc->AddComponent<NpcFootstepHandler>();
  npcSteps->_AudioCurve = AnimationCurve::Linear(0, 0.2f, 1, 0.9f);
  engine.Step();
  EXPECT_EQ(npc->layer(), Layers::IgnoreRaycast);
  GameObject* probe = loaded->CreateObject("Probe");
  auto* probeCollider = probe->AddComponent<SphereCollider>();
  probe->transform().SetPosition(Vector3(14, 5, 10));
  npcSteps->UpdateVolume(*probeCollider);
  EXPECT_NEAR(npcSteps->Volume(), 0.2f, 1e-3f);
  probe->transform().SetPosition(Vector3(10, 3, 10));
  npcSteps->UpdateVolume(*probeCollider);
  EXPECT_NEAR(npcSteps->Volume(), 0.9f, 1e-3f);
  npcSteps->OnTriggerEnter(*move->GetComponent<Collider>());
  npcSteps->FootstepEvent(0);  // no clips: nothing, and nothing breaks
  npcSteps->OnTriggerExit(*move->GetComponent<Collider>());
  EXPECT_FALSE(npcSteps->IsPlaying());
}

}  // namespace
}  // namespace road_test
