/*
 * Draws the loaded scenes' canvases and sprites into a FrameBuffer on the CPU. Each public call
 * first runs Gather, which walks the scene trees and lists canvas batches and sprites in one
 * static Scratch; DrawCamera and DrawOverlays then pick from those lists, sort with ItemBefore and
 * draw. A rectangle reaches target pixels through Projector and MakeAffine, and FillQuad fills it
 * by asking a shade lambda for the colour at each covered pixel. The lists hold raw pointers into
 * the scenes and are shared by the whole program, so Gather must run before drawing, the scene
 * must not change in between, and two draws cannot overlap.
 */
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/text/GlyphRun.h"

namespace engine {

namespace {

constexpr float kTwoPi = 2.0f * Mathf::PI;
// Canvas units per sprite pixel are 100 / pixelsPerUnit (the canvas's reference density).
constexpr float kReferencePixelsPerUnit = 100.0f;

// ---------------------------------------------------------------------------------------------
// Pixels

struct Rgba {
  // Ints rather than bytes, so that products of two channels (up to 65025) are formed without
  // wrapping.
  int r = 255, g = 255, b = 255, a = 255;
};

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5, cut to 128. The range tests come before the
// cast because converting a float that does not fit an int is undefined.
int ToChannel(float v) {
  if (!(v > 0.0f)) return 0;  // NaN too
  if (v >= 1.0f) return 255;
  return static_cast<int>(v * 255.0f + 0.5f);
}

Rgba ToRgba(const Color& c) { return {ToChannel(c.r), ToChannel(c.g), ToChannel(c.b), ToChannel(c.a)}; }

// Multiplies channel by channel as if 255 were 1; the 127 makes the division round to nearest. A
// white tint changes nothing: (200 * 255 + 127) / 255 is 200.
Rgba Tint(const Rgba& c, Color32 t) {
  return {(c.r * t.r + 127) / 255, (c.g * t.g + 127) / 255, (c.b * t.b + 127) / 255, (c.a * t.a + 127) / 255};
}

// The target's pixels that may be written, half-open.
struct ClipBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A parallelogram in target pixels: o + s * u + t * v for s, t in [0, 1).
struct Quad {
  Vector2 o, u, v;
};

// Calls shade(s, t, rgba) for every pixel whose centre lies in the quad; a shade that returns
// false leaves the pixel alone.
template <class Shade>
void FillQuad(FrameBuffer& fb, const ClipBox& clip, const Quad& q, Shade&& shade) {
  // The signed area of the quad. A mirrored quad has a negative one and still fills, because the
  // sign carries through inv into s and t.
  const float det = q.u.x * q.v.y - q.u.y * q.v.x;
  // Written as a negated comparison so that a NaN from the mapping leaves here too, along with
  // quads squashed to a line.
  if (!(std::fabs(det) > 1e-9f)) return;
  const float xs[4] = {q.o.x, q.o.x + q.u.x, q.o.x + q.v.x, q.o.x + q.u.x + q.v.x};
  const float ys[4] = {q.o.y, q.o.y + q.u.y, q.o.y + q.v.y, q.o.y + q.u.y + q.v.y};
  const float minX = std::min(std::min(xs[0], xs[1]), std::min(xs[2], xs[3]));
  const float maxX = std::max(std::max(xs[0], xs[1]), std::max(xs[2], xs[3]));
  const float minY = std::min(std::min(ys[0], ys[1]), std::min(ys[2], ys[3]));
  const float maxY = std::max(std::max(ys[0], ys[1]), std::max(ys[2], ys[3]));
  if (!(maxX > minX) || !(maxY > minY)) return;
  // Pixel centres at x + 0.5 inside [minX, maxX).
  const int x0 = std::max(clip.x0, static_cast<int>(std::ceil(std::max(minX, -1e6f) - 0.5f)));
  // ceil(v - 0.5) is the first pixel whose centre is at or past v. Edges at 2.0 and 5.0 give 2 and
  // 5, so pixels 2, 3 and 4 are filled and a neighbour starting at 5.0 begins with pixel 5. The
  // 1e6 limit stops an edge far off to the right from overflowing the cast.
  const int x1 = std::min(clip.x1, static_cast<int>(std::ceil(std::min(maxX, 1e6f) - 0.5f)));
  const int y0 = std::max(clip.y0, static_cast<int>(std::ceil(std::max(minY, -1e6f) - 0.5f)));
  const int y1 = std::min(clip.y1, static_cast<int>(std::ceil(std::min(maxY, 1e6f) - 0.5f)));
  if (x0 >= x1 || y0 >= y1) return;
  const float inv = 1.0f / det;
  // A pixel's offset p from the corner o equals s * u + t * v; solving that pair of equations
  // gives s = (px * v.y - py * v.x) / det and t = (py * u.x - px * u.y) / det. One pixel to the
  // right therefore adds v.y / det to s and -u.y / det to t.
  const float dsdx = q.v.y * inv, dtdx = -q.u.y * inv;
  // Kept from pixel to pixel, so a shade has to set the whole colour before it returns true, or
  // the previous pixel's would be blended again.
  Rgba c;
  for (int y = y0; y < y1; ++y) {
    const float py = static_cast<float>(y) + 0.5f - q.o.y;
    const float px = static_cast<float>(x0) + 0.5f - q.o.x;
    const float s0 = (px * q.v.y - py * q.v.x) * inv;
    const float t0 = (py * q.u.x - px * q.u.y) * inv;
    for (int x = x0; x < x1; ++x) {
      // Worked out from the row's start rather than added up step by step, so rounding errors do
      // not grow along a wide row.
      const float k = static_cast<float>(x - x0);
      const float s = s0 + k * dsdx, t = t0 + k * dtdx;
      // The loops cover the bounding box, so a rotated quad's empty corners are dropped here. A
      // centre exactly on s = 1 is left to the neighbour whose s = 0 lies there.
      if (s < 0.0f || s >= 1.0f || t < 0.0f || t >= 1.0f) continue;
      // The blend does no bounds check of its own, so clip has to lie inside fb; WholeOf and the
      // clamping in DrawCamera see to that.
      if (shade(s, t, c)) fb.BlendUnchecked(x, y, c.r, c.g, c.b, c.a);
    }
  }
}

// floor() for the per-pixel paths: without SSE4.1 the library's floor is a call, which costs
// more than the rest of a texel read.
inline int FastFloor(float v) {
  // The cast cuts towards zero, which is one too high for negative fractions: -0.25 becomes 0, and
  // the comparison below takes it to -1. The value must fit an int.
  const int i = static_cast<int>(v);
  return i - (v < static_cast<float>(i) ? 1 : 0);
}

// Nearest-pixel reads from a rectangle of a texture; white when there are no pixels.
struct TexelSource {
  // Borrowed from the texture, not owned: usable only while the texture and its pixel array stay
  // as they are. Null makes At answer white, so the tint alone gives the colour.
  const Color32* pixels = nullptr;
  int texWidth = 0, texHeight = 0;
  float rx = 0, ry = 0, rw = 0, rh = 0;
  // The first and last texel that may be read, both inclusive.
  int minX = 0, maxX = 0, minY = 0, maxY = 0;

