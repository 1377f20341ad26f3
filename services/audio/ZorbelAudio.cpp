/*
 * Maps music and effect ids to the product's audio sources and decides which track a realm gets.
 * Two constant tables tie each id to a member field and a resource path, and FillTables copies the
 * fields into the lookup maps, in Start or on an earlier first use. Music and id-based effects go
 * through the audio controller, while loose clips, ambient sounds and footsteps use sources held
 * here. The sources' fields must be set before the maps are filled, because the maps keep the
 * pointers found at that moment.
 */
#include "services/audio/ZorbelAudio.h"

#include "base/DebugUtils.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioHooks.h"

namespace OmrikVault {
namespace {

using M = GameAudio::Music;
using S = GameSFX::SFX;
using Z = ZorbelSpecificAudio;

// The middle column is a pointer to member, so one constant table serves any instance and is
// resolved with this->*field.
constexpr Z::MusicSlot kMusic[] = {
    {M::Quenmoor, &Z::_QuenmoorMusic, "Audio/Music/Quenmoor"},
    {M::Forest, &Z::_Forest, "Audio/Music/Forest"},
    {M::BrundoAndSabrae, &Z::_BrundoAndSabrae, "Audio/Music/BrundoAndSabrae"},
    {M::SummerDay, &Z::_SummerDay, "Audio/Music/SummerDay"},
    {M::Hub, &Z::_HubMusic, "Audio/Music/Hub"},
    {M::Zintobo, &Z::_Zintobo, "Audio/Music/Zintobo"},
    {M::ZintoboMurkvale, &Z::_Zintobo_Murkvale, "Audio/Music/ZintoboMurkvale"},
    {M::Kestrow4, &Z::_Kestrow4, "Audio/Music/Kestrow4"},
    {M::Sarandor, &Z::_Sarandor, "Audio/Music/Sarandor"},
    {M::Ulvenne2, &Z::_Ulvenne2, "Audio/Music/Ulvenne2"},
    {M::Maxovars, &Z::_Maxovars, "Audio/Music/Maxovars"},
    {M::HubBeachMusic, &Z::_HubBeachMusic, "Audio/Music/HubBeachMusic"},
    {M::Orvessa, &Z::_OrvessaMusic, "Audio/Music/Orvessa"},
    {M::Zamirel, &Z::_ZamirelMusic, "Audio/Music/Zamirel"},
    {M::SummerEvent, &Z::_SummerEvent, "Audio/Music/SummerEvent"},
};

// PAGETURN and PAGETURN_2 share one field and one path, so both ids play through the same source.
constexpr Z::EffectSlot kEffects[] = {
    {S::GENERIC_BUTTON_PRESS, &Z::_GenericButtonPress, "Audio/SFX/GenericButtonPress"},
    {S::BUTTON_CLICK_HIGH, &Z::_ButtonClickHigh, "Audio/SFX/ButtonClickHigh"},
    {S::BUTTON_CLICK_LOW, &Z::_ButtonClickLow, "Audio/SFX/ButtonClickLow"},
    {S::SPARKLE_1, &Z::_Sparkle1, "Audio/SFX/Sparkle1"},
    {S::SPARKLE_2, &Z::_Sparkle2, "Audio/SFX/Sparkle2"},
    {S::SPARKLE_3, &Z::_Sparkle3, "Audio/SFX/Sparkle3"},
    {S::COLOUR_IN_1, &Z::_ColourIn1, "Audio/SFX/ColourIn1"},
    {S::COLOUR_IN_2, &Z::_ColourIn2, "Audio/SFX/ColourIn2"},
    {S::COLOUR_IN_3, &Z::_ColourIn3, "Audio/SFX/ColourIn3"},
    {S::FIND_OBJECT, &Z::_FindObject, "Audio/SFX/FindObject"},
    {S::FIND_WORD_6_LETTERS_OR_LESS, &Z::_FindWord6LettersOrLess, "Audio/SFX/FindWord6LettersOrLess"},
    {S::FIND_WORD_7_LETTERS_OR_MORE, &Z::_FindWord7LettersOrMore, "Audio/SFX/FindWord7LettersOrMore"},
    {S::SELECT_COLOUR, &Z::_SelectColour, "Audio/SFX/SelectColour"},
    {S::WORDSEARCH_TILE, &Z::_Wordsearch_Tile, "Audio/SFX/WordsearchTile"},
    {S::STICKER_RELEASE_MOUSE, &Z::_Sticker_Release_Mouse, "Audio/SFX/StickerReleaseMouse"},
    {S::CAMERA, &Z::_Camera, "Audio/SFX/Camera"},
    {S::BUBBLE_BUTTON, &Z::_BubbleButton, "Audio/SFX/BubbleButton"},
    {S::RESET, &Z::_Reset, "Audio/SFX/Reset"},
    {S::CLICK, &Z::_Click, "Audio/SFX/Click"},
    {S::BUTTON_SHORT, &Z::_ButtonShort, "Audio/SFX/ButtonShort"},
    {S::POP_HIGH, &Z::_PopHigh, "Audio/SFX/PopHigh"},
    {S::POP_LOW, &Z::_PopLow, "Audio/SFX/PopLow"},
    {S::PAGETURN, &Z::_Pageturn, "Audio/SFX/Pageturn"},
    {S::PAGETURN_2, &Z::_Pageturn, "Audio/SFX/Pageturn"},
    {S::MISTAKE, &Z::_Mistake, "Audio/SFX/Mistake"},
    {S::CONGRATULATIONS, &Z::_Congratulations, "Audio/SFX/Congratulations"},
    {S::REWARD_POPUP, &Z::_RewardPopup, "Audio/SFX/RewardPopup"},
    {S::PUFF_OF_SMOKE, &Z::_PuffOfSmoke, "Audio/SFX/PuffOfSmoke"},
    {S::BOOK_OPEN, &Z::_BookOpen, "Audio/SFX/BookOpen"},
    {S::BOOK_CLOSE, &Z::_BookClose, "Audio/SFX/BookClose"},
    {S::BUTTON_BOOK, &Z::_ButtonBook, "Audio/SFX/ButtonBook"},
    {S::SCROLL, &Z::_Scroll, "Audio/SFX/Scroll"},
};

}  // namespace

std::span<const Z::MusicSlot> ZorbelSpecificAudio::MusicSlots() { return kMusic; }
std::span<const Z::EffectSlot> ZorbelSpecificAudio::EffectSlots() { return kEffects; }

void ZorbelSpecificAudio::Start() { FillTables(); }

// Filling again overwrites the entries by key and adds no duplicates. A field that is null is
// stored as null, which is why PlayMusic checks the pointer as well as the key.
void ZorbelSpecificAudio::FillTables() {
  for (const MusicSlot& slot : kMusic) mMusicDictionary[slot.id] = this->*slot.field;
  for (const EffectSlot& slot : kEffects) mAudioSources[slot.id] = this->*slot.field;
}

engine::AudioSource* ZorbelSpecificAudio::MusicSource(GameAudio::Music music) const {
  // Allows a lookup before Start has run.
  if (mMusicDictionary.empty()) const_cast<ZorbelSpecificAudio*>(this)->FillTables();
  auto it = mMusicDictionary.find(music);
  return it == mMusicDictionary.end() ? nullptr : it->second;
}

void ZorbelSpecificAudio::PlayMusic(GameAudio::Music music) {
  // Asking for the track already chosen changes nothing, so moving between places with the same
  // music does not restart its fade.
  if (music == mCurrentMusic) return;
  mCurrentMusic = music;
  DebugUtils::LogMessage(MessageFilter::Game, "PlayMusic( {0} )", music);
  if (!mAudioController) return;
  if (music == M::None) {
    mAudioController->StopAllMusic();
    return;
  }
  if (mMusicDictionary.empty()) FillTables();
  auto it = mMusicDictionary.find(music);
  if (it == mMusicDictionary.end() || !it->second) {
    DebugUtils::LogError("The music key [{0}] has not been set up.", music);
    return;
  }
  // The order matters: the fade-out acts on the controller's current source, so it must come
  // before PlayMusic replaces it. Quitting the playlist keeps a pending playlist fade-out from
  // starting its next track over this one.
  mAudioController->FadeOutCurrentMusicSource();
  mAudioController->ForceQuitPlaylist();
  mAudioController->PlayMusic(it->second);
  mAudioController->FadeInCurrentMusicSource();
}

// Picks the track for a realm. An unset CameFromRealmContext hook counts as not coming from the
// Realm context, so the full switch applies.
void ZorbelSpecificAudio::ChangeMusic(RealmID realmID) {
  if (!AudioController::Get()) return;
  const bool fromRealm = AudioHooks::CameFromRealmContext && AudioHooks::CameFromRealmContext();
  if (!fromRealm) {
    switch (realmID) {
      case RealmID::Hub: PlayMusic(M::Hub); break;
      case RealmID::Sabrae: PlayMusic(M::Quenmoor); break;
      case RealmID::Ulvenne: PlayMusic(M::SummerDay); break;
      case RealmID::Zintobo2: PlayMusic(M::Zintobo); break;
      case RealmID::Maxovars: PlayMusic(M::Maxovars); break;
      case RealmID::Kestrow4: PlayMusic(M::Kestrow4); break;
      case RealmID::Ulvenne2: PlayMusic(M::Ulvenne2); break;
      case RealmID::Sarandor: PlayMusic(M::Sarandor); break;
      case RealmID::Orvessa: PlayMusic(M::Orvessa); break;
      case RealmID::Zamirel: PlayMusic(M::Zamirel); break;
      default: break;  // no music of its own: what plays goes on
    }
    return;
  }
  // Coming from the Realm context, the music goes on except where a variant track is playing:
  // HubBeachMusic returns to Hub in the Hub, and ZintoboMurkvale to Zintobo in Zintobo2.
  if (realmID == RealmID::Hub && mCurrentMusic == M::HubBeachMusic) PlayMusic(M::Hub);
  if (realmID == RealmID::Zintobo2 && mCurrentMusic == M::ZintoboMurkvale) PlayMusic(M::Zintobo);
}

void ZorbelSpecificAudio::PlayFX(GameSFX::SFX key) {
  // An effect may be asked for before Start has filled the map.
  if (mAudioSources.empty()) FillTables();
  OmrikAudioBase::PlayFX(key);
}

void ZorbelSpecificAudio::InterruptWithSFX(GameSFX::SFX key) {
  if (mAudioSources.empty()) FillTables();
  OmrikAudioBase::InterruptWithSFX(key);
}

// Uses the first source that is not playing; when all are busy the clip is dropped without a
// message.
void ZorbelSpecificAudio::PlayClip(const engine::AudioClipPtr& clip, float volume) {
  for (engine::AudioSource* source : _OneShotSources) {
    if (!source || source->isPlaying()) continue;
    source->SetClip(clip);
    source->SetVolume(volume);
    source->Play();
    return;
  }
}

void ZorbelSpecificAudio::StopClip(const engine::AudioClipPtr& clip) {
  for (engine::AudioSource* source : _OneShotSources)
    if (source && source->clip() == clip) source->Stop();
}

// The controller fades each matching source to 0 and removes its clip. The callback therefore
// stops it by source, as a search by clip would no longer find it.
void ZorbelSpecificAudio::FadeOutClip(const engine::AudioClipPtr& clip) {
  if (!mAudioController) return;
  for (engine::AudioSource* source : _OneShotSources)
    if (source && source->clip() == clip)
      mAudioController->FadeOutSFX(source, [this](engine::AudioSource* faded) { StopClip(faded); });
}

// The volume goes back to 1 because a fade-out leaves it at 0. The null check covers a source
// freed during the fade.
void ZorbelSpecificAudio::StopClip(engine::AudioSource* source) {
  if (!source) return;
  source->Stop();
  source->SetVolume(1.0f);
}

// A clip stays on its source after it has played, so a result does not mean that it is still
// sounding.
engine::AudioSource* ZorbelSpecificAudio::GetAudioSource(const engine::AudioClipPtr& clip) const {
  for (engine::AudioSource* source : _OneShotSources)
    if (source && source->clip() == clip) return source;
  return nullptr;
}

engine::AudioSource* ZorbelSpecificAudio::PlayAmbient(const engine::AudioClipPtr& clip) {
  for (engine::AudioSource* source : _AmbientSources) {
    // Here a slot is free when it has no clip, not when it is silent, so a slot stays taken until
    // StopAmbient's fade has ended. Null comes back when no slot is free.
    if (!source || source->clip()) continue;
    source->SetClip(clip);
    source->SetVolume(1.0f);
    source->Play();
    return source;
  }
  return nullptr;
}

void ZorbelSpecificAudio::StopAmbient(engine::AudioSource* source) {
  // Passing true removes the clip at the end of the fade, which is what frees the slot for
  // PlayAmbient.
  if (mAudioController) mAudioController->FadeOutSFX(source, true);
}

// All the player's steps share one source, so a new step replaces the clip of the last.
void ZorbelSpecificAudio::PlayerFootStep(const engine::AudioClipPtr& clip, float /*volume*/, float /*pitch*/) {
  if (!_PlayerFootstepSource) return;
  _PlayerFootstepSource->SetClip(clip);
  _PlayerFootstepSource->Play();
}

void ZorbelSpecificAudio::NpcFootStep(const engine::AudioClipPtr& clip, float volume, float /*pitch*/) {
  if (!_NpcFootstepSource) return;
  // Set on each step, since the one source serves steps of different loudness.
  _NpcFootstepSource->SetVolume(volume);
  _NpcFootstepSource->SetClip(clip);
  _NpcFootstepSource->Play();
}

}  // namespace OmrikVault
