#pragma once
// One button of the painting gallery, and the fitting of its thumbnail's strokes.
//
// The thumbnail is a view of the picture at zoom (thumbnail scale / 0.6), centred on the
// thumbnail: a canvas picture is shown at scale 0.6 at zoom 1. Each stroke keeps the zoom and
// the picture's position it was drawn at, so a point lands at
//   (drawn point - centre when drawn) x f + the thumbnail's position, f = scale / 0.6 / zoom,
// and the width is the drawn width x f. Strokes lie in world space (screen pixels), so a
// thumbnail that the scroll view moved is fitted again.
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace OmrikVault {

class PaintingGameLevel : public engine::Component {
 public:
  engine::Handle<engine::Text> _ComingSoonDay;
  engine::Handle<engine::Button> Button;
  int Index = 0;
  std::string Path;  // the full resource path shown
  engine::Handle<engine::GameObject> LinesRoot;
  engine::Handle<engine::Image> LevelImage;

  // Shows the picture at `path` (no picture when it is missing); an event tile is stretched
  // upwards a little.
  void SetUpImage(std::string path, bool isEvent);
  // A coming-soon tile: "Day " and the date, and no tapping.
  void SetUpComingSoonDate(std::string_view date);
  bool IsComingSoon() const { return mComingSoon; }
  void OnClickLevel();

 private:
  bool mComingSoon = false;
};

class PaintingGameGalleryLineHandler : public engine::Component {
 public:
  static constexpr float kStartScale = 0.6f;

  engine::Handle<engine::RectTransform> _ImageTransform;
  engine::Handle<engine::GameObject> _LinesTransform;
  float mStartScale = kStartScale;

  void Start() override;
  void OnDisable() override;
  void LateUpdate() override;

  void InitLines();
  void UpdateLinesSize();
  void UpdateLinesPosition();
  // The zoom the thumbnail shows the picture at: its scale over the start scale.
  float ViewZoom() const;
  bool Fitted() const { return mFitted; }

 private:
  engine::EventToken mLineDrawn = 0;
  bool mFitted = false;
  engine::Vector3 mFittedAt;
};

}  // namespace OmrikVault
