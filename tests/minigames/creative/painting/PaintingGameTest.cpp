// The painting canvas: stroke input, tools and colours, and its painting files (save, load,
// undo, clear, the older numbered files, damaged files and unsafe names).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/EventSystem.h"
#include "frame/contexts/RealmLookup.h"
#include "frame/save/FilePaths.h"
#include "frame/save/Serialization.h"
#include "minigames/creative/painting/PaintingGameColorHandler.h"
#include "minigames/creative/painting/PaintingGameLevelSelectManager.h"
#include "minigames/creative/painting/PaintingGameLineHandler.h"
#include "minigames/creative/painting/PaintingGameManager.h"
#include "minigames/creative/painting/PaintingGameScene.h"
#include "minigames/creative/painting/PaintingGameSerialization.h"
#include "minigames/creative/painting/PaintingGameSizeHandler.h"
#include "minigames/creative/painting/PaintingGameZoomHandler.h"
#include "minigames/shared/MinigameResources.h"

using namespace engine;
using namespace OmrikVault;
namespace fs = std::filesystem;

namespace {

// Fixture that gives a test its own data folder and starts no engine by itself: a test calls Open
// for that, and may Close and Open again to see what was really written to disk. The helpers that
// reach the manager work only while a canvas is open.
class PaintingGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id plus test name keeps test processes running side by side out of one another's
    // folders; a leftover folder of the same name is removed before use.
    root = fs::temp_directory_path() / ("zorbel-painting-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
    // The data path is global to the process, so the old value is kept here and put back in
    // TearDown.
    previousData = Application::persistentDataPath();
    Application::SetPersistentDataPath((root / "data").string());
    // A static flag outlives a single test, so it is reset to let the test start as a fresh
    // process would.
    Serialization::HaveRemovedLegacyVersionFolders = false;
    Screen::SetResolution(1024, 768);
    // Open loads the scene by its name, so it has to be registered before that.
    RegisterPaintingGameScene();
  }
  void TearDown() override {
    // The input system was built on a reference to the engine and so has to go first.
    input.reset();
    engine.reset();
    RealmLookup::Uninstall();
    MinigameResources::ClearCache();
    Screen::Reset();
    Application::SetPersistentDataPath(previousData);
    std::error_code ignored;
    // The overload taking an error code does not throw, so a folder that cannot be removed does
    // not fail the test.
    fs::remove_all(root, ignored);
  }

  // Opens the canvas on a picture as the gallery hands it over.
  PaintingGameManager* Open(const std::string& picture = "PaintingGamePictures/Hub/colouring_01") {
    engine = std::make_unique<Engine>();
    input = std::make_unique<InputSystem>(*engine);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // The gallery object carries the chosen picture and realm into the canvas, so both are set
    // before the scene is loaded. The last part of the path names the painting file:
    // ".../Hub/colouring_01" is saved under colouring_01.
    auto* gallery = GameObject::Create("Gallery")->AddComponent<PaintingGameLevelSelectManager>();
    gallery->LevelPath = picture;
    gallery->Realm = RealmID::Hub;
    engine->LoadSceneNow("PaintingGame");
    engine->StepFrames(2);
    return PaintingGameManager::Get();
  }
  // Ends the session but leaves the data folder alone, so a following Open loads what this session
  // saved. Call it before opening again, so that the old input system is not left referring to a
  // replaced engine.
  void Close() {
    input.reset();
    engine.reset();
  }
  // A stroke by finger from `from` to `to` in `steps` moves, one a frame.
  void Stroke(Vector2 from, Vector2 to, int steps = 5) {
    // The press gets a frame of its own before the first move, which is why a stroke inside the
    // area has steps + 1 points: 5 steps give 6.
    input->injector().FingerDown(0, from);
    engine->Step();
    for (int i = 1; i <= steps; ++i) {
      // The fraction reaches exactly 1 at the last step, so the finger ends on `to`; with 5 steps
      // it passes 0.2, 0.4, 0.6 and 0.8 on the way.
      input->injector().FingerMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      engine->Step();
    }
    input->injector().FingerUp(0);
    engine->StepFrames(2);
  }
  PaintingGameLineHandler& Lines() { return *PaintingGameManager::Get()->LineHandler.Get(); }
  fs::path SaveFile(const std::string& name) {
    // The result of AddFullPath is dereferenced unchecked, so the data path must be set, as SetUp
    // does.
    return fs::path(*Serialization::AddFullPath(PaintingGameSerialization::PathOf(name)));
  }
  // A file that does not exist reads as an empty string, so SavedStrokes reports 0 for a painting
  // that was never written.
  static std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    // The search goes on one character after the last hit, so overlapping matches would count too;
    // the tag searched for here cannot overlap itself.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
  int SavedStrokes(const std::string& name = "colouring_01") {
    // The leading angle bracket matters: it keeps closing tags and the root element, whose name
    // begins with ArrayOf, out of the count.
    return Count(Read(SaveFile(name)), "<PaintingGameSavedLineData>");
  }
  // Lists the strokes in child order, which the tests read as drawing order, so back() is the
  // newest. Objects already marked as destroyed may still hang under the root and are passed over.
  std::vector<PaintingGameSavedLine*> StrokesOnCanvas() {
    std::vector<PaintingGameSavedLine*> out;
    for (Transform* t : Lines().LinesRoot.Get()->transform().children())
      if (!t->gameObject().IsDestroyed()) out.push_back(t->gameObject().GetComponent<PaintingGameSavedLine>());
    return out;
  }

