#pragma once
// The reader's scene "StoryBook": the reading camera, a world-space canvas in front of it (at
// rest on a 1024 x 768 screen one panel unit is one pixel), the book with its 800 x 600 panel, two
// papers, the clipping plane and four shadows, the hot spots on the book's outer bottom corners,
// the bookmark tab, the reader and its sounds, and the start component, which opens the book.
// Realm books are read from their design data when the scene is built.
#include <array>
#include <string_view>
#include <vector>

#include "base/RealmID.h"
#include "engine/core/Scene.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
}

namespace OmrikVault {

class AutoFlip;
class Quiremo;
class StoryBookManager;
class StoryBookInitialisationHandler;
class StoryBookZoomHandler;
class StoryBookContinueHandler;
class StoryBookChapterSelect;
class StoryBookIndexPage;

struct StoryBookScene {
  static constexpr engine::Vector2 cCanvasSize{1024, 768};
  static constexpr engine::Vector2 cPanelSize{800, 600};
  static constexpr engine::Vector2 cHotSpotSize{160, 160};
  static constexpr std::string_view cCommon = "StoryBooks/Common/";
  static constexpr std::string_view cTextTemplate = "StoryBook/StoryBookText";
  static constexpr std::string_view cLeftPictureTemplate = "StoryBook/LeftPageImage";
  static constexpr std::string_view cRightPictureTemplate = "StoryBook/RightPageImage";
  static constexpr std::string_view cTapHintTemplate = "StoryBook/TapAnim";
  static constexpr std::string_view cPageTurnFolder = "Audio/SFX/StoryBook/";
  static constexpr int cPageTurnPairs = 3;
  // Chapter buttons of the chapter select (a realm shows as many as it has previews).
  static constexpr int cChapterSlots = 10;
  static constexpr int cIndexEntriesPerPage = 5;
  static constexpr engine::Vector2 cPreviewSize{320, 240};
  static constexpr engine::Vector2 cSmallButtonSize{150, 64};
  static constexpr engine::Vector2 cBackButtonAt{-420, 330};
  // How far the zoomed camera may move from the book's middle.
  static constexpr engine::Vector2 cZoomBounds{200, 150};

  // The contents spread's design.
  enum class Contents { ChapterSelect, IndexPages };

  struct Options {
    // Every paper stacked and drawn, or only the spread's neighbours.
    bool transparentPages = false;
    // The realms whose books the start component holds, each with a tab in the bookmark.
    std::vector<RealmID> realms{RealmID::Sabrae,   RealmID::Ulvenne, RealmID::Zintobo2, RealmID::Kestrow4, RealmID::Maxovars,
                                RealmID::Ulvenne2, RealmID::Sarandor, RealmID::Orvessa, RealmID::Zamirel};
    // The start component, which opens a book when the scene starts.
    bool openBook = true;
    Contents contents = Contents::ChapterSelect;
  };
  struct Parts {
    engine::Camera* camera = nullptr;
    StoryBookManager* reader = nullptr;
    Quiremo* book = nullptr;
    AutoFlip* autoFlip = nullptr;
    StoryBookInitialisationHandler* start = nullptr;
    StoryBookZoomHandler* zoom = nullptr;
    StoryBookContinueHandler* continueHandler = nullptr;
    StoryBookChapterSelect* chapterSelect = nullptr;
    std::array<StoryBookIndexPage*, 2> indexPages{};
  };

  static Parts Build(engine::Scene& scene, const Options& options);
  // The scene under its name (and the index design's scene, "StoryBookIndex") and the reader's
  // templates.
  static constexpr std::string_view cIndexScene = "StoryBookIndex";
  static void Register();
  static void RegisterTemplates();
};

}  // namespace OmrikVault
