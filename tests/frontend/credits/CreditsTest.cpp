// The credits file's entries and the roll's timings, on a roll 1000 high.
#include "frontend/credits/Credits.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

using namespace OmrikVault;

namespace {

// Wraps the id in angle brackets, so a localised text can be told from a raw one in the results.
// An empty id becomes "<>".
std::string Localise(std::string_view id) { return "<" + std::string(id) + ">"; }

// Entries are read in document order, including those nested in a group element, and a space entry
// becomes as many empty lines as its count says.
TEST(CreditsFileTest, EntriesBecomeLinesWithSpacesCountedAndTextsLocalisedOnlyAfterTheyAreRead) {
  engine::LogCapture log;
  const auto lines = CreditLine::Read(
      "<r><credit type='title' data='T' isLocalized='1'/><g><credit type='space' data='3'/></g>"
      "<credit type='space' data='0'/><credit type='space' data='250'/><credit type='space' data='lots'/>"
      "<credit isLocalized='1' type='singlecolumn' data='S'/><credit type='Title' data='odd' data2='x'/>"
      "<credit data='2'/></r>",
      Localise);
  auto count = [&](CreditType type) {
    return std::count_if(lines.begin(), lines.end(), [&](const CreditLine& l) { return l.type == type; });
  };
  // In document order: the title, 3 spaces, 0 raised to 1, 250 cut to 100, 1 for the unreadable
  // count, the single column, the odd "Title" and 2 for the entry without a type, 110 in all.
  ASSERT_EQ(lines.size(), 1u + 3 + 1 + 100 + 1 + 1 + 1 + 2);
  EXPECT_EQ(lines[0], CreditLine(CreditType::Title, "<T>", "<>"));
  EXPECT_EQ(count(CreditType::EmptySpace), 3 + 1 + 100 + 1 + 2) << "3, 0 -> 1, 250 -> 100, a word -> 1, no type -> space";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"lots\" is no whole number"));
  // The lines before this one number 1 + 3 + 1 + 100 + 1 = 106, so the single column has index
  // 106.
  EXPECT_EQ(lines[106].type, CreditType::SingleColumn);
  EXPECT_EQ(lines[106].data, "S") << "isLocalized before data leaves data raw";
  // A capital T makes this an unknown kind, which falls back to two columns, whereas an entry with
  // no type at all becomes space.
  EXPECT_EQ(lines[107], CreditLine(CreditType::TwoColumns, "odd", "x")) << "kind words are matched exactly";
  for (CreditType t : {CreditType::Title, CreditType::SingleColumn, CreditType::TwoColumns, CreditType::Image,
                       CreditType::EmptySpace})
    EXPECT_EQ(CreditLine::textToType(CreditLine::typeToText(t)), t);
}

class CreditsRollTest : public ::testing::Test {
 protected:
  CreditsRollTest() {
    // The template catalogue is static, so it is emptied before the test's template goes in and
    // again in the destructor.
    engine::TemplateCatalog::Clear();
    engine::TemplateCatalog::Register("Test/Line", [](engine::GameObject& root) {
      auto& rt = engine::RectTransform::Ensure(root);
      // Anchored to the roll's bottom edge with the pivot at the line's top, a new line starts
      // just below the visible area. Its height of 50 sets when the next line follows.
      rt.SetAnchors({0.5f, 0}, {0.5f, 0});
      rt.SetPivot({0.5f, 1});
      rt.SetSizeDelta({400, 50});
      root.AddComponent<CreditLineInstanceSingleColumn>();
      engine::RectTransform* label = engine::RectTransform::CreateObject("Text", &rt);
      label->gameObject().AddComponent<engine::Text>();
    });
    auto& scene = engine.CreateScene("10_Credits");
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    engine::RectTransform::Ensure(*canvas).SetSizeDelta({1024, 1200});
    canvas->AddComponent<engine::Canvas>();
    engine::RectTransform* frame = engine::RectTransform::CreateObject("Roll", &engine::RectTransform::Ensure(*canvas));
    frame->SetSizeDelta({800, 1000});
    roll = frame->gameObject().AddComponent<Credits>();
    // Must be off before the first Step, or the roll could start by itself before a test hands it
    // lines.
    roll->playOnAwake = false;
    roll->lineTemplates.fill("Test/Line");
    engine.Step();
  }
  ~CreditsRollTest() override { engine::TemplateCatalog::Clear(); }

  std::vector<CreditLine> Lines(int n) {
    return std::vector<CreditLine>(static_cast<std::size_t>(n), CreditLine(CreditType::SingleColumn, "Line", ""));
  }
  // Child 0 is the oldest line still on the roll, so the answer changes once the first line has
  // been removed. Null means that no line is there.
  engine::Text* FirstText() {
    if (roll->transform().childCount() == 0) return nullptr;
    return roll->transform().GetChild(0)->gameObject().GetComponentInChildren<engine::Text>();
  }

  engine::Engine engine;
  Credits* roll = nullptr;
};

// The timings fit a speed of 100 units a second. The first line needs 50 / 100 = 0.5 s to clear
// its own height, then fades in until 1.5 s. It crosses the 1000 high roll in 10 s, fading out
// over the last second, and is removed at 10.1 s.
TEST_F(CreditsRollTest, ALineFadesInAfterItsHeightFadesOutByTheRollsHeightAndGoesATenthLater) {
  int ended = 0;
  roll->endListeners.Add([&](Credits&) { ++ended; });
  roll->beginCredits(Lines(2));
  EXPECT_EQ(roll->height, 1000);
  EXPECT_EQ(roll->count, 2);
  roll->beginCredits(Lines(5));
  EXPECT_EQ(roll->count, 2) << "a running roll does not begin again";
  engine::Text* first = FirstText();
  ASSERT_NE(first, nullptr);
  // Lines are created as they fall due: two are still to be shown in count, but only the first
  // object exists until 0.5 s.
  EXPECT_EQ(roll->transform().childCount(), 1);
  struct Sample {
    double at;
    float alpha;
    int lines;
  } samples[] = {{0.45, 0, 1}, {0.55, 0, 2}, {1.0, 0.5f, 2}, {1.55, 1, 2}, {8.95, 1, 2}, {9.5, 0.5f, 2}, {10.05, 0, 2}};
  double now = 0;
  for (const Sample& s : samples) {
    // The sample times count from the start of the roll, so only the difference to the last one is
    // stepped. One step from 0 to 0.45, then 0.1 to 0.55, and so on.
    engine.StepSeconds(s.at - now);
    now = s.at;
    EXPECT_NEAR(first->color().a, s.alpha, 0.06) << "at " << s.at;
    EXPECT_EQ(roll->transform().childCount(), s.lines) << "at " << s.at;
  }
  engine.StepSeconds(0.1);  // 10.15 s
  EXPECT_EQ(roll->count, 1) << "the first line is gone at 10.1 s";
  EXPECT_EQ(ended, 0);
  // The second line runs half a second behind the first, so it is gone at about 10.6 s, well
  // within this second.
  engine.StepSeconds(1);
  EXPECT_EQ(ended, 1) << "the end is told once the last line is gone";
}

TEST_F(CreditsRollTest, TheSpeedIsClampedWhenTheRollBegins) {
  for (auto [set, used] : {std::pair{20, 50}, std::pair{5000, 1000}, std::pair{300, 300}}) {
    // A running roll ignores beginCredits, so without this stop the second and third speeds would
    // not be taken up.
    roll->ClearAllLinesAndStop();
    roll->speed = set;
    roll->beginCredits(Lines(1));
    EXPECT_EQ(roll->speed, used) << set;
  }
}

}  // namespace
