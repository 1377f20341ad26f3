#pragma once
// Building blocks of the minigames' screens: a camera that films a screen-space canvas laid out
// at 1024 x 768 (so a picture of the camera is the game without the popups), stretched and
// anchored boxes, icon buttons, and the vertical palette (a scroll view over a column of
// entries).
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace OmrikVault {

struct GameScreen {
  engine::GameObject* root = nullptr;
  engine::Camera* camera = nullptr;
  engine::RectTransform* canvas = nullptr;
};

// The root object, an orthographic camera (half height 5 world units) and its canvas.
GameScreen BuildGameScreen(engine::Scene& scene, std::string_view name, engine::Color clear);
// The same camera and canvas under an existing root (a screen built as an object template).
GameScreen BuildGameScreenOn(engine::GameObject& root, engine::Color clear);

// A box filling its parent.
engine::RectTransform* StretchedBox(std::string_view name, engine::RectTransform* parent);
// A box of that size anchored (and pivoted) at a point of its parent, moved by `offset`.
engine::RectTransform* AnchoredBox(std::string_view name, engine::RectTransform* parent, engine::Vector2 anchor,
                                   engine::Vector2 offset, engine::Vector2 size);
// An image from a minigame picture (resource path), or a plain colour when it is missing.
engine::Image* PictureOn(engine::RectTransform* box, std::string_view picture, engine::Color fallback);
// A centred label of that size and colour filling the box, which takes no taps.
engine::Text* TextLabel(engine::RectTransform* box, int size, engine::Color colour);
// A button showing a picture, calling `onClick`.
engine::Button* IconButton(std::string_view name, engine::RectTransform* parent, engine::Vector2 anchor,
                           engine::Vector2 offset, engine::Vector2 size, std::string_view picture,
                           std::function<void()> onClick);

struct PaletteView {
  engine::RectTransform* panel = nullptr;    // the side panel (hidden for pictures)
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;  // entries go here, top to bottom
};

// A palette down the right side of the canvas, `width` units wide.
PaletteView BuildPalette(engine::RectTransform* canvas, float width, std::string_view panelPicture);

// A palette entry: its item and the two pictures of its sticker (the item's own, and the slot's
// that stays in the palette). Each game names its own class after it.
template <class TDraggable>
class PaletteEntry : public engine::Component {
 public:
  engine::Handle<TDraggable> Draggable;
  engine::Handle<engine::Image> ActiveImage;
  engine::Handle<engine::Image> InactiveImage;
};

// Lays out an entry template's root as a `size`-unit square of the palette's column, with the
// slot's faded picture filling it (named `slotName`); the slot's image.
engine::Image* BuildEntrySlot(engine::GameObject& root, float size, std::string_view slotName);
// A template's item: a `size`-unit box centred in the entry, named "Sticker".
engine::RectTransform* BuildEntryItem(engine::GameObject& root, float size);
// Puts the picture on the entry's two images.
void ShowOnEntry(const engine::SpritePtr& picture, engine::Image* inactive, engine::Image* active);

}  // namespace OmrikVault
