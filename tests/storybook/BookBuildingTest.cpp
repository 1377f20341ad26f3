// Building books onto the page-curl book: how many papers, which page side lands on which paper,
// the last turnable paper (with the mended end of books whose side count ends in 0 or 1), the
// text boxes and their linking, missing texts, pictures and the one-time tap hint.
#include <gtest/gtest.h>

#include <fstream>

#include "BookWorld.h"
#include "engine/io/Bundle.h"
#include "engine/io/BundlePacker.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "services/localization/LocalizationManager.h"

using namespace OmrikVault;
using booktest::BookWorld;

namespace {

// Looks at direct children only and returns the first with that name, or null when there is none.
engine::Transform* ChildNamed(const engine::RectTransform* page, std::string_view name) {
  for (engine::Transform* child : page->transform().children())
    if (child->gameObject().name() == name) return child;
  return nullptr;
}

// Text boxes are found by name, side first and then the box's place in its run. The result is null
// both when the child is missing and when it has no label, so tests use it to ask whether a text
// landed on a page.
engine::RichTextLabel* Box(const engine::RectTransform* page, int side, int k) {
  engine::Transform* t = ChildNamed(page, "StoryBookText_" + std::to_string(side) + "_" + std::to_string(k));
  return t ? t->gameObject().GetComponent<engine::RichTextLabel>() : nullptr;
}

// Expected results for a book of `sides` page sides. In the rows below, papers are sides / 2 + 3
// and the last turnable paper is two less: 96 sides give 51 and 49, 91 sides give 48 and 46
// because the division drops the odd side.
struct RealmCase {
  int sides;
  int papers;
  int chapters;
  int spreadsInLastChapter;
  int endFlippingPaper;
};

// BookWorld already derives from the gtest base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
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
  // With 96 sides the last is 95, odd, so it is the front of paper (95 + 3) / 2 = 49. With 91
  // sides the last is 90, even, so it is on spread 90 / 2 + 2 = 47, the back of paper 46.
  int spread = 0;
  if (last % 2 == 1) {
    spread = (last + 3) / 2;
    EXPECT_NE(Box(book().Pages[static_cast<std::size_t>(spread)].Front, last, 0), nullptr) << "side " << last;
  } else {
    spread = last / 2 + 2;
    EXPECT_NE(Box(book().Pages[static_cast<std::size_t>(spread - 1)].Back, last, 0), nullptr) << "side " << last;
  }
  // Turning the last turnable paper reveals the spread one higher, hence the + 1. The 91-side book
  // meets this limit exactly: spread 47 against 46 + 1.
  EXPECT_LE(spread, book().EndFlippingPaper + 1);
  // Added papers are named from 2 on.
  EXPECT_EQ(book().Pages[2].Back->gameObject().name(), "Page 3 Back");
  // The scene starts with two papers, so index 2 is the first one that building adds; its name
  // counts from 1.
  EXPECT_EQ(book().Pages[2].Front->gameObject().name(), "Page 3 Front");
}

// A remainder of two or more sides makes one more chapter: 96 gives 9 + 1, while 90 and 91 stay at
// 9. The last chapter's spreads are the remainder halved, so 6 gives 3, 8 gives 4, and 0 or 1
// gives 0.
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

