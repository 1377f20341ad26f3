/*
 * Builds the jigsaw's screens, gallery tile, puzzle boards and spark effect in code and registers
 * them under the paths the game instantiates them by. The scene itself holds only the
 * JigsawUIManager; the gallery and the puzzle screen are templates registered under that manager's
 * paths. The four puzzle templates share one builder, which reads the pieces' outlines and places
 * from a layouts file. Button and slider handlers hold handles to their components and do nothing
 * when the lookup gives null.
 */
#include "minigames/creative/jigsaw/JigsawGameScene.h"

#include <nlohmann/json.hpp>

#include <string>

#include "base/DebugUtils.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/render/PictureThroughOutline.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/contexts/GameContextManager.h"
#include "frame/popups/PopupTemplates.h"
#include "minigames/creative/jigsaw/JigsawGameDataHandler.h"
#include "minigames/creative/jigsaw/JigsawGameGallery.h"
#include "minigames/creative/jigsaw/JigsawPuzzleController.h"
#include "minigames/creative/jigsaw/JigsawUI.h"
#include "minigames/creative/jigsaw/JigsawUIManager.h"
#include "minigames/creative/jigsaw/PuzzleTile.h"
#include "minigames/shared/DifficultySlider.h"
#include "minigames/shared/GameScreenKit.h"
#include "minigames/shared/MinigameArt.h"
#include "minigames/shared/MinigameResources.h"
#include "minigames/shared/SparkBurst.h"

