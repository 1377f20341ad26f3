#pragma once
// The descriptor records of the data-driven generic popups: what a designer fills in for a popup
// that has no class of its own (background, flairs, texts, buttons, custom content). A chooser
// holds one of each kind; the popup bodies read them in their Initialize.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIEvent.h"

namespace OmrikVault::PopupTypes {

class PopupBase {
 public:
  // A picture laid over the background, placed by anchored position and size.
  struct CustomPopupFlair {
    engine::Vector2 Position;
    engine::Vector2 Size;
    engine::SpritePtr FlairImage;
  };

  virtual ~PopupBase() = default;

  engine::SpritePtr BackgroundImage;
  std::vector<CustomPopupFlair> CustomFlair;
};

class PopupBasic : public PopupBase {
 public:
  struct CustomizationOptions {
    std::string Text;  // a localisation text id
    engine::Color Color = engine::Color::white;
    int FontSize = 14;
  };

  struct PopupButtonOptions {
    PopupButtonOptions() = default;
    PopupButtonOptions(CustomizationOptions button, engine::SpritePtr image, engine::SpritePtr pressedImage,
                       engine::UIEvent<> callback)
        : Button(std::move(button)),
          ButtonImage(std::move(image)),
          ButtonImagePressed(std::move(pressedImage)),
          Callback(std::move(callback)) {}

    CustomizationOptions Button;  // the button's label
    engine::SpritePtr ButtonImage;
    engine::SpritePtr ButtonImagePressed;
    // The operations the designer bound to the button (persistent listeners); may be empty.
    engine::UIEvent<> Callback;
  };

  CustomizationOptions Header;
  CustomizationOptions Description;
  std::vector<PopupButtonOptions> Buttons;
};

class PopupWithInsideImage : public PopupBasic {
 public:
  engine::SpritePtr InsideImage;
};

class PopupWithImageOnLeftTextOnRight : public PopupBasic {
 public:
  CustomPopupFlair LeftImage;
};

class PopupEmpty : public PopupBase {
 public:
  // Template path of the custom content ("PopUps/Content/...").
  std::string PopupContentPrefab;
};

// A popup template chosen by name under "PopUps/", loaded as it stands.
class PopupWildCard {
 public:
  std::string PrefabName;
};

}  // namespace OmrikVault::PopupTypes