  fs::path root;
  std::string previousData;
  std::unique_ptr<Engine> engine;
  // Declared after the engine so that it is destroyed before it, even where TearDown does not get
  // to reset the two.
  std::unique_ptr<InputSystem> input;
};

// Centre of the 1024 by 768 screen set in SetUp, a point well inside the drawing area.
const Vector2 kMiddle(512, 384);

TEST_F(PaintingGameTest, APressInsideStartsAStrokeThatGrowsAPointAFrameAndIsSavedWhenLifted) {
  Open();
  Stroke(kMiddle, kMiddle + Vector2(100, 0), 5);
  auto strokes = StrokesOnCanvas();
  ASSERT_EQ(strokes.size(), 1u);
  EXPECT_EQ(strokes[0]->Positions.size(), 6u) << "the press and one point for each frame of movement";
  EXPECT_EQ(strokes[0]->LineType, PaintingLineType::Pencil) << "the pencil is the starting tool";
  EXPECT_EQ(SavedStrokes(), 1);
}

TEST_F(PaintingGameTest, APressOutsideStartsNothingAndSlidingOutEndsAndSavesTheStroke) {
  Open();
  // The press decides: a finger that went down outside draws nothing even though it later moves
  // into the area.
  Stroke(Vector2(60, 700), kMiddle, 5);  // from the tools into the area
  EXPECT_TRUE(StrokesOnCanvas().empty());
  input->injector().FingerDown(0, kMiddle);
  engine->Step();
  input->injector().FingerMove(0, kMiddle + Vector2(50, 0));
  engine->Step();
  input->injector().FingerMove(0, Vector2(1010, 384));  // over the palette
  engine->StepFrames(2);
  EXPECT_FALSE(Lines().drawing());
  EXPECT_EQ(SavedStrokes(), 1) << "ended and saved while the finger is still down";
  input->injector().FingerUp(0);
  engine->StepFrames(2);
  // Lifting the finger after the stroke has already ended must not add a second one.
  EXPECT_EQ(StrokesOnCanvas().size(), 1u);
}

TEST_F(PaintingGameTest, TheMoveModeDrawsNothing) {
  PaintingGameManager* game = Open();
  // MoveImage is a toggle, so a single call on a fresh canvas switches the move mode on.
  game->ZoomHandler.Get()->MoveImage();
  Stroke(kMiddle, kMiddle + Vector2(100, 0));
  EXPECT_TRUE(StrokesOnCanvas().empty());
}