// A book of n sides, each with one text in one default box. The last side names the shared end
// page and the others name pictures that no bundle holds, so the same data serves for tests of
// missing pictures.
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
  // The value before building, so the 11 checked below must come from InitialiseBook.
  ASSERT_EQ(book().EndFlippingPaper, 1);
  reader().InitialiseBook(Downloadable(24), nullptr);
  EXPECT_EQ(book().Pages.size(), 14u);
  EXPECT_EQ(book().EndFlippingPaper, 11);
  // Spread 12: sides 22 and 23; paper 0 carries side 0 on its back.
  EXPECT_NE(Box(book().Pages[11].Back, 22, 0), nullptr);
  // This book has no contents spread, so its sides sit one spread earlier than in a realm book:
  // spread p shows sides 2p - 2 and 2p - 1. Side 23 is therefore the front of paper 12, where a
  // realm book would put it on paper 13.
  EXPECT_NE(Box(book().Pages[12].Front, 23, 0), nullptr);
  EXPECT_NE(Box(book().Pages[0].Back, 0, 0), nullptr);
  // With no bundle the pictures are empty and named "page"; the end page is the reader's own.
  auto picture = [](const engine::RectTransform* page) { return page->transform().GetChild(0)->gameObject().GetComponent<engine::Image>(); };
  // Child 0 of a built side is its picture. It exists even when the picture could not be found,
  // which keeps the order of the children the same.
  EXPECT_EQ(book().Pages[11].Back->transform().GetChild(0)->gameObject().name(), "page");
  EXPECT_EQ(picture(book().Pages[11].Back)->sprite(), nullptr);
  EXPECT_EQ(picture(book().Pages[12].Front)->sprite(), reader()._GenericEndPage);
}

TEST_F(BookWorld, ThreeAnchorsGiveThreeLinkedBoxesWithTheTextInTheFirst) {
  StoryBookData data = booktest::RealmBook(4);
  // Each anchor is left, bottom, right, top as fractions of the page. The three run from the top
  // of the page down, in the order the text flows through them.
  data.Pages[1].TextBoxes[0].TextAnchors = std::vector<TextBoxAnchor>{{0.1f, 0.7f, 0.9f, 0.9f}, {0.1f, 0.4f, 0.9f, 0.6f}, {0.1f, 0.1f, 0.9f, 0.3f}};
  data.Pages[1].TextBoxes[0].TextColor = StoryBookTextColor::White;
  data.Pages[1].TextBoxes[0].FontSize = 22;
  reader().InitialiseBook(data, RealmID::Sabrae);
  const engine::RectTransform* page = book().Pages[2].Front;  // side 1
  engine::RichTextLabel* boxes[3] = {Box(page, 1, 0), Box(page, 1, 1), Box(page, 1, 2)};
  for (auto* b : boxes) ASSERT_NE(b, nullptr);
  // This scene has no LocalizationManager, so the box shows a notice with the tag instead. The
  // later boxes stay empty because they receive only what overflows from the one before.
  EXPECT_EQ(boxes[0]->text(), "LocalizationManager is null - tag_1");
  EXPECT_EQ(boxes[1]->text(), "");
  EXPECT_EQ(boxes[0]->linkedTextComponent(), boxes[1]);
  EXPECT_EQ(boxes[1]->linkedTextComponent(), boxes[2]);
  EXPECT_EQ(boxes[2]->linkedTextComponent(), nullptr);
  for (auto* b : boxes) {
    // The mode is set on the last box too, although it links to nothing.
    EXPECT_EQ(b->overflowMode(), engine::TextOverflowModes::Linked);
    EXPECT_EQ(b->fontSize(), 22);
    EXPECT_EQ(b->color(), engine::Color::white);
  }
  const auto& rt = engine::RectTransform::Ensure(boxes[2]->gameObject());
  EXPECT_EQ(rt.anchorMin(), engine::Vector2(0.1f, 0.1f));
  EXPECT_EQ(rt.anchorMax(), engine::Vector2(0.9f, 0.3f));
  // A zero offset puts the corner exactly on the anchor, so the anchors alone place the box.
  EXPECT_EQ(rt.offsetMin(), engine::Vector2(0, 0));
}

TEST_F(BookWorld, TextsComeFromTheTablesAndAnUnknownTagSaysSo) {
  auto* loc = scene->CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
  // Filled before the book is built, because the boxes below are checked right after building with
  // no frame in between. Leaving out tag_1 gives the second case, whose notice differs from the
  // one for a missing manager.
  loc->mMainDictionary = {{"tag_0", "Once upon a time"}};
  engine.Step();
  reader().InitialiseBook(booktest::RealmBook(2), RealmID::Sabrae);
  EXPECT_EQ(Box(book().Pages[1].Back, 0, 0)->text(), "Once upon a time");
  EXPECT_EQ(Box(book().Pages[2].Front, 1, 0)->text(), "Text Tag not in dictionary - tag_1");
}

