// Building books onto the page-curl book: how many papers, which page side lands on which paper,
// the last turnable paper (with the mended end of books whose side count ends in 0 or 1), the
// text boxes and their linking, missing texts, pictures and the one-time tap hint.
#include <gtest/gtest.h>

#include "BookWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "services/localization/LocalizationManager.h"

using namespace OmrikVault;
using booktest::BookWorld;

namespace {

engine::Transform* ChildNamed(const engine::RectTransform* page, std::string_view name) {
  for (engine::Transform* child : page->transform().children())
    if (child->gameObject().name() == name) return child;
  return nullptr;
}

engine::RichTextLabel* Box(const engine::RectTransform* page, int side, int k) {
  engine::Transform* t = ChildNamed(page, "StoryBookText_" + std::to_string(side) + "_" + std::to_string(k));
  return t ? t->gameObject().GetComponent<engine::RichTextLabel>() : nullptr;
}

struct RealmCase {
  int sides;
  int papers;
  int chapters;
  int spreadsInLastChapter;
  int endFlippingPaper;
};

class RealmBookBuilding : public BookWorld, public ::testing::WithParamInterface<RealmCase> {};

TEST_P(RealmBookBuilding, PapersChaptersAndTheLastTurnablePaper) {
  const RealmCase c = GetParam();
  reader().InitialiseBook(booktest::RealmBook(c.sides), RealmID::Sabrae);
  EXPECT_EQ(static_cast<int>(book().Pages.size()), c.papers);
  EXPECT_EQ(reader().GetChapters(), c.chapters);
  EXPECT_EQ(reader().NumberOfPagesLastChapter(), c.spreadsInLastChapter);
  EXPECT_EQ(book().EndFlippingPaper, c.endFlippingPaper);
  // Spread p shows sides 2p - 4 (the back of paper p - 1) and 2p - 3 (the front of paper p):
  // the last side is on a spread the book can reach.
  const int last = c.sides - 1;
  int spread = 0;
  if (last % 2 == 1) {
    spread = (last + 3) / 2;
    EXPECT_NE(Box(book().Pages[static_cast<std::size_t>(spread)].Front, last, 0), nullptr) << "side " << last;
  } else {
    spread = last / 2 + 2;
    EXPECT_NE(Box(book().Pages[static_cast<std::size_t>(spread - 1)].Back, last, 0), nullptr) << "side " << last;
  }
  EXPECT_LE(spread, book().EndFlippingPaper + 1);
  // Added papers are named from 2 on.
  EXPECT_EQ(book().Pages[2].Back->gameObject().name(), "Page 3 Back");
  EXPECT_EQ(book().Pages[2].Front->gameObject().name(), "Page 3 Front");
}

INSTANTIATE_TEST_SUITE_P(SideCounts, RealmBookBuilding,
                         ::testing::Values(RealmCase{96, 51, 10, 3, 49}, RealmCase{68, 37, 7, 4, 35},
                                           // 90 sides: counting from chapters gives 41, hiding sides 82 to 89.
                                           RealmCase{90, 48, 9, 0, 46}, RealmCase{91, 48, 9, 0, 46}));

TEST_F(BookWorld, SideNinetyFiveIsTheFrontOfPaperFortyNine) {
  reader().InitialiseBook(booktest::RealmBook(96), RealmID::Sabrae);
  EXPECT_NE(Box(book().Pages[49].Front, 95, 0), nullptr);
  EXPECT_NE(Box(book().Pages[48].Back, 94, 0), nullptr);
  // Paper 0 is the contents spread: building puts nothing on it.
  for (const engine::RectTransform* side : {book().Pages[0].Back, book().Pages[0].Front})
    for (engine::Transform* child : side->transform().children())
      EXPECT_NE(child->gameObject().name().rfind("Page", 0), 0u) << child->gameObject().name();
}

StoryBookAssetBundleData Downloadable(int n) {
  StoryBookAssetBundleData data;
  for (int k = 0; k < n; ++k) {
    StoryBookAssetBundlePageData page;
    page.BackgroundImageName = k == n - 1 ? "Generic_EndPage" : "Missing_" + std::to_string(k);
    StoryBookTextData run;
    run.TextTag = "dl_" + std::to_string(k);
    run.TextAnchors = std::vector<TextBoxAnchor>{TextBoxAnchor()};
    page.TextBoxes.push_back(run);
    data.Pages.push_back(page);
  }
  return data;
}

TEST_F(BookWorld, ADownloadableBookOfTwentyFourSidesEndsOnSpreadTwelve) {
  ASSERT_EQ(book().EndFlippingPaper, 1);
  reader().InitialiseBook(Downloadable(24), nullptr);
  EXPECT_EQ(book().Pages.size(), 14u);
  EXPECT_EQ(book().EndFlippingPaper, 11);
  // Spread 12: sides 22 and 23; paper 0 carries side 0 on its back.
  EXPECT_NE(Box(book().Pages[11].Back, 22, 0), nullptr);
  EXPECT_NE(Box(book().Pages[12].Front, 23, 0), nullptr);
  EXPECT_NE(Box(book().Pages[0].Back, 0, 0), nullptr);
  // With no bundle the pictures are empty and named "page"; the end page is the reader's own.
  auto picture = [](const engine::RectTransform* page) { return page->transform().GetChild(0)->gameObject().GetComponent<engine::Image>(); };
  EXPECT_EQ(book().Pages[11].Back->transform().GetChild(0)->gameObject().name(), "page");
  EXPECT_EQ(picture(book().Pages[11].Back)->sprite(), nullptr);
  EXPECT_EQ(picture(book().Pages[12].Front)->sprite(), reader()._GenericEndPage);
}

TEST_F(BookWorld, ThreeAnchorsGiveThreeLinkedBoxesWithTheTextInTheFirst) {
  StoryBookData data = booktest::RealmBook(4);
  data.Pages[1].TextBoxes[0].TextAnchors = std::vector<TextBoxAnchor>{{0.1f, 0.7f, 0.9f, 0.9f}, {0.1f, 0.4f, 0.9f, 0.6f}, {0.1f, 0.1f, 0.9f, 0.3f}};
  data.Pages[1].TextBoxes[0].TextColor = StoryBookTextColor::White;
  data.Pages[1].TextBoxes[0].FontSize = 22;
  reader().InitialiseBook(data, RealmID::Sabrae);
  const engine::RectTransform* page = book().Pages[2].Front;  // side 1
  engine::RichTextLabel* boxes[3] = {Box(page, 1, 0), Box(page, 1, 1), Box(page, 1, 2)};
  for (auto* b : boxes) ASSERT_NE(b, nullptr);
  EXPECT_EQ(boxes[0]->text(), "LocalizationManager is null - tag_1");
  EXPECT_EQ(boxes[1]->text(), "");
  EXPECT_EQ(boxes[0]->linkedTextComponent(), boxes[1]);
  EXPECT_EQ(boxes[1]->linkedTextComponent(), boxes[2]);
  EXPECT_EQ(boxes[2]->linkedTextComponent(), nullptr);
  for (auto* b : boxes) {
    EXPECT_EQ(b->overflowMode(), engine::TextOverflowModes::Linked);
    EXPECT_EQ(b->fontSize(), 22);
    EXPECT_EQ(b->color(), engine::Color::white);
  }
  const auto& rt = engine::RectTransform::Ensure(boxes[2]->gameObject());
  EXPECT_EQ(rt.anchorMin(), engine::Vector2(0.1f, 0.1f));
  EXPECT_EQ(rt.anchorMax(), engine::Vector2(0.9f, 0.3f));
  EXPECT_EQ(rt.offsetMin(), engine::Vector2(0, 0));
}

TEST_F(BookWorld, TextsComeFromTheTablesAndAnUnknownTagSaysSo) {
  auto* loc = scene->CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
  loc->mMainDictionary = {{"tag_0", "Once upon a time"}};
  engine.Step();
  reader().InitialiseBook(booktest::RealmBook(2), RealmID::Sabrae);
  EXPECT_EQ(Box(book().Pages[1].Back, 0, 0)->text(), "Once upon a time");
  EXPECT_EQ(Box(book().Pages[2].Front, 1, 0)->text(), "Text Tag not in dictionary - tag_1");
}

struct HintCase {
  std::vector<int> withoutText;
  bool handShown;
  int hintSide;  // -1: none
};

class TapHint : public BookWorld, public ::testing::WithParamInterface<HintCase> {};

TEST_P(TapHint, StandsOnTheFirstTextUntilTheChildHasZoomed) {
  const HintCase c = GetParam();
  global->HelperHandShown = c.handShown;
  reader().InitialiseBook(booktest::RealmBook(4, c.withoutText), RealmID::Sabrae);
  engine::GameObject* hand = reader().mHelperHandObject;
  if (c.hintSide < 0) {
    EXPECT_EQ(hand, nullptr);
    return;
  }
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->transform().parent()->gameObject().name(), "StoryBookText_" + std::to_string(c.hintSide) + "_0");
}

INSTANTIATE_TEST_SUITE_P(Books, TapHint,
                         ::testing::Values(HintCase{{}, false, 0}, HintCase{{0}, false, 1}, HintCase{{0, 1}, false, -1},
                                           HintCase{{}, true, -1}));

TEST_F(BookWorld, ARealmBookFromItsDesignDataShowsItsPictures) {
  std::optional<StoryBookData> data = StoryBookResources::LoadRealmBook(RealmID::Zintobo2);
  ASSERT_TRUE(data);
  ASSERT_EQ(data->Pages.size(), 30u);
  reader().InitialiseBook(*data, RealmID::Zintobo2);
  const engine::Transform* picture = book().Pages[1].Back->transform().GetChild(0);
  EXPECT_EQ(picture->gameObject().name(), "Page_000");
  ASSERT_NE(picture->gameObject().GetComponent<engine::Image>()->sprite(), nullptr);
  EXPECT_EQ(book().EndFlippingPaper, 16);
  EXPECT_TRUE(errors.empty()) << errors.front();
  // A picture path that climbs out of the resource folder is refused, not read.
  EXPECT_EQ(reader().LoadPicture("../../etc/passwd"), nullptr);
  EXPECT_TRUE(Logged("refused"));
}

}  // namespace
