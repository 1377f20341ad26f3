/*
 * Builds a storybook from the page records of a realm book or a downloaded one, then runs what the
 * child does with it: swipes, chapter jumps, zoom and the page-corner hint. InitialiseBook picks
 * the data source, adds papers to the page-curl book and fills their sides; a realm book's
 * pictures that lie far from the shown spread are queued, and Update decodes them as the book
 * moves on. Turns go through the auto-flip helper, while shared flags keep a swipe, a jump, a zoom
 * and the hint from starting over one another. A jump is a single turn whose revealed sides are
 * dressed for a moment and restored afterwards. The children of a page side are told apart by
 * object name, so names given while building matter later.
 */
#include "storybook/reader/StoryBookManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/DebugUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RichTextLabel.h"
#include "frame/contexts/GameContextManager.h"
#include "frame/input/OmrikGestureSwipe.h"
#include "frame/input/OmrikInputManager.h"
#include "frame/save/UserSaveDataManager.h"
#include "frame/skins/RealmUiLoader.h"
#include "services/analytics/EventManagers.h"
#include "services/analytics/EventsManager.h"
#include "services/localization/FontManager.h"
#include "services/localization/LocalizationManager.h"
#include "storybook/data/StoryBookGlobalManager.h"
#include "storybook/data/StoryBookPictures.h"
#include "storybook/book/AutoFlip.h"
#include "storybook/reader/StoryBookAudio.h"
#include "storybook/reader/StoryBookBookmarkButton.h"
#include "storybook/reader/StoryBookZoomHandler.h"

