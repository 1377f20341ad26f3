#pragma once
// Two ways to change the hub's music: the jukebox screen, a carousel of soundtrack cards that
// snaps one card to the centre and plays its music (one card per swipe, or straight to a tapped
// card), with a confirm button back to the hub; and the gramophone prop, which steps through
// four tracks and recolours its notes at each tap.
#include <vector>

#include "base/OmrikSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "frame/input/SwipeParameters.h"
#include "services/audio/GameAudio.h"

namespace OmrikVault {

class OmrikGestureSwipe;
class OmrikInputGuestureBase;
class SoundTrackHandler;

class ScrollViewSnap : public OmrikSingleton<ScrollViewSnap> {
 public:
  static constexpr float cMoveTime = 0.5f;
  int _FirstActiveElement = 0;
  float _ElementsSpacing = 100;
  float _ElementWidth = 450;
  int ActiveElement = 0;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  bool IsLerping() const { return mIsLerping; }
  void LerpToNextElement();
  void SnapToCentre(int activeElement);
  void LerpToCentre(int activeElement);
  void GetMusicObjects();
  void SetUpFirstActiveMusic();
  void SubscribeToEvents();
  void OnSwipe(OmrikInputGuestureBase* sender, const SwipeGestureEventArgs& e);
  const std::vector<SoundTrackHandler*>& MusicList() const { return mMusicList; }
  engine::RectTransform* Content() const { return mContent; }

 private:
  void PlayCard(int index);
  engine::ScrollRect* mScrollView = nullptr;
  engine::RectTransform* mContent = nullptr;
  std::vector<SoundTrackHandler*> mMusicList;
  bool mIsLerping = false;
  float mCounter = 0;
  OmrikGestureSwipe* mSwipeHandler = nullptr;
  engine::EventToken mSwipeToken = 0;
  int mFirstIndex = 0;
  int mLastIndex = -1;
};

class SoundTrackHandler : public engine::Component, public engine::IPointerDownHandler {
 public:
  GameAudio::Music _Music = GameAudio::Music::Hub;
  int _Index = 0;
  void PlayMusic();
  void OnPointerDown(engine::PointerEventData& eventData) override;
};

class GramophoneManager : public engine::Component {
 public:
  void ConfirmMusic();
};

class GramophoneTapManager : public engine::Component {
 public:
  static constexpr int cFirstMusic = 3;
  engine::ParticleSystem* _Notes = nullptr;
  engine::ParticleSystem* _NotesTwo = nullptr;
  std::vector<engine::Color> _NotesColours, _NotesTwoColours;

  void Start() override { mIndex = cFirstMusic; }
  void OnMouseDown() override;
  int NextMusic() const { return mIndex; }

 private:
  int mIndex = cFirstMusic;
  int mMaxSoundtracks = 5;
};

}  // namespace OmrikVault
