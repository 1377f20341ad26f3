#pragma once
// The reader's scene "StoryBook": the reading camera, a world-space canvas in front of it (at
// rest on a 1024 x 768 screen one panel unit is one pixel), the book with its 800 x 600 panel, two
// papers, the clipping plane and four shadows, the hot spots on the book's outer bottom corners,
// the bookmark tab, the reader and its sounds, and the start component, which opens the book.
// Realm books are read from their design data when the scene is built.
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

  struct Options {
    // Every paper stacked and drawn, or only the spread's neighbours.
    bool transparentPages = false;
    std::vector<RealmID> realms{RealmID::Sabrae, RealmID::Ulvenne, RealmID::Zintobo2};
    // The start component, which opens a book when the scene starts.
    bool openBook = true;
  };
  struct Parts {
    engine::Camera* camera = nullptr;
    StoryBookManager* reader = nullptr;
    Quiremo* book = nullptr;
    AutoFlip* autoFlip = nullptr;
    StoryBookInitialisationHandler* start = nullptr;
  };

  static Parts Build(engine::Scene& scene, const Options& options);
  // The scene under its name and the reader's templates.
  static void Register();
  static void RegisterTemplates();
};

}  // namespace OmrikVault
