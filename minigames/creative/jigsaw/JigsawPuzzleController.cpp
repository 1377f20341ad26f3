/*
 * Builds a jigsaw from a template and a picture and runs it from countdown to replay. SetUpPuzzle
 * makes two copies of the template: one supplies the loose pieces, the other, stripped of its
 * children, the finished picture. Initialise fills mPuzzlePieces and mPuzzlePieceImages in step,
 * so an index means the same piece in both. StartPuzzle records the solved places before the
 * pieces are scattered, and PieceInPlace counts them in until PuzzleComplete starts the last fade.
 * Replay and leaving both go through ClearPuzzle, which drops the pieces and stops the routines.
 */
#include "minigames/creative/jigsaw/JigsawPuzzleController.h"

#include <algorithm>

#include "base/DebugUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/io/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/render/PictureThroughOutline.h"
#include "engine/ui/RawImage.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "frame/startup/LoadingScreen.h"
#include "minigames/creative/jigsaw/JigsawUIManager.h"
#include "minigames/creative/jigsaw/PuzzleTile.h"
#include "minigames/shared/MinigamePopupKit.h"
#include "minigames/shared/MinigameRealm.h"
#include "services/analytics/EventsManager.h"

namespace OmrikVault {
namespace {

// With no current engine a frame counts as 0 seconds, so the timers and fades that add it up stand
// still.
float FrameTime() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->time().deltaTime : 0.0f;
}

PuzzlePiece* PieceOf(const engine::Handle<engine::GameObject>& piece) {
  engine::GameObject* go = piece.Get();
  return go ? go->GetComponent<PuzzlePiece>() : nullptr;
}

void DestroyChildren(engine::GameObject* root) {
  if (!root) return;
  for (engine::Transform* child : root->transform().children()) engine::GameObject::Destroy(&child->gameObject());
}

}  // namespace

void JigsawPuzzleController::Awake() {
  OmrikSingleton<JigsawPuzzleController>::Awake();
  // The canvas has to be found first: SetCanvasMode does nothing while mCanvas is empty.
  mCanvas = gameObject().GetComponent<engine::Canvas>();
  SetCanvasMode(engine::RenderMode::ScreenSpaceCamera);
}

void JigsawPuzzleController::Start() { StartRoutine(ShowIntroWhenLoaded(), "OnboardingPopup"); }

void JigsawPuzzleController::Update() {
  if (mIsPaying) mTimeToComplete += FrameTime();
}

void JigsawPuzzleController::SetCanvasMode(engine::RenderMode mode) {
  engine::Canvas* canvas = mCanvas.Get();
  if (!canvas) return;
  canvas->SetRenderMode(mode);
  canvas->UpdateRootRect();
}

MinigamesEventsManager::JigsawSize JigsawPuzzleController::SizeFor(int pieceCount) {
  using Size = MinigamesEventsManager::JigsawSize;
  switch (pieceCount) {
    case 6: return Size::SixPieces;
    case 8: return Size::EightPieces;
    case 20: return Size::TwentyPieces;
    default: return Size::FourPieces;
  }
}

void JigsawPuzzleController::SetUpPuzzle(std::string templatePath, engine::Texture2DPtr picture) {
  // Both are kept for the next round, when WaitToReload hands them back to this method.
  mTemplatePath = std::move(templatePath);
  mPicture = std::move(picture);
  engine::GameObject* active = ActivePiecesRoot.Get();
  engine::GameObject* completed = CompletedPiecesRoot.Get();
  if (!active || !completed) return;
  engine::GameObject* puzzle = engine::Resources::Instantiate(mTemplatePath, &active->transform());
  engine::GameObject* finished = engine::Resources::Instantiate(mTemplatePath, &completed->transform());
  // If either copy is missing the other is destroyed, so no half-built puzzle stays under the
  // roots.
  if (!puzzle || !finished) {
    DebugUtils::LogError("The jigsaw template {0} is missing", mTemplatePath);
    if (puzzle) engine::GameObject::Destroy(puzzle);
    if (finished) engine::GameObject::Destroy(finished);
    return;
  }
  mActivePuzzle = puzzle;
  // Kept inactive until Initialise has listed the pieces and hidden their images.
  puzzle->SetActive(false);
  if (auto* whole = puzzle->GetComponent<engine::RawImage>()) whole->SetEnabled(false);
  // The finished copy keeps only its picture.
  DestroyChildren(finished);
  Initialise(*finished);
}