TEST_F(PaintingGameTest, BrushStrokesAreSeeThroughPencilAndEraserOpaque) {
  LineRenderer line;
  struct Case {
    PaintingLineType tool;
    float alpha;
  };
  for (const Case& c : {Case{PaintingLineType::Brush, 100 / 255.0f}, Case{PaintingLineType::Pencil, 1.0f},
                        Case{PaintingLineType::Eraser, 1.0f}}) {
    // The colour passed in has alpha 0.5, which matches none of the expected values, so the check
    // shows that the tool alone sets the transparency while the green channel passes through.
    PaintingGameLineHandler::SetLineColor(line, Color(0.2f, 0.4f, 0.6f, 0.5f), c.tool);
    EXPECT_NEAR(line.material().color().a, c.alpha, 1e-3f) << static_cast<int>(c.tool);
    EXPECT_NEAR(line.material().color().g, 0.4f, 0.01f);
  }
}

// Choosing the eraser overwrites the active colour with white instead of covering it for a while.
// The red picked first is therefore lost, and a new pick counts only once another tool is active.
TEST_F(PaintingGameTest, AfterTheEraserStrokesStayWhiteUntilAColourIsPicked) {
  PaintingGameManager* game = Open();
  PaintingGameColorHandler& colours = *game->ColorHandler.Get();
  PaintingGameSizeHandler& sizes = *game->SizeHandler.Get();
  const Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
  colours.OnClickColor(red);
  sizes.OnClickEraserIcon();
  EXPECT_EQ(colours.ActiveColor(), Color(1, 1, 1, 1));
  colours.OnClickColor(blue);
  EXPECT_EQ(colours.ActiveColor(), Color(1, 1, 1, 1)) << "a colour picked with the eraser is ignored";
  sizes.OnClickBrushIcon();
  EXPECT_EQ(colours.ActiveColor(), Color(1, 1, 1, 1)) << "the brush does not bring the colour back";
  // Drawn before a new colour is picked, to show that the stroke itself records the white and not
  // just the handler.
  Stroke(kMiddle, kMiddle + Vector2(40, 0));
  EXPECT_EQ(StrokesOnCanvas().back()->Color, Color(1, 1, 1, 1));
  EXPECT_EQ(StrokesOnCanvas().back()->LineType, PaintingLineType::Brush);
  colours.OnClickColor(blue);
  EXPECT_EQ(colours.ActiveColor(), blue);
}

TEST_F(PaintingGameTest, TheSizeButtonCyclesAndTheChosenToolStandsRaised) {
  PaintingGameManager* game = Open();
  PaintingGameSizeHandler& sizes = *game->SizeHandler.Get();
  // Three clicks go once round the sizes and the fourth shows that the cycle wraps from Large to
  // Medium.
  const PaintingLineSize want[] = {PaintingLineSize::Medium, PaintingLineSize::Small, PaintingLineSize::Large,
                                   PaintingLineSize::Medium};
  for (PaintingLineSize w : want) {
    sizes.OnClickChangeSize();
    EXPECT_EQ(sizes.ActiveLineSize(), w);
  }
  // Icon 0 is the brush, 1 the pencil and 2 the eraser. The tests compare heights between icons,
  // so they do not depend on where the row stands.
  auto y = [&](int i) { return sizes._LineTypeIcons[static_cast<std::size_t>(i)].Get()->anchoredPosition().y; };
  EXPECT_FLOAT_EQ(y(1) - y(0), PaintingGameSizeHandler::kRaise) << "pencil raised at start, brush lowered";
  sizes.OnClickEraserIcon();
  EXPECT_FLOAT_EQ(y(2) - y(1), PaintingGameSizeHandler::kRaise);
  sizes.OnClickEraserIcon();  // the current tool again: nothing moves
  // Raising the icon a second time would make this difference twice kRaise, and lowering it would
  // make it zero.
  EXPECT_FLOAT_EQ(y(2) - y(1), PaintingGameSizeHandler::kRaise);
}