// `withoutText` lists the sides built without a text, `handShown` says whether the hint was
// already used, and `hintSide` is the side whose first box should carry the hand.
struct HintCase {
  std::vector<int> withoutText;
  bool handShown;
  int hintSide;  // -1: none
};

class TapHint : public BookWorld, public ::testing::WithParamInterface<HintCase> {};

TEST_P(TapHint, StandsOnTheFirstTextUntilTheChildHasZoomed) {
  const HintCase c = GetParam();
  // Must be set before the book is built, since building decides whether to place the hand.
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

// The third row shows how far the search goes: sides 2 and 3 still have texts, yet no hand
// appears, so only the first spread, sides 0 and 1, can carry it.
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
  // 30 sides give 30 / 2 + 1 = 16, the same rule as for the generated books.
  EXPECT_EQ(book().EndFlippingPaper, 16);
  // gtest evaluates the message only when the check fails, so front() is not called on an empty
  // list. The check stands before the refused path below, which adds an error of its own.
  EXPECT_TRUE(errors.empty()) << errors.front();
  // A picture path that climbs out of the resource folder is refused, not read.
  EXPECT_EQ(reader().LoadPicture("../../etc/passwd"), nullptr);
  EXPECT_TRUE(Logged("refused"));
}

}  // namespace

