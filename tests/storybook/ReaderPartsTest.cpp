// The reader's records and small parts: the defaults of a text run, the logo rule and the
// hand-over of a downloadable title, the layouts' resource names, the page-turn clip pairs,
// and the page animator scrubbing its animation through the animator's "time".
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "services/audio/AudioContent.h"
#include "services/audio/AudioController.h"
#include "services/audio/ZorbelAudio.h"
#include "storybook/data/StoryBookData.h"
#include "storybook/data/StoryBookGlobalManager.h"
#include "storybook/reader/StoryBookAudio.h"
#include "storybook/reader/StoryBookPageAnimator.h"

using namespace OmrikVault;

namespace {

TEST(StoryBookRecords, ANewTextRunTakesTheDefaults) {
  // The second entry slices a split run down to its plain text part, so both ways of creating a
  // run must arrive at the same defaults.
  for (const StoryBookTextData& run : {StoryBookTextData{}, static_cast<StoryBookTextData>(StoryBookSplitTextData{})}) {
    EXPECT_EQ(run.TextTag, "localization_ID");
    EXPECT_EQ(run.TextColor, StoryBookTextColor::Black);
    EXPECT_EQ(run.Alignment, engine::TextAnchor::UpperLeft);
    EXPECT_FALSE(run.TextAnchors.has_value());
    EXPECT_EQ(run.FontSize, 16.0f);
    EXPECT_TRUE(run.UseCalculatedDyslexicFontSize);
    EXPECT_EQ(run.DyslexicFontSize, 10.0f);
  }
  const TextBoxAnchor box;
  EXPECT_EQ(box.TextMinAnchor, Vector2Serializable(0.2f, 0.8f));
  EXPECT_EQ(box.TextMaxAnchor, Vector2Serializable(0.75f, 0.95f));
  // The four numbers are min x, min y, max x, max y, so the last two form the upper corner.
  EXPECT_EQ(TextBoxAnchor(0.1f, 0.2f, 0.3f, 0.4f).TextMaxAnchor, Vector2Serializable(0.3f, 0.4f));
}

TEST(StoryBookRecords, LayoutsAreNamedByTheTitlesMemberNameInItsOwnCase) {
  EXPECT_EQ(StoryBookResources::LayoutPath(StoryBookID::Sabrae_TheLostLantern),
            "XML/StoryBooks/Sabrae_TheLostLantern_AssetBundleData");
  EXPECT_EQ(StoryBookResources::RealmBookPath(RealmID::Zintobo2), "XML/StoryBooks/Zintobo2");
  // The result is an optional, empty for a title without a layout, so it is asserted before being
  // dereferenced. The page and text box checks guard the indexing below in the same way.
  std::optional<StoryBookAssetBundleData> lantern = StoryBookResources::LoadLayout(StoryBookID::Sabrae_TheLostLantern);
  ASSERT_TRUE(lantern);
  ASSERT_EQ(lantern->Pages.size(), 24u);
  EXPECT_EQ(lantern->Pages.back().BackgroundImageName, "Generic_EndPage");
  // Page numbers in names and text tags equal the index in Pages, so index 3 goes with 03 and 003.
  // The last entry, index 23, breaks the pattern because it uses the shared end picture.
  EXPECT_EQ(lantern->Pages[3].BackgroundImageName, "Sabrae_TheLostLantern_Page_03");
  ASSERT_FALSE(lantern->Pages[3].TextBoxes.empty());
  EXPECT_EQ(lantern->Pages[3].TextBoxes[0].TextTag, "StoryBook_Sabrae_TheLostLantern_003");
  ASSERT_TRUE(lantern->Pages[3].TextBoxes[0].TextAnchors);
  EXPECT_FALSE(StoryBookResources::LoadLayout(StoryBookID::Pellomar_TheGreatRace)) << "a title without a layout";
}

TEST(StoryBookGlobal, TheFirstLogoRowWinsAndTheLastHandOverCounts) {
  StoryBookGlobalManager books;
  auto a = std::make_shared<engine::Sprite>(), b = std::make_shared<engine::Sprite>(), d = std::make_shared<engine::Sprite>();
  books.DefaultLogo = d;
  // The lantern title stands in both rows, and second within the first one, so finding a shows
  // that row order decides and that the whole list of a row is searched. The dragon egg title is
  // in neither row and gets the default. Sprites are compared by pointer, so three empty ones are
  // enough.
  books.StoryBookLogosDefinition = {{a, {StoryBookID::Sabrae_MoonlitMeadow, StoryBookID::Sabrae_TheLostLantern}},
                                    {b, {StoryBookID::Sabrae_TheLostLantern}}};
  EXPECT_EQ(books.GetLogo(StoryBookID::Sabrae_TheLostLantern), a);
  EXPECT_EQ(books.GetLogo(StoryBookID::Ulvenne_TheDragonEgg), d);
  EXPECT_FALSE(books.HelperHandShown);
  books.ShowNonRealmStoryBook(StoryBookID::Sabrae_MoonlitMeadow);
  // A second hand-over without finishing the first simply replaces the current title, and the
  // realm flag stays untouched by either.
  books.ShowNonRealmStoryBook(StoryBookID::Ulvenne_TheDragonEgg);
  EXPECT_TRUE(books.NonRealmStoryBookInProgress);
  EXPECT_EQ(books.CurrentStoryBookID, StoryBookID::Ulvenne_TheDragonEgg);
  EXPECT_FALSE(books.RealmStoryBookInProgress);
}

class PageTurnSounds : public ::testing::Test {
 protected:
  // The components are created and given their sources and clips between BeginBuild and EndBuild,
  // and one engine step runs before a test plays anything. sounds_ is given no reference to
  // handler_, yet its clips are expected on the handler's sources.
  void SetUp() override {
    AudioContent::ConfigureMasterMixer(audio_.mixer());
    engine_.BeginBuild();
    engine::GameObject* root = engine::GameObject::Create("AudioController");
    auto* controller = root->AddComponent<AudioController>();
    controller->_MasterMixer = &audio_.mixer();
    handler_ = root->AddComponent<ZorbelSpecificAudio>();
    // Two sources are needed because a turn's start and end clips must sound at the same time;
    // with one, the pair could not be observed together.
    for (int i = 0; i < 2; ++i)
      handler_->_OneShotSources.push_back(engine::GameObject::Create("OneShot", root)->AddComponent<engine::AudioSource>());
    sounds_ = engine::GameObject::Create("Reader")->AddComponent<StoryBookAudio>();
    // The clips are paired by position: start_k and end_k share index k, so both lists must have
    // the same length and order.
    for (int k = 0; k < 3; ++k) {
      sounds_->_PageFlipStartClips.push_back(Clip("start_" + std::to_string(k)));
      sounds_->_PageFlipEndClips.push_back(Clip("end_" + std::to_string(k)));
    }
    engine_.EndBuild();
    engine_.Step();
  }
  static engine::AudioClipPtr Clip(std::string name) {
    return engine::AudioClip::FromSamples(std::move(name), 1, engine::AudioMixer::kSampleRate, std::vector<float>(4800, 0.1f));
  }
  // Names come in the order of the sources, not in the order the clips were started. Idle sources
  // and those without a clip are left out.
  std::vector<std::string> Playing() const {
    std::vector<std::string> names;
    for (engine::AudioSource* s : handler_->_OneShotSources)
      if (s->isPlaying() && s->clip()) names.push_back(s->clip()->name());
    return names;
  }