  void Init(const Texture2D* texture, const Rect& r) {
    pixels = nullptr;
    if (!texture || !texture->isReadable() || texture->width() <= 0 || texture->height() <= 0) return;
    // At indexes by width and height without looking at the array's length, so an array of another
    // length is treated as no pixels.
    if (texture->pixels().size() != static_cast<std::size_t>(texture->width()) * static_cast<std::size_t>(texture->height()))
      return;
    pixels = texture->pixels().data();
    texWidth = texture->width();
    texHeight = texture->height();
    rx = r.x;
    ry = r.y;
    rw = r.width;
    rh = r.height;
    // A rectangle from x = 4 with width 8 gives texels 4 to 11. The upper bound is clamped to no
    // less than the lower one, so even a rectangle without width leaves one texel and the clamps
    // in At get a valid range.
    minX = std::clamp(static_cast<int>(std::floor(r.xMin())), 0, texWidth - 1);
    maxX = std::clamp(static_cast<int>(std::ceil(r.xMax())) - 1, minX, texWidth - 1);
    minY = std::clamp(static_cast<int>(std::floor(r.yMin())), 0, texHeight - 1);
    maxY = std::clamp(static_cast<int>(std::ceil(r.yMax())) - 1, minY, texHeight - 1);
  }
  // su, sv in 0..1 across the rectangle.
  Color32 At(float su, float sv) const {
    if (!pixels) return Color32(255, 255, 255, 255);
    // The clamp matters at the far edge: a flipped sprite reads su = 1 at s = 0, which for that
    // rectangle is texel 12 and must come back to 11, not show the next picture in the atlas.
    int x = std::clamp(FastFloor(rx + su * rw), minX, maxX);
    int y = std::clamp(FastFloor(ry + sv * rh), minY, maxY);
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(texWidth) + static_cast<std::size_t>(x)];
  }
};

// Counts up from the floor for negative values too: -0.25 gives 0.75, so a pattern repeats across
// zero instead of mirroring.
float Frac(float v) { return v - static_cast<float>(FastFloor(v)); }

// ---------------------------------------------------------------------------------------------
// Where things land

Matrix4x4 LocalMatrix(const Transform& t) { return Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale()); }

// World points to target pixels: a scale for overlay canvases (whose world units are screen
// pixels), or a camera's projection.
struct Projector {
  bool useCamera = false;
  CameraView view;
  float sx = 1, sy = 1;

  bool Project(const Vector3& world, Vector2& out) const {
    if (!useCamera) {
      out = Vector2(world.x * sx, world.y * sy);
      return true;
    }
    Vector3 p = view.WorldToScreenPoint(world);
    out = Vector2(p.x, p.y);
    return p.z > 0;  // behind the camera: not drawn
  }
};

// Local coordinates of one rectangle to target pixels.
struct Affine {
  // base is where local (0, 0) lands; ax and ay are the pixels moved for one local unit along x
  // and y.
  Vector2 base, ax, ay;
  Vector2 At(float lx, float ly) const { return base + ax * lx + ay * ly; }
  Quad QuadOf(float x0, float y0, float x1, float y1) const { return {At(x0, y0), ax * (x1 - x0), ay * (y1 - y0)}; }
};

