#pragma once
// A material for an interface image that shows a picture through the image's sprite, as a
// jigsaw piece shows its part of the puzzle picture: each pixel is the image's colour times the
// picture ("_BackgroundTex") times the sprite's alpha. The sprite gives only the outline; the
// picture is sampled over "_BackgroundRect", the part of the picture the image covers when it
// sits at its place in the whole (0..1 of the picture, from its lower-left corner), so the
// picture moves with the image wherever it is dragged. Each image needs a material of its own.
// Without a picture the image draws as a plain image.
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/render/Material.h"

namespace engine {

inline constexpr std::string_view kPictureThroughOutlineShader = "UI/PictureThroughOutline";
inline constexpr std::string_view kBackgroundTexProperty = "_BackgroundTex";

// A new material over that part of the picture (the picture itself is set by the caller, or
// later, under "_BackgroundTex").
MaterialPtr CreatePictureThroughOutline(const Rect& pictureRect, Texture2DPtr picture = nullptr);
void SetBackgroundRect(Material& material, const Rect& pictureRect);
Rect BackgroundRect(const Material& material);
// The material draws a picture through the outline: the right shader and a picture set.
bool ShowsPictureThroughOutline(const Material& material);

}  // namespace engine
