#pragma once
// The jigsaw's playing field. A puzzle template holds the whole picture on its root and the
// pieces as its children at their solved places; the controller shows the picture through
// every piece, scatters the pieces over three bands of the screen (left, right, bottom, from a
// random first band), and when the last piece is in fades the finished picture in and offers
// the game-complete popup, whose play-again builds the same puzzle anew.
//
// During play the canvas draws as a screen overlay, so positions on it are screen pixels: the
// snap distance is 90 pixels at every screen size.
#include <string>
#include <vector>

#include "base/OmrikSingleton.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "services/analytics/EventManagers.h"

namespace OmrikVault {

class JigsawPuzzleController : public OmrikSingleton<JigsawPuzzleController> {
 public:
  enum class PieceLocation : int { Left = 0, Right = 1, Bottom = 2 };
  static constexpr float kCountdownSeconds = 3.0f;

  float mDistance = 90;
  bool UseCountdown = true;
  float _CompletedImageFadeTime = 1;
  // The bands keep even the large pieces of a four-piece puzzle on the screen.
  float VerticalPieceSpawnAreaRatioStart = 0.12f, VerticalPieceSpawnAreaRatioEnd = 0.26f;
  float HorizontalPieceSpawnAreaRatioStart = 0.14f, HorizontalPieceSpawnAreaRatioEnd = 0.2f;
  engine::Handle<engine::GameObject> ActivePiecesRoot;
  engine::Handle<engine::GameObject> CompletedPiecesRoot;
  float AlphaWhenDeactivated = 0.8f;
  float AlphaWhenOtherPieceBeingDragged = 0.4f;
  float FadeAnimTime = 0.4f;
  bool mResetOrderEveryComplete = false;

  engine::Event<> OnStartMiniGame, OnFailMiniGame, OnCompleteMiniGame;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Builds and starts a puzzle from the template (a resource path) and the picture; a null
  // picture keeps the template's own.
  void SetUpPuzzle(std::string templatePath, engine::Texture2DPtr picture);
  void StartMiniGame();
  void StartMiniGameAfterCountdown();
  void StartPuzzle();
  void RandomlyShufflePieces();
  void OnDragPiece(engine::GameObject& piece, bool isDragging);
  void PieceInPlace(engine::GameObject& piece);
  void ResetPuzzle();
  void GoBack();

  // The report's size for a puzzle of that many pieces (any other count: four pieces).
  static MinigamesEventsManager::JigsawSize SizeFor(int pieceCount);

  const std::vector<engine::Handle<engine::GameObject>>& pieces() const { return mPuzzlePieces; }
  int piecesPlaced() const { return mPieceCounter; }
  float timeToComplete() const { return mTimeToComplete; }
  bool isPlaying() const { return mIsPaying; }
  engine::GameObject* activePuzzle() const { return mActivePuzzle.Get(); }

 private:
  void Initialise(engine::GameObject& finishedCopy);
  void StartPlaying();
  void ClearPuzzle();
  void PuzzleComplete();
  void AnalyticsEvents();
  void EndGame();
  void RestoreDrawingOrder();
  engine::Routine WaitForCountdown();
  engine::Routine FadePiece(engine::Handle<engine::Image> image, float from, float to);
  engine::Routine FadeInCompletedImage();
  engine::Routine WaitToReload();
  void SetCanvasMode(engine::RenderMode mode);

  std::vector<engine::Handle<engine::GameObject>> mPuzzlePieces;
  std::vector<engine::Handle<engine::Image>> mPuzzlePieceImages;
  int mPieceCounter = 0;
  engine::Handle<engine::Canvas> mCanvas;
  engine::Handle<engine::GameObject> mActivePuzzle;
  float mTimeToComplete = 0;
  bool mIsPaying = false;
  std::string mTemplatePath;
  engine::Texture2DPtr mPicture;
};

}  // namespace OmrikVault