// The mapping of a rectangle laid in a plane by `world`; false when it cannot be drawn.
bool MakeAffine(const Projector& p, const Matrix4x4& world, const Rect& r, Affine& out) {
  // Projects three corners and takes the fourth from them, so under a perspective camera a tilted
  // rectangle is drawn as a parallelogram. If one of the three fails to project, the whole
  // rectangle is dropped rather than cut.
  const float w = r.width, h = r.height;
  if (!(std::fabs(w) > 1e-6f) || !(std::fabs(h) > 1e-6f)) return false;
  Vector2 o, px, py;
  if (!p.Project(world.MultiplyPoint3x4(Vector3(r.x, r.y, 0)), o)) return false;
  if (!p.Project(world.MultiplyPoint3x4(Vector3(r.x + w, r.y, 0)), px)) return false;
  if (!p.Project(world.MultiplyPoint3x4(Vector3(r.x, r.y + h, 0)), py)) return false;
  // A 100 x 100 rectangle at (-50, -50) whose corners land on (200, 100), (400, 100) and (200,
  // 300) gives ax = (2, 0), ay = (0, 2) and base = (300, 200).
  out.ax = (px - o) / w;
  out.ay = (py - o) / h;
  out.base = o - out.ax * r.x - out.ay * r.y;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Working storage, kept between draws

struct Batch {
  Canvas* canvas = nullptr;
  // The matrix above the canvas, without the canvas's own: DrawBatch multiplies that in when it
  // visits the root node. SpriteItem::world, by contrast, already includes the sprite's own
  // transform.
  Matrix4x4 parentWorld;
  Vector2 parentSize;
  // Numbered from one counter shared with the sprites, in the order Gather meets them; it settles
  // ties in ItemBefore.
  int sequence = 0;
};

struct SpriteItem {
  SpriteRenderer* renderer = nullptr;
  Matrix4x4 world;
  int sequence = 0;
};

struct DrawItem {
  bool sprite = false;
  // A place in Scratch::sprites or Scratch::batches, as `sprite` says, so those two lists must
  // stay unchanged until the items are drawn.
  int index = 0;
  int order = 0;
  // How far ahead of the camera the item lies; 0 for overlays, which then go by order and
  // sequence.
  float distance = 0;
  int sequence = 0;
};

struct GatherEntry {
  Transform* node;
  Matrix4x4 parentWorld;
  // True when an enabled canvas stands above the node.
  bool insideCanvas;
};

struct WalkEntry {
  Transform* node;
  Matrix4x4 parentWorld;
  Vector2 parentSize;
};


struct CameraEntry {
  const Camera* camera;
  float depth;
  // The place in Camera::allCameras(), which settles the order of cameras with equal depth.
  int index;
};

// The vectors are cleared but not freed, so their capacity serves the next draw. `items` is
// refilled by each camera and by the overlay pass, while `batches` and `sprites` last for the
// whole draw.
struct Scratch {
  std::vector<Batch> batches;
  std::vector<SpriteItem> sprites;
  std::vector<DrawItem> items;
  std::vector<GatherEntry> gather;
  std::vector<WalkEntry> walk;
  std::vector<CameraEntry> cameras;
  GlyphRun run;
};

// The text functions fetch this same object while DrawBatch is still using `walk`; that works
// because they touch only `run`.
Scratch& Work() {
  static Scratch scratch;
  return scratch;
}

// ---------------------------------------------------------------------------------------------
// Text

// Target pixels per local unit of a mapping: the resolution to rasterise glyphs at.
float PixelsPerUnit(const Affine& m) {
  const float sx = std::sqrt(m.ax.x * m.ax.x + m.ax.y * m.ax.y);
  const float sy = std::sqrt(m.ay.x * m.ay.x + m.ay.y * m.ay.y);
  // The longer axis decides, so text stretched one way still has enough pixels: axis lengths of 2
  // and 3 give 3. A zero or non-finite scale falls back to 1 on the next line.
  const float ppu = std::max(sx, sy);
  return ppu > 0 && std::isfinite(ppu) ? ppu : 1.0f;
}

// Each quad's atlas coverage, sampled bilinearly inside its own texels, times its colour.
void DrawGlyphRun(FrameBuffer& fb, const ClipBox& clip, const Affine& m, const Rgba& colour, const GlyphRun& run) {
  const GlyphAtlas& atlas = GlyphAtlas::Shared();
  constexpr int kPage = GlyphAtlas::kPageSize;
  for (const GlyphQuad& q : run.quads) {
    if (q.page < 0 || q.page >= atlas.pageCount()) continue;
    const Rgba c = Tint(colour, q.color);
    if (c.a <= 0) continue;
    const std::uint8_t* pixels = atlas.pagePixels(q.page);
    const float tx0 = q.u0 * kPage, ty0 = q.v0 * kPage;
    const float tw = (q.u1 - q.u0) * kPage, th = (q.v1 - q.v0) * kPage;
    // Rounded, not cut, since a product such as 11.9999 stands for texel 12. These inclusive
    // bounds keep the blend below from picking up the neighbouring glyph's pixels.
    const int minX = static_cast<int>(std::lround(tx0)), minY = static_cast<int>(std::lround(ty0));
    const int maxX = std::max(minX, static_cast<int>(std::lround(tx0 + tw)) - 1);
    const int maxY = std::max(minY, static_cast<int>(std::lround(ty0 + th)) - 1);
    auto at = [&](int x, int y) {
      x = std::clamp(x, minX, maxX);
      y = std::clamp(y, minY, maxY);
      return static_cast<int>(pixels[static_cast<std::size_t>(y) * kPage + static_cast<std::size_t>(x)]);
    };
    FillQuad(fb, clip, m.QuadOf(q.x0, q.y0, q.x1, q.y1), [&](float s, float t, Rgba& out) {
      // s runs from x0 to x1, t from y0 (the bitmap's bottom row) up to y1 (its top row).
      const float fx = tx0 + s * tw - 0.5f, fy = ty0 + (1.0f - t) * th - 0.5f;
      // The half subtracted above puts texel centres on whole numbers: fx = 3.25 mixes texel 3 at
      // 0.75 with texel 4 at 0.25. The weights need a true floor, because fx is negative in the
      // outer half of a texel at the page's edge.
      const int ix = FastFloor(fx), iy = FastFloor(fy);
      const float ax = fx - static_cast<float>(ix), ay = fy - static_cast<float>(iy);
      const float top = static_cast<float>(at(ix, iy)) * (1 - ax) + static_cast<float>(at(ix + 1, iy)) * ax;
      const float bottom = static_cast<float>(at(ix, iy + 1)) * (1 - ax) + static_cast<float>(at(ix + 1, iy + 1)) * ax;
      const int coverage = static_cast<int>(top * (1 - ay) + bottom * ay + 0.5f);
      if (coverage <= 0) return false;
      out = c;
      // Only alpha is scaled: alpha 200 at coverage 128 becomes 100. The colour itself stays
      // whole, and the blend does the weighting.
      out.a = (c.a * coverage + 127) / 255;
      return true;
    });
  }
}

void DrawText(FrameBuffer& fb, const ClipBox& clip, const Affine& m, const Rgba& colour, const Text& t) {
  Scratch& w = Work();
  // The run is built into the one shared GlyphRun, so it has to be drawn before the next text is
  // built.
  t.BuildGlyphRun(w.run, PixelsPerUnit(m));
  DrawGlyphRun(fb, clip, m, colour, w.run);
}

void DrawLabel(FrameBuffer& fb, const ClipBox& clip, const Affine& m, const Rgba& colour, const RichTextLabel& label) {
  Scratch& w = Work();
  label.BuildGlyphRun(w.run, PixelsPerUnit(m));
  DrawGlyphRun(fb, clip, m, colour, w.run);
}

// ---------------------------------------------------------------------------------------------
// Images

// The part of the rectangle a sprite of that size fills while keeping its proportions.
Rect PreservedAspect(const Rect& r, const Rect& spriteRect) {
  if (spriteRect.width <= 0 || spriteRect.height <= 0 || r.width <= 0 || r.height <= 0) return r;
  const float spriteRatio = spriteRect.width / spriteRect.height;
  const float rectRatio = r.width / r.height;
  if (spriteRatio > rectRatio) {
    // The sprite is the wider shape: one of 200 x 100 in a 100 x 100 rectangle gets height 50 and
    // moves up by 25 to stay centred. The other case below does the same with the width.
    const float h = r.width / spriteRatio;
    return Rect(r.x, r.y + (r.height - h) * 0.5f, r.width, h);
  }
  const float w = r.height * spriteRatio;
  return Rect(r.x + (r.width - w) * 0.5f, r.y, w, r.height);
}

// One axis of a nine-slice: position `l` in 0..size of the rectangle to 0..1 of the sprite.
float Slice(float l, float size, float lowUnits, float highUnits, float lowPixels, float highPixels, float spritePixels) {
  // Takes borders both in canvas units and in sprite pixels, as the two scales differ. With
  // borders of 20 units and 20 pixels, a size of 300 and a 60-pixel sprite, l = 10 gives 0.167, l
  // = 150 gives 0.5 and l = 290 gives 0.833: the corners keep their scale and the middle
  // stretches.
  if (spritePixels <= 0) return 0;
  const float sum = lowUnits + highUnits;
  if (sum > size && sum > 0) {
    // The rectangle is smaller than its borders: both shrink alike.
    const float k = size / sum;
    // In a rectangle of 30 units, borders of 20 and 20 become 15 and 15, and nothing is left for
    // the middle.
    lowUnits *= k;
    highUnits *= k;
  }
  if (l < lowUnits) return lowUnits > 0 ? (l / lowUnits) * lowPixels / spritePixels : 0;
  if (l >= size - highUnits) {
    return highUnits > 0 ? 1.0f - ((size - l) / highUnits) * highPixels / spritePixels : 1.0f;
  }
  const float middleUnits = size - lowUnits - highUnits;
  const float middlePixels = spritePixels - lowPixels - highPixels;
  const float f = middleUnits > 0 ? (l - lowUnits) / middleUnits : 0;
  return (lowPixels + f * middlePixels) / spritePixels;
}

struct RadialFill {
  // Centre and start direction are in the rectangle's 0..1 coordinates; range is the angle swept
  // when the fill amount is 1.
  Vector2 centre;
  Vector2 start;
  float range;
  bool clockwise;
};

RadialFill RadialFor(Image::FillMethod method, int origin, bool clockwise) {
  // The remainder keeps its sign in C++, so 4 is added and it is taken again: -1 becomes 3 and
  // stays a valid table index.
  origin = ((origin % 4) + 4) % 4;
  RadialFill f{{0.5f, 0.5f}, {0, -1}, kTwoPi, clockwise};
  if (method == Image::FillMethod::Radial360) {
    static const Vector2 starts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};  // bottom, right, top, left
    f.start = starts[origin];
  } else if (method == Image::FillMethod::Radial180) {
    static const Vector2 centres[4] = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
    // From the middle of the bottom edge, clockwise starts pointing left and sweeps over the top
    // to the right; the other way starts from the opposite direction, hence the negation below.
    static const Vector2 cw[4] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    f.centre = centres[origin];
    f.start = clockwise ? cw[origin] : -cw[origin];
    f.range = Mathf::PI;
  } else {
    // Corners: bottom-left, top-left, top-right, bottom-right.
    static const Vector2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static const Vector2 cw[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    // A corner needs its own table here: at the bottom-left the sweep runs between up and right,
    // and negating the clockwise start would point out of the rectangle.
    static const Vector2 ccw[4] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    f.centre = centres[origin];
    f.start = clockwise ? cw[origin] : ccw[origin];
    f.range = Mathf::PI * 0.5f;
  }
  return f;
}

// Whether the point (s, t) of the rectangle is inside the filled part.
bool InFill(const Image& img, const RadialFill& radial, float s, float t) {
  const float f = img.fillAmount();
  switch (img.fillMethod()) {
    case Image::FillMethod::Horizontal:
      // Origin 1 fills from the far end: an amount of 0.25 keeps s from 0.75 up. Other origins
      // fill from s = 0.
      return img.fillOrigin() == 1 ? s >= 1.0f - f : s < f;
    case Image::FillMethod::Vertical:
      return img.fillOrigin() == 1 ? t >= 1.0f - f : t < f;
    default: {
      // Settled before the angle test, so that rounding at the start line cannot knock pixels out
      // of a full image.
      if (f >= 1.0f) return true;
      if (f <= 0.0f) return false;
      const float dx = s - radial.centre.x, dy = t - radial.centre.y;
      // Cross and dot with the start direction give the signed angle. Starting at the bottom and
      // going clockwise, the point (0.25, 0.5) has cross -0.25 and dot 0, so -90 degrees, turned
      // to 90: it shows once the amount passes 0.25. Since angles are taken in 0..1 coordinates, a
      // quarter fill reaches the opposite corner at one half whatever the rectangle's shape.
      const float cross = radial.start.x * dy - radial.start.y * dx;
      const float dot = radial.start.x * dx + radial.start.y * dy;
      float angle = std::atan2(cross, dot);  // counter-clockwise from the start
      if (radial.clockwise) angle = -angle;
      if (angle < 0) angle += kTwoPi;
      return angle < f * radial.range;
    }
  }
}

void DrawImage(FrameBuffer& fb, const ClipBox& clip, const Affine& m, const Rect& rect, const Rgba& colour, const Image& img) {
  const SpritePtr& sprite = img.activeSprite();
  TexelSource src;
  Rect spriteRect = sprite ? sprite->textureRect() : Rect();
  src.Init(sprite ? sprite->texture().get() : nullptr, spriteRect);
  const Image::Type type = img.type();
  Rect drawn = rect;
  if (sprite && img.preserveAspect() && (type == Image::Type::Simple || type == Image::Type::Filled))
    drawn = PreservedAspect(rect, spriteRect);
  // s and t now run over the drawn part, so a fill amount is measured on the fitted sprite and not
  // on the full rectangle.
  const Quad q = m.QuadOf(drawn.x, drawn.y, drawn.x + drawn.width, drawn.y + drawn.height);

  // A sliced image without a sprite or borders goes on to the plain fill at the end, as does a
  // tiled one without a usable sprite.
  if (type == Image::Type::Sliced && sprite && sprite->border() != Vector4::zero) {
    const Vector4 b = sprite->border();  // left, bottom, right, top in pixels
    // Canvas units per sprite pixel: at 200 pixels per unit this is 0.5, so a border of 20 pixels
    // takes up 10 units.
    const float units = kReferencePixelsPerUnit / sprite->pixelsPerUnit();
    const float w = drawn.width, h = drawn.height;
    FillQuad(fb, clip, q, [&](float s, float t, Rgba& out) {
      const float su = Slice(s * w, w, b.x * units, b.z * units, b.x, b.z, spriteRect.width);
      const float sv = Slice(t * h, h, b.y * units, b.w * units, b.y, b.w, spriteRect.height);
      out = Tint(colour, src.At(su, sv));
      return true;
    });
    return;
  }
  if (type == Image::Type::Tiled && sprite && spriteRect.width > 0 && spriteRect.height > 0) {
    const float units = kReferencePixelsPerUnit / sprite->pixelsPerUnit();
    // Tiles start at the rectangle's lower left and are cut at the right and top. With tiles of 64
    // units in a width of 160, s = 0.5 is 80 units in, or 1.25 tiles, and reads the sprite at
    // 0.25.
    const float tileW = spriteRect.width * units, tileH = spriteRect.height * units;
    const float w = drawn.width, h = drawn.height;
    FillQuad(fb, clip, q, [&](float s, float t, Rgba& out) {
      out = Tint(colour, src.At(Frac(s * w / tileW), Frac(t * h / tileH)));
      return true;
    });
    return;
  }
  if (type == Image::Type::Filled) {
    // Worked out once for the image instead of per pixel; the horizontal and vertical methods do
    // not look at it.
    const RadialFill radial = RadialFor(img.fillMethod(), img.fillOrigin(), img.fillClockwise());
    FillQuad(fb, clip, q, [&](float s, float t, Rgba& out) {
      if (!InFill(img, radial, s, t)) return false;
      // Read at the unchanged s and t, so the fill uncovers the sprite rather than squeezing it.
      out = Tint(colour, src.At(s, t));
      return true;
    });
    return;
  }
  FillQuad(fb, clip, q, [&](float s, float t, Rgba& out) {
    out = Tint(colour, src.At(s, t));
    return true;
  });
}

void DrawRawImage(FrameBuffer& fb, const ClipBox& clip, const Affine& m, const Rect& rect, const Rgba& colour,
                  const RawImage& img) {
  const Texture2D* texture = img.texture().get();
  TexelSource src;
  // Without a texture src keeps its null pixels, and the image is a plain rectangle of its colour.
  if (texture) src.Init(texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
  // A uvRect of width 2 shows the texture twice; one starting at x = 1 with width -1 mirrors it,
  // so that s = 0.25 reads 0.75.
  const Rect uv = img.uvRect();
  FillQuad(fb, clip, m.QuadOf(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height), [&](float s, float t, Rgba& out) {
    // Coordinates outside 0..1 repeat the texture.
    out = Tint(colour, src.At(Frac(uv.x + s * uv.width), Frac(uv.y + t * uv.height)));
    return true;
  });
}

void DrawGraphic(FrameBuffer& fb, const ClipBox& clip, const Projector& p, const Graphic& g, const Matrix4x4& world,
                 const Rect& rect) {
  const Rgba colour = ToRgba(g.ColorForRendering());
  if (colour.a <= 0) return;
  Affine m;
  if (!MakeAffine(p, world, rect, m)) return;
  // Graphics of a type outside this chain draw nothing.
  if (auto* img = dynamic_cast<const Image*>(&g)) DrawImage(fb, clip, m, rect, colour, *img);
  else if (auto* raw = dynamic_cast<const RawImage*>(&g)) DrawRawImage(fb, clip, m, rect, colour, *raw);
  else if (auto* text = dynamic_cast<const Text*>(&g)) DrawText(fb, clip, m, colour, *text);
  else if (auto* label = dynamic_cast<const RichTextLabel*>(&g)) DrawLabel(fb, clip, m, colour, *label);
}

// ---------------------------------------------------------------------------------------------
// Walks

template <class T>
T* FirstEnabled(const GameObject& go, bool& present) {
  // Tells "has one, but switched off" apart from "has none", which a null result alone cannot;
  // Gather hides the whole subtree in the first case.
  present = false;
  for (auto& c : go.components()) {
    if (auto* t = dynamic_cast<T*>(c.get())) {
      present = true;
      if (t->enabled()) return t;
    }
  }
  return nullptr;
}

// Collects the canvases to draw (each root canvas, and nested ones that sort on their own) and
// the sprite renderers, over every loaded scene.
void Gather(Scratch& w) {
  // Emptied before the engine is looked up, so that without an engine the draw finds nothing
  // instead of pointers from the last one.
  w.batches.clear();
  w.sprites.clear();
  Engine* engine = Engine::Current();
  if (!engine) return;
  int sequence = 0;
  auto walkScene = [&](const Scene& scene) {
    if (!scene.isLoaded()) return;
    w.gather.clear();
    // Pushed in reverse because the stack hands back the last entry first; nodes are then visited
    // in hierarchy order, and the sequence numbers follow it.
    for (auto it = scene.roots().rbegin(); it != scene.roots().rend(); ++it)
      w.gather.push_back({*it, Matrix4x4::identity, false});
    while (!w.gather.empty()) {
      GatherEntry e = w.gather.back();
      w.gather.pop_back();
      GameObject& go = e.node->gameObject();
      // Leaving here also drops the children, which have not been pushed yet.
      if (!go.activeInHierarchy() || go.IsDestroyed()) continue;
      bool hasCanvas = false;
      Canvas* canvas = FirstEnabled<Canvas>(go, hasCanvas);
      if (hasCanvas && !canvas) continue;  // a switched-off canvas hides what it holds
      bool inside = e.insideCanvas;
      if (canvas) {
        // A nested canvas without its own sorting gets no batch: DrawBatch draws it as part of the
        // canvas above.
        if (!inside || canvas->overrideSorting()) {
          // Done before the walk goes deeper, since nested canvases below take their parent's
          // rectangle size on the next lines.
          if (!inside) canvas->UpdateRootRect();
          RectTransform* parentRect = RectTransform::Of(e.node->parent());
          w.batches.push_back({canvas, e.parentWorld, parentRect ? parentRect->rect().size() : Vector2::zero, sequence++});
        }
        inside = true;
      }
      const Matrix4x4 world = e.parentWorld * LocalMatrix(*e.node);
      // Sprites below an enabled canvas are not listed and so are not drawn.
      if (!inside) {
        for (auto& c : go.components()) {
          auto* sr = dynamic_cast<SpriteRenderer*>(c.get());
          if (sr && sr->enabled() && !sr->IsDestroyed() && sr->sprite()) w.sprites.push_back({sr, world, sequence++});
        }
      }
      const auto& kids = e.node->children();
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) w.gather.push_back({*it, world, inside});
    }
  };
  for (int i = 0; i < engine->sceneCount(); ++i)
    if (Scene* s = engine->sceneAt(i)) walkScene(*s);
  // Walked last, so on equal order and distance its items are drawn over those of the other
  // scenes.
  walkScene(engine->persistentScene());
}

void DrawBatch(FrameBuffer& fb, const ClipBox& clip, const Projector& p, const Batch& b) {
  Scratch& w = Work();
  w.walk.clear();
  Transform* root = &b.canvas->transform();
  w.walk.push_back({root, b.parentWorld, b.parentSize});
  // Depth first, parent before children and siblings in order, so what comes later in the
  // hierarchy covers what came before.
  while (!w.walk.empty()) {
    WalkEntry e = w.walk.back();
    w.walk.pop_back();
    GameObject& go = e.node->gameObject();
    if (!go.activeInHierarchy() || go.IsDestroyed()) continue;
    RectTransform* rt = nullptr;
    Graphic* graphic = nullptr;
    bool skip = false;
    for (auto& c : go.components()) {
      Component* comp = c.get();
      if (!rt)
        if (auto* r = dynamic_cast<RectTransform*>(comp)) {
          rt = r;
          continue;
        }
      if (!graphic)
        if (auto* g = dynamic_cast<Graphic*>(comp)) {
          graphic = g;
          continue;
        }
      // The root is exempt: a nested canvas that sorts on its own has overrideSorting set, and its
      // own batch would otherwise skip itself.
      if (e.node != root)
        if (auto* nested = dynamic_cast<Canvas*>(comp))
          if (!nested->enabled() || nested->overrideSorting()) skip = true;  // hidden, or its own batch
    }
    if (skip) continue;
    const Matrix4x4 world = e.parentWorld * LocalMatrix(*e.node);
    // A node without a RectTransform draws nothing, but its children are still walked, laid out
    // against a parent of size zero.
    const Rect rect = rt ? rt->RectInParentOfSize(e.parentSize) : Rect();
    // Only the drawing depends on the graphic being enabled; the node's rectangle still places its
    // children.
    if (graphic && rt && graphic->isActiveAndEnabled() && !graphic->IsDestroyed()) DrawGraphic(fb, clip, p, *graphic, world, rect);
    const auto& kids = e.node->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) w.walk.push_back({*it, world, rect.size()});
  }
}