TEST_F(PaintingGameTest, APaintingComesBackInDrawingOrder) {
  Open();
  // The step counts 3, 4 and 5 give strokes of 4, 5 and 6 points, so the point count tells after
  // loading which stroke is which.
  Stroke(kMiddle, kMiddle + Vector2(100, 0), 3);
  Stroke(kMiddle, kMiddle + Vector2(0, 100), 4);
  Stroke(kMiddle, kMiddle + Vector2(-100, 0), 5);
  Close();
  Open();
  auto strokes = StrokesOnCanvas();
  ASSERT_EQ(strokes.size(), 3u);
  EXPECT_EQ(strokes[0]->Positions.size(), 4u);
  EXPECT_EQ(strokes[2]->Positions.size(), 6u);
  auto* top = strokes[2]->gameObject().GetComponent<LineRenderer>();
  // Later strokes need a higher sorting order, or a reloaded painting would show old strokes over
  // new ones.
  EXPECT_GT(top->sortingOrder(), strokes[0]->gameObject().GetComponent<LineRenderer>()->sortingOrder());
  EXPECT_NEAR(top->widthMultiplier(), strokes[2]->LineWidth, 1e-4f)
      << "the zoom handler fits redrawn strokes to the view: their drawn width at zoom 1";
}

TEST_F(PaintingGameTest, UndoAndAConfirmedClearAreWrittenAtOnce) {
  PaintingGameManager* game = Open();
  Stroke(kMiddle, kMiddle + Vector2(100, 0), 3);
  Stroke(kMiddle, kMiddle + Vector2(0, 100), 4);
  game->OnClickClearLast();
  EXPECT_EQ(SavedStrokes(), 1) << "the undone stroke is gone from the file without another stroke";
  // Two strokes were drawn: the first undo left one, this one leaves none, and the next runs on an
  // empty canvas.
  game->OnClickClearLast();
  game->OnClickClearLast();  // nothing left: nothing happens
  EXPECT_EQ(SavedStrokes(), 0);
  Stroke(kMiddle, kMiddle + Vector2(100, 0), 3);
  game->ClearAndSave();
  EXPECT_EQ(SavedStrokes(), 0);
  engine->Step();
  // Reopening checks that the cleared state is what gets loaded, beyond the count of tags in the
  // file.
  Close();
  Open();
  EXPECT_TRUE(StrokesOnCanvas().empty());
}

TEST_F(PaintingGameTest, AnUnreadablePaintingIsKeptAsideBeforeTheCanvasWritesOverIt) {
  // The folder has to exist before the damaged file can be written into it by hand, since an
  // output stream creates no folders.
  PaintingGameSerialization::InitialiseSaveDataFolder();
  const fs::path file = SaveFile("colouring_01");
  { std::ofstream(file) << "<ArrayOfPaintingGameSavedLineData><Paint"; }
  Open();
  EXPECT_TRUE(StrokesOnCanvas().empty());
  EXPECT_TRUE(fs::exists(file.string() + ".unreadable"));
  Stroke(kMiddle, kMiddle + Vector2(100, 0));
  // The new file holds just the new stroke; the damaged text is not carried into it.
  EXPECT_EQ(SavedStrokes(), 1);
  // The copy kept aside must still be the original text after the canvas has saved, not merely
  // exist.
  EXPECT_EQ(Read(file.string() + ".unreadable"), "<ArrayOfPaintingGameSavedLineData><Paint");
}

TEST_F(PaintingGameTest, OnlyPlainPictureNamesAreSavedOrLoaded) {
  struct Case {
    const char* name;
    bool plain;
  };
  // Refused are the empty name, the two dot names, both kinds of slash, a space and bytes outside
  // ASCII; letters, digits, underscore, hyphen and an inner dot pass.
  const Case cases[] = {{"colouring_01", true}, {"Sun-2.v1", true},   {"", false},       {".", false},
                        {"..", false},          {"../x", false},      {"a/b", false},    {"a\\b", false},
                        {"bad name", false},    {"\xc3\xa9t\xc3\xa9", false}};
  for (const Case& c : cases) EXPECT_EQ(PaintingGameSerialization::IsPlainFileName(c.name), c.plain) << c.name;
  // A picture whose name is not plain is painted but never written.
  Open("PaintingGamePictures/Hub/..");
  Stroke(kMiddle, kMiddle + Vector2(100, 0));
  EXPECT_EQ(StrokesOnCanvas().size(), 1u);
  const fs::path folder = SaveFile("colouring_01").parent_path();
  // is_empty throws if the folder is missing, so this also relies on the folder having been
  // created when the canvas opened.
  EXPECT_TRUE(fs::is_empty(folder)) << "nothing written for the unplain name";
  int outside = 0;
  // A name of \"..\" could lead a file out of the folder, so the search starts one level higher
  // and goes through everything below.
  for (const auto& entry : fs::recursive_directory_iterator(folder.parent_path()))
    outside += entry.path().extension() == ".xml" ? 1 : 0;
  EXPECT_EQ(outside, 0) << "and nothing beside the folder";
}

