#pragma once
// The jigsaw gallery: the current realm's pictures as tiles in two rows that scroll together
// (even pictures above, odd below), coming-soon tiles for the event realm's rewards still to
// come, and the difficulty slider that picks a template of 4, 6, 8 or 20 pieces.
#include <string>
#include <string_view>
#include <vector>

#include "base/OmrikSingleton.h"
#include "base/RealmID.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/popups/ActivityPicture.h"
#include "services/analytics/MinigameAnalyticsEnums.h"

namespace OmrikVault {

class JigsawGameGalleryHandler : public OmrikSingleton<JigsawGameGalleryHandler> {
 public:
  static constexpr std::string_view cJigsawPath = "JigsawGalleryPrefabs/";
  static constexpr std::string_view cButtonPath = "GalleryButton";
  static constexpr std::string_view cComingSoonPicture = "SarandorEvent/ComingSoon";

  engine::Handle<engine::GameObject> _GalleryContentUpper, _GalleryContentLower;
  RealmID _DebugRealmID = RealmID::Sabrae;
  engine::Handle<engine::Slider> _Slider;
  engine::Handle<engine::Button> _BackButton;

  void Start() override;

  // The template of that difficulty ("JigsawGalleryPrefabs/ExamplePuzzle4Pieces" ...); empty
  // outside the four difficulties.
  static std::string TemplateFor(Difficulty difficulty);

  void OnClickGalleryButton(const engine::Texture2DPtr& picture);
  void OnDifficultyChanged(float value);
  void OnGoBack();
  void CleanMemory();
  void SetUpGalleryPictures(const std::vector<ActivityPicture>& pictures);

  const std::vector<engine::Handle<engine::GameObject>>& buttons() const { return mButtons; }

 private:
  engine::GameObject* AddTile(bool upper);

  std::vector<engine::Handle<engine::GameObject>> mButtons;
  RealmID mCurrentRealm = RealmID::Sabrae;
};

// A tile of the gallery; a coming-soon tile shows its day and opens nothing.
class JigsawGameGalleryButton : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Handle<engine::Text> _ComingSoonDay;
  engine::Handle<engine::RawImage> Picture;
  std::string Path;
  RealmID RealmId = RealmID::Sabrae;
  engine::Handle<engine::Button> BackButton;

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnClick();
  void SetUpComingSoonText(std::string_view day);
};

// Keeps the lower row under the upper one as the upper row scrolls.
class JigsawGameGalleryDragHandler : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> _UpperRowRectTransform, _LowerRowRectTransform;
  void Update() override;
};

}  // namespace OmrikVault