void DrawSprite(FrameBuffer& fb, const ClipBox& clip, const Projector& p, const SpriteItem& item) {
  const SpriteRenderer& sr = *item.renderer;
  const Sprite& sprite = *sr.sprite();
  const Rgba colour = ToRgba(sr.color());
  if (colour.a <= 0) return;
  const Rect r = sprite.textureRect();
  const float ppu = sprite.pixelsPerUnit();
  const Vector2 pivot = sprite.pivot();
  // In world units around the pivot, which becomes local (0, 0): a 200 x 100 sprite at 100 pixels
  // per unit with pivot (100, 50) spans -1 to 1 across and -0.5 to 0.5 up.
  const Rect local(-pivot.x / ppu, -pivot.y / ppu, r.width / ppu, r.height / ppu);
  Affine m;
  if (!MakeAffine(p, item.world, local, m)) return;
  TexelSource src;
  src.Init(sprite.texture().get(), r);
  const bool flipX = sr.flipX(), flipY = sr.flipY();
  FillQuad(fb, clip, m.QuadOf(local.x, local.y, local.x + local.width, local.y + local.height), [&](float s, float t, Rgba& out) {
    // Flipping turns the reading, not the quad, so with an off-centre pivot the sprite still
    // covers the same area.
    out = Tint(colour, src.At(flipX ? 1.0f - s : s, flipY ? 1.0f - t : t));
    return true;
  });
}

