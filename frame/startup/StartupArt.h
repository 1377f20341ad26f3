#pragma once
// What the start-up chain's scenes draw: the pictures of tools/branding_gen (under
// "UI/Startup/"), and the canvases they are drawn on. Every one is laid out for a 1024 x 768
// screen and scaled by the screen's height, so the logo and the loading pictures keep their
// proportions and are never blown up past their own pixels.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace engine {
class Scene;
class Image;
}  // namespace engine

namespace OmrikVault {

// Sorting orders: the branding and the loading screen over every screen and popup.
inline constexpr int kBrandingSortingOrder = 190;
inline constexpr int kLoadingScreenSortingOrder = 200;

// The ground the branding logo stands on; the backdrop shows it between the chain's scenes.
inline const engine::Color kStartupGround(1.0f, 0.976f, 0.925f, 1.0f);

// The picture "UI/Startup/<name>.png", read once and kept; null when it cannot be read.
engine::SpritePtr StartupSprite(std::string_view name);

// A screen-space canvas stretched over the screen, at `sortingOrder`.
engine::GameObject& MakeStartupCanvas(engine::Scene& scene, std::string_view name, int sortingOrder,
                                      engine::GameObject* parent = nullptr);

// A flat picture filling its parent.
engine::Image& AddFullScreenColour(engine::GameObject& parent, std::string_view name, engine::Color colour);

// The first scene's camera, under every other one: it clears the screen to the branding ground
// and draws nothing else, so the first frame is on the screen without a shader to prepare and the
// window is never black between the branding scene and the loading screen. It goes once the
// loading screen is up, and with it its clear.
class StartupBackdrop : public engine::Component {
 public:
  void Update() override;
};
void MakeStartupBackdrop(engine::Scene& scene);

}  // namespace OmrikVault