// Covers three kinds of old file: one with a Hub entry is converted and deleted, one without is
// just deleted, and one that cannot be read stays where it is. Old number n becomes picture n + 1,
// so 2, 4 and 5 belong to colouring_03, colouring_05 and colouring_06.
TEST_F(PaintingGameTest, TheNumberedFilesMoveOverOnlyOnceRead) {
  auto writeOld = [&](int n, const std::string& body) {
    const fs::path p = fs::path(*Serialization::AddFullPath("UserSaveData/PaintingGameSaveData" + std::to_string(n) + ".xml"));
    fs::create_directories(p.parent_path());
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the path is returned.
    std::ofstream(p) << body;
    return p;
  };
  PaintingGameOldSaveTable withHub;
  PaintingGameSavedLineData line;
  line.Positions = {PaintingVector3(Vector3(1, 2, 0)), PaintingVector3(Vector3(3, 4, 0))};
  // Two strokes under one realm, so that the count of 2 below shows the whole list moving over and
  // not just its first entry.
  withHub.Add(RealmID::Hub, {line, line});
  PaintingGameOldSaveTable withoutHub;
  withoutHub.Add(RealmID::Sabrae, {line});
  // Creates UserSaveData itself, the parent of the made-up name x, before the old tables are
  // written there.
  fs::create_directories(fs::path(*Serialization::AddFullPath("UserSaveData/x")).parent_path());
  ASSERT_TRUE(Serialization::WriteFileToXML(withHub, "UserSaveData/PaintingGameSaveData2.xml"));
  ASSERT_TRUE(Serialization::WriteFileToXML(withoutHub, "UserSaveData/PaintingGameSaveData4.xml"));
  const fs::path broken = writeOld(5, "<DictionarySerializable><item>");
  PaintingGameSerialization::InitialiseSaveDataFolder();
  PaintingGameSerialization::CopyOldSaveDataFiles();
  EXPECT_EQ(SavedStrokes("colouring_03"), 2) << "old file 2's Hub entry is picture colouring_03";
  EXPECT_FALSE(Serialization::FileExists("UserSaveData/PaintingGameSaveData2.xml"));
  EXPECT_FALSE(Serialization::FileExists("UserSaveData/PaintingGameSaveData4.xml")) << "no Hub entry: deleted";
  EXPECT_FALSE(fs::exists(SaveFile("colouring_05")));
  EXPECT_TRUE(fs::exists(broken)) << "an unreadable old file stays";
  EXPECT_FALSE(fs::exists(SaveFile("colouring_06")));
}

// Zoom and pan: strokes refitted by the change of zoom since they were drawn, the pan box and its
// limits, and the pinch.
class PaintingZoomTest : public PaintingGameTest {
 protected:
  // The helpers look their objects up at every call, because tests that loop over cases open a new
  // canvas each time and older references would dangle.
  PaintingGameZoomHandler& Zoom() { return *PaintingGameManager::Get()->ZoomHandler.Get(); }
  Slider& ZoomSlider() { return *Zoom()._ZoomSlider.Get(); }
  Transform& Picture() { return Zoom().Picture.Get()->transform(); }
  PaintingGamePinchToZoom& Pinch() { return *PaintingGameManager::Get()->GetComponent<PaintingGamePinchToZoom>(); }
};