bool ItemBefore(const DrawItem& a, const DrawItem& b) {
  // Sorting order outweighs distance: order 1 covers order 0 even from farther away. Sequence
  // numbers differ within a list, so the result is definite although std::sort does not keep equal
  // items in place.
  if (a.order != b.order) return a.order < b.order;
  if (a.distance != b.distance) return a.distance > b.distance;  // far first
  return a.sequence < b.sequence;
}

ClipBox WholeOf(const FrameBuffer& fb) { return {0, 0, fb.width(), fb.height()}; }

void DrawOverlays(Scratch& w, FrameBuffer& out) {
  if (out.empty()) return;
  Projector p;
  // Overlay canvases are laid out in screen pixels; a target 960 wide for a screen of 1920 gives
  // 0.5.
  p.sx = static_cast<float>(out.width()) / static_cast<float>(Screen::width());
  p.sy = static_cast<float>(out.height()) / static_cast<float>(Screen::height());
  w.items.clear();
  for (std::size_t i = 0; i < w.batches.size(); ++i) {
    Canvas& root = w.batches[i].canvas->rootCanvas();
    // The mode is the root canvas's, while the sorting order below is the batch's own. A camera
    // canvas with no camera set counts as an overlay, or no pass would draw it.
    const bool overlay = root.renderMode() == RenderMode::ScreenSpaceOverlay ||
                         (root.renderMode() == RenderMode::ScreenSpaceCamera && !root.worldCamera());
    if (overlay)
      w.items.push_back({false, static_cast<int>(i), w.batches[i].canvas->sortingOrder(), 0, w.batches[i].sequence});
  }
  std::sort(w.items.begin(), w.items.end(), ItemBefore);
  const ClipBox clip = WholeOf(out);
  for (const DrawItem& item : w.items) DrawBatch(out, clip, p, w.batches[static_cast<std::size_t>(item.index)]);
}

