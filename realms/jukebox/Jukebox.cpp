/*
 * Drives both music changers through the title's audio handler. In the carousel, a swipe or a tap
 * only picks ActiveElement and raises the moving flag; Update then slides the content for
 * cMoveTime, plays the card's music and ends with an exact snap. While the flag is up, further
 * swipes and taps are dropped, so one move finishes before the next begins. The gramophone keeps
 * its own track counter and shares nothing with the carousel but the audio handler.
 */
#include "realms/jukebox/Jukebox.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "frame/contexts/GameContextManager.h"
#include "frame/input/OmrikGestureSwipe.h"
#include "frame/input/OmrikInputManager.h"
#include "services/analytics/EventsManager.h"
#include "services/audio/AudioController.h"
#include "services/audio/ZorbelAudio.h"

namespace OmrikVault {
namespace {

// Null when there is no audio controller or it has no such handler; callers then play nothing.
ZorbelSpecificAudio* TitleAudio() {
  AudioController* audio = AudioController::Get();
  return audio ? audio->GetTitleSpecificAudioHandler<ZorbelSpecificAudio>() : nullptr;
}

}  // namespace

// --- the carousel ---

void ScrollViewSnap::Start() {
  // The order matters: the content is needed to collect the cards, and the cards are needed to
  // choose and play the first one.
  mIsLerping = false;
  mCounter = 0;
  mScrollView = GetComponent<engine::ScrollRect>();
  mContent = mScrollView ? mScrollView->content() : nullptr;
  GetMusicObjects();
  SetUpFirstActiveMusic();
  SubscribeToEvents();
}

// A card's place in this list is its place among the content's children, skipping those without a
// handler. Each card's _Index must match it, or a tap would centre and play another card. An empty
// list leaves mLastIndex at -1.
void ScrollViewSnap::GetMusicObjects() {
  mMusicList.clear();
  if (mContent)
    for (engine::Transform* child : mContent->transform().children())
      if (auto* card = child->gameObject().GetComponent<SoundTrackHandler>()) mMusicList.push_back(card);
  mLastIndex = static_cast<int>(mMusicList.size()) - 1;
}

void ScrollViewSnap::PlayCard(int index) {
  if (index >= 0 && index < static_cast<int>(mMusicList.size())) mMusicList[static_cast<std::size_t>(index)]->PlayMusic();
}

void ScrollViewSnap::SetUpFirstActiveMusic() {
  // A first card outside the list opens on the nearest end.
  ActiveElement = mMusicList.empty() ? 0 : std::clamp(_FirstActiveElement, 0, mLastIndex);
  // The empty case is handled apart because clamp must not be given an upper bound of -1 below its
  // lower bound of 0.
  SnapToCentre(ActiveElement);
  PlayCard(ActiveElement);
}

void ScrollViewSnap::SubscribeToEvents() {
  OmrikInputManager* input = OmrikInputManager::Get();
  mSwipeHandler = input ? input->GetOmrikInputController<OmrikGestureSwipe>() : nullptr;
  // A token that is already set means the swipe event is subscribed, so a second call can't make
  // one swipe count twice.
  if (!mSwipeHandler || mSwipeToken) return;
  // The callback holds a handle rather than the bare pointer, so a swipe arriving after the
  // carousel is gone does nothing.
  engine::Handle<ScrollViewSnap> self(this);
  mSwipeToken = mSwipeHandler->SuccessfulSwipe.Add([self](OmrikInputGuestureBase* sender, const SwipeGestureEventArgs& e) {
    if (ScrollViewSnap* s = self.Get()) s->OnSwipe(sender, e);
  });
}

void ScrollViewSnap::OnDisable() {
  OmrikInputManager* input = OmrikInputManager::Get();
  OmrikGestureSwipe* swipe = input ? input->GetOmrikInputController<OmrikGestureSwipe>() : nullptr;
  // The gesture is fetched afresh and compared with the stored pointer, which is never followed
  // here because its object may have gone.
  if (swipe && swipe == mSwipeHandler && mSwipeToken) swipe->SuccessfulSwipe.Remove(mSwipeToken);
  mSwipeToken = 0;
  mSwipeHandler = nullptr;
}

void ScrollViewSnap::OnSwipe(OmrikInputGuestureBase*, const SwipeGestureEventArgs& e) {
  if (mIsLerping) return;
  using D = SwipeParameters::SwipeDirection;
  const D direction = e.SwipeParameters().DirectionOfSwipe();
  // A right swipe steps back and a left swipe steps on, stopping at either end. The extra test on
  // mLastIndex covers the empty list, where 0 differs from -1 and would otherwise step on.
  if (direction == D::Right && ActiveElement != mFirstIndex) {
    ActiveElement -= 1;
    LerpToNextElement();
  } else if (direction == D::Left && ActiveElement != mLastIndex && mLastIndex >= 0) {
    ActiveElement += 1;
    LerpToNextElement();
  }
}

void ScrollViewSnap::LerpToNextElement() { mIsLerping = true; }

void ScrollViewSnap::SnapToCentre(int activeElement) {
  // Card 2 needs the content at -(450 + 100) * 2 = -1100.
  if (mContent) mContent->SetLocalPosition(engine::Vector3(-(_ElementWidth + _ElementsSpacing) * static_cast<float>(activeElement), 0, 0));
}

void ScrollViewSnap::LerpToCentre(int activeElement) {
  if (mContent) {
    const engine::Vector3 current = mContent->localPosition();
    const float targetX = -(_ElementWidth + _ElementsSpacing) * static_cast<float>(activeElement);
    // Each call closes a quarter of the remaining gap: from 0 towards -550 it goes to -137.5, then
    // -240.6. It never quite arrives, which is why Update ends with a snap.
    mContent->SetLocalPosition(engine::Vector3(current.x + 0.25f * (targetX - current.x), current.y + 0.25f * (0 - current.y), 0));
  }
  PlayCard(activeElement);
}

void ScrollViewSnap::Update() {
  if (!mIsLerping) return;
  if (mCounter < cMoveTime) {
    const engine::Engine* e = engine::Engine::Current();
    mCounter += e ? e->time().deltaTime : 0;
    LerpToCentre(ActiveElement);
    return;
  }
  SnapToCentre(ActiveElement);
  mCounter = 0;
  mIsLerping = false;
}

// --- cards ---

void SoundTrackHandler::PlayMusic() {
  if (ZorbelSpecificAudio* audio = TitleAudio()) audio->PlayMusic(_Music);
}

void SoundTrackHandler::OnPointerDown(engine::PointerEventData&) {
  ScrollViewSnap* carousel = ScrollViewSnap::Get();
  if (!carousel || carousel->IsLerping() || _Index == carousel->ActiveElement) return;
  carousel->ActiveElement = _Index;
  carousel->LerpToNextElement();
}

void GramophoneManager::ConfirmMusic() {
  if (GameContextManager* contexts = GameContextManager::Get()) contexts->ChangeContext(GameContextId::Hub, true);
}

// --- the gramophone ---

void GramophoneTapManager::OnMouseDown() {
  if (ZorbelSpecificAudio* audio = TitleAudio()) audio->PlayMusic(static_cast<GameAudio::Music>(mIndex));
  // Tracks run 3, 4, 5, 2 and round again, using colour entries 2, 3, 4 and 1. A list therefore
  // needs five entries to colour every track; a shorter one leaves the old colour in place.
  const std::size_t colour = static_cast<std::size_t>(mIndex - 1);
  if (_Notes && colour < _NotesColours.size()) _Notes->main.startColor = _NotesColours[colour];
  if (_NotesTwo && colour < _NotesTwoColours.size()) _NotesTwo->main.startColor = _NotesTwoColours[colour];
  mIndex += 1;
  if (mIndex > mMaxSoundtracks) mIndex = 2;
  EventsManager* events = EventsManager::Get();
  if (HubEventsManager* hub = events ? events->GetHubEventsManager() : nullptr) {
    hub->AnalyticsHubInteractionTotal(HubEventsManager::HubObject::Gramophone);
    hub->AnalyticsHubFirstInteraction("Gramophone");
  }
}

}  // namespace OmrikVault
