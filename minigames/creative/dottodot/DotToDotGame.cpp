/*
 * Runs dot-to-dot from the gallery to the finished picture. A gallery tile puts its picture's name
 * in DotToDotUIManager::LevelID and loads the level, whose DotToDotManager reads it and
 * instantiates the picture. Inside a picture, DotToDotImageController holds the shared progress,
 * and the DotHandlers change it as the finger enters them and react to its OnHitDot and
 * OnFingerRelease events. NumberOfDots() - DotsLeft is the count of dots joined so far, and each
 * dot works out from it whether its turn has come.
 */
#include "minigames/creative/dottodot/DotToDotGame.h"

#include <algorithm>

#include "base/ActivityID.h"
#include "base/DebugUtils.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "frame/popups/GameCompletePopup.h"
#include "minigames/shared/MinigamePopupKit.h"
#include "minigames/shared/MinigameRealm.h"
#include "minigames/shared/MinigameResources.h"
#include "minigames/shared/MinigameTables.h"
#include "minigames/shared/PrimaryPointer.h"
#include "frame/contexts/RealmLookup.h"
#include "services/analytics/EventManagers.h"
#include "services/analytics/EventsManager.h"

namespace OmrikVault {
namespace {

// Zero when no engine is running, so timers and fades stand still instead of failing.
float FrameTime() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->time().deltaTime : 0.0f;
}

MinigamesEventsManager* Games() {
  EventsManager* events = EventsManager::Get();
  return events ? events->GetMinigamesEventsManager() : nullptr;
}

RealmID DotToDotRealm() { return CurrentMinigameRealm(RealmID::Hub); }

}  // namespace

std::optional<DotToDotTable> DotToDotGameDataHandler::Load() { return LoadMinigameTable<DotToDotTable>(LoadPath); }

// --- screens ---

void DotToDotUIManager::Start() {
  LoadGallery();
  const bool ztbo = DotToDotRealm() == RealmID::Zintobo2;
  // The scene carries both particle effects; the one that does not belong to the realm is removed.
  if (engine::GameObject* gone = (ztbo ? _StarParticles : _ZtboParticles).Get()) engine::GameObject::Destroy(gone);
  CompletedGames = 0;
}

void DotToDotUIManager::Update() { mSessionTime += FrameTime(); }

// Session totals go out here, when the whole game closes, not at the end of each level. The base
// class's OnDestroy still has to run, since this override replaces it.
void DotToDotUIManager::OnDestroy() {
  if (MinigamesEventsManager* games = Games()) {
    games->AnalyticsActivitySessionTime(ActivityID::DotToDotGame, mSessionTime, DotToDotRealm());
    games->AnalyticsSessionCompletedGames(ActivityID::DotToDotGame, CompletedGames, DotToDotRealm());
  }
  OmrikSingleton<DotToDotUIManager>::OnDestroy();
}

void DotToDotUIManager::LoadGallery() {
  mGalleryObject = engine::Resources::Instantiate(cGalleryPath, &transform());
  if (engine::GameObject* back = _LevelBackButton.Get()) back->SetActive(false);
}

void DotToDotUIManager::UnloadGallery() {
  if (engine::GameObject* g = mGalleryObject.Get()) engine::GameObject::Destroy(g);
  mGalleryObject = nullptr;
}

void DotToDotUIManager::LoadLevel() {
  engine::RectTransform* parent = _Canvas.Get();
  engine::GameObject* level = engine::Resources::Instantiate(cGamePath, parent ? &parent->transform() : &transform());
  mLevelObject = level;
  if (level) {
    engine::RectTransform& rt = engine::RectTransform::Ensure(*level);
    // Anchors at opposite corners with zero offsets make the level fill its parent, whatever size
    // the template had.
    rt.SetAnchors(engine::Vector2(0, 0), engine::Vector2(1, 1));
    rt.SetOffsetMin(engine::Vector2(0, 0));
    rt.SetOffsetMax(engine::Vector2(0, 0));
    rt.transform().SetLocalScale(engine::Vector3(1, 1, 1));
    // Under the back button.
    if (engine::GameObject* back = _LevelBackButton.Get()) back->transform().SetAsLastSibling();
  }
  ShowNamedPopup(kActivityTextPopup);
  if (engine::GameObject* back = _LevelBackButton.Get()) back->SetActive(true);
}