namespace OmrikVault {

namespace {

using engine::GameObject;
using engine::RectTransform;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

void StoryBookManager::Awake() {
  OmrikSingleton<StoryBookManager>::Awake();
  // Downloaded books' pictures decode as the interface skins' do.
  RealmSpecificUiLoader::RegisterSkinDecoders();
}

// Has to run before InitialiseBook: the huge delay set here would otherwise replace the first hint
// delay set there, and no hint would come until a page turn reset the timer.
void StoryBookManager::Start() {
  // No hint before a book is built.
  mTimeTilNextAnim = 2147483648.0f;
  // This value is both the end point of zooming out in StepZoom and the rest value OnSwipe
  // compares with, so it is taken before any zoom has changed the camera.
  if (_Camera) mCameraDefaultFOV = _Camera->fieldOfView();
  if (_ContinueText) _ContinueText->SetActive(false);
  mIsSkipingPage = false;
  // Every turn the book commits (a drag's too, and a chapter jump's) shows that the child knows
  // how to turn: the hint waits as long as after a swipe.
  if (_Book)
    _Book->OnFlip.Add([self = engine::Handle<StoryBookManager>(this)] {
      // The listener is not removed in this class, so it holds a handle instead of a bare pointer
      // and does nothing once the reader is gone.
      if (StoryBookManager* reader = self.Get()) reader->mTimeTilNextAnim = reader->_DelayAfterPageTurnBeforeNextAnim;
    });
}

// A non-zero token means the listener is in place, which keeps a second enable from adding it
// twice. The listener captures a bare this, so OnDisable has to take it off.
void StoryBookManager::OnEnable() {
  OmrikInputManager* input = OmrikInputManager::Get();
  if (!input || mSwipeToken) return;
  mSwipeToken = input->GetOmrikInputController<OmrikGestureSwipe>()->SuccessfulSwipe.Add(
      [this](OmrikInputGuestureBase* sender, const SwipeGestureEventArgs& e) { OnSwipe(sender, e); });
}

void StoryBookManager::OnDisable() {
  if (!mSwipeToken) return;
  if (OmrikInputManager* input = OmrikInputManager::Get())
    input->GetOmrikInputController<OmrikGestureSwipe>()->SuccessfulSwipe.Remove(mSwipeToken);
  // Cleared even when the input manager is already gone, so that a later OnEnable can subscribe
  // again.
  mSwipeToken = 0;
}

void StoryBookManager::OnSwipe(OmrikInputGuestureBase*, const SwipeGestureEventArgs& e) {
  if (BookMark && BookMark->State() != StoryBookBookmarkButton::BookmarkState::Closed) return;
  if (!_Book) return;
  // Measured on the camera because IsZoomedIn turns false as soon as zooming out begins, while the
  // view is still on its way back. The check for a modifier of 1 below covers the other end: a
  // zoom just begun that has not yet moved the view past the tolerance.
  const bool zoomed = _Camera && std::fabs(_Camera->fieldOfView() - mCameraDefaultFOV) > cFovTolerance;
  // A scripted turn (a chapter jump, the way back to the contents) counts as a turn under way:
  // a second one would take its corner over half way.
  if (IsSwiping || !_Book->interactable || _Book->isDraggingPage || _Book->tweening || _Book->isPageReleasing ||
      _Book->scriptedTurn || zoomed || mCameraZoomModifier == 1) {
    _Book->isPageReleasing = false;
    return;
  }
  const SwipeParameters swipe = e.SwipeParameters();
  if (swipe.StartPosition == swipe.EndPosition) return;
  // Set before the turn starts: a turn the book cannot make completes at once and clears it.
  IsSwiping = true;
  bool started = false;
  const SwipeParameters::SwipeDirection direction = swipe.DirectionOfSwipe();
  if (direction == SwipeParameters::SwipeDirection::Left && !_Book->IsLastPage())
    started = _AutoFlip && _AutoFlip->FlipRightPage();
  else if (direction == SwipeParameters::SwipeDirection::Right && !_Book->IsFirstPage())
    started = _AutoFlip && _AutoFlip->FlipLeftPage();
  // Reached for a vertical swipe, a swipe past the first or last page, a reader without a flip
  // helper, or a turn the helper refused. The flag must drop here, or every later swipe would be
  // refused as a turn under way.
  if (!started) {
    IsSwiping = false;
    return;
  }
  if (Audio) Audio->PlayPageFlipStartClip();
}

// Counts page sides, not papers or spreads, and the layout formulas all start from it. With 0
// sides the build loops still run twice (0 / 2 + 2) and lay out empty sides.
int StoryBookManager::PageCount() const {
  if (mIsUsingAssetBundle) return AssetBundleBookData ? static_cast<int>(AssetBundleBookData->Pages.size()) : 0;
  return RealmBookData ? static_cast<int>(RealmBookData->Pages.size()) : 0;
}

// A chapter is ten sides, that is five spreads. A remainder counts as a further chapter only when
// it fills at least one spread: 24 sides give 24 / 10 + 1 = 3 chapters, 21 sides give 2.
int StoryBookManager::GetChapters() const {
  const int n = PageCount();
  return n % 10 >= 2 ? n / 10 + 1 : n / 10;
}

// Counts spreads, not sides: 24 sides leave 4, so 2 spreads. A result of 0 means the sides beyond
// the last full ten do not make a spread, as with 20 or 21.
int StoryBookManager::NumberOfPagesLastChapter() const { return (PageCount() % 10) / 2; }

// The other source is reset and the flag set before the loop, because PageCount, TextRuns and
// SetUpPageWithData choose their data by that flag.
void StoryBookManager::InitialiseBook(const StoryBookData& storyBookData, RealmID realmId) {
  RealmBookData = storyBookData;
  AssetBundleBookData.reset();
  mIsUsingAssetBundle = false;
  mRealmId = realmId;
  mTimeTilNextAnim = _InitialTimeBeforePageAnim;
  // Index 0 fills the scene's second paper, and each later index first adds the paper it fills.
  // With 10 sides i runs from 0 to 6, six papers are added to the scene's two, and Pages[7] is the
  // last one filled.
  for (int i = 0; i < PageCount() / 2 + 2; ++i) {
    if (i > 0) AddElement(i);
    SetUpPageDebug(_Book->Pages[static_cast<std::size_t>(i + 1)], i);
  }
  // The last turnable paper: the spread after it is the end spread (N/2 + 2).
  if (UserSaveDataManager::Get()) _Book->EndFlippingPaper = PageCount() / 2 + 1;
  if (EventsManager* events = EventsManager::Get(); events && events->GetStoryBookEventsManager())
    events->GetStoryBookEventsManager()->AnalyticsStoryBookOpened(engine::EnumName(realmId));
  if (Audio) Audio->PlayRealmSpecificAudio();
}

void StoryBookManager::InitialiseBook(const StoryBookAssetBundleData& data, std::shared_ptr<engine::Bundle> bundle) {
  AssetBundleBookData = data;
  RealmBookData.reset();
  // The bundle is kept before the loop starts, since SetUpPageWithData loads the page pictures
  // from it.
  mCurrentAssetBundle = std::move(bundle);
  mIsUsingAssetBundle = true;
  mTimeTilNextAnim = _InitialTimeBeforePageAnim;
  // Here data index and paper index are the same, so the scene's two papers serve 0 and 1 and
  // adding starts at 2. With 10 sides i runs from 0 to 6 and five papers are added.
  for (int i = 0; i < PageCount() / 2 + 2; ++i) {
    if (i >= 2) AddElement(i);
    SetUpPageDebug(_Book->Pages[static_cast<std::size_t>(i)], i);
  }
  // AddElement raised the value once for every paper added. With 10 sides that is 5, so the
  // scene's value ends up 3 higher.
  _Book->EndFlippingPaper -= 2;
  if (EventsManager* events = EventsManager::Get(); events && events->GetStoryBookEventsManager()) {
    const StoryBookID id = StoryBookGlobalManager::Get() ? StoryBookGlobalManager::Get()->CurrentStoryBookID : StoryBookID{};
    events->GetStoryBookEventsManager()->AnalyticsStoryBookOpened(engine::EnumName(id));
  }
}

// Appends one paper, made of two blank sides that copy the layout of the book's own page
// transforms. The number in the object names is i + 2, not the paper's index: in a realm book i =
// 1 creates Pages[2], named "Page 3".
Paper StoryBookManager::AddElement(int i) {
  auto copyOf = [&](RectTransform& from, const std::string& name) -> RectTransform* {
    RectTransform* page = RectTransform::CreateObject(name, &_Book->transform());
    page->gameObject().SetLayer(from.gameObject().layer());
    page->transform().SetPosition(from.transform().position());
    page->SetAnchors(from.anchorMin(), from.anchorMax());
    page->SetSizeDelta(from.sizeDelta());
    page->SetPivot(from.pivot());
    // Set after the anchors and the pivot, because an anchored position is measured from them.
    page->SetAnchoredPosition(from.anchoredPosition());
    page->SetLocalScale(from.localScale());
    page->gameObject().AddComponent<engine::Image>()->SetSprite(_EmptyPageImage);
    page->gameObject().AddComponent<engine::Mask>()->SetShowMaskGraphic(true);
    page->gameObject().AddComponent<engine::CanvasGroup>();
    return page;
  };
  Paper paper;
  paper.Back = copyOf(*_Book->RightPageTransform, "Page " + std::to_string(i + 2) + " Back");
  paper.Front = copyOf(*_Book->LeftPageTransform, "Page " + std::to_string(i + 2) + " Front");
  // The paper is in the list and counted before UpdatePages runs, so the book refreshes with it
  // included.
  _Book->Pages.push_back(paper);
  _Book->EndFlippingPaper += 1;
  _Book->UpdatePages();
  return paper;
}

// Puts data index i on one paper: side 2i - 1 in front, side 2i behind. With 5 sides, i = 2 takes
// sides 3 and 4, and i = 3 asks for 5 and 6, which do not exist, so both become empty pages. Index
// 0 has no front side, since 2i - 1 would be -1.
void StoryBookManager::SetUpPageDebug(const Paper& paper, int i) {
  const int n = PageCount();
  if (1 <= 2 * i - 1 && 2 * i - 1 < n) SetUpPageWithData(*paper.Front, 2 * i - 1, false);
  else SetUpEmptyPage(*paper.Front);
  if (2 * i < n) SetUpPageWithData(*paper.Back, 2 * i, true);
  else SetUpEmptyPage(*paper.Back);
  if (i == 0) {
    SetUpTapAnim(*paper.Back);
  } else if (i == 1) {
    // Side 0 was already tried at i = 0, but a side without text boxes has nowhere to put the
    // hand. Only then does side 1 get it, so no more than one hand is placed.
    const std::vector<StoryBookTextData>* first = TextRuns(0);
    if (!first || first->empty()) SetUpTapAnim(*paper.Front);
  }
}

void StoryBookManager::SetUpEmptyPage(RectTransform& page) {
  if (auto* image = page.gameObject().GetComponent<engine::Image>()) image->SetSprite(_EmptyPageImage);
}

// Must run after the side's texts are laid out, because the hand becomes a child of the first text
// box found by name. Without such a box nothing is placed.
void StoryBookManager::SetUpTapAnim(RectTransform& page) {
  StoryBookGlobalManager* global = StoryBookGlobalManager::Get();
  if (global && global->HelperHandShown) return;
  for (engine::Transform* child : page.transform().children()) {
    if (!Contains(child->gameObject().name(), cTextNameContains)) continue;
    engine::Engine* e = engine::Engine::Current();
    mHelperHandObject = e ? e->Instantiate(_TapAnimPrefab, child) : nullptr;
    return;
  }
}

// The pointer leads into the open book's own data, so it must not be kept beyond the next
// InitialiseBook. Null means the index lies outside the book.
const std::vector<StoryBookTextData>* StoryBookManager::TextRuns(int pageIndex) const {
  if (pageIndex < 0 || pageIndex >= PageCount()) return nullptr;
  if (mIsUsingAssetBundle) return &AssetBundleBookData->Pages[static_cast<std::size_t>(pageIndex)].TextBoxes;
  return &RealmBookData->Pages[static_cast<std::size_t>(pageIndex)].TextBoxes;
}

engine::SpritePtr StoryBookManager::LoadPicture(const std::string& resourcePath) {
  if (auto it = mPictures.find(resourcePath); it != mPictures.end()) return it->second;
  engine::SpritePtr sprite = StoryBookPictures::Load(resourcePath);
  // The result is stored whatever it is, so a picture that failed to load is not tried again on
  // the next request.
  mPictures[resourcePath] = sprite;
  return sprite;
}

// Puts the picture and the text boxes of one page side under `page`. The index must lie within the
// book, since the picture record is read without a range check; SetUpPageDebug sees to that.
void StoryBookManager::SetUpPageWithData(RectTransform& page, int pageIndex, bool isLeftPage) {
  engine::Engine* e = engine::Engine::Current();
  if (!e) return;
  GameObject* picture = e->Instantiate(isLeftPage ? _LeftPageImagePrefab : _RightPageImagePrefab, &page.transform());
  const std::vector<StoryBookTextData>* runs = TextRuns(pageIndex);
  if (picture) {
    auto* image = picture->GetComponent<engine::Image>();
    engine::SpritePtr sprite;
    std::string name;
    if (mIsUsingAssetBundle) {
      const std::string& wanted = AssetBundleBookData->Pages[static_cast<std::size_t>(pageIndex)].BackgroundImageName;
      // The generic end page is a marker in the record, not an asset of the bundle, so it is not
      // looked up there; the scene's own sprite is used below.
      if (mCurrentAssetBundle && wanted != StoryBookAssetBundlePageData::cGenericEndPage) {
        auto loaded = mCurrentAssetBundle->LoadAsset<engine::Sprite>(wanted);
        if (loaded) sprite = loaded.value;
        else DebugUtils::LogError("Storybook picture {0} does not load: {1}", wanted, loaded.Message());
      }
      name = sprite ? sprite->name() : "page";
      if (wanted == StoryBookAssetBundlePageData::cGenericEndPage) {
        sprite = _GenericEndPage;
        name = _GenericEndPage ? _GenericEndPage->name() : "page";
      }
    } else {
      const std::string& path = RealmBookData->Pages[static_cast<std::size_t>(pageIndex)].BackgroundImage;
      // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
      // name.
      name = path.empty() ? "Page" : path.substr(path.rfind('/') + 1);
      // The paper this side lies on: the front of paper (s + 3) / 2, or the back of s / 2 + 1.
      const int paper = pageIndex % 2 == 1 ? (pageIndex + 3) / 2 : pageIndex / 2 + 1;
      // While the book rests on paper 1, side 3 lies on paper (3 + 3) / 2 = 3 and is decoded now;
      // side 5 lies on paper 4, three away, and waits in mPending with its image showing no
      // sprite.
      if (!path.empty() && image) {
        if (std::abs(paper - (_Book ? _Book->currentPaper : 1)) <= cPictureWindow) sprite = LoadPicture(path);
        else mPending.push_back({engine::Handle<engine::Image>(image), path, paper});
      }
    }
    if (image) image->SetSprite(sprite);
    picture->SetName(name);
    // Moved ahead of the children the page already had, so the picture comes before them in
    // sibling order.
    picture->transform().SetAsFirstSibling();
  }
  if (auto* own = page.gameObject().GetComponent<engine::Image>()) own->SetSprite(_EmptyPageImage);
  if (!runs) return;

  LocalizationManager* localization = LocalizationManager::Get();
  FontManager* fonts = FontManager::Get();
  for (const StoryBookTextData& run : *runs) {
    std::string text;
    if (!localization) {
      text = std::string(cNoLocalization) + run.TextTag;
    } else {
      text = localization->RequestText(run.TextTag);
      // A leading '[' is taken as the sign of an unknown tag, and the tag itself is shown instead.
      // A translated text therefore must not begin with that character.
      if (!text.empty() && text.front() == '[') text = std::string(cMissingTag) + run.TextTag;
    }
    if (!run.TextAnchors) continue;
    engine::RichTextLabel* previous = nullptr;
    // One text can run through several boxes: the first box gets the whole string, and each later
    // box is linked from the one before it, so that what does not fit carries on there.
    for (std::size_t k = 0; k < run.TextAnchors->size(); ++k) {
      const TextBoxAnchor& anchor = (*run.TextAnchors)[k];
      GameObject* box = e->Instantiate(_TextPrefab, &page.transform());
      if (!box) continue;
      box->SetName(std::string(cTextNameContains) + "_" + std::to_string(pageIndex) + "_" + std::to_string(k));
      RectTransform& rt = RectTransform::Ensure(*box);
      rt.SetAnchors(anchor.TextMinAnchor.ToVector2(), anchor.TextMaxAnchor.ToVector2());
      rt.SetOffsetMin(engine::Vector2(0, 0));
      rt.SetOffsetMax(engine::Vector2(0, 0));
      auto* label = box->GetComponent<engine::RichTextLabel>();
      if (!label) continue;
      label->SetAlignment(run.Alignment);
      label->SetEnableAutoSizing(false);
      label->SetFontSize(run.FontSize);
      if (fonts && fonts->IsDyslexicMode()) {
        if (run.UseCalculatedDyslexicFontSize) {
          fonts->ModifyFont(*label, label->fontSize(), label->font(), true, 0);
        } else {
          fonts->ModifyFont(*label, label->fontSize(), label->font(), false, 0);
          // Set after ModifyFont so that the record's own size is the one that stays.
          label->SetFontSize(run.DyslexicFontSize);
        }
      }
      label->SetOverflowMode(engine::TextOverflowModes::Linked);
      if (k == 0) label->SetText(text);
      else if (previous) previous->SetLinkedTextComponent(label);
      if (run.TextColor == StoryBookTextColor::White) label->SetColor(engine::Color::white);
      previous = label;
    }
  }
}

void StoryBookManager::Update() {
  // The build decodes what lies near the current paper at once, so the queue needs another look
  // only when that paper changes.
  if (_Book && _Book->currentPaper != mDecodedAround) DecodePicturesAround(_Book->currentPaper);
  engine::Engine* e = engine::Engine::Current();
  const float dt = e ? e->time().deltaTime : 0.0f;
  StepZoom(dt);
  if (AnimatePreview) StepHint(dt);
}

// Moves a running hint along, then counts down to the next one. At a _Speed of 0.5 the corner
// needs two seconds from start to end point.
void StoryBookManager::StepHint(float dt) {
  if (mHintRunning && _Book) {
    mHintProgress += dt * _Speed;
    if (mHintProgress >= 1.0f || !_Book->pageDragging) {
      // The lifted corner falls back with the book's own release motion.
      mHintRunning = false;
      // Undoes the lock AnimatePageCorner set. It is lifted also when the drag ended early, or the
      // book would go on ignoring the pointer.
      _Book->interactable = true;
      _Book->OnMouseRelease();
    } else {
      const float t = std::clamp(mHintProgress, 0.0f, 1.0f);
      _Book->UpdateBookRTLToPoint({std::lerp(_StartPoint.x, _EndPoint.x, t), std::lerp(_StartPoint.y, _EndPoint.y, t), 0});
    }
  }
  if (mTimeTilNextAnim < 0 && _Book) {
    // A scripted turn or a chapter jump carries the corner itself: a hint then would take it over.
    // While zoomed or with the bookmark open, turning is off and the hint would invite a turn the
    // book refuses.
    const bool bookmarkOpen = BookMark && BookMark->State() != StoryBookBookmarkButton::BookmarkState::Closed;
    const bool busy = _Book->pageDragging || IsSwiping || _Book->tweening || _Book->scriptedTurn || mIsSkipingPage ||
                      IsZoomedIn || bookmarkOpen || _Book->IsLastPage();
    // A busy book puts the hint off by a whole interval, so it does not spring up in the very
    // frame the book comes to rest.
    if (busy) mTimeTilNextAnim = _TimeBetweenEachAnim;
    else AnimatePageCorner();
  }
  mTimeTilNextAnim -= dt;
}

void StoryBookManager::AnimatePageCorner() {
  mTimeTilNextAnim = _TimeBetweenEachAnim;
  if (!_Book) return;
  // The same point as the default of _StartPoint. If the scene sets another start point, the
  // corner goes there on the next StepHint.
  _Book->DragRightPageToPoint({364.7f, -287.2f, 0});
  // A book with no page left to lift does not start one.
  if (!_Book->pageDragging) return;
  _Book->interactable = false;
  mHintProgress = 0.0f;
  mHintRunning = true;
}

void StoryBookManager::UpdateInteractivity() {
  if (!_Book) return;
  const bool turnable = _Book->currentPaper < PageCount() / 2;
  for (GameObject* spot : _RightHotSpots)
    if (spot) spot->SetActive(turnable);
}

void StoryBookManager::ShowHotSpots(bool shown) {
  for (GameObject* spot : _LeftHotSpots)
    if (spot) spot->SetActive(shown);
  for (GameObject* spot : _RightHotSpots)
    if (spot) spot->SetActive(shown);
}

void StoryBookManager::ZoomInCamera(const engine::Vector3& position) {
  if (BookMark && BookMark->State() != StoryBookBookmarkButton::BookmarkState::Closed) return;
  // A second tap zooms out without asking whether the book is idle, so the child can always leave
  // the zoom while the bookmark is closed.
  if (IsZoomedIn) {
    ResetCamera();
    return;
  }
  if (_Book && _Book->interactable && !_Book->isDraggingPage && !_Book->tweening && !_Book->isPageReleasing &&
      !_Book->scriptedTurn && !IsSwiping) {
    mCameraZoomModifier = 1;
    mCameraTargetFOV = _CameraZoomFOV;
    ShowHotSpots(false);
    // An open bookmark makes this method return before it reaches the zoom-out, so the button is
    // off for as long as the zoom lasts.
    if (BookMark && BookMark->Button) BookMark->Button->SetInteractable(false);
    IsZoomedIn = true;
    if (_ZoomHandler) _ZoomHandler->OnZoomIn(position, _CameraZoomSpeed);
  }
  // Also reached when the book was too busy to zoom, since the tap itself shows that the hint was
  // understood. HelperHandShown keeps SetUpTapAnim from placing another hand.
  if (GameObject* hand = mHelperHandObject) {
    if (StoryBookGlobalManager* global = StoryBookGlobalManager::Get()) global->HelperHandShown = true;
    GameObject::Destroy(hand);
    mHelperHandObject = nullptr;
  }
}

// Only starts the way back: StepZoom moves the camera over the next frames. The modifier then
// stays at -1, which does no harm because the progress is held at 0.
void StoryBookManager::ResetCamera() {
  mTimeTilNextAnim = _DelayAfterPageTurnBeforeNextAnim;
  mCameraZoomModifier = -1;
  ShowHotSpots(true);
  if (BookMark && BookMark->Button) BookMark->Button->SetInteractable(true);
  IsZoomedIn = false;
  if (_ZoomHandler) _ZoomHandler->OnZoomOut(_CameraZoomSpeed);
}

void StoryBookManager::StepZoom(float dt) {
  // Before the first zoom the camera keeps the field of view the scene gave it.
  if (mCameraZoomModifier == 0 || !_Camera) return;
  // Both directions share one progress value, so a zoom reversed half way goes back from where it
  // is. From 60 to 45 degrees, a curve value of 0.5 gives 52.5.
  mCameraZoomProgress = std::clamp(mCameraZoomProgress + _CameraZoomSpeed * dt * static_cast<float>(mCameraZoomModifier), 0.0f, 1.0f);
  const float fov = std::lerp(mCameraDefaultFOV, mCameraTargetFOV, _CameraEaseCurve.Evaluate(mCameraZoomProgress));
  if (_Camera->fieldOfView() != fov) _Camera->SetFieldOfView(fov);
}

// Hides first and places the template afterwards, so the new copy is not hidden with the old
// content. Shadow images stay visible.
engine::GameObject* StoryBookManager::SetUpContents(const std::string& templatePath, RectTransform& parent) {
  for (engine::Transform* child : parent.transform().children()) {
    const std::string& name = child->gameObject().name();
    if (Contains(name, cTextNameContains) || (!Contains(name, "Shadow") && child->gameObject().GetComponent<engine::Image>()))
      child->gameObject().SetActive(false);
  }
  engine::Engine* e = engine::Engine::Current();
  return e ? e->Instantiate(templatePath, &parent.transform()) : nullptr;
}

void StoryBookManager::DecodePicturesAround(int paper) {
  mDecodedAround = paper;
  for (std::size_t i = 0; i < mPending.size();) {
    // Around paper 3 an entry for paper 5 is decoded, while one for paper 6 stays in the queue.
    if (std::abs(mPending[i].paper - paper) > cPictureWindow) {
      ++i;
      continue;
    }
    // A picture whose object has gone since is forgotten.
    if (engine::Image* image = mPending[i].image.Get()) image->SetSprite(LoadPicture(mPending[i].path));
    mPending[i] = std::move(mPending.back());
    // The last entry has taken the freed place, so i does not advance and that entry is examined
    // next. The queue's order is not kept.
    mPending.pop_back();
  }
}

namespace {

// The picture children of a page side: images that are neither shadows nor text boxes.
template <class F>
void ForEachPicture(RectTransform& side, F&& f) {
  // Looks at direct children only, so the side's own image is not passed to f. The callers note
  // whether f ran at all and fall back to that image if it did not.
  for (engine::Transform* child : side.transform().children()) {
    const std::string& name = child->gameObject().name();
    if (Contains(name, "Shadow") || Contains(name, StoryBookManager::cTextNameContains)) continue;
    if (auto* image = child->gameObject().GetComponent<engine::Image>()) f(*image);
  }
}

void ShowTexts(RectTransform& side, bool shown) {
  for (engine::Transform* child : side.transform().children())
    if (Contains(child->gameObject().name(), StoryBookManager::cTextNameContains)) child->gameObject().SetActive(shown);
}

// The sprite of a side's last picture child; the side's own picture without one.
engine::SpritePtr LastPicture(RectTransform& side) {
  // A picture child without a sprite still counts as found, so the result can be null even when
  // the side's own image has a sprite.
  engine::SpritePtr found;
  bool any = false;
  ForEachPicture(side, [&](engine::Image& image) {
    found = image.sprite();
    any = true;
  });
  if (!any)
    if (auto* own = side.gameObject().GetComponent<engine::Image>()) found = own->sprite();
  return found;
}

}  // namespace

// Notes each image's present sprite before replacing it, so that RestoreDressing can put it back.
// A side must not be dressed twice between restores: the second note would hold the dressing, and
// being restored last it would stay.
void StoryBookManager::ParkAndShow(RectTransform& side, const engine::SpritePtr& target) {
  bool any = false;
  ForEachPicture(side, [&](engine::Image& image) {
    mSprites.push_back({engine::Handle<engine::Image>(&image), image.sprite()});
    image.SetSprite(target);
    any = true;
  });
  if (!any)
    if (auto* own = side.gameObject().GetComponent<engine::Image>()) {
      mSprites.push_back({engine::Handle<engine::Image>(own), own->sprite()});
      own->SetSprite(target);
    }
  ShowTexts(side, false);
  mDressedSides.emplace_back(&side);
}

void StoryBookManager::RestoreDressing() {
  for (const ParkedPicture& parked : mSprites)
    if (engine::Image* image = parked.image.Get()) image->SetSprite(parked.sprite);
  mSprites.clear();
  for (const engine::Handle<RectTransform>& side : mDressedSides)
    if (RectTransform* page = side.Get()) ShowTexts(*page, true);
  mDressedSides.clear();
}

// Spread i is the back of paper i - 1 and the front of paper i. The turn starts from spread 1 and
// reveals spread 2, so the back of paper 1 and the front of paper 2 are dressed. In a 24-sided
// realm book, i = 8 shows sides 12 and 13 there.
bool StoryBookManager::SkipToPage(int i) {
  if (!_Book || !_AutoFlip) return false;
  const int pages = static_cast<int>(_Book->Pages.size());
  // The last spread a turn can reach is EndFlippingPaper + 1.
  if (i < 2 || i >= pages || pages < 3 || i > _Book->EndFlippingPaper + 1) return false;
  RestoreDressing();
  // The target spread's pictures, decoded now if they were waiting.
  DecodePicturesAround(i);
  const engine::SpritePtr left = LastPicture(*_Book->Pages[static_cast<std::size_t>(i - 1)].Back);
  const engine::SpritePtr right = LastPicture(*_Book->Pages[static_cast<std::size_t>(i)].Front);
  ParkAndShow(*_Book->Pages[1].Back, left);
  ParkAndShow(*_Book->Pages[2].Front, right);
  // Set before the turn, because a turn that completes at once runs the callback, which clears it,
  // before FlipRightPage returns.
  mIsSkipingPage = true;
  _AutoFlip->FlipRightPage([self = engine::Handle<StoryBookManager>(this), i] {
    if (StoryBookManager* reader = self.Get()) {
      reader->ResetPages(i);
      reader->mIsSkipingPage = false;
    }
  });
  return true;
}

// The book leaves the dressed spread before the dressing comes off. For i = 2 both are the same
// spread, and the restore is what brings its texts back.
void StoryBookManager::ResetPages(int i) {
  if (!_Book) return;
  _Book->SetCurrentPaper(i);
  RestoreDressing();
}

void StoryBookManager::ReturnToContentsPage() {
  if (!_Book || !_AutoFlip) return;
  const int p = _Book->currentPaper;
  // Builds the callback for the end of the turn; reset says whether the book still has to be moved
  // to spread 1.
  auto done = [self = engine::Handle<StoryBookManager>(this)](bool reset) {
    return [self, reset] {
      StoryBookManager* reader = self.Get();
      if (!reader) return;
      if (reset) reader->ResetPagesOnReturnToContents();
      reader->mIsSkipingPage = false;
    };
  };
  const int pages = static_cast<int>(_Book->Pages.size());
  // From spread 2 the turn itself ends on the contents, so nothing is dressed or moved. The range
  // check also keeps the paper indices below valid.
  if (p <= 2 || p > pages || pages < 2) {
    mIsSkipingPage = true;
    _AutoFlip->FlipLeftPage(done(false));
    return;
  }
  // A turn back from spread p reveals spread p - 1, the back of paper p - 2 and the front of paper
  // p - 1. From 8, papers 6 and 7 briefly carry the contents' pictures.
  RestoreDressing();
  const engine::SpritePtr left = LastPicture(*_Book->Pages[0].Back);
  const engine::SpritePtr right = LastPicture(*_Book->Pages[1].Front);
  ParkAndShow(*_Book->Pages[static_cast<std::size_t>(p - 2)].Back, left);
  ParkAndShow(*_Book->Pages[static_cast<std::size_t>(p - 1)].Front, right);
  mIsSkipingPage = true;
  _AutoFlip->FlipLeftPage(done(true));
}

void StoryBookManager::ResetPagesOnReturnToContents() {
  // The dressing always comes off, even when the book already rests on the contents.
  if (_Book && _Book->currentPaper != 1) _Book->SetCurrentPaper(1);
  RestoreDressing();
}

void StoryBookManager::OnClickReturnToRealmSelect() {
  if (!_Book) return;
  if (_Book->currentPaper == 1) {
    GameContextManager* contexts = GameContextManager::Get();
    if (!contexts) return;
    contexts->ChangeContext(contexts->WasPreviousContext(GameContextId::Realm) ? GameContextId::Realm : GameContextId::MainMenu,
                            true);
    return;
  }
  if (BookMark && BookMark->State() != StoryBookBookmarkButton::BookmarkState::Closed) BookMark->Close();
  ReturnToContentsPage();
}

void StoryBookManager::OnPageFlipped() {
  if (Audio) Audio->PlayPageFlipEndClip();
  mTimeTilNextAnim = _DelayAfterPageTurnBeforeNextAnim;
  if (!_Book) return;
  _Book->isPageReleasing = false;
  if (!_Book->IsLastPage() || mBookFinished) return;
  // Set before the event manager is looked up, so the one report is used up even when there is
  // nobody to send it to. InitialiseBook does not clear it.
  mBookFinished = true;
  EventsManager* events = EventsManager::Get();
  if (!events || !events->GetStoryBookEventsManager()) return;
  if (mIsUsingAssetBundle) {
    const StoryBookID id = StoryBookGlobalManager::Get() ? StoryBookGlobalManager::Get()->CurrentStoryBookID : StoryBookID{};
    events->GetStoryBookEventsManager()->AnalyticsStoryBookRead(engine::EnumName(id));
  } else {
    events->GetStoryBookEventsManager()->AnalyticsStoryBookRead(engine::EnumName(mRealmId));
  }
}

// Unlike ParkAndShow this keeps no record of the old sprite: the new picture stays and the texts
// stay hidden.
void StoryBookManager::DressPageSide(RectTransform& page, const engine::SpritePtr& sprite) {
  bool pictured = false;
  ForEachPicture(page, [&](engine::Image& image) {
    image.SetSprite(sprite);
    pictured = true;
    // A picture still waiting to be decoded must not come back over this one.
    engine::Image* dressed = &image;
    std::erase_if(mPending, [dressed](const PendingPicture& pending) { return pending.image.Get() == dressed; });
  });
  // A side without a picture of its own (past the book's last side) shows it on the page itself.
  if (!pictured)
    if (auto* own = page.gameObject().GetComponent<engine::Image>()) own->SetSprite(sprite);
  ShowTexts(page, false);
}

void StoryBookManager::ShowContinuePage() {
  if (mIsSkipingPage || mIsUsingAssetBundle || !_Book) return;
  const int n = PageCount();
  const int p = _Book->currentPaper;
  // Both sides of the coming spread are indexed below, so paper p + 1 has to exist.
  if (p < 0 || p + 1 >= static_cast<int>(_Book->Pages.size())) return;
  RectTransform& right = *_Book->Pages[static_cast<std::size_t>(p + 1)].Front;
  if (p == n / 2 + 1) {
    // The end page is placed once: a turn that fell back and starts again finds it there.
    const std::string name = std::string(engine::EnumName(mRealmId)) + "_EndPage";
    GameObject* endPage = nullptr;
    for (engine::Transform* child : right.transform().children())
      if (child->gameObject().name() == name) endPage = &child->gameObject();
    if (!endPage)
      if (engine::Engine* e = engine::Engine::Current()) {
        endPage = e->Instantiate(_RightPageImagePrefab, &right.transform());
        if (endPage) endPage->SetName(name);
      }
    if (endPage) {
      if (auto* image = endPage->GetComponent<engine::Image>()) image->SetSprite(_GenericEndPage);
      endPage->transform().SetAsFirstSibling();
    }
  } else {
    if (_ContinueText) _ContinueText->SetActive(true);
    DressPageSide(right, _GenericEndPage);
  }
  // With 10 sides the last turn starts at p = 6, and the back of paper 6 would be side 10, which
  // does not exist, so it is free for the continue picture. With 11 sides that same back holds the
  // book's last side and must keep it.
  if (n % 2 == 0) DressPageSide(*_Book->Pages[static_cast<std::size_t>(p)].Back, _ContinueLeftPageSprite);
}

// Only the two text objects go; the pictures ShowContinuePage put on the pages stay.
void StoryBookManager::HideContinueText() {
  if (_ContinueText) _ContinueText->SetActive(false);
  if (_EndText) _EndText->SetActive(false);
}

}  // namespace OmrikVault