void DrawCamera(Scratch& w, const Camera& camera, FrameBuffer& out) {
  if (out.empty()) return;
  Projector p;
  p.useCamera = true;
  p.view = camera.view();
  const Rect pr = p.view.pixelRect;
  ClipBox clip;
  // The viewport in whole pixels, cut to the target; it bounds both the clearing and the drawing,
  // so cameras can share one target side by side.
  clip.x0 = std::clamp(static_cast<int>(std::lround(pr.xMin())), 0, out.width());
  clip.x1 = std::clamp(static_cast<int>(std::lround(pr.xMax())), 0, out.width());
  clip.y0 = std::clamp(static_cast<int>(std::lround(pr.yMin())), 0, out.height());
  clip.y1 = std::clamp(static_cast<int>(std::lround(pr.yMax())), 0, out.height());
  if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return;

  // With the other clear flags the pixels stay, and this camera draws over what earlier ones left.
  if (camera.clearFlags() == CameraClearFlags::Skybox || camera.clearFlags() == CameraClearFlags::SolidColor) {
    const Color32 bg(camera.backgroundColor());
    for (int y = clip.y0; y < clip.y1; ++y)
      for (int x = clip.x0; x < clip.x1; ++x) out.Set(x, y, bg);
  }

  const ICanvasCamera* own = camera.canvasCamera();
  const std::uint32_t mask = camera.cullingMask();
  auto visible = [&](const GameObject& go) {
    const int layer = go.layer();
    // The range is tested first because shifting a 32-bit value by 32 or more is undefined.
    return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
  };
  w.items.clear();
  for (std::size_t i = 0; i < w.batches.size(); ++i) {
    const Batch& b = w.batches[i];
    Canvas& root = b.canvas->rootCanvas();
    float distance = 0;
    if (root.renderMode() == RenderMode::ScreenSpaceCamera && root.worldCamera() == own) {
      distance = root.planeDistance();
    } else if (root.renderMode() == RenderMode::WorldSpace) {
      // The camera looks down its negative z axis, so a point 10 units ahead has z = -10 and
      // distance 10.
      distance = -p.view.worldToCamera.MultiplyPoint3x4(b.canvas->transform().position()).z;
    } else {
      // Overlays and canvases that belong to another camera.
      continue;
    }
    // The mask is tested on the canvas's object alone; the layers of the graphics inside it play
    // no part.
    if (!visible(b.canvas->gameObject())) continue;
    w.items.push_back({false, static_cast<int>(i), b.canvas->sortingOrder(), distance, b.sequence});
  }
  for (std::size_t i = 0; i < w.sprites.size(); ++i) {
    const SpriteItem& s = w.sprites[i];
    if (!visible(s.renderer->gameObject())) continue;
    // Measured at the sprite's origin, so for large or tilted sprites the pivot decides what is in
    // front.
    const float distance = -p.view.worldToCamera.MultiplyPoint3x4(s.world.GetPosition()).z;
    w.items.push_back({true, static_cast<int>(i), s.renderer->sortingOrder(), distance, s.sequence});
  }
  std::sort(w.items.begin(), w.items.end(), ItemBefore);
  for (const DrawItem& item : w.items) {
    if (item.sprite) DrawSprite(out, clip, p, w.sprites[static_cast<std::size_t>(item.index)]);
    else DrawBatch(out, clip, p, w.batches[static_cast<std::size_t>(item.index)]);
  }
}

}  // namespace