void JigsawPuzzleController::Initialise(engine::GameObject& finishedCopy) {
  // The switch to overlay comes before any position is used: StartPuzzle copies the pieces'
  // positions and RandomlyShufflePieces sets them in screen pixels.
  SetCanvasMode(engine::RenderMode::ScreenSpaceOverlay);
  if (mPicture)
    if (auto* whole = finishedCopy.GetComponent<engine::RawImage>()) whole->SetTexture(mPicture);
  mPuzzlePieces.clear();
  mPuzzlePieceImages.clear();
  engine::GameObject* puzzle = mActivePuzzle.Get();
  if (!puzzle) return;
  for (engine::Transform* child : puzzle->transform().children()) {
    mPuzzlePieces.emplace_back(&child->gameObject());
    PuzzlePiece* piece = child->gameObject().GetComponent<PuzzlePiece>();
    engine::Image* image = piece ? piece->PieceImage.Get() : nullptr;
    // A child without a piece or an image still gets an entry, an empty one, so that the two lists
    // keep the same length and order.
    mPuzzlePieceImages.emplace_back(image);
    if (!image) continue;
    // The images stay off until StartPuzzle, otherwise the solved puzzle would be on show during
    // the countdown.
    image->SetEnabled(false);
    if (mPicture && image->material()) image->material()->SetTexture(engine::kBackgroundTexProperty, mPicture);
  }
  puzzle->SetActive(true);
  if (UseCountdown) StartMiniGameAfterCountdown();
  else StartMiniGame();
}

void JigsawPuzzleController::StartMiniGame() {
  StartPuzzle();
  // Set after StartPuzzle, so a listener to OnStartMiniGame still finds isPlaying() false.
  mIsPaying = true;
}

void JigsawPuzzleController::StartMiniGameAfterCountdown() { StartRoutine(WaitForCountdown(), "WaitForCountdown"); }

// Adds the frame time after each wait, so play starts at the first frame end at or past
// kCountdownSeconds: with frames of 0.4 s that is the eighth, at 3.2 s.
engine::Routine JigsawPuzzleController::WaitForCountdown() {
  float timer = 0;
  while (timer < kCountdownSeconds) {
    co_await engine::EndOfFrame();
    timer += FrameTime();
  }
  StartMiniGame();
}

// Must run while the pieces still stand where the template put them: each position is copied to a
// slot object, which the piece keeps as its goal. Scattering first would turn the random places
// into the solution.
void JigsawPuzzleController::StartPuzzle() {
  mPieceCounter = 0;
  engine::GameObject* root = ActivePiecesRoot.Get();
  if (!root) return;
  for (std::size_t i = 0; i < mPuzzlePieces.size(); ++i) {
    engine::GameObject* go = mPuzzlePieces[i].Get();
    PuzzlePiece* piece = PieceOf(mPuzzlePieces[i]);
    if (!go || !piece) continue;
    // A point of the interface (a rectangle of no size), so that it can be pointed at.
    engine::GameObject* slot = &engine::RectTransform::CreateObject("Piece_Location", engine::RectTransform::Of(*root))->gameObject();
    slot->transform().SetPosition(go->transform().position());
    piece->InitialisePiece();
    piece->SlotLocation = slot;
    piece->Distance = mDistance;
    piece->SiblingIndex = slot->transform().GetSiblingIndex();
    if (engine::Image* image = mPuzzlePieceImages[i].Get()) image->SetEnabled(true);
  }
  RandomlyShufflePieces();
  OnStartMiniGame.Invoke();
}