namespace OmrikVault {
namespace {

using engine::Color;
using engine::Vector2;

// A JSON text: "board" holds the board's width and height, and "puzzles" maps a template name to
// its list of pieces, each with x, y, w, h and the sprite path of its outline.
constexpr std::string_view kLayouts = "JigsawGalleryPrefabs/PuzzleLayouts";
constexpr std::string_view kSpark = "JigsawGalleryPrefabs/Spark";
// The picture a template shows when it is opened without one.
constexpr std::string_view kTemplatePicture = "JigsawGameImages/Hub/Hub_Jigsaw_01";
// The board sits a little above the middle, leaving the bottom band for loose pieces.
constexpr float kBoardLift = 50;
const Color kBackdrop(0.96f, 0.92f, 0.84f, 1);

// A puzzle template from its pieces' outlines and places on the board.
void BuildPuzzle(engine::GameObject& root, const std::string& name) {
  const std::optional<std::string> text = engine::Resources::LoadText(kLayouts);
  // Parsing runs with exceptions off: bad text gives a discarded value and a missing file a null
  // one. Neither is an object, so both end in the error below along with an unknown puzzle name.
  const nlohmann::json layout = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!layout.is_object() || !layout.contains("puzzles") || !layout["puzzles"].contains(name)) {
    DebugUtils::LogError("{0} has no puzzle {1}", kLayouts, name);
    return;
  }
  const float boardW = layout["board"][0].get<float>(), boardH = layout["board"][1].get<float>();
  engine::RectTransform& board = engine::RectTransform::Ensure(root);
  board.SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
  board.SetSizeDelta(Vector2(boardW, boardH));
  board.SetAnchoredPosition(Vector2(0, kBoardLift));
  // The whole picture: a faint guide under the slots while playing, the finished picture after.
  auto* whole = root.AddComponent<engine::RawImage>();
  // One texture serves the faint guide and all the pieces, so they show the same picture from the
  // start.
  engine::Texture2DPtr picture = MinigameResources::LoadTexture(kTemplatePicture);
  whole->SetTexture(picture);
  whole->SetColor(Color(1, 1, 1, 0.2f));
  whole->SetRaycastTarget(false);
  int k = 0;
  for (const nlohmann::json& p : layout["puzzles"][name]) {
    // Counted before use, so the pieces are named from Piece_1.
    ++k;
    // x and y are the centre of the piece's solved place, measured from the board's lower left
    // corner. On a board of 400 by 300, a piece at (100, 75) sized 200 by 150 gets the part (0, 0,
    // 0.5, 0.5), the lower left quarter of the picture. Its anchors sit in that same corner, so
    // the layout's numbers can be used unchanged as its position.
    const float x = p.value("x", 0.0f), y = p.value("y", 0.0f), w = p.value("w", 0.0f), h = p.value("h", 0.0f);
    engine::RectTransform* piece = engine::RectTransform::CreateObject("Piece_" + std::to_string(k), &board);
    piece->SetAnchors(Vector2(0, 0), Vector2(0, 0));
    piece->SetSizeDelta(Vector2(w, h));
    piece->SetAnchoredPosition(Vector2(x, y));
    engine::SpritePtr outline = MinigameResources::LoadSprite(p.value("sprite", std::string()));
    auto* component = piece->gameObject().AddComponent<PuzzlePiece>();
    // The shadow is created before the picture so that it lies behind it, and it shows the same
    // outline moved 5 to the right and 5 down.
    engine::RectTransform* shadowBox = StretchedBox("Shadow", piece);
    shadowBox->SetAnchoredPosition(Vector2(5, -5));
    auto* shadow = shadowBox->gameObject().AddComponent<engine::Image>();
    shadow->SetSprite(outline);
    shadow->SetColor(Color(0.1f, 0.08f, 0.05f, 0.35f));
    shadow->SetRaycastTarget(false);
    // A piece starts without its shadow; the component gets the image below and can switch it on.
    shadowBox->gameObject().SetActive(false);
    auto* image = StretchedBox("Picture", piece)->gameObject().AddComponent<engine::Image>();
    image->SetSprite(outline);
    // Points where the outline's alpha is under one half don't count as hits. Without this the
    // transparent corners of a piece's box would catch drags meant for a neighbour.
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    // The part of the picture under the piece's outline at its solved place.
    const engine::Rect part((x - w / 2) / boardW, (y - h / 2) / boardH, w / boardW, h / boardH);
    // The sprite gives the shape and the material the picture, so any picture can be cut by the
    // same outlines.
    image->SetMaterial(engine::CreatePictureThroughOutline(part, picture));
    component->PieceImage = image;
    component->Shadow = shadow;
  }
}

// Places eight small sparks on one point, the centre of a root without size; spreading them is
// left to SparkBurst. The lifetime comes from PuzzlePiece, so the effect and the piece's code go
// by one constant.
void BuildSparks(engine::GameObject& root) {
  engine::RectTransform& rt = engine::RectTransform::Ensure(root);
  rt.SetSizeDelta(Vector2(0, 0));
  auto* burst = root.AddComponent<SparkBurst>();
  burst->Lifetime = PuzzlePiece::kSparksLifetime;
  burst->Reach = 7;
  engine::SpritePtr spark = MinigameResources::LoadSprite(kSpark);
  for (int i = 0; i < 8; ++i) {
    engine::RectTransform* box = AnchoredBox("Spark", &rt, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(3, 3));
    box->SetPivot(Vector2(0.5f, 0.5f));
    auto* image = box->gameObject().AddComponent<engine::Image>();
    image->SetSprite(spark);
    image->SetRaycastTarget(false);
  }
}

void BuildTile(engine::GameObject& root) {
  engine::RectTransform& rt = engine::RectTransform::Ensure(root);
  // The size and the preferred size are kept equal: the rows don't resize their children, so the
  // tile has to bring its own size.
  rt.SetSizeDelta(Vector2(240, 180));
  auto* layout = root.AddComponent<engine::LayoutElement>();
  layout->SetPreferredWidth(240);
  layout->SetPreferredHeight(180);
  // A white frame around the picture; the frame takes the taps.
  root.AddComponent<engine::Image>()->SetColor(Color::white);
  auto* button = root.AddComponent<JigsawGameGalleryButton>();
  engine::RectTransform* pictureBox = StretchedBox("Picture", &rt);
  // Sixteen less in each direction leaves a frame 8 wide on every side.
  pictureBox->SetSizeDelta(Vector2(-16, -16));
  auto* picture = pictureBox->gameObject().AddComponent<engine::RawImage>();
  picture->SetRaycastTarget(false);
  button->Picture = picture;
  engine::RectTransform* dayBox = AnchoredBox("ComingSoonDay", &rt, Vector2(0.5f, 0), Vector2(0, 12), Vector2(200, 44));
  auto* back = dayBox->gameObject().AddComponent<engine::Image>();
  back->SetColor(Color(0.35f, 0.2f, 0.45f, 0.9f));
  back->SetRaycastTarget(false);
  engine::Text* label = TextLabel(StretchedBox("Text", dayBox), 26, Color::white);
  button->_ComingSoonDay = label;
  // The band stays hidden on picture tiles, and SetUpComingSoonText switches it on. A band left
  // visible here would make OnClick treat the tile as coming soon.
  dayBox->gameObject().SetActive(false);
}

// Makes a row that starts at the viewport's left edge and grows to the right. Its width starts at
// 0 and the size fitter sets it from the tiles: three tiles need 24 + 3 * 240 + 2 * 24 + 24 = 816.
engine::RectTransform* Row(const char* name, engine::RectTransform* parent, float y) {
  engine::RectTransform* row = engine::RectTransform::CreateObject(name, parent);
  row->SetAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
  row->SetPivot(Vector2(0, 0.5f));
  row->SetSizeDelta(Vector2(0, 180));
  row->SetAnchoredPosition(Vector2(0, y));
  auto* group = row->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  group->SetSpacing(24);
  group->SetPadding(engine::RectOffset{24, 24, 0, 0});
  group->SetChildAlignment(engine::TextAnchor::MiddleLeft);
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  // Control and expansion are both off, so the group only places the tiles and never stretches
  // them.
  group->SetChildControlWidth(false);
  group->SetChildControlHeight(false);
  row->gameObject().AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  return row;
}

void BuildGallery(engine::GameObject& root) {
  GameScreen screen = BuildGameScreenOn(root, kBackdrop);
  StretchedBox("Backdrop", screen.canvas)->gameObject().AddComponent<engine::Image>()->SetColor(kBackdrop);
  auto* gallery = screen.canvas->gameObject().AddComponent<JigsawGameGalleryHandler>();
  engine::RectTransform* area = AnchoredBox("Gallery", screen.canvas, Vector2(0.5f, 0.5f), Vector2(0, 40), Vector2(980, 440));
  area->SetPivot(Vector2(0.5f, 0.5f));
  auto* scroll = area->gameObject().AddComponent<engine::ScrollRect>();
  engine::RectTransform* viewport = StretchedBox("Viewport", area);
  viewport->gameObject().AddComponent<engine::RectMask2D>();
  // The viewport takes the drags that start between the tiles.
  viewport->gameObject().AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0));
  // Rows 180 high with centres at 104 and -104 leave a gap of 28 and reach 194 from the middle,
  // within the viewport's half height of 220.
  engine::RectTransform* upper = Row("UpperRow", viewport, 104);
  engine::RectTransform* lower = Row("LowerRow", viewport, -104);
  // A scroll rect moves a single content object, so it gets the upper row, and the drag handler
  // added below makes the lower row follow.
  scroll->SetContent(upper);
  scroll->SetViewport(viewport);
  scroll->SetHorizontal(true);
  scroll->SetVertical(false);
  scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
  auto* rows = viewport->gameObject().AddComponent<JigsawGameGalleryDragHandler>();
  rows->_UpperRowRectTransform = upper;
  rows->_LowerRowRectTransform = lower;
  gallery->_GalleryContentUpper = &upper->gameObject();
  gallery->_GalleryContentLower = &lower->gameObject();

  engine::Handle<JigsawGameGalleryHandler> handler(gallery);
  // The labels stand in the order of the Difficulty values, because the slider's position is
  // stored as the difficulty.
  engine::Slider* slider = BuildDifficultySlider(screen.canvas, Vector2(0, 70), {"4", "6", "8", "20"});
  slider->onValueChanged.AddListener([handler](float value) {
    if (JigsawGameGalleryHandler* g = handler.Get()) g->OnDifficultyChanged(value);
  });
  gallery->_Slider = slider;
  gallery->_BackButton = IconButton("BackButton", screen.canvas, Vector2(0, 1), Vector2(16, -16), Vector2(88, 88),
                                    kArtBackButton, [handler] {
                                      // The analytics reset comes before the change of context,
                                      // while the gallery is still there to be asked.
                                      if (JigsawGameGalleryHandler* g = handler.Get()) g->OnGoBack();
                                      if (GameContextManager* contexts = GameContextManager::Get())
                                        contexts->GoToPreviousContext();
                                    });
}

