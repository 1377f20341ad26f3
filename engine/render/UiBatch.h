#pragma once
// The interface's geometry for one frame: every picture, glyph and sprite as triangles in the
// target's pixels, in draw order, and the commands that draw them, merged while the texture and
// the clip rectangle stay the same (a screen of one atlas is a handful of commands), and while
// the pictures stay opaque or stay see-through. The lists
// keep their capacity, so a warmed-up frame allocates nothing.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextGlyphs.h"
#include "engine/ui/OrientedClip.h"

namespace engine {

class Image;
class RawImage;
class RenderTexture;
class Sprite;
class Texture2D;

// One corner. With tw > 0 the texture repeats: the sampled point is (tx, ty) + fract(u, v) x
// (tw, th), which tiles a sprite's part of an atlas; otherwise (u, v) is sampled as it is. In a
// masked command (tx, ty) is where the mask is sampled.
struct UiVertex {
  float x, y;
  float u, v;
  float tx, ty, tw, th;
  Color32 colour;
};

// Target pixels that may be written, half-open; the scissor rectangle of a command.
struct UiClip {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  bool operator==(const UiClip&) const = default;
  UiClip Intersect(const UiClip& o) const;
};

// How a command's pixels are worked out: its colour alone (white, no texture read), colour x
// texture, colour x a repeating part of the texture, or colour x texture x the alpha of a second
// texture (the mask) sampled at (tx, ty): a picture seen through a sprite's outline.
enum class UiShading : std::uint8_t { Solid, Textured, Tiled, Masked };

// Every shape is stored as quads of four corners (a triangle repeats its third corner), drawn
// through one shared index list of two triangles a quad: (0, 1, 2) and (0, 2, 3).
struct UiCommand {
  const Texture2D* texture = nullptr;           // null and no render texture: white
  const RenderTexture* renderTexture = nullptr;  // shown instead of a texture
  int glyphPage = -1;                            // a page of the shared glyph atlas instead
  const Texture2D* mask = nullptr;               // Masked: whose alpha cuts the texture (null: white)
  UiClip clip;
  UiShading shading = UiShading::Textured;
  // Every pixel it draws is fully opaque (opaque texture, full-alpha colours): drawn without
  // blending, which reads nothing back from the target.
  bool opaque = false;
  std::uint32_t first = 0;  // vertices, a multiple of four
  std::uint32_t count = 0;
};

// Local coordinates of one rectangle to target pixels.
struct UiAffine {
  Vector2 base, ax, ay;
  Vector2 At(float lx, float ly) const { return base + ax * lx + ay * ly; }
};

class UiBatch {
 public:
  void Clear();
  void SetClip(const UiClip& clip) { clip_ = clip; }
  const UiClip& clip() const { return clip_; }
  // Turned masks above what is added next: shapes are cut along their edges before they are
  // stored (null: none). The region must stay alive while shapes are added.
  void SetOrientedClip(const OrientedClip* region) { oriented_ = region && !region->empty() ? region : nullptr; }

  // --- what the interface draws, in a rectangle's local coordinates ---
  void AddImage(const UiAffine& m, const Rect& rect, Color32 colour, const Image& image);
  void AddRawImage(const UiAffine& m, const Rect& rect, Color32 colour, const RawImage& image);
  // Each glyph's coverage times its colour times `colour`.
  void AddGlyphs(const UiAffine& m, Color32 colour, const GlyphRun& run);
  // A sprite over `local`, mirrored as asked.
  void AddSprite(const UiAffine& m, const Rect& local, Color32 colour, const Sprite& sprite, bool flipX, bool flipY);
  void AddSolid(const UiAffine& m, const Rect& rect, Color32 colour);

  // --- raw geometry ---
  void SetTexture(const Texture2D* texture, const RenderTexture* renderTexture = nullptr);
  void SetGlyphPage(int page);
  // Cuts what is added next by the alpha of `mask` at each corner's (tx, ty), until the texture
  // changes (null mask: an uncut picture of the texture).
  void SetMask(const Texture2D* mask);
  // Corners counter-clockwise: (x0, y0), (x1, y0), (x1, y1), (x0, y1).
  void Quad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d);
  void Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<UiCommand>& commands() const { return commands_; }

 private:
  UiCommand& Current(bool tiled, bool opaqueColours);
  // Cuts the convex polygon along the turned masks' edges and stores what is left as a fan.
  void AddClipped(const UiVertex* corners, int n);
  // A textured part of the rectangle: local (x0..x1, y0..y1) showing uv (u0..u1, v0..v1).
  void LocalQuad(const UiAffine& m, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                 Color32 colour, const float* tile = nullptr);
  void AddFilled(const UiAffine& m, const Rect& drawn, const Rect& uv, Color32 colour, const Image& image);
  // The image's material shows a picture through its sprite's outline; false when it does not.
  bool AddPictureThroughOutline(const UiAffine& m, const Rect& rect, Color32 colour, const Image& image);

  std::vector<UiVertex> vertices_;
  std::vector<UiCommand> commands_;
  UiClip clip_;
  const OrientedClip* oriented_ = nullptr;
  const Texture2D* texture_ = nullptr;
  const RenderTexture* renderTexture_ = nullptr;
  int glyphPage_ = -1;
  const Texture2D* mask_ = nullptr;
  bool masked_ = false;
  bool textureOpaque_ = true;
};

}  // namespace engine