void DotToDotUIManager::UnloadLevel() {
  if (engine::GameObject* l = mLevelObject.Get()) engine::GameObject::Destroy(l);
  mLevelObject = nullptr;
}

// Brings the gallery back and drops the level. The completion popup does not belong to the level
// object, so it has to be hidden separately if the child leaves while it is open.
void DotToDotUIManager::OnClickBack() {
  LoadGallery();
  UnloadLevel();
  if (auto* popup = dynamic_cast<GameCompletePopup*>(LoadNamedPopup(kGameCompletePopup)); popup && popup->IsOpen())
    popup->Hide();
}

void DotToDotGalleryManager::Start() {
  mRealm = DotToDotRealm();
  mButtons.clear();
  std::optional<DotToDotTable> table = DotToDotGameDataHandler::Load();
  if (!table) {
    DebugUtils::LogError("Dot to Dot game data has not been set up..");
    return;
  }
  const std::vector<ActivityPicture>* pictures = table->Find(mRealm);
  if (!pictures) {
    DebugUtils::LogError("Dot to Dot game data doesnt contain key: {0}", engine::EnumName(mRealm));
    return;
  }
  engine::GameObject* root = _ButtonsRoot.Get();
  if (!root) return;
  for (const ActivityPicture& picture : *pictures) {
    engine::GameObject* tile = engine::Resources::Instantiate(cButtonPath, &root->transform());
    if (!tile) continue;
    tile->SetName(picture.Path);
    // Remembered before the component check, so OnDestroy also removes a tile that has no
    // DotToDotGalleryButton.
    mButtons.emplace_back(tile);
    if (auto* button = tile->GetComponent<DotToDotGalleryButton>()) {
      // The path serves twice: as the level's ID when pressed, and as the file name of the
      // preview. "Cat" in the Hub realm would load "DotToDot/GalleryImages/Hub/Cat".
      button->Path = picture.Path;
      if (engine::Image* image = button->Picture.Get())
        image->SetSprite(MinigameResources::LoadSprite("DotToDot/GalleryImages/" + std::string(engine::EnumName(mRealm)) +
                                                      "/" + picture.Path));
    }
  }
}

void DotToDotGalleryManager::OnDestroy() {
  for (const auto& tile : mButtons)
    if (engine::GameObject* go = tile.Get()) engine::GameObject::Destroy(go);
  mButtons.clear();
}

void DotToDotGalleryButton::OnClickPicture() {
  DotToDotUIManager* manager = DotToDotUIManager::Get();
  if (!manager) return;
  // Set before LoadLevel, because DotToDotManager::Start picks the picture from it.
  manager->LevelID = Path;
  manager->LoadLevel();
  // Picture and Path of this tile are still read below, so the gallery must be removed with the
  // deferred Destroy, not with DestroyImmediate.
  manager->UnloadGallery();
  if (MinigamesEventsManager* games = Games()) {
    engine::Image* image = Picture.Get();
    const std::string name = image && image->sprite() ? image->sprite()->name() : Path;
    games->AnalyticsPlayedGames(ActivityID::DotToDotGame, name, DotToDotRealm());
  }
}

// --- level ---

void DotToDotManager::Start() {
  // Copied once, so RestartLevel can build the same picture again from mImageID.
  if (DotToDotUIManager* manager = DotToDotUIManager::Get()) mImageID = manager->LevelID;
  SetUpImage(mImageID);
  mEndPopupShown = false;
  mIsPlaying = true;
}

