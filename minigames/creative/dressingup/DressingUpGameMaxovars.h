#pragma once
// The Maxovars realm's side of the dressing-up game: a sidebar of four tabs that filters the
// palette (suits, colours, logos, capes), and the swap between the two heroes. Outside the realm
// the sidebar is hidden. Runs after the manager has built the palette (it filters the entries
// that exist then).
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace OmrikVault {

class DressingUpGameMaxovars : public engine::Component {
 public:
  static constexpr std::string_view cSuit = "Suit";
  static constexpr std::string_view cLogo = "Logo";
  static constexpr std::string_view cCape = "Cape";

  engine::Handle<engine::GameObject> _MrMaxovar, _MrsMaxovar;
  engine::Handle<engine::Image> _SwapImage;
  engine::SpritePtr _MaxovarsSwapIcon;
  engine::Handle<engine::Image> _SuitCategory, _ColorCategory, _LogoCategory, _CapesCategory;
  float _SelectedCategoryOffset = 24;
  engine::Handle<engine::GameObject> _StickersRoot;
  engine::Handle<engine::GameObject> _MaxovarsSpecificSidebar;
  engine::Handle<engine::GameObject> _StickersRootWhenActive;
  engine::Vector3 _Offset;
  float _Scale = 1;

  void Awake() override;
  void Start() override;

  // Swaps the heroes and goes back to the suits.
  void OnClickChangeBackground();
  // Highlights the tab and filters the palette by its word (the colour tab filters nothing).
  void OnClickCategory(engine::Image* categoryImage);

 private:
  std::array<engine::Handle<engine::Image>, 4> mCategoryImages;
  float mLocalStartingXPosition = 0;
};

}  // namespace OmrikVault