  // The engine is declared before the audio system, which is constructed from it; members are
  // destroyed in reverse order, so the audio system also goes first.
  engine::Engine engine_;
  engine::AudioSystem audio_{engine_};
  ZorbelSpecificAudio* handler_ = nullptr;
  StoryBookAudio* sounds_ = nullptr;
};

TEST_F(PageTurnSounds, EachTurnEndsWithTheEndClipOfItsStartClip) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    // Seeding the shared generator makes each pass repeatable, while the different seeds vary
    // which pair is drawn.
    engine::Random::Shared().Seed(seed);
    // Both sources must be idle at the start of a pass, or clips left from the previous seed would
    // appear in the list or occupy a source.
    for (engine::AudioSource* s : handler_->_OneShotSources) s->Stop();
    sounds_->PlayPageFlipStartClip();
    const int k = sounds_->mCurrentAudioTrackIndex;
    ASSERT_GE(k, 0);
    ASSERT_LT(k, 3);
    sounds_->PlayPageFlipEndClip();
    // No engine step lies between the two calls, so the start clip is still playing and the end
    // clip has to take the second source. This fixes the order of the names.
    EXPECT_EQ(Playing(), (std::vector<std::string>{"start_" + std::to_string(k), "end_" + std::to_string(k)}));
  }
}

// A controller whose only state takes its time from "time": a clip of 2 s.
std::shared_ptr<engine::AnimatorController> ScrubbedPage() {
  auto c = std::make_shared<engine::AnimatorController>("Page");
  c->AddParameter("time", engine::AnimatorControllerParameterType::Float);
  // Binding the state to the parameter makes its position follow the value of "time" instead of
  // elapsed time. The name must match the parameter added above exactly.
  c->AddState("Play", 2.0f).timeParameter = "time";
  return c;
}

TEST(PageAnimator, ScrubsTheStateByNormalisedTimeEitherWayAndStopsAtTheEnds) {
  struct Case {
    float modifier;
    float start;
    float afterHalfRun;
    float atEnd;
  };
  // The modifier's sign gives the direction. Forwards the page runs from 0 to 1, backwards from 1
  // to 0, and both stand at 0.5 after half the run.
  for (const Case c : {Case{1, 0, 0.5f, 1}, Case{-1, 1, 0.5f, 0}}) {
    engine::Engine engine;
    engine.BeginBuild();
    engine::GameObject* go = engine::GameObject::Create("AnimatedPage");
    auto* animator = go->AddComponent<engine::Animator>(ScrubbedPage());
    auto* page = go->AddComponent<StoryBookPageAnimator>();
    page->_AnimTime = 4.0f;
    page->Modififier = c.modifier;
    engine.EndBuild();
    page->SetNormalisedTime(c.start);
    // Setting the time reaches the animator at once, before any update has run.
    EXPECT_EQ(animator->GetFloat("time"), c.start);
    // Each update moves the time by 1/60 s out of 4 s, so 120 of them cover 2 / 4 = 0.5. The sum
    // of many small float steps is only close to that, hence the tolerance.
    for (int i = 0; i < 120; ++i) page->UpdatePage(1.0f / 60.0f);  // 2 s of a 4 s run
    EXPECT_NEAR(page->NormalisedTime(), c.afterHalfRun, 1e-4f);
    // These 10 s are two and a half full runs, so the time has to be held at the end it reaches.
    // That is why the next checks can ask for exact equality.
    for (int i = 0; i < 600; ++i) page->UpdatePage(1.0f / 60.0f);
    EXPECT_EQ(page->NormalisedTime(), c.atEnd);
    EXPECT_EQ(animator->GetFloat("time"), c.atEnd);
    // Left to elapsed time, these two steps would move a 2 s state by about 0.017 in normalised
    // time, far beyond the tolerance of 1e-5.
    animator->Advance(1.0f / 60.0f);
    animator->Advance(1.0f / 60.0f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, c.atEnd, 1e-5f) << "the state stands where \"time\" says";
  }
}

}  // namespace