void DotToDotManager::SetUpImage(const std::string& id) {
  engine::GameObject* root = _ImageRoot.Get();
  if (!root) return;
  // With no current realm the pictures come from the "Hub" folder.
  const std::string realm = RealmLookup::CurrentRealm() ? std::string(engine::EnumName(DotToDotRealm())) : "Hub";
  const std::string path = std::string(cDotToDotImagesPath) + realm + "/" + id;
  engine::GameObject* picture = engine::Resources::Instantiate(path, &root->transform());
  if (!picture) {
    DebugUtils::LogError("There is no dot-to-dot picture {0}", path);
    return;
  }
  picture->transform().SetLocalPosition(engine::Vector3(0, 0, 0));
  picture->transform().SetLocalScale(engine::Vector3(1, 1, 1));
  mDotToDotImageObject = picture;
}

// Waits for the picture to be finished, then shows the popup and reports exactly once per round:
// EndGamePopup sets mEndPopupShown, which stops later frames at the check above it. The finishing
// frame is still counted in the time.
void DotToDotManager::Update() {
  if (mIsPlaying) mTimeToComplete += FrameTime();
  DotToDotImageController* image = DotToDotImageController::Get();
  if (!image || !image->GameFinish() || mEndPopupShown) return;
  EndGamePopup();
  mIsPlaying = false;
  if (MinigamesEventsManager* games = Games()) {
    games->AnalyticsTimeToCompleteActivity(ActivityID::DotToDotGame, mTimeToComplete, DotToDotRealm());
    games->AnalyticsTotalCompletedGames(ActivityID::DotToDotGame, DotToDotRealm(), mImageID);
  }
  if (DotToDotUIManager* manager = DotToDotUIManager::Get()) ++manager->CompletedGames;
}

void DotToDotManager::EndGamePopup() {
  engine::Handle<DotToDotManager> self(this);
  // The popup can outlive the level, so its replay callback goes through a handle.
  ShowGameComplete([self] {
    if (DotToDotManager* m = self.Get()) m->RestartLevel();
  });
  mEndPopupShown = true;
}

void DotToDotManager::RestartLevel() {
  if (engine::GameObject* picture = mDotToDotImageObject.Get()) {
    // The new picture's controller takes over the singleton; the old one goes at once.
    engine::GameObject::DestroyImmediate(picture);
  }
  // Progress needs no reset here, because the new picture brings its own controller and dots,
  // which start from zero. Only the popup flag and the clock belong to this class.
  SetUpImage(mImageID);
  mEndPopupShown = false;
  mIsPlaying = true;
  mTimeToComplete = 0;
}

// --- picture ---

void DotToDotImageController::Start() {
  // Taken from the list, so _Dots must hold every dot, numbered from 1 without gaps; a missing
  // number would leave no dot whose turn it is.
  mNumberOfDots = static_cast<int>(_Dots.size());
  DotsLeft = mNumberOfDots;
  NextPos = 1;
  mImageFinish = mEndAnimFinished = mIsDotHit = mIsFingerRelease = false;
  mAlpha = 0;
}

// Searches by the printed number, not by list position. Returns null if no dot has it, and the
// first match if two do.
DotHandler* DotToDotImageController::Dot(int number) const {
  for (const auto& handle : _Dots)
    if (DotHandler* dot = handle.Get(); dot && dot->_DotNumber == number) return dot;
  return nullptr;
}

// Pass false for a dot joined for the first time and true for one picked up again after a release.
// Only the first arms mIsDotHit, which lets the next release take the line back a step. Listeners
// are told either way.
void DotToDotImageController::SetUpIsDotHit(bool isAdded) {
  if (!isAdded) mIsDotHit = true;
  OnHitDot.Invoke();
}

void DotToDotImageController::SetUpGameFinish() {
  // Closes the outline by joining the last dot to the first.
  if (engine::LineRenderer* line = Line()) line->SetLoop(true);
  mImageFinish = true;
}

