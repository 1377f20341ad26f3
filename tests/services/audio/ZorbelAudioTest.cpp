/*
 * Drives the sound handler, and the components that play through it, against an audio scene built
 * in code. The fixture fills the handler's music and effect fields, two small source pools and the
 * footstep sources, then runs one frame. Tests call the handler or press a control, step the
 * engine and read back source state or mixer levels. Frame counts rest on 64 frames a second: a
 * music fade of 0.5 s takes 32 frames and an effect fade of 0.25 s takes 16. The realm hooks are
 * global state, so they are cleared after each test.
 */
#include "AudioTestSupport.h"
#include "base/RealmID.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "frame/anim/AnimationAudioSourceTrigger.h"
#include "services/audio/AudioHooks.h"
#include "services/audio/components/AudioAnimatorList.h"
#include "services/audio/components/ButtonSfx.h"
#include "services/audio/components/ButtonSfxOverride.h"
#include "services/audio/components/PlayerPositionalAudio.h"

using namespace OmrikVault;
using engine::AudioSource;
using M = GameAudio::Music;
using S = GameSFX::SFX;

namespace {

// The handler with a source of its own for every music id and effect, as the audio scene has.
class HandlerTest : public AudioTest {
 protected:
  // The base set-up must come first, because it creates handler_ and root_, which the lines below
  // use.
  void SetUp() override {
    AudioTest::SetUp();
    for (const auto& slot : ZorbelSpecificAudio::MusicSlots())
      handler_->*slot.field = Source(std::string(engine::EnumName(slot.id)), Tone(300, 4), true);
    // A field that an earlier slot has filled is left alone, as happens when two ids share one
    // field; otherwise a second source would be made and the first left unused in the scene.
    for (const auto& slot : ZorbelSpecificAudio::EffectSlots())
      if (!(handler_->*slot.field)) handler_->*slot.field = Source(std::string(engine::EnumName(slot.id)), Tone(900, 0.3f));
    // Two sources in each pool are enough to show what a third request gets while both are busy.
    // They start without a clip, so they are idle.
    for (int i = 0; i < 2; ++i) handler_->_OneShotSources.push_back(Source("OneShot", nullptr));
    for (int i = 0; i < 2; ++i) handler_->_AmbientSources.push_back(Source("Ambient", nullptr, true));
    handler_->_PlayerFootstepSource = Source("Player", nullptr);
    handler_->_NpcFootstepSource = Source("Npc", nullptr);
    StartUp();
  }
  // The hooks outlive a test, and some tests store lambdas that refer to their own locals. Left in
  // place, such a hook could be called by a later test after those locals are gone.
  void TearDown() override {
    AudioHooks::CurrentRealm = nullptr;
    AudioHooks::CameFromRealmContext = nullptr;
  }
  AudioSource* Music(M id) const { return handler_->MusicSource(id); }
};

TEST_F(HandlerTest, PlayMusicCrossFadesAndTheSameIdTwiceDoesNothing) {
  handler_->PlayMusic(M::Hub);
  EXPECT_TRUE(Music(M::Hub)->isPlaying());
  EXPECT_EQ(controller_->CurrentMusic(), Music(M::Hub));
  // The fade-in is held for two fade times, 64 frames, so by frame 80 it is over and the volume
  // should stay at 1. The 4 s tone has played only 1.25 s, so its time has not wrapped round.
  engine_.StepFrames(80);
  const float t = Music(M::Hub)->time();
  handler_->PlayMusic(M::Hub);  // already on: no restart, no fade
  engine_.Step();
  EXPECT_GT(Music(M::Hub)->time(), t);
  EXPECT_EQ(Music(M::Hub)->volume(), 1.0f);

  handler_->PlayMusic(M::Quenmoor);
  // The call writes the first fade step itself, so after 16 more frames the new track is at 17/32
  // and the old one at 15/32, which add up to 1.
  engine_.StepFrames(16);  // half a fade time in: one going down as the other comes up
  EXPECT_NEAR(Music(M::Hub)->volume() + Music(M::Quenmoor)->volume(), 1.0f, 1e-5f);
  // That makes 86 frames since the change, past the 64 after which a faded-out source is stopped.
  engine_.StepFrames(70);
  EXPECT_FALSE(Music(M::Hub)->isPlaying());
  EXPECT_TRUE(Music(M::Quenmoor)->isPlaying());

  // None stops the track within the call: no frame is stepped before the check, so this is no
  // fade.
  handler_->PlayMusic(M::None);
  EXPECT_FALSE(Music(M::Quenmoor)->isPlaying());
  handler_->PlayMusic(M::Hub);  // after None the hub track starts again
  EXPECT_TRUE(Music(M::Hub)->isPlaying());
}

// Uses the plain AudioTest fixture, since HandlerTest would give SummerEvent a source.
TEST_F(AudioTest, AMusicIdWithoutASourceIsAnErrorAndTheTrackGoesOn) {
  AudioSource* hub = Source("Hub", Tone(300, 4), true);
  handler_->_HubMusic = hub;  // every other music field left empty
  StartUp();
  handler_->PlayMusic(M::Hub);
  engine::LogCapture log;
  handler_->PlayMusic(M::SummerEvent);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The music key [SummerEvent] has not been set up."));
  EXPECT_EQ(handler_->CurrentMusic(), M::SummerEvent);  // recorded all the same
  // Longer than the 64 frames in which a fade-out ends and stops its source, so a hub track still
  // at full volume was not faded out by the failed request.
  engine_.StepFrames(100);
  EXPECT_TRUE(hub->isPlaying());
  EXPECT_EQ(hub->volume(), 1.0f);
}

TEST_F(HandlerTest, ChangeMusicPlaysARealmsTrackOnlyFromOutsideARealm) {
  // With fromRealm false, Ulvenne and Sabrae bring in their own track, while Pellomar and
  // ChristmasEvent leave Hub on. With fromRealm true the result also depends on the track before:
  // HubBeachMusic gives way to Hub and ZintoboMurkvale to Zintobo, but Kestrow4 and Zintobo stay.
  struct Case {
    RealmID realm;
    bool fromRealm;
    M before, after;
  } cases[] = {
      {RealmID::Ulvenne, false, M::Hub, M::SummerDay},
      {RealmID::Sabrae, false, M::Hub, M::Quenmoor},
      {RealmID::Pellomar, false, M::Hub, M::Hub},
      {RealmID::ChristmasEvent, false, M::Hub, M::Hub},
      {RealmID::Hub, true, M::HubBeachMusic, M::Hub},
      {RealmID::Hub, true, M::Kestrow4, M::Kestrow4},
      {RealmID::Zintobo2, true, M::ZintoboMurkvale, M::Zintobo},
      {RealmID::Ulvenne, true, M::Zintobo, M::Zintobo},
  };
  for (const Case& c : cases) {
    AudioHooks::CameFromRealmContext = [&] { return c.fromRealm; };
    // Sets the starting track for this row. CurrentMusic() follows the request at once, so no
    // frame has to pass before the check.
    handler_->PlayMusic(c.before);
    handler_->ChangeMusic(c.realm);
    EXPECT_EQ(handler_->CurrentMusic(), c.after) << engine::EnumName(c.realm) << " " << c.fromRealm;
  }
}

TEST_F(HandlerTest, EffectsByIdAndTheTwoPageTurnsShareOneSource) {
  EXPECT_EQ(handler_->EffectSource(S::PAGETURN), handler_->EffectSource(S::PAGETURN_2));
  for (const auto& entry : engine::EnumTraits<S>::kEntries) ASSERT_NE(handler_->EffectSource(entry.value), nullptr) << entry.name;
  handler_->PlayFX(S::CONGRATULATIONS);
  EXPECT_TRUE(handler_->_Congratulations->isPlaying());
  handler_->PlayFX(static_cast<S>(31));  // no such id: nothing plays
  handler_->InterruptWithSFX(S::REWARD_POPUP);
  EXPECT_TRUE(handler_->_RewardPopup->isPlaying());
  // The interruption writes the silent level within the call, so it can be read without a step.
  EXPECT_EQ(Param("MusicVolume"), -80);
}

TEST_F(HandlerTest, OneShotAndAmbientPoolsAndFootsteps) {
  // Each clip lasts 32 frames and no frame passes between the three plays, so the first two still
  // hold both sources when the third is asked for.
  engine::AudioClipPtr a = Tone(500, 0.5f, "a"), b = Tone(600, 0.5f, "b"), c = Tone(700, 0.5f, "c");
  handler_->PlayClip(a, 0.4f);
  handler_->PlayClip(b, 1.0f);
  handler_->PlayClip(c, 1.0f);  // both busy: dropped
  EXPECT_EQ(handler_->GetAudioSource(a), handler_->_OneShotSources[0]);
  EXPECT_EQ(handler_->_OneShotSources[0]->volume(), 0.4f);
  EXPECT_EQ(handler_->GetAudioSource(c), nullptr);
  handler_->FadeOutClip(a);
  // Past the 16 frames of an effect fade but short of the clip's 32, so it is the fade that
  // stopped the source and not the end of the clip.
  engine_.StepFrames(20);
  EXPECT_FALSE(handler_->_OneShotSources[0]->isPlaying());
  EXPECT_EQ(handler_->_OneShotSources[0]->volume(), 1.0f);  // set back once stopped
  handler_->StopClip(b);
  EXPECT_FALSE(handler_->_OneShotSources[1]->isPlaying());

  AudioSource* first = handler_->PlayAmbient(a);
  ASSERT_EQ(first, handler_->_AmbientSources[0]);
  // Stopping an ambient sound starts a fade, and its source counts as busy until that ends. These
  // sources loop, so they do not come free by reaching the end of a clip.
  handler_->StopAmbient(first);
  EXPECT_EQ(handler_->PlayAmbient(b), handler_->_AmbientSources[1]);  // the first is still fading
  EXPECT_EQ(handler_->PlayAmbient(c), nullptr);
  engine_.StepFrames(20);
  EXPECT_EQ(handler_->PlayAmbient(c), first);  // free again once its fade has ended

  handler_->_PlayerFootstepSource->SetVolume(0.9f);
  // The player's step leaves the source at its own volume, 0.9 and not the 0.2 passed, and the
  // pitch reads 1. The other footstep call below takes the 0.2 but also leaves the pitch at 1.
  handler_->PlayerFootStep(a, 0.2f, 1.5f);
  EXPECT_EQ(handler_->_PlayerFootstepSource->volume(), 0.9f);
  EXPECT_EQ(handler_->_PlayerFootstepSource->pitch(), 1.0f);
  EXPECT_TRUE(handler_->_PlayerFootstepSource->isPlaying());
  handler_->NpcFootStep(a, 0.2f, 1.5f);
  EXPECT_EQ(handler_->_NpcFootstepSource->volume(), 0.2f);
  EXPECT_EQ(handler_->_NpcFootstepSource->pitch(), 1.0f);
}

TEST_F(HandlerTest, ClickSoundsOnButtonsAndToggles) {
  engine::GameObject* go = engine::GameObject::Create("Button");
  auto* button = go->AddComponent<engine::Button>();
  go->AddComponent<ButtonSfx>()->_SfxType = S::POP_HIGH;
  engine::GameObject* tg = engine::GameObject::Create("Toggle");
  auto* toggle = tg->AddComponent<engine::Toggle>();
  tg->AddComponent<ToggleSfx>()->_SfxType = S::POP_LOW;
  engine_.Step();
  button->Press();
  EXPECT_TRUE(handler_->_PopHigh->isPlaying());
  toggle->SetIsOn(!toggle->isOn());
  EXPECT_TRUE(handler_->_PopLow->isPlaying());
  // Stopped by hand so that the next check cannot pass on the sound of the first change.
  handler_->_PopLow->Stop();
  toggle->SetIsOn(!toggle->isOn());  // either way
  EXPECT_TRUE(handler_->_PopLow->isPlaying());
}

TEST_F(HandlerTest, ARealmsClickOverrideReplacesOnlyTheUsualClickSound) {
  engine::AudioClipPtr realmClick = Tone(1200, 0.2f, "realm click");
  auto build = [&](RealmID realm) {
    // Captures the realm by value, because the hook is called after this lambda has returned.
    AudioHooks::CurrentRealm = [realm] { return std::optional<RealmID>(realm); };
    engine_.BeginBuild();  // the settings are in place when it wakes, as in a scene
    engine::GameObject* go = engine::GameObject::Create("Button");
    auto* button = go->AddComponent<engine::Button>();
    // On the heap because the listener needs it after build returns. The unique_ptr handed back
    // owns it, so the caller must keep that until the last press.
    int* presses = new int(0);
    button->onClick.AddListener([presses] { ++*presses; });  // another component's handler
    go->AddComponent<ButtonSfx>()->_SfxType = S::BUTTON_CLICK_HIGH;
    auto* over = go->AddComponent<ButtonSfxOverride>();
    over->_Sfx = realmClick;
    over->_RealmOverride = RealmID::Sabrae;
    engine_.EndBuild();
    engine_.Step();
    return std::make_pair(button, std::unique_ptr<int>(presses));
  };
  auto [inRealm, pressesIn] = build(RealmID::Sabrae);
  inRealm->Press();
  EXPECT_EQ(*pressesIn, 1);  // kept
  // Found through GetAudioSource, so the override's clip plays on one of the handler's own sources
  // and not on one belonging to the button.
  EXPECT_TRUE(handler_->GetAudioSource(realmClick) && handler_->GetAudioSource(realmClick)->isPlaying());
  EXPECT_EQ(handler_->GetAudioSource(realmClick)->volume(), 1.0f);
  EXPECT_FALSE(handler_->_ButtonClickHigh->isPlaying());

  handler_->StopClip(realmClick);
  // The override is still set for Sabrae while the hook now reports Ulvenne, so the usual click
  // must be heard.
  auto [elsewhere, pressesOut] = build(RealmID::Ulvenne);
  elsewhere->Press();
  EXPECT_EQ(*pressesOut, 1);
  EXPECT_TRUE(handler_->_ButtonClickHigh->isPlaying());
  // StopClip leaves the clip on its source, so the lookup still finds one here and can show that
  // the second press did not restart it.
  EXPECT_FALSE(handler_->GetAudioSource(realmClick)->isPlaying());
}

TEST_F(HandlerTest, AnimationStatesPlayTheirEntryAndStopOnLeaving) {
  engine::GameObject* go = engine::GameObject::Create("Door");
  auto* source = go->AddComponent<AudioSource>();
  auto* list = go->AddComponent<AudioAnimatorList>();
  engine::AudioClipPtr creak = Tone(200, 1, "creak"), other = Tone(300, 1, "other");
  // The two entries differ in clip and in loop flag, so both checks after entering tell which one
  // was picked.
  list->Data = {{"Open", creak, true}, {"Open", other, false}};
  auto* animator = go->AddComponent<engine::Animator>();
  // The state's callbacks are called directly, so the animator needs no states or transitions of
  // its own.
  PlayAudioOnEnteredAnimationStateBehaviour state;
  state.TriggerNameToPlay = "Open";
  state.OnStateEnter(*animator, {}, 0);
  EXPECT_EQ(source->clip(), creak);  // the first entry of that name
  EXPECT_TRUE(source->loop());
  EXPECT_TRUE(source->isPlaying());
  state.OnStateExit(*animator, {}, 0);
  EXPECT_FALSE(source->isPlaying());

  engine::LogCapture log;
  state.TriggerNameToPlay = "Close";
  state.OnStateEnter(*animator, {}, 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "No sound data for trigger 'Close'. Make sure this name exists in AudioAnimatorList and that "
                           "there is a trigger in 'Door' Animator"));
  EXPECT_FALSE(source->isPlaying());

  auto* trigger = go->AddComponent<AnimationAudioSourceTrigger>();
  trigger->_AudioSource = source;
  // The source was just seen to be stopped, so if it plays now the event started it.
  EXPECT_TRUE(trigger->ReceiveAnimationEvent("NewEvent", {}));
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(HandlerTest, ThePlayersListenerTakesOverWhileThePlayerLives) {
  auto* own = root_->AddComponent<engine::AudioListener>();
  controller_->_AudioListener = own;
  engine::GameObject* player = engine::GameObject::Create("Player");
  auto* ears = player->AddComponent<engine::AudioListener>();
  player->AddComponent<PlayerPositionalAudio>();
  engine_.Step();
  // The controller's listener is switched off but stays on its object, which lets it take over
  // again once the player is gone.
  EXPECT_FALSE(own->enabled());
  EXPECT_EQ(audio_.activeListener(), ears);
  engine::GameObject::Destroy(player);
  engine_.Step();
  EXPECT_TRUE(own->enabled());
  EXPECT_EQ(audio_.activeListener(), own);
}

}  // namespace