// Deals the pieces to the bands in turn, so the bands' shares differ by one at most: from a first
// band of 2, four pieces go bottom, left, right, bottom. On a screen of 1000 by 1000 the default
// ratios give the left band x 140 to 200, the right band x 800 to 860, both with y 260 to 740, and
// the bottom band x 140 to 860 with y 120 to 260.
void JigsawPuzzleController::RandomlyShufflePieces() {
  const float W = static_cast<float>(engine::Screen::width()), H = static_cast<float>(engine::Screen::height());
  const float HS = HorizontalPieceSpawnAreaRatioStart, HE = HorizontalPieceSpawnAreaRatioEnd;
  const float VS = VerticalPieceSpawnAreaRatioStart, VE = VerticalPieceSpawnAreaRatioEnd;
  engine::Random& random = engine::Random::Shared();
  int band = random.Range(0, 3);
  for (const auto& handle : mPuzzlePieces) {
    engine::GameObject* go = handle.Get();
    if (!go) continue;
    float x = 0, y = 0;
    switch (static_cast<PieceLocation>(band)) {
      case PieceLocation::Left:
        x = random.Range(HS * W, HE * W);
        y = random.Range(VE * H, H - VE * H);
        break;
      case PieceLocation::Right: {
        const float u = random.Range(HS * W, HE * W);
        const float v = random.Range(VE * H, H - VE * H);
        x = W - u;
        y = H - v;
        break;
      }
      case PieceLocation::Bottom:
        x = random.Range(HS * W, W - HS * W);
        y = random.Range(VS * H, VE * H);
        break;
    }
    go->transform().SetPosition(engine::Vector3(x, y, 0));
    band = (band + 1) % 3;
  }
}

// The dragged piece and the deactivated ones are passed over and keep their alpha. Each fade sets
// out from the image's present alpha.
void JigsawPuzzleController::OnDragPiece(engine::GameObject& dragged, bool isDragging) {
  for (std::size_t i = 0; i < mPuzzlePieces.size(); ++i) {
    if (mPuzzlePieces[i].Get() == &dragged) continue;
    PuzzlePiece* piece = PieceOf(mPuzzlePieces[i]);
    engine::Image* image = mPuzzlePieceImages[i].Get();
    if (!piece || !image || piece->Deactivated()) continue;
    StartRoutine(FadePiece(image, image->color().a, isDragging ? AlphaWhenOtherPieceBeingDragged : 1.0f));
    piece->ShowShadow(!isDragging);
  }
}

// Moves the alpha in a straight line: from 1 to 0.4 over 0.4 s, a timer of 0.1 s gives 0.85. The
// alpha is set before the end test, so the last step lands on the target, and a FadeAnimTime of 0
// gets there in the first step. The image is looked up again after each wait because it may be
// gone by then.
engine::Routine JigsawPuzzleController::FadePiece(engine::Handle<engine::Image> image, float from, float to) {
  float timer = 0;
  while (true) {
    timer += FrameTime();
    const float k = FadeAnimTime > 0 ? std::clamp(timer / FadeAnimTime, 0.0f, 1.0f) : 1.0f;
    engine::Image* target = image.Get();
    if (!target) co_return;
    target->SetAlpha(from + (to - from) * k);
    if (timer >= FadeAnimTime) co_return;
    co_await engine::NextFrame();
  }
}

// Call this once for each piece, as every call raises the count. The total is the number of the
// template's children, so each child has to be reported before the puzzle completes.
void JigsawPuzzleController::PieceInPlace(engine::GameObject& piece) {
  ++mPieceCounter;
  if (engine::GameObject* completed = CompletedPiecesRoot.Get()) piece.transform().SetParent(&completed->transform(), true);
  if (mResetOrderEveryComplete) RestoreDrawingOrder();
  if (mPieceCounter == static_cast<int>(mPuzzlePieces.size())) PuzzleComplete();
}

void JigsawPuzzleController::RestoreDrawingOrder() {
  for (const auto& handle : mPuzzlePieces)
    if (PuzzlePiece* piece = PieceOf(handle)) piece->transform().SetSiblingIndex(piece->SiblingIndex);
}

void JigsawPuzzleController::PuzzleComplete() {
  // When the flag is set, PieceInPlace has already restored the order for this last piece.
  if (!mResetOrderEveryComplete) RestoreDrawingOrder();
  StartRoutine(FadeInCompletedImage(), "FadeInCompletedImage");
  SetCanvasMode(engine::RenderMode::ScreenSpaceCamera);
  OnCompleteMiniGame.Invoke();
}

