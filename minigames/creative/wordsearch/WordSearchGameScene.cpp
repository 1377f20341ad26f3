/*
 * Builds the word-search screen in code and wires its parts to a WordSearchController on the
 * screen's root. The letter grid, the word box with its labels and the slider are stored in the
 * controller's fields, which is how the game logic reaches them. Touches arrive through the
 * WordSearchLetter on each cell, level changes through the slider's listener. Nothing is built
 * until the scene catalog calls the registered builder.
 */
#include "minigames/creative/wordsearch/WordSearchGameScene.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "frame/contexts/GameContextManager.h"
#include "frame/popups/PopupTemplates.h"
#include "minigames/creative/wordsearch/WordSearchController.h"
#include "minigames/creative/wordsearch/WordSearchLetter.h"
#include "minigames/shared/DifficultySlider.h"
#include "minigames/shared/GameScreenKit.h"
#include "minigames/shared/MinigameArt.h"
#include "minigames/shared/MinigameResources.h"

namespace OmrikVault {
namespace {

using engine::Color;
using engine::Vector2;

// Cell side in canvas units. With 4 units between cells, 10 columns take 10 * 62 + 9 * 4 = 656 of
// the grid box's 660, and 6 rows take 392 of its 400, so a larger cell would spill over.
constexpr float kCell = 62;
constexpr int kWordLabels = 5;

void BuildWordSearchGame(engine::Scene& scene) {
  const Color backdrop(0.95f, 0.93f, 0.88f, 1);
  GameScreen screen = BuildGameScreen(scene, "WordSearchGame", backdrop);
  StretchedBox("Backdrop", screen.canvas)->gameObject().AddComponent<engine::Image>()->SetColor(backdrop);
  auto* controller = screen.root->AddComponent<WordSearchController>();
  engine::Handle<WordSearchController> game(controller);

  engine::RectTransform* grid =
      AnchoredBox("LetterGrid", screen.canvas, Vector2(0.5f, 0.5f), Vector2(-120, 60), Vector2(660, 400));
  grid->SetPivot(Vector2(0.5f, 0.5f));
  auto* layout = grid->gameObject().AddComponent<engine::GridLayoutGroup>();
  layout->SetCellSize(Vector2(kCell, kCell));
  layout->SetSpacing(Vector2(4, 4));
  layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  // The cell loop below names rows and columns by this same count, and
  // WordSearchLetter::UpdateGridData divides by the layout's count, so they have to agree.
  layout->SetConstraintCount(WordSearchController::cHardColumnCount);
  controller->_LetterGrid = &grid->gameObject();
  engine::SpritePtr tile = MinigameResources::LoadSprite("WordSearchGame/LetterTile");
  for (int i = 0; i < WordSearchController::cRowCount * WordSearchController::cHardColumnCount; ++i) {
    const int row = i / WordSearchController::cHardColumnCount, column = i % WordSearchController::cHardColumnCount;
    engine::RectTransform* cell = engine::RectTransform::CreateObject(
        "Letter_" + std::to_string(row) + "_" + std::to_string(column), grid);
    cell->SetSizeDelta(Vector2(kCell, kCell));
    auto* image = cell->gameObject().AddComponent<engine::Image>();
    image->SetSprite(tile);
    // Added before the letter component, whose Awake looks the button up on this object.
    auto* button = cell->gameObject().AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    auto* letter = cell->gameObject().AddComponent<WordSearchLetter>();
    letter->Image = image;
    letter->LetterText = TextLabel(StretchedBox("Text", cell), 36, Color(0.15f, 0.12f, 0.1f, 1));
  }

  engine::RectTransform* words = AnchoredBox("WordsBox", screen.canvas, Vector2(1, 0.5f), Vector2(-24, 60), Vector2(240, 400));
  words->SetPivot(Vector2(1, 0.5f));
  words->gameObject().AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0.85f));
  controller->_WordsBox = &words->gameObject();
  for (int k = 0; k < kWordLabels; ++k) {
    // Labels hang from the top of the box, 72 units apart and 64 high, which leaves gaps of 8. The
    // fifth starts at -20 - 72 * 4 = -308 and ends at -372, inside the 400-unit box.
    engine::RectTransform* box = AnchoredBox("Word_" + std::to_string(k + 1), words, Vector2(0.5f, 1),
                                             Vector2(0, -20 - 72.0f * static_cast<float>(k)), Vector2(220, 64));
    box->SetPivot(Vector2(0.5f, 1));
    engine::Text* text = TextLabel(box, 30, Color(0.2f, 0.16f, 0.3f, 1));
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(16);
    text->SetResizeTextMaxSize(30);
    controller->_Words.emplace_back(text);
  }

  engine::Slider* slider = BuildDifficultySlider(screen.canvas, Vector2(0, 60), {"6", "8", "10"});
  // The listener holds a handle, not the raw pointer, so a value change after the controller is
  // gone does nothing.
  slider->onValueChanged.AddListener([game](float value) {
    if (WordSearchController* c = game.Get()) c->OnDifficultyChanged(value);
  });
  controller->_Slider = slider;

  IconButton("BackButton", screen.canvas, Vector2(0, 1), Vector2(16, -16), Vector2(88, 88), kArtBackButton, [] {
    if (GameContextManager* contexts = GameContextManager::Get()) contexts->GoToPreviousContext();
  });
}

}  // namespace

void RegisterWordSearchGameScene() { engine::SceneCatalog::Register("WordSearchGame", BuildWordSearchGame); }

}  // namespace OmrikVault