void SoftwareRenderer::RenderScreen(FrameBuffer& out) {
  Scratch& w = Work();
  out.Resize(Screen::width(), Screen::height());
  // Opaque black remains wherever no camera's viewport is cleared or drawn.
  out.Clear(Color32(0, 0, 0, 255));
  Gather(w);
  w.cameras.clear();
  const auto& all = Camera::allCameras();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Camera* c = all[i];
    if (c->isActiveAndEnabled() && !c->IsDestroyed() && !c->targetTexture())
      w.cameras.push_back({c, c->depth(), static_cast<int>(i)});
  }
  // Lower depth first, so that a camera of higher depth draws on top.
  std::sort(w.cameras.begin(), w.cameras.end(), [](const CameraEntry& a, const CameraEntry& b) {
    return a.depth != b.depth ? a.depth < b.depth : a.index < b.index;
  });
  // DrawCamera reuses the item list, so the cameras are walked by index over their own list.
  for (std::size_t i = 0; i < w.cameras.size(); ++i) DrawCamera(w, *w.cameras[i].camera, out);
  // Last, so that overlays cover what the cameras drew.
  DrawOverlays(w, out);
}

// Draws this camera even when it is disabled or has a target texture, and leaves the size of out
// to the caller; an empty buffer is left alone.
void SoftwareRenderer::RenderCamera(const Camera& camera, FrameBuffer& out) {
  Scratch& w = Work();
  Gather(w);
  DrawCamera(w, camera, out);
}

// Blends over what out already holds, without clearing or resizing it, so a picture drawn earlier
// stays visible underneath.
void SoftwareRenderer::RenderOverlays(FrameBuffer& out) {
  Scratch& w = Work();
  Gather(w);
  DrawOverlays(w, out);
}

}  // namespace engine