engine::Routine JigsawPuzzleController::FadeInCompletedImage() {
  mIsPaying = false;
  AnalyticsEvents();
  engine::GameObject* completed = CompletedPiecesRoot.Get();
  engine::Handle<engine::RawImage> finished;
  // The finished copy is expected as the first child: SetUpPuzzle puts it there before
  // PieceInPlace moves any piece under the same root.
  if (completed && completed->transform().childCount() > 0)
    finished = completed->transform().GetChild(0)->gameObject().GetComponent<engine::RawImage>();
  engine::Image* first = mPuzzlePieceImages.empty() ? nullptr : mPuzzlePieceImages.front().Get();
  const float start = first ? first->color().a : AlphaWhenDeactivated;
  float timer = 0;
  float reached = start;
  // Raises all pieces together from the first one's alpha: from 0.8 over 1 s, half a second gives
  // 0.9. A fade time of 0 skips the loop and with it the division.
  while (timer < _CompletedImageFadeTime) {
    reached = start + (1 - start) * timer / _CompletedImageFadeTime;
    for (const auto& image : mPuzzlePieceImages)
      if (engine::Image* i = image.Get()) i->SetAlpha(reached);
    co_await engine::NextFrame();
    timer += FrameTime();
  }
  // No wait separates these two steps, so the finished picture replaces the pieces within one
  // frame.
  if (engine::RawImage* whole = finished.Get()) whole->SetAlpha(reached);
  for (const auto& image : mPuzzlePieceImages)
    if (engine::Image* i = image.Get()) i->SetAlpha(0);
  EndGame();
}

// Needs the piece list still filled, since its length gives the reported size; ClearPuzzle empties
// it. A puzzle with the template's own picture is reported with an empty name.
void JigsawPuzzleController::AnalyticsEvents() {
  EventsManager* events = EventsManager::Get();
  MinigamesEventsManager* games = events ? events->GetMinigamesEventsManager() : nullptr;
  if (!games) return;
  const auto size = SizeFor(static_cast<int>(mPuzzlePieceImages.size()));
  const RealmID realm = CurrentMinigameRealm();
  const std::string picture = mPicture ? mPicture->name() : std::string();
  games->AnalyticsJigsawGamesStartedOrCompleted(size, 0, true, realm, picture);
  games->AnalyticsJigsawSessionTime(size, mTimeToComplete, realm);
}

void JigsawPuzzleController::EndGame() {
  // The popup's callback may run after the controller is gone, so it holds a handle and checks it.
  engine::Handle<JigsawPuzzleController> self(this);
  ShowGameComplete([self] {
    if (JigsawPuzzleController* controller = self.Get()) controller->ResetPuzzle();
  });
}

// Both roots are emptied because placed pieces have moved to the completed one, while the slots
// and the puzzle copy are under the active one.
void JigsawPuzzleController::ClearPuzzle() {
  DestroyChildren(ActivePiecesRoot.Get());
  DestroyChildren(CompletedPiecesRoot.Get());
  mPuzzlePieces.clear();
  mPuzzlePieceImages.clear();
  mActivePuzzle = nullptr;
  StopAllRoutines();
  mIsPaying = false;
}

void JigsawPuzzleController::ResetPuzzle() {
  ClearPuzzle();
  // Started after ClearPuzzle, whose StopAllRoutines would stop this routine as well.
  StartRoutine(WaitToReload(), "WaitToReload");
}

engine::Routine JigsawPuzzleController::WaitToReload() {
  // The old copies are freed in the flush that ends this frame; the new ones come after it.
  co_await engine::NextFrame();
  // The parameters are taken by value, so SetUpPuzzle moves from copies and the members can be
  // passed to it.
  SetUpPuzzle(mTemplatePath, mPicture);
}

void JigsawPuzzleController::GoBack() {
  OmrikPopUpHandler::HideAllPopups();
  ClearPuzzle();
  if (LoadingScreen* loading = LoadingScreen::Get()) loading->QuickTransition();
  if (JigsawUIManager* manager = JigsawUIManager::Get()) {
    // The gallery is created before the puzzle screen is let go.
    manager->LoadGallery();
    manager->UnloadPuzzle();
  }
}

}  // namespace OmrikVault