// Sets up the table the puzzle is played on, with the controller and the end-of-game UI on its
// canvas. The board isn't made here: it comes from one of the puzzle templates.
void BuildPuzzleScreen(engine::GameObject& root) {
  GameScreen screen = BuildGameScreenOn(root, kBackdrop);
  StretchedBox("Backdrop", screen.canvas)->gameObject().AddComponent<engine::Image>()->SetColor(kBackdrop);
  // The board's tray, a little larger than the puzzle.
  engine::RectTransform* tray =
      AnchoredBox("Tray", screen.canvas, Vector2(0.5f, 0.5f), Vector2(0, kBoardLift), Vector2(500, 380));
  tray->SetPivot(Vector2(0.5f, 0.5f));
  auto* trayImage = tray->gameObject().AddComponent<engine::Image>();
  trayImage->SetColor(Color(0.86f, 0.78f, 0.66f, 1));
  trayImage->SetRaycastTarget(false);
  auto* controller = screen.canvas->gameObject().AddComponent<JigsawPuzzleController>();
  // The completed pieces' root is made before the active one, which puts active pieces in front of
  // those already placed.
  controller->CompletedPiecesRoot = &StretchedBox("CompletedPiecesRoot", screen.canvas)->gameObject();
  controller->ActivePiecesRoot = &StretchedBox("ActivePiecesRoot", screen.canvas)->gameObject();
  engine::Handle<JigsawPuzzleController> game(controller);
  IconButton("BackButton", screen.canvas, Vector2(0, 1), Vector2(16, -16), Vector2(88, 88), kArtBackButton, [game] {
    if (JigsawPuzzleController* c = game.Get()) c->GoBack();
  });
  auto* ui = screen.canvas->gameObject().AddComponent<JigsawUI>();
  engine::Button* again = IconButton("EndGameButton", screen.canvas, Vector2(1, 1), Vector2(-16, -16), Vector2(88, 88),
                                     kArtChangeButton, [game] {
                                       if (JigsawPuzzleController* c = game.Get()) c->ResetPuzzle();
                                     });
  // The button resets the puzzle through the controller; JigsawUI gets the object so that it can
  // show or hide it.
  ui->_EndGameButton = &again->gameObject();
}