// Swaps the dot's own image for a star placed on it. The caller keeps the returned image so that
// it can fade with the dot; it is null if the star template is missing or has no Image.
engine::Image* DotToDotImageController::AnimateFoundDot(DotHandler& dot) {
  if (engine::Image* own = dot._DotImage.Get()) own->SetEnabled(false);
  engine::GameObject* star = engine::Resources::Instantiate(_StarPrefab, &dot.transform());
  if (!star) return nullptr;
  star->transform().SetLocalPosition(engine::Vector3(0, 0, 0));
  return star->GetComponent<engine::Image>();
}

void DotToDotImageController::Update() {
  engine::LineRenderer* line = Line();
  if (!mImageFinish) {
    if (!line) return;
    const int count = line->positionCount();
    // The line's last point is a loose end that follows the finger while NextPos is its index.
    // After dots 1 and 2 the line has 3 points and NextPos is 2, so point 2 follows. A release
    // cuts the line to 2 points, the test fails, and the line stays put until the last dot is
    // touched again.
    if (PrimaryPointerHeld() && count > 0 && NextPos == count - 1) {
      const engine::Vector2 at = PrimaryPointerPosition();
      line->SetPosition(count - 1, engine::Vector3(at.x, at.y, 0));
      return;
    }
    // Letting go removes the loose end and counts the last joined dot as open again: with 4 dots
    // and 2 joined, DotsLeft goes from 2 back to 3. The child must touch dot 2 again to go on. The
    // event comes last because the dots read the shortened line and the new count.
    if (PrimaryPointerWentUp() && count > 0 && mIsDotHit) {
      line->SetPositionCount(count - 1);
      mIsDotHit = false;
      mIsFingerRelease = true;
      ++DotsLeft;
      OnFingerRelease.Invoke();
    }
    return;
  }
  if (mEndAnimFinished) return;
  // Over about a second the finished image fades in while the dots fade out. mAlpha can step past
  // 1, so the clamped value is used; the frame after that hides the line and ends the animation.
  if (mAlpha < 1) {
    mAlpha += FrameTime();
    const float a = std::min(mAlpha, 1.0f);
    if (engine::Image* final = _FinalImage.Get()) final->SetAlpha(a);
    for (const auto& handle : _Dots)
      if (DotHandler* dot = handle.Get()) dot->SetAlpha(1 - a);
    return;
  }
  if (line) line->gameObject().SetActive(false);
  if (engine::Image* final = _FinalImage.Get()) final->SetAlpha(1);
  mEndAnimFinished = true;
}

// --- dots ---

void DotHandler::Start() {
  DotToDotImageController* controller = DotToDotImageController::Get();
  if (controller) mLineRenderer = controller->Line();
  // World position, stored straight into the line. Finger positions go into the same line
  // unconverted, so the canvas must use the same coordinates as the pointer.
  mDotPosition = transform().position();
  mDotAlreadyAdded = false;
  if (engine::Text* text = _NumberText.Get()) text->SetText(std::to_string(_DotNumber));
  if (controller) {
    mRelease = engine::Subscription::Bind(*this, *controller, &DotToDotImageController::OnFingerRelease, [this] { EnableCollider(); });
    mHit = engine::Subscription::Bind(*this, *controller, &DotToDotImageController::OnHitDot, [this] { CheckNextDot(); });
  }
  // Dot 1 may grow to full size at once, as the place to begin; the others stop at half size.
  mDotScale = _DotNumber == 1 ? engine::Vector3(1, 1, 1) : engine::Vector3(0.5f, 0.5f, 1);
}

// Grows the dot towards mDotScale by one unit per second, so 0 to 0.5 takes half a second. Only x
// is compared, and a dot already larger than its target is not shrunk.
void DotHandler::Update() {
  engine::Vector3 s = transform().localScale();
  if (s.x >= mDotScale.x) return;
  const float dt = FrameTime();
  s.x = std::min(1.0f, s.x + dt);
  s.y = std::min(1.0f, s.y + dt);
  s.z = 1;
  transform().SetLocalScale(s);
}

