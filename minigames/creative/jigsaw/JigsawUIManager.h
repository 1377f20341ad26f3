#pragma once
// The jigsaw activity's screens: the gallery and the puzzle, one live at a time, and the
// difficulty chosen on the gallery's slider, kept for the whole visit.
#include <string_view>

#include "base/OmrikSingleton.h"
#include "engine/core/GameObject.h"
#include "services/analytics/MinigameAnalyticsEnums.h"

namespace OmrikVault {

class JigsawUIManager : public OmrikSingleton<JigsawUIManager> {
 public:
  static constexpr std::string_view cGalleryPath = "Jigsaw/JigsawGallery";
  static constexpr std::string_view cPuzzlePath = "Jigsaw/JigsawPuzzle";

  Difficulty SelectedDifficulty = Difficulty::Easy;
  int FourPiecesStarted = 0, SixPiecesStarted = 0, EightPiecesStarted = 0, TwentyPiecesStarted = 0;

  void Start() override { LoadGallery(); }
  void Update() override;
  void OnDisable() override;

  void LoadGallery();
  void UnloadGallery();
  void LoadPuzzle();
  void UnloadPuzzle();

  engine::GameObject* gallery() const { return mGalleryObject.Get(); }
  engine::GameObject* puzzle() const { return mPuzzleObject.Get(); }
  int jigsawPlayed() const { return mJigsawPlayed; }

 private:
  engine::Handle<engine::GameObject> mGalleryObject, mPuzzleObject;
  int mJigsawPlayed = 0;
  float mSessionTime = 0;
};

}  // namespace OmrikVault