void BuildJigsawGame(engine::Scene& scene) { scene.CreateObject("JigsawGame")->AddComponent<JigsawUIManager>(); }

}  // namespace

// Has to run before the scene is opened, since the manager's screens, the gallery's tiles and the
// puzzles are all found by these paths.
void RegisterJigsawGameScene() {
  engine::TemplateCatalog::Register(JigsawUIManager::cGalleryPath, BuildGallery);
  engine::TemplateCatalog::Register(JigsawUIManager::cPuzzlePath, BuildPuzzleScreen);
  // The path is joined from the same two constants that AddTile uses, so the two can't drift
  // apart.
  engine::TemplateCatalog::Register(std::string(JigsawGameGalleryHandler::cJigsawPath) +
                                        std::string(JigsawGameGalleryHandler::cButtonPath),
                                    BuildTile);
  for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Experimental}) {
    const std::string path = JigsawGameGalleryHandler::TemplateFor(d);
    // "JigsawGalleryPrefabs/ExamplePuzzle6Pieces" becomes "ExamplePuzzle6Pieces", the key in the
    // layouts file.
    const std::string name = path.substr(path.rfind('/') + 1);
    // The lambda is kept after the loop has ended, so it holds its own copy of the name; a
    // reference would dangle.
    engine::TemplateCatalog::Register(path, [name](engine::GameObject& root) { BuildPuzzle(root, name); });
  }
  engine::TemplateCatalog::Register(PuzzlePiece::cSparksPath, BuildSparks);
  engine::SceneCatalog::Register("JigsawGame", BuildJigsawGame);
}

}  // namespace OmrikVault
