#pragma once
// The product's audio handler: every music track and shared effect as a source on the audio
// controller's object, the music switch by id, pools of one-shot and ambient sources, and the
// footstep sources.
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "base/RealmID.h"
#include "engine/audio/AudioSource.h"
#include "services/audio/GameAudio.h"
#include "services/audio/GameSFX.h"
#include "services/audio/OmrikAudioBase.h"

namespace OmrikVault {

class ZorbelSpecificAudio : public OmrikAudioBase {
 public:
  using Source = engine::AudioSource*;

  // --- music sources, one per music id ---
  Source _QuenmoorMusic = nullptr, _Forest = nullptr, _BrundoAndSabrae = nullptr, _SummerDay = nullptr,
         _HubMusic = nullptr, _Zintobo = nullptr, _Zintobo_Murkvale = nullptr, _Kestrow4 = nullptr,
         _Sarandor = nullptr, _Ulvenne2 = nullptr, _Maxovars = nullptr, _HubBeachMusic = nullptr,
         _OrvessaMusic = nullptr, _ZamirelMusic = nullptr, _SummerEvent = nullptr;
  // --- effect sources ---
  Source _GenericButtonPress = nullptr, _ButtonClickHigh = nullptr, _ButtonClickLow = nullptr, _Sparkle1 = nullptr,
         _Sparkle2 = nullptr, _Sparkle3 = nullptr, _ColourIn1 = nullptr, _ColourIn2 = nullptr, _ColourIn3 = nullptr,
         _FindObject = nullptr, _FindWord6LettersOrLess = nullptr, _FindWord7LettersOrMore = nullptr,
         _SelectColour = nullptr, _Wordsearch_Tile = nullptr, _Sticker_Release_Mouse = nullptr, _Camera = nullptr,
         _BubbleButton = nullptr, _Reset = nullptr, _Click = nullptr, _ButtonShort = nullptr, _PopHigh = nullptr,
         _PopLow = nullptr, _Pageturn = nullptr, _Mistake = nullptr, _Congratulations = nullptr,
         _RewardPopup = nullptr, _PuffOfSmoke = nullptr, _BookOpen = nullptr, _BookClose = nullptr,
         _ButtonBook = nullptr, _Scroll = nullptr;
  // --- pools and footsteps ---
  std::vector<Source> _OneShotSources;
  std::vector<Source> _AmbientSources;
  Source _PlayerFootstepSource = nullptr;
  Source _NpcFootstepSource = nullptr;

  // Which field holds the source of each id, and the sound file (resource path) it plays.
  struct MusicSlot {
    GameAudio::Music id;
    Source ZorbelSpecificAudio::*field;
    std::string_view clip;
  };
  struct EffectSlot {
    GameSFX::SFX id;
    Source ZorbelSpecificAudio::*field;
    std::string_view clip;
  };
  static std::span<const MusicSlot> MusicSlots();
  static std::span<const EffectSlot> EffectSlots();

  void Start() override;

  // Switches the music: the old track fades out as the new one fades in. The id already on does
  // nothing; None stops all music.
  void PlayMusic(GameAudio::Music music);
  // The music of a realm when a book opens (from outside a realm); from a realm, only a zone
  // track goes back to the realm's main track.
  void ChangeMusic(RealmID realmID);
  GameAudio::Music CurrentMusic() const { return mCurrentMusic; }
  void SetCurrentMusic(GameAudio::Music music) { mCurrentMusic = music; }
  engine::AudioSource* MusicSource(GameAudio::Music music) const;

  void PlayFX(GameSFX::SFX key) override;
  void InterruptWithSFX(GameSFX::SFX key) override;

  void PlayClip(const engine::AudioClipPtr& clip, float volume);
  void StopClip(const engine::AudioClipPtr& clip);
  void FadeOutClip(const engine::AudioClipPtr& clip);
  void StopClip(engine::AudioSource* source);
  engine::AudioSource* GetAudioSource(const engine::AudioClipPtr& clip) const;
  engine::AudioSource* PlayAmbient(const engine::AudioClipPtr& clip);
  void StopAmbient(engine::AudioSource* source);
  void PlayerFootStep(const engine::AudioClipPtr& clip, float volume, float pitch);
  void NpcFootStep(const engine::AudioClipPtr& clip, float volume, float pitch);

 private:
  // The tables are filled when the handler starts, or on first use before that.
  void FillTables();
  std::map<GameAudio::Music, engine::AudioSource*> mMusicDictionary;
  GameAudio::Music mCurrentMusic = GameAudio::Music::None;
};

}  // namespace OmrikVault