namespace {

// A bundle of two pictures: one good, one that is not a picture at all.
std::shared_ptr<engine::Bundle> PicturesBundle(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  fs::create_directories(folder / "pictures");
  fs::copy_file(std::filesystem::path(engine::Resources::root()) / "StoryBooks/Common/EmptyPage.png",
                folder / "pictures" / "Good.png", fs::copy_options::overwrite_existing);
  // The temporary stream closes at the end of this statement, so the packer sees the finished
  // file.
  std::ofstream(folder / "pictures" / "Broken.png") << "not a picture";
  // The bundle is written beside the pictures folder, not into it, so the packer does not meet its
  // own output. A failed pack or load returns null, which the caller asserts on.
  const std::string file = (folder / "pictures.bundle").string();
  if (!engine::PackBundle((folder / "pictures").string(), file, "testpictures")) return nullptr;
  auto bundle = engine::Bundle::LoadFromFile(file);
  return bundle ? bundle.value : nullptr;
}

TEST_F(BookWorld, ABundlePictureThatDoesNotDecodeLeavesTheEmptyPictureNamedPage) {
  // The process id keeps test programs that run at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("zorbel-bundle-" + std::to_string(::getpid()));
  std::shared_ptr<engine::Bundle> bundle = PicturesBundle(folder);
  ASSERT_NE(bundle, nullptr);
  StoryBookAssetBundleData data = Downloadable(4);
  // Side 0 lands on the back of paper 0 and side 1 on the front of paper 1, which is where the two
  // pictures are looked up below.
  data.Pages[0].BackgroundImageName = "Good";
  data.Pages[1].BackgroundImageName = "Broken";
  reader().InitialiseBook(data, bundle);
  const engine::GameObject& good = book().Pages[0].Back->transform().GetChild(0)->gameObject();
  const engine::GameObject& broken = book().Pages[1].Front->transform().GetChild(0)->gameObject();
  EXPECT_EQ(good.name(), "Good");
  EXPECT_NE(good.GetComponent<engine::Image>()->sprite(), nullptr);
  EXPECT_EQ(broken.name(), "page");
  EXPECT_EQ(broken.GetComponent<engine::Image>()->sprite(), nullptr);
  EXPECT_TRUE(Logged("Broken"));
  // Follows the sprite checks and precedes the removal of the folder, since the bundle was loaded
  // from a file in it.
  bundle->Unload(true);
  std::error_code ignored;
  // With an error code, a failed cleanup does not throw and so cannot fail the test.
  std::filesystem::remove_all(folder, ignored);
}

// The start component with nothing to open: a realm without a book row, a title without a
// layout. One error line names it; the book stays unbuilt.
struct NothingToOpen {
  bool downloadable;
  const char* error;
};

// Does not use BookWorld, which turns openBook off; here the option keeps its default so that the
// start component runs.
class StartWithoutABook : public ::testing::TestWithParam<NothingToOpen> {};

TEST_P(StartWithoutABook, SaysWhichAndBuildsNothing) {
  const NothingToOpen c = GetParam();
  engine::Engine engine;
  std::vector<std::string> errors;
  const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  // Declared outside the scene callback, which fills it, so that the book can be inspected after
  // loading.
  StoryBookScene::Parts parts;
  StoryBookScene::RegisterTemplates();
  engine::SceneCatalog::Register("NoBook", [&](engine::Scene& s) {
    auto* global = s.CreateObject("StoryBookGlobalManager")->AddComponent<StoryBookGlobalManager>();
    if (c.downloadable) global->ShowNonRealmStoryBook(StoryBookID::Pellomar_TheGreatRace);
    StoryBookScene::Options options;
    options.realms = {RealmID::Ulvenne};  // the current realm (none installed) reads as Sabrae
    parts = StoryBookScene::Build(s, options);
  });
  ASSERT_NE(engine.LoadSceneNow("NoBook"), nullptr);
  engine.StepFrames(3);
  // The sink writes into the local `errors` by reference, so it must be gone before that list is
  // destroyed.
  engine::Log::RemoveSink(sink);
  int naming = 0;
  for (const std::string& e : errors) naming += e.find(c.error) != std::string::npos;
  // Counts the matching lines over all three frames, so an error repeated on each frame fails as
  // surely as a missing one. Other errors are ignored.
  EXPECT_EQ(naming, 1);
  // Two papers is the bare scene's own count, so nothing was added.
  EXPECT_EQ(parts.book->Pages.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartWithoutABook,
                         ::testing::Values(NothingToOpen{false, "No storybook for the realm Sabrae"},
                                           NothingToOpen{true, "No layout for the storybook Pellomar_TheGreatRace"}));

}  // namespace

namespace {

TEST_F(BookWorld, ALongBookDecodesOnlyThePicturesNearTheShownSpread) {
  std::optional<StoryBookData> data = StoryBookResources::LoadRealmBook(RealmID::Sabrae);
  ASSERT_TRUE(data);
  reader().InitialiseBook(*data, RealmID::Sabrae);
  auto picture = [&](int paper, bool front) {
    const engine::RectTransform* page = front ? book().Pages[static_cast<std::size_t>(paper)].Front
                                              : book().Pages[static_cast<std::size_t>(paper)].Back;
    return page->transform().GetChild(0)->gameObject().GetComponent<engine::Image>();
  };
  // Spread 1 is shown: papers up to 3 have their pictures; paper 10 is named but waits.
  EXPECT_NE(picture(3, true)->sprite(), nullptr);
  // An undecoded picture has no sprite, but its object already carries the final name. Front of
  // paper 10 is side 2 * 10 - 3 = 17, hence Page_017.
  EXPECT_EQ(picture(10, true)->sprite(), nullptr);
  EXPECT_EQ(book().Pages[10].Front->transform().GetChild(0)->gameObject().name(), "Page_017");
  const int waiting = reader().PendingPictureCount();
  EXPECT_GT(waiting, 80);
  book().SetCurrentPaper(9);
  // The pictures are checked one frame after the move.
  engine.Step();
  EXPECT_NE(picture(10, true)->sprite(), nullptr);
  EXPECT_NE(picture(11, false)->sprite(), nullptr);
  // Ten pictures left the queue. Decoding all of papers 4 to 11 would take up to sixteen, so the
  // papers jumped over are not all loaded along the way.
  EXPECT_EQ(reader().PendingPictureCount(), waiting - 10);
}

}  // namespace