TEST_F(PaintingZoomTest, StrokesAreRefittedByTheChangeOfZoomSinceTheyWereDrawn) {
  const struct {
    // The factor is shownAt divided by drawnAt: drawn at 2 and shown at 1 gives 0.5.
    float drawnAt, shownAt, factor;
  } cases[] = {{1, 2, 2}, {2, 1, 0.5f}, {2, 2, 1}, {1, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "drawn at " << c.drawnAt << ", shown at " << c.shownAt);
    Open();
    // The slider normally ends at 1.5, so its top is raised before a zoom of 2 is set.
    ZoomSlider().SetMaxValue(2);
    ZoomSlider().SetValue(c.drawnAt);
    // Taken before the second zoom change, since a stroke's points are measured from the centre
    // that held while it was drawn.
    const Vector3 centre = Zoom().CenterPosition();
    Stroke(kMiddle + Vector2(-40, 0), kMiddle + Vector2(60, 20), 2);
    PaintingGameSavedLine& saved = *StrokesOnCanvas().back();
    EXPECT_EQ(saved.ZoomWhenDrawn, c.drawnAt);
    ZoomSlider().SetValue(c.shownAt);
    auto& line = *saved.gameObject().GetComponent<LineRenderer>();
    EXPECT_NEAR(line.widthMultiplier(), saved.LineWidth * c.factor, 1e-4f);
    // The saved points stay as drawn and only the line's are refitted. With factor 2, a point 3
    // units right of the old centre lands 6 units right of the present one.
    const Vector3 expected = (saved.Positions.back() - centre) * c.factor + Zoom().CenterPosition();
    EXPECT_NEAR(line.GetPosition(line.positionCount() - 1).x, expected.x, 1e-3f);
    EXPECT_NEAR(line.GetPosition(line.positionCount() - 1).y, expected.y, 1e-3f);
    Close();
  }
}

TEST_F(PaintingZoomTest, ZoomingBackToOneReturnsThePictureAndItsStrokes) {
  Open();
  const Vector3 start = Picture().localPosition();
  Stroke(kMiddle, kMiddle + Vector2(80, 40), 2);
  // A copy, to compare against after the zoom has changed and come back.
  const std::vector<Vector3> drawn = StrokesOnCanvas().back()->Positions;
  ZoomSlider().SetValue(1.5f);
  Zoom().MoveImage();
  Zoom().OnStartMoveImage(Vector2(400, 400));
  Zoom().OnImageDrag(Vector2(450, 402));
  // The picture moves by the pointer's own distance: 450 - 400 = 50 and 402 - 400 = 2.
  EXPECT_EQ(Picture().localPosition(), start + Vector3(50, 2, 0));
  ZoomSlider().SetValue(1);
  // At zoom 1 the pan is dropped as well, so the picture does not stay 50 units to the side.
  EXPECT_EQ(Picture().localPosition(), start);
  EXPECT_FLOAT_EQ(Picture().localScale().x, 0.6f) << "zoom 1 is the picture's start scale";
  auto& line = *StrokesOnCanvas().back()->gameObject().GetComponent<LineRenderer>();
  for (int i = 0; i < line.positionCount(); ++i) {
    EXPECT_NEAR(line.GetPosition(i).x, drawn[static_cast<std::size_t>(i)].x, 1e-3f);
    EXPECT_NEAR(line.GetPosition(i).y, drawn[static_cast<std::size_t>(i)].y, 1e-3f);
  }
}

TEST_F(PaintingZoomTest, APanStaysWithinLimitsGrowingWithTheSquareAndFourthPowerOfTheZoom) {
  const struct {
    // The limits are 80 times the zoom squared sideways and 10 times its fourth power upwards: at
    // zoom 2 that is 80 * 4 = 320 and 10 * 16 = 160.
    float zoom, x, y;
  } cases[] = {{1, 80, 10}, {2, 320, 160}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "zoom " << c.zoom);
    Open();
    ZoomSlider().SetMaxValue(2);
    ZoomSlider().SetValue(c.zoom);
    Zoom().MoveImage();
    Zoom().OnStartMoveImage(Vector2(200, 60));
    // The drag asks for 680 and 670 units, far past both limits, so the picture stops at them; the
    // drag back does the same on the opposite side. Both ends have to lie inside the pan box, or
    // they would be ignored.
    Zoom().OnImageDrag(Vector2(880, 730));
    EXPECT_EQ(Picture().localPosition(), Vector3(c.x, c.y, 0));
    Zoom().OnImageDrag(Vector2(160, 30));
    EXPECT_EQ(Picture().localPosition(), Vector3(-c.x, -c.y, 0));
    Close();
  }
}