void DotHandler::OnPointerEnter(engine::PointerEventData&) {
  DotToDotImageController* c = DotToDotImageController::Get();
  engine::LineRenderer* line = mLineRenderer.Get();
  if (!c || !line || c->GameFinish()) return;
  // Dots joined so far, which is also the line index of the next one: with 2 of 4 joined, n is 2,
  // dot 3 is due and its position goes to index 2.
  const int n = c->NumberOfDots() - c->DotsLeft;
  if (_DotNumber == n + 1) {
    if (mDotAlreadyAdded) {
      // Picking up after a release: the line regains its loose end, starting at this dot, and the
      // step taken back is counted again. The dot's own point is still in the line, so it is not
      // written.
      if (c->IsFingerRelease()) {
        line->SetPositionCount(line->positionCount() + 1);
        line->SetPosition(line->positionCount() - 1, mDotPosition);
        --c->DotsLeft;
        c->ClearFingerRelease();
        c->SetUpIsDotHit(true);
      }
    } else {
      // Adds the next loose end, while the old one becomes this dot's point. The last dot, with
      // DotsLeft at 1, adds none, so the line ends on it.
      if (c->DotsLeft >= 2) line->SetPositionCount(line->positionCount() + 1);
      line->SetPosition(n, mDotPosition);
      --c->DotsLeft;
      // The first dot needs a second point, because a line of one point has no end to drag. It
      // starts on the dot itself, so nothing sticks out before the finger moves.
      if (_DotNumber == 1) {
        line->SetPositionCount(line->positionCount() + 1);
        line->SetPosition(line->positionCount() - 1, mDotPosition);
      }
      c->NextPos = line->positionCount() - 1;
      c->SetUpIsDotHit(false);
    }
    mDotAlreadyAdded = true;
    // A joined dot stops taking touches; EnableCollider turns it on again if the finger is lifted.
    if (engine::Image* area = _TouchArea.Get()) area->SetRaycastTarget(false);
  }
  // Tested after the hit has been announced, so the last dot still gets its star before the
  // picture is finished.
  if (c->DotsLeft == 0) c->SetUpGameFinish();
}

// Runs on each dot after a hit, when DotsLeft is already lowered. With dot 2 just joined, n is 2:
// dot 3 is made the next one and dot 2 gets its star and sound.
void DotHandler::CheckNextDot() {
  DotToDotImageController* c = DotToDotImageController::Get();
  if (!c) return;
  const int n = c->NumberOfDots() - c->DotsLeft;
  if (_DotNumber == n + 1) SetActiveNextDot();
  // Picking the dot up again announces it again; the existing star prevents a second star and
  // sound.
  if (_DotNumber == n && !mDotImage.Get()) {
    mDotImage = c->AnimateFoundDot(*this);
    if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->Play();
  }
}

void DotHandler::EnableCollider() {
  DotToDotImageController* c = DotToDotImageController::Get();
  engine::LineRenderer* line = mLineRenderer.Get();
  if (!c || !line) return;
  // The line has just lost its loose end, so its point count equals the number of the last joined
  // dot: 3 points cut to 2 means dot 2 must take touches again.
  if (_DotNumber == line->positionCount())
    if (engine::Image* area = _TouchArea.Get()) area->SetRaycastTarget(true);
  ResetDot();
}

void DotHandler::ResetDot() {
  DotToDotImageController* c = DotToDotImageController::Get();
  // After the step back, the dot that was next lies two past the joined count. With 4 dots and
  // DotsLeft back at 3, 4 - 3 + 2 gives dot 3, whose target returns to half size.
  if (c && _DotNumber == c->NumberOfDots() - c->DotsLeft + 2) mDotScale = engine::Vector3(0.5f, 0.5f, 0.5f);
}

// Fades the number and the star. A dot without a star has only its number faded.
void DotHandler::SetAlpha(float a) {
  if (engine::Text* text = _NumberText.Get()) text->SetAlpha(a);
  if (engine::Image* star = mDotImage.Get()) star->SetAlpha(a);
}

}  // namespace OmrikVault
