/*
 * Checks the planning behind the main page without building any UI: reading the featured shelf,
 * ordering the shelves, cutting them into rows, and working out scroll positions and page dots.
 * The planning functions take plain values and return plain values, so most tests are tables of
 * cases. The last tests read the shipped layout and text tables from the source tree, so a change
 * to that data can fail them too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "frontend/mainmenu/MainMenuFeaturedContent.h"
#include "frontend/mainmenu/MainPageLayout.h"

using namespace OmrikVault;

namespace {

using S = StoryBookID;

// A file that cannot be opened gives an empty string and no error of its own, so the failure shows
// up in the caller's checks.
std::string ReadShipped(const std::string& relative) {
  std::ifstream in(std::string(ZORBEL_SOURCE_DIR) + "/data/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(MainMenuFeaturedContentTest, ParsesValuesAndLogsEachRejectedOne) {
  struct Case {
    const char* name;
    const char* colour;
    const char* contents;
    bool shelf;
    std::vector<S> books;
    std::vector<std::string> logged;
  };
  const std::string e = "Error loading featured page contents - ";
  // Names are trimmed and matched with their case, numbers are accepted as ids, and repeats are
  // kept. A piece that is not known is logged and skipped, but the shelf is lost when its colour
  // is bad or no book remains. In the third row one good name survives three rejected pieces,
  // among them the empty one between two commas.
  const Case cases[] = {
      {"blanks around names", "#3366cc", " Sabrae_TheLostLantern , Pellomar_SplashDay ", true,
       {S::Sabrae_TheLostLantern, S::Pellomar_SplashDay}, {}},
      {"numbers and duplicates", "orange", "9,9", true, {S::Pellomar_SplashDay, S::Pellomar_SplashDay}, {}},
      {"unknown name skipped", "#fff", "Sabrae_TheLostLantern,sabrae_moonlitmeadow,,9999", true,
       {S::Sabrae_TheLostLantern}, {e + "sabrae_moonlitmeadow", e, e + "9999"}},
      {"bad colour", "#12345", "Sabrae_TheLostLantern", false, {}, {e + "#12345"}},
      {"unset colour", "", "Sabrae_TheLostLantern", false, {}, {e}},
      {"no known book", "#fff", "Nothing,Else", false, {}, {e + "Nothing", e + "Else"}},
      {"no contents", "#fff", "", false, {}, {e}},
  };
  for (const auto& c : cases) {
    // A fresh capture for each case keeps the messages of one row out of the next.
    engine::LogCapture log;
    const auto shelf = MainMenuFeaturedContent::FromValues(c.colour, "Shelf_Featured", c.contents);
    ASSERT_EQ(shelf.has_value(), c.shelf) << c.name;
    if (shelf) {
      EXPECT_EQ(shelf->SectionId, "Shelf_Featured");
      EXPECT_EQ(shelf->StoryBooks, c.books) << c.name;
    }
    std::vector<std::string> lines;
    // Keeps the messages that start with the prefix, in the order logged, so unrelated log lines
    // cannot break the comparison.
    for (const auto& r : log.Records())
      if (r.text.rfind(e, 0) == 0) lines.push_back(r.text);
    EXPECT_EQ(lines, c.logged) << c.name;
  }
}

MenuSection Shelf(const std::string& id) { return MenuSection{id, engine::Color::white, {}}; }

// Reduces shelves to their ids, so that a failed comparison prints the order itself.
std::vector<std::string> Ids(const std::vector<MenuSection>& sections) {
  std::vector<std::string> out;
  for (const auto& s : sections) out.push_back(s.SectionId);
  return out;
}

TEST(MainPageLayoutTest, OrdersShelvesFromTheRemoteOrder) {
  const std::vector<MenuSection> layout = {Shelf("Shelf_Sabrae"), Shelf("Shelf_Pellomar"), Shelf("Shelf_Bedtime")};
  const MenuSection featured = Shelf("Shelf_Featured");
  const MenuSection emptyFeatured = Shelf("");
  struct Case {
    const char* name;
    const MenuSection* featured;
    const char* order;
    bool local;
    std::vector<std::string> expected;
  };
  // With no order set, or with a local layout, the featured shelf comes first and the layout
  // follows in reverse. Otherwise the order is split at commas and each piece selects the shelves
  // whose ids it contains. A piece naming two shelves adds them in layout order, not in the order
  // written. A piece that names the featured shelf selects nothing else.
  const Case cases[] = {
      {"unset", &featured, "", false, {"Shelf_Featured", "Shelf_Bedtime", "Shelf_Pellomar", "Shelf_Sabrae"}},
      {"unset, no featured", nullptr, "", false, {"Shelf_Bedtime", "Shelf_Pellomar", "Shelf_Sabrae"}},
      {"local layout wins", &featured, "Shelf_Sabrae", true,
       {"Shelf_Featured", "Shelf_Bedtime", "Shelf_Pellomar", "Shelf_Sabrae"}},
      {"named order", &featured, "Shelf_Pellomar,Shelf_Featured,Shelf_Sabrae",
       false, {"Shelf_Pellomar", "Shelf_Featured", "Shelf_Sabrae"}},
      {"a piece naming two shelves", nullptr, "Shelf_Bedtime Shelf_Sabrae", false, {"Shelf_Sabrae", "Shelf_Bedtime"}},
      {"featured piece selects only featured", &featured, "Shelf_Featured+Shelf_Sabrae", false, {"Shelf_Featured"}},
      {"no match falls back without featured", &featured, "Nope,Other", false,
       {"Shelf_Bedtime", "Shelf_Pellomar", "Shelf_Sabrae"}},
      {"repeats shown once", &featured, "Shelf_Sabrae,Shelf_Featured,Shelf_Sabrae,Shelf_Featured", false,
       {"Shelf_Sabrae", "Shelf_Featured"}},
      {"empty featured id matches nothing", &emptyFeatured, "Shelf_Pellomar,Shelf_Sabrae", false,
       {"Shelf_Pellomar", "Shelf_Sabrae"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Ids(OrderLayoutData(layout, c.featured, c.order, c.local)), c.expected) << c.name;
  // Ordering works on a copy: the caller's layout must keep its own order.
  EXPECT_EQ(Ids(layout), (std::vector<std::string>{"Shelf_Sabrae", "Shelf_Pellomar", "Shelf_Bedtime"}));
}

// The limit is a width of 1.35 times the height and does not itself count as wide: 1350 x 1000
// still gives three books, 1351 x 1000 gives four.
TEST(MainPageLayoutTest, BooksPerRowFollowsTheScreenShape) {
  EXPECT_EQ(BooksPerRow(1920, 1080), 4);
  EXPECT_EQ(BooksPerRow(1024, 768), 3);
  EXPECT_EQ(BooksPerRow(1350, 1000), 3);
  EXPECT_EQ(BooksPerRow(1351, 1000), 4);
}

// Turns a row into numbers that compare easily, with -1 standing for an empty slot.
template <class Id>
std::vector<int> Filled(const PlannedSection<Id>& s) {
  std::vector<int> out;
  for (const auto& slot : s.slots) out.push_back(slot ? static_cast<int>(*slot) : -1);
  return out;
}

TEST(MainPageLayoutTest, RealmRowsContinueInSuffixedCopies) {
  const std::vector<RealmID> five = {RealmID(1), RealmID(2), RealmID(3), RealmID(4), RealmID(5)};
  auto rows = PlanRows<RealmID>("Realms", five, 3, nullptr, true);
  ASSERT_EQ(rows.size(), 2u);
  // Each further row adds "_ 2" to the name of the row before it, not a running number, so the
  // third row below is "Realms_ 2_ 2".
  EXPECT_EQ(rows[1].name, "Realms_ 2");
  // Five realms at three a row leave two for the second row, and the last slot is filled up as
  // empty.
  EXPECT_EQ(Filled(rows[1]), (std::vector<int>{4, 5, -1}));
  EXPECT_TRUE(rows[1].bannerShown);

  auto seven = five;
  seven.push_back(RealmID(6));
  seven.push_back(RealmID(7));
  rows = PlanRows<RealmID>("Realms", seven, 3, nullptr, true);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].name, "Realms_ 2_ 2");
  EXPECT_EQ(Filled(rows[2]), (std::vector<int>{7, -1, -1}));

  // An empty list still plans one row of empty slots, so the section does not vanish.
  rows = PlanRows<RealmID>("Realms", {}, 3, nullptr, true);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Filled(rows[0]), (std::vector<int>{-1, -1, -1}));
}

TEST(MainPageLayoutTest, ShelfRowsKeepTheNameHideTheBannerAndSkipMissingCovers) {
  std::vector<StoryBookID> nine;
  for (int i = 0; i < 9; ++i) nine.push_back(StoryBookID(i));
  // Nine books at four a row give 4, 4 and 1. The last argument is false here, so the rows share
  // one name and only the first shows the banner.
  auto rows = PlanRows<StoryBookID>("Shelf_Sabrae", nine, 4, nullptr, false);
  ASSERT_EQ(rows.size(), 3u);
  for (const auto& r : rows) EXPECT_EQ(r.name, "Shelf_Sabrae");
  EXPECT_TRUE(rows[0].bannerShown);
  EXPECT_FALSE(rows[1].bannerShown);
  EXPECT_FALSE(rows[2].bannerShown);
  EXPECT_EQ(Filled(rows[2]), (std::vector<int>{8, -1, -1, -1}));

  const std::function<bool(StoryBookID)> noCoverFor2 = [](StoryBookID id) { return id != StoryBookID(2); };
  rows = PlanRows<StoryBookID>("Shelf_Sabrae", nine, 4, noCoverFor2, false);
  // The book without a cover is dropped after the rows are cut: the first row keeps three slots,
  // with no empty slot in its place and without book 4 moving up.
  EXPECT_EQ(Filled(rows[0]), (std::vector<int>{0, 1, 3}));
}

TEST(MainPageLayoutTest, ScrollToAShelfEasesForOneSecondAndEndsOnTheTarget) {
  const float target = ScrollTargetFor(400.0f, -1200.0f);
  EXPECT_FLOAT_EQ(target, 1000.0f);
  // Stepped as the routine steps: t grows by the frame time, tested before each step.
  float t = 0, y = 0;
  int frames = 0;
  const float dt = 1.0f / 60.0f;
  // The time is tested before it grows, so the last pass ends at or just beyond 1. ScrollPosition
  // has to stop at the target there instead of running past it. Adding up 1/60 in floats may take
  // a frame more or less, hence the tolerance on the count.
  while (t < 1.0f) {
    t += dt;
    y = ScrollPosition(0.0f, target, t);
    ++frames;
    if (frames == 30) {
      EXPECT_NEAR(y, 500.0f, 5.0f) << "half way at half a second";
    }
  }
  EXPECT_NEAR(frames, 60, 1);
  EXPECT_FLOAT_EQ(y, target);
}

TEST(MainPageLayoutTest, PageDotsFollowTheScroll) {
  // Position 1 is the start and 0 the end. With four dots each covers a quarter: 0.76 is still on
  // dot 0, 0.74 on dot 1. Positions beyond either end, such as -0.2 and 1.3, stay on the last or
  // first dot.
  const std::pair<float, int> cases[] = {{1.0f, 0}, {0.76f, 0}, {0.74f, 1}, {0.5f, 2}, {0.0f, 3}, {-0.2f, 3}, {1.3f, 0}};
  for (const auto& [position, dot] : cases) EXPECT_EQ(LitPageDot(position, 4), dot) << position;
  // With no pages there is no dot to light, which is told by -1.
  EXPECT_EQ(LitPageDot(0.5f, 0), -1);
}

TEST(MainPageLayoutTest, ShelfKeepsOnlyBooksOnOfferInItsOrder) {
  const MenuSection shelf{"Shelf_Mixed", engine::Color::white, {S::Pellomar_SplashDay, S::Sabrae_TheLostLantern,
                                                                S::Pellomar_SplashDay, S::Zintobo_CometChase}};
  // The result follows the shelf's order, not that of the offer, and a book listed twice on the
  // shelf stays twice. The fourth book is not on offer and drops out.
  EXPECT_EQ(BooksOnOffer(shelf, {S::Sabrae_TheLostLantern, S::Pellomar_SplashDay}),
            (std::vector<S>{S::Pellomar_SplashDay, S::Sabrae_TheLostLantern, S::Pellomar_SplashDay}));
  EXPECT_TRUE(BooksOnOffer(shelf, {S::Ulvenne_TheDragonEgg}).empty());
}

}  // namespace

namespace {

TEST(MainMenuLayoutDataTest, ShippedShelvesLoadWithTitlesInEveryTable) {
  const auto data = MainMenuLayoutData::Parse(ReadShipped("XML/MainMenu/MainMenuLayoutData.xml"));
  ASSERT_TRUE(data);
  ASSERT_GE(data->Sections.size(), 4u);
  ASSERT_LE(data->Sections.size(), 6u);
  for (const auto& shelf : data->Sections) {
    EXPECT_FALSE(shelf.StoryBooks.empty()) << shelf.SectionId;
    // White counts as no colour of its own here, so each shipped shelf has to name another one.
    EXPECT_NE(shelf.BannerColor, engine::Color::white) << shelf.SectionId << " has its own colour";
    // These names are parts of file names, so the mix of dash and underscore has to match the
    // files. The id is searched as plain text, and a table that cannot be read fails like one
    // without the title.
    for (const char* table : {"en-US", "fr-FR", "it-IT", "de-DE", "es-ES", "pt-BR", "ru-RU", "nl_NL", "zh-CN", "zh-TW",
                              "ja_JP"})
      EXPECT_NE(ReadShipped(std::string("XML/Localization/LocalizedText_") + table + ".xml").find(shelf.SectionId),
                std::string::npos)
          << shelf.SectionId << " in " << table;
  }
  // Ties the test to the shipped content: moving another book to the front of the first shelf
  // means changing this line as well.
  EXPECT_EQ(data->Sections[0].StoryBooks[0], StoryBookID::Sabrae_TheLostLantern);
}

TEST(MainMenuLayoutDataTest, AnUnknownBookOrBrokenDocumentIsAnError) {
  std::string error;
  // An unknown book in this file fails the whole document and fills the error text, whereas the
  // featured shelf merely skips such a name.
  EXPECT_FALSE(MainMenuLayoutData::Parse("<MainMenuLayoutData><Sections><MenuSection><StoryBooks><StoryBookID>Nope"
                                         "</StoryBookID></StoryBooks></MenuSection></Sections></MainMenuLayoutData>",
                                         &error));
  EXPECT_FALSE(error.empty());
  // Elements left open must fail in the same way and not give a layout with no shelves.
  EXPECT_FALSE(MainMenuLayoutData::Parse("<MainMenuLayoutData><Sections>", &error));
}

}  // namespace