TEST_F(PaintingZoomTest, OnlyPositionsInsideThePanBoxMoveThePictureAndOnlyInMoveMode) {
  Open();
  const Vector3 start = Picture().localPosition();
  Zoom().OnStartMoveImage(Vector2(400, 400));
  Zoom().OnImageDrag(Vector2(420, 400));
  EXPECT_EQ(Picture().localPosition(), start) << "move mode off";
  Zoom().MoveImage();
  EXPECT_EQ(Zoom()._MoveButton.Get()->color().g > Zoom()._MoveButton.Get()->color().r, true) << "green while on";
  Zoom().OnStartMoveImage(Vector2(400, 400));
  Zoom().OnImageDrag(Vector2(40, 400));  // left of the drawing area
  EXPECT_EQ(Picture().localPosition(), start);
  // The refused position at x 40 was not remembered: the step is counted from (400, 400), giving
  // (20, 5). Had it been kept, the picture would move 380 units sideways.
  Zoom().OnImageDrag(Vector2(420, 405));
  EXPECT_EQ(Picture().localPosition(), start + Vector3(20, 5, 0)) << "measured from the last position used";
  Zoom().MoveImage();
  EXPECT_EQ(Zoom()._MoveButton.Get()->color(), Color::white);
}

TEST_F(PaintingZoomTest, APinchSetsTheZoomFromTheFingersDistanceOnlyInMoveMode) {
  Open();
  // The slider goes from 1 to 1.5: the pinch runs from half the minimum to the maximum over 600
  // pixels.
  const struct {
    // Zoom is 0.5 + distance / 600, held between 1 and 1.5: 450 gives 0.5 + 0.75 = 1.25, 900 would
    // give 2 and stops at 1.5, and 120 would give 0.7 and stops at 1.
    float distance, zoom;
  } cases[] = {{450, 1.25f}, {600, 1.5f}, {900, 1.5f}, {120, 1}, {0, 1.2f}};
  // These fingers are 600 pixels apart and would set 1.5 if the move mode were on.
  Pinch().OnPinchProgress(Vector2(100, 100), Vector2(700, 100));
  engine->Step();
  EXPECT_FALSE(Pinch().IsPinching());
  EXPECT_EQ(ZoomSlider().value(), 1) << "move mode off: nothing";
  Zoom().MoveImage();
  for (const auto& c : cases) {
    // Starting at 1.2 makes the zero case tell something: a computed 0.5 would be lifted to 1, so
    // only an ignored pinch leaves 1.2. The other cases start from 1 so that none inherits the
    // zoom of the one before.
    ZoomSlider().SetValue(c.distance == 0 ? 1.2f : 1);  // two fingers together change nothing
    Pinch().OnPinchProgress(Vector2(100, 100), Vector2(100 + c.distance, 100));
    engine->Step();
    EXPECT_FLOAT_EQ(ZoomSlider().value(), c.zoom) << c.distance;
    EXPECT_FLOAT_EQ(Picture().localScale().x, 0.6f * c.zoom) << c.distance;
  }
  Pinch().OnPinchEnd();
  EXPECT_FALSE(Pinch().IsPinching());
}

// The zoom stored with a stroke is the divisor when the stroke is refitted, so zero, negative,
// infinite and not-a-number values must not get through. Any positive finite value is kept, even
// one below the slider's minimum such as 0.5.
TEST(PaintingZoomWhenDrawn, ADamagedZoomCountsAsOne) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  const struct {
    float stored, used;
  } cases[] = {{2.0f, 2.0f}, {0.5f, 0.5f}, {0.0f, 1.0f}, {-3.0f, 1.0f}, {nan, 1.0f}, {inf, 1.0f}};
  for (const auto& c : cases) EXPECT_EQ(UsableZoomWhenDrawn(c.stored), c.used) << c.stored;
}

}  // namespace
