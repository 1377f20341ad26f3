/*
 * Turns interface pictures, glyphs and sprites into quads of transformed vertices, together with
 * draw commands that cover consecutive runs of them. An Add function first selects the source
 * (texture, render texture or glyph page, perhaps with a mask), then sends corners to Quad or
 * Triangle. These ask Current for a command, which extends the last one while the drawing state is
 * unchanged and opens a new one otherwise. While a turned clip region is set, shapes first go
 * through AddClipped, which cuts them. Source, mask, scissor rectangle and region are shared
 * state, so they must be set before the shapes they apply to.
 */
#include "engine/render/UiBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/PictureThroughOutline.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace engine {

namespace {

constexpr float kTwoPi = 2.0f * Mathf::PI;
// Canvas units per sprite pixel are 100 / pixelsPerUnit (the canvas's reference density).
constexpr float kReferencePixelsPerUnit = 100.0f;

// The texture to sample, or null for white: a texture without pixels draws as white.
const Texture2D* Drawable(const Texture2D* t) {
  // A null result goes on to SetTexture, so the shape is still drawn, in its plain colour.
  if (!t || !t->isReadable() || t->width() <= 0 || t->height() <= 0) return nullptr;
  return t;
}

// A sprite's rectangle in 0..1 of its texture.
Rect UvOf(const Sprite& sprite) {
  const Texture2D* t = sprite.texture().get();
  // Without a size there is nothing to divide by, so the whole texture stands in for the sprite's
  // part.
  if (!t || t->width() <= 0 || t->height() <= 0) return Rect(0, 0, 1, 1);
  const Rect r = sprite.textureRect();
  const float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
  return Rect(r.x / w, r.y / h, r.width / w, r.height / h);
}

// The part of the rectangle a sprite of that size fills while keeping its proportions.
Rect PreservedAspect(const Rect& r, const Rect& spriteRect) {
  // Each of these sizes ends up in a divisor below; an empty rectangle or sprite leaves the
  // rectangle as it was.
  if (spriteRect.width <= 0 || spriteRect.height <= 0 || r.width <= 0 || r.height <= 0) return r;
  const float spriteRatio = spriteRect.width / spriteRect.height;
  const float rectRatio = r.width / r.height;
  // A sprite wider in proportion keeps the full width: 200 x 100 in a 100 x 100 rectangle gives
  // the height 100 / 2 = 50, moved in by 25 to stay centred. Otherwise the height is kept and the
  // width shrinks.
  if (spriteRatio > rectRatio) {
    const float h = r.width / spriteRatio;
    return Rect(r.x, r.y + (r.height - h) * 0.5f, r.width, h);
  }
  const float w = r.height * spriteRatio;
  return Rect(r.x + (r.width - w) * 0.5f, r.y, w, r.height);
}

// One axis of a nine-slice: the local cuts (0, low, size - high, size) and the share of the
// sprite at each. Borders wider than the rectangle shrink alike.
void SliceAxis(float size, float lowUnits, float highUnits, float lowPixels, float highPixels, float spritePixels,
               float (&at)[4], float (&share)[4]) {
  const float sum = lowUnits + highUnits;
  // Borders of 30 and 10 in a size of 20 give k = 0.5 and become 15 and 5, so both inner cuts meet
  // at 15 and the middle has no width. The shares still use the full pixel counts, so border
  // pictures are squeezed rather than cropped.
  if (sum > size && sum > 0) {
    const float k = size / sum;
    lowUnits *= k;
    highUnits *= k;
  }
  at[0] = 0;
  at[1] = lowUnits;
  at[2] = size - highUnits;
  at[3] = size;
  const float p = spritePixels > 0 ? spritePixels : 1;
  share[0] = 0;
  // A border of no width puts its cut on the sprite's edge, so the middle part shows the sprite
  // right up to there. A 10 pixel low border of a 50 pixel sprite gives 0.2.
  share[1] = lowUnits > 0 ? lowPixels / p : 0;
  share[2] = highUnits > 0 ? 1.0f - highPixels / p : 1.0f;
  share[3] = 1;
}

// A radial fill in the unit square of the drawn rectangle, y upwards: the pivot, the direction of
// angle 0, the angle of a full fill in radians and the way it turns.
struct RadialFill {
  Vector2 centre;
  Vector2 start;
  float range;
  bool clockwise;
};

RadialFill RadialFor(Image::FillMethod method, int origin, bool clockwise) {
  // The remainder of a negative number is negative in C++, so 4 is added and the remainder taken
  // again: -1 becomes 3, a valid index into the tables.
  origin = ((origin % 4) + 4) % 4;
  RadialFill f{{0.5f, 0.5f}, {0, -1}, kTwoPi, clockwise};
  if (method == Image::FillMethod::Radial360) {
    static const Vector2 starts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};  // bottom, right, top, left
    f.start = starts[origin];
  } else if (method == Image::FillMethod::Radial180) {
    // The pivot is the middle of one side and the fill sweeps half a turn. From the bottom,
    // clockwise starts pointing left and passes over the top to the right; the other way starts at
    // the opposite end.
    static const Vector2 centres[4] = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
    static const Vector2 cw[4] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    f.centre = centres[origin];
    f.start = clockwise ? cw[origin] : -cw[origin];
    f.range = Mathf::PI;
  } else {
    // Corners: bottom-left, top-left, top-right, bottom-right.
    static const Vector2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // A quarter turn starts along one of the two sides that meet in the pivot corner. At the
    // bottom left, clockwise goes from up to right and counter-clockwise from right to up.
    static const Vector2 cw[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    static const Vector2 ccw[4] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    f.centre = centres[origin];
    f.start = clockwise ? cw[origin] : ccw[origin];
    f.range = Mathf::PI * 0.5f;
  }
  return f;
}

// The direction at `angle` from the fill's start, turning its way.
Vector2 DirectionAt(const RadialFill& f, float angle) {
  // An ordinary rotation counts counter-clockwise, hence the minus for clockwise: the start (0,
  // -1) turned by a quarter clockwise gives (-1, 0).
  const float a = f.clockwise ? -angle : angle;
  const float c = std::cos(a), s = std::sin(a);
  return Vector2(f.start.x * c - f.start.y * s, f.start.x * s + f.start.y * c);
}

// Where the ray from the centre leaves the unit square.
Vector2 EdgePoint(Vector2 c, Vector2 d) {
  // The nearest of the sides the ray heads for decides. Nearly zero components are skipped because
  // their quotient would be huge. From (0.5, 0.5) towards (1, 0), t is 0.5 and the point (1, 0.5).
  float t = 1e9f;
  if (d.x > 1e-7f) t = std::min(t, (1 - c.x) / d.x);
  if (d.x < -1e-7f) t = std::min(t, -c.x / d.x);
  if (d.y > 1e-7f) t = std::min(t, (1 - c.y) / d.y);
  if (d.y < -1e-7f) t = std::min(t, -c.y / d.y);
  // No side was hit, so the direction has practically no length; the pivot itself is returned.
  if (t > 1e8f) t = 0;
  return Vector2(std::clamp(c.x + d.x * t, 0.0f, 1.0f), std::clamp(c.y + d.y * t, 0.0f, 1.0f));
}

}  // namespace

// Rectangles that do not overlap give crossed bounds (x0 > x1 or y0 > y1). They are not tidied up,
// since empty() recognises them.
UiClip UiClip::Intersect(const UiClip& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

// The scissor rectangle is left as it is, so the last one stays in force until SetClip.
void UiBatch::Clear() {
  vertices_.clear();
  commands_.clear();
  oriented_ = nullptr;
  texture_ = nullptr;
  renderTexture_ = nullptr;
  glyphPage_ = -1;
  mask_ = nullptr;
  masked_ = false;
  textureOpaque_ = true;
}

// A render texture wins over a texture given with it, so at most one source is set. Choosing a
// source also ends masking, which is why SetMask has to come after this call.
void UiBatch::SetTexture(const Texture2D* texture, const RenderTexture* renderTexture) {
  texture_ = renderTexture ? nullptr : texture;
  renderTexture_ = renderTexture;
  glyphPage_ = -1;
  mask_ = nullptr;
  masked_ = false;
  // What a render texture holds is not known here; white is opaque.
  textureOpaque_ = !renderTexture_ && (!texture_ || texture_->isOpaque());
}

void UiBatch::SetGlyphPage(int page) {
  texture_ = nullptr;
  renderTexture_ = nullptr;
  glyphPage_ = page;
  mask_ = nullptr;
  masked_ = false;
  textureOpaque_ = false;  // coverage
}

// The flag is kept apart from the pointer because a null mask still selects masked shading, with
// white as the mask.
void UiBatch::SetMask(const Texture2D* mask) {
  mask_ = mask;
  masked_ = true;
}

// Returns the command the next vertices belong to. The caller must ask before it appends them,
// because a new command starts at the present end of the list, and must then raise the count by as
// many. The reference holds until another command is added.
UiCommand& UiBatch::Current(bool tiled, bool opaqueColours) {
  const bool white = !texture_ && !renderTexture_ && glyphPage_ < 0;
  // The order matters: a mask counts even over white, so a missing picture is still cut to its
  // outline, and white comes before tiling because there is no texture to repeat.
  const UiShading shading = masked_ ? UiShading::Masked
                            : white  ? UiShading::Solid
                            : tiled  ? UiShading::Tiled
                                     : UiShading::Textured;
  // An outline's edge is see-through wherever the mask is.
  const bool opaque = opaqueColours && textureOpaque_ && !masked_;
  // Only the last command is compared. Joining an earlier one would change the draw order, and a
  // command can describe just one unbroken run of vertices.
  if (!commands_.empty()) {
    UiCommand& last = commands_.back();
    if (last.texture == texture_ && last.renderTexture == renderTexture_ && last.glyphPage == glyphPage_ &&
        last.mask == mask_ && last.clip == clip_ &&
        last.shading == shading && last.opaque == opaque && last.first + last.count == vertices_.size())
      return last;
  }
  UiCommand c;
  c.texture = texture_;
  c.renderTexture = renderTexture_;
  c.glyphPage = glyphPage_;
  c.mask = mask_;
  c.clip = clip_;
  c.shading = shading;
  c.opaque = opaque;
  c.first = static_cast<std::uint32_t>(vertices_.size());
  commands_.push_back(c);
  return commands_.back();
}

namespace {

// The point at share t of the edge from p (0) to q (1). Every attribute is mixed with the same t,
// so a cut does not shift the picture on the shape.
UiVertex Between(const UiVertex& p, const UiVertex& q, float t) {
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  // The difference is taken in int, so going from 255 down to 0 does not wrap around.
  auto mix8 = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(x + (y - x) * t), 0L, 255L));
  };
  UiVertex v;
  v.x = mix(p.x, q.x);
  v.y = mix(p.y, q.y);
  v.u = mix(p.u, q.u);
  v.v = mix(p.v, q.v);
  // A tile's origin and size are the same at every corner, so mixing keeps them; a mask's point
  // (tx, ty) varies over the shape and is mixed like (u, v).
  v.tx = mix(p.tx, q.tx);
  v.ty = mix(p.ty, q.ty);
  v.tw = mix(p.tw, q.tw);
  v.th = mix(p.th, q.th);
  v.colour = Color32(mix8(p.colour.r, q.colour.r), mix8(p.colour.g, q.colour.g), mix8(p.colour.b, q.colour.b),
                     mix8(p.colour.a, q.colour.a));
  return v;
}

}  // namespace

// Cuts the polygon by one edge after another, keeping the side where Side is not negative. It
// needs a region in oriented_ and convex corners, three or four of them.
void UiBatch::AddClipped(const UiVertex* corners, int n) {
  // Every cut of a convex polygon by a line adds at most one corner.
  constexpr int kMax = 4 + OrientedClip::kMaxEdges;
  UiVertex bufA[kMax], bufB[kMax];
  UiVertex* in = bufA;
  UiVertex* out = bufB;
  for (int i = 0; i < n; ++i) in[i] = corners[i];
  const OrientedClip& region = *oriented_;
  for (int e = 0; e < region.count && n > 0; ++e) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
      const UiVertex& p = in[i];
      const UiVertex& q = in[(i + 1) % n];
      const float sp = region.Side(e, p.x, p.y), sq = region.Side(e, q.x, q.y);
      if (sp >= 0) out[m++] = p;
      // The signs differ here, so sp - sq is not zero. With sp = 3 and sq = -1 the crossing lies
      // at 3 / 4 of the way from p to q.
      if ((sp >= 0) != (sq >= 0) && m < kMax) out[m++] = Between(p, q, sp / (sp - sq));
    }
    // What this edge left is the input of the next one; after the loop the result is therefore in
    // `in`.
    std::swap(in, out);
    n = m;
  }
  // Nothing with an area is left. Leaving before Current is called avoids a command without
  // vertices.
  if (n < 3) return;
  // Opacity is judged by the corners that survived the cuts, and the first corner speaks for all
  // on tiling, since tw is alike on them.
  UiCommand& cmd = Current(in[0].tw > 0, [&] {
    for (int i = 0; i < n; ++i)
      if (in[i].colour.a != 255) return false;
    return true;
  }());
  // A fan from the first corner, two triangles a quad: (0, k, k+1) and (0, k+1, k+2).
  for (int k = 1; k + 1 < n; k += 2) {
    // When no corner is left for the second triangle, the last one is repeated and that triangle
    // has no area. Five corners give (0, 1, 2, 3) and (0, 3, 4, 4).
    const UiVertex& last = k + 2 < n ? in[k + 2] : in[k + 1];
    vertices_.insert(vertices_.end(), {in[0], in[k], in[k + 1], last});
    cmd.count += 4;
  }
}

void UiBatch::Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
  // Dropped before Current is reached, so an empty scissor rectangle adds no commands.
  if (clip_.empty()) return;
  if (oriented_) {
    const UiVertex corners[3] = {a, b, c};
    AddClipped(corners, 3);
    return;
  }
  UiCommand& cmd = Current(a.tw > 0, a.colour.a == 255 && b.colour.a == 255 && c.colour.a == 255);
  // A quad whose last corner repeats the third: its second triangle has no area and draws nothing.
  vertices_.insert(vertices_.end(), {a, b, c, c});
  cmd.count += 4;
}

void UiBatch::Quad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
  if (clip_.empty()) return;
  if (oriented_) {
    const UiVertex corners[4] = {a, b, c, d};
    AddClipped(corners, 4);
    return;
  }
  // One see-through corner is enough to need blending, because colours are mixed across the quad.
  UiCommand& cmd = Current(a.tw > 0, a.colour.a == 255 && b.colour.a == 255 && c.colour.a == 255 && d.colour.a == 255);
  vertices_.insert(vertices_.end(), {a, b, c, d});
  cmd.count += 4;
}

void UiBatch::LocalQuad(const UiAffine& m, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                        Color32 colour, const float* tile) {
  // Written as negations so that NaN is refused too. Nine-slice strips without a width or height
  // end here.
  if (!(x1 > x0) || !(y1 > y0)) return;
  // Without a tile all four are 0, and tw = 0 means that (u, v) is sampled as it is.
  const float t[4] = {tile ? tile[0] : 0, tile ? tile[1] : 0, tile ? tile[2] : 0, tile ? tile[3] : 0};
  auto corner = [&](float x, float y, float u, float v) {
    const Vector2 p = m.At(x, y);
    return UiVertex{p.x, p.y, u, v, t[0], t[1], t[2], t[3], colour};
  };
  Quad(corner(x0, y0, u0, v0), corner(x1, y0, u1, v0), corner(x1, y1, u1, v1), corner(x0, y1, u0, v1));
}

void UiBatch::AddSolid(const UiAffine& m, const Rect& rect, Color32 colour) {
  if (colour.a == 0) return;
  SetTexture(nullptr);
  LocalQuad(m, rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax(), 0, 0, 1, 1, colour);
}

void UiBatch::AddImage(const UiAffine& m, const Rect& rect, Color32 colour, const Image& img) {
  if (colour.a == 0) return;
  // The material is asked before the image type: a picture shown through an outline ignores
  // slicing, tiling, filling and kept proportions.
  if (AddPictureThroughOutline(m, rect, colour, img)) return;
  const SpritePtr& sprite = img.activeSprite();
  SetTexture(sprite ? Drawable(sprite->texture().get()) : nullptr);
  const Rect spriteRect = sprite ? sprite->textureRect() : Rect();
  const Rect uv = sprite ? UvOf(*sprite) : Rect(0, 0, 1, 1);
  const Image::Type type = img.type();
  // Proportions are kept just for simple and filled images; sliced and tiled ones cover the whole
  // rectangle.
  Rect drawn = rect;
  if (sprite && img.preserveAspect() && (type == Image::Type::Simple || type == Image::Type::Filled))
    drawn = PreservedAspect(rect, spriteRect);

  // A sliced image without borders falls through to the single stretched quad at the end.
  if (type == Image::Type::Sliced && sprite && sprite->border() != Vector4::zero) {
    const Vector4 b = sprite->border();  // left, bottom, right, top in pixels
    // With 200 pixels per unit this is 0.5, so a border of 20 pixels is 10 canvas units wide.
    const float units = kReferencePixelsPerUnit / sprite->pixelsPerUnit();
    float xs[4], us[4], ys[4], vs[4];
    SliceAxis(drawn.width, b.x * units, b.z * units, b.x, b.z, spriteRect.width, xs, us);
    SliceAxis(drawn.height, b.y * units, b.w * units, b.y, b.w, spriteRect.height, ys, vs);
    // Four cuts on each axis make nine cells, the middle one included.
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i)
        LocalQuad(m, drawn.x + xs[i], drawn.y + ys[j], drawn.x + xs[i + 1], drawn.y + ys[j + 1], uv.x + us[i] * uv.width,
                  uv.y + vs[j] * uv.height, uv.x + us[i + 1] * uv.width, uv.y + vs[j + 1] * uv.height, colour);
    return;
  }
  if (type == Image::Type::Tiled && sprite && spriteRect.width > 0 && spriteRect.height > 0) {
    const float units = kReferencePixelsPerUnit / sprite->pixelsPerUnit();
    const float tileW = spriteRect.width * units, tileH = spriteRect.height * units;
    // The quad's u and v count tiles, and this gives the part of the texture they repeat. A width
    // of 250 with tiles of 100 runs u from 0 to 2.5, so one quad is enough for any number of
    // tiles.
    const float tile[4] = {uv.x, uv.y, uv.width, uv.height};
    LocalQuad(m, drawn.xMin(), drawn.yMin(), drawn.xMax(), drawn.yMax(), 0, 0, drawn.width / tileW, drawn.height / tileH,
              colour, tile);
    return;
  }
  if (type == Image::Type::Filled) {
    AddFilled(m, drawn, uv, colour, img);
    return;
  }
  // Simple images end here, as do sliced and tiled ones that lack the sprite, border or size their
  // own way of drawing needs.
  LocalQuad(m, drawn.xMin(), drawn.yMin(), drawn.xMax(), drawn.yMax(), uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax(), colour);
}

bool UiBatch::AddPictureThroughOutline(const UiAffine& m, const Rect& rect, Color32 colour, const Image& img) {
  const Material* material = img.material().get();
  if (!material || !ShowsPictureThroughOutline(*material)) return false;
  const Texture2DPtr picture = material->GetTexture(kBackgroundTexProperty);
  const SpritePtr& sprite = img.activeSprite();
  // The picture comes from the material, while the sprite's texture serves as the mask. Without a
  // sprite the mask is white and the picture stays uncut.
  SetTexture(Drawable(picture.get()));
  SetMask(sprite ? Drawable(sprite->texture().get()) : nullptr);
  // The outline fills the rectangle; the picture's part runs over the same corners.
  const Rect outline = sprite ? UvOf(*sprite) : Rect(0, 0, 1, 1);
  const Rect part = BackgroundRect(*material);
  // The picture's point goes into (u, v) and the mask's into (tx, ty), both from the same (s, t),
  // so the two stay aligned whatever parts of their textures they use.
  auto corner = [&](float s, float t) {
    const Vector2 p = m.At(rect.x + s * rect.width, rect.y + t * rect.height);
    return UiVertex{p.x,
                    p.y,
                    part.x + s * part.width,
                    part.y + t * part.height,
                    outline.x + s * outline.width,
                    outline.y + t * outline.height,
                    0,
                    0,
                    colour};
  };
  Quad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
  return true;
}

void UiBatch::AddFilled(const UiAffine& m, const Rect& drawn, const Rect& uv, Color32 colour, const Image& img) {
  const float f = img.fillAmount();
  // An empty fill draws nothing, and below this line the radial sweep is positive.
  if (f <= 0.0f) return;
  // Points of the unit square (s, t) of the drawn rectangle to corners.
  auto corner = [&](Vector2 st) {
    const Vector2 p = m.At(drawn.x + st.x * drawn.width, drawn.y + st.y * drawn.height);
    return UiVertex{p.x, p.y, uv.x + st.x * uv.width, uv.y + st.y * uv.height, 0, 0, 0, 0, colour};
  };
  // Position and uv come from the same (s, t), so a partial fill uncovers the picture instead of
  // squeezing it. A horizontal fill of 0.25 from origin 1 covers s from 0.75 to 1.
  auto part = [&](float s0, float t0, float s1, float t1) {
    Quad(corner({s0, t0}), corner({s1, t0}), corner({s1, t1}), corner({s0, t1}));
  };
  switch (img.fillMethod()) {
    case Image::FillMethod::Horizontal:
      if (img.fillOrigin() == 1) part(1.0f - f, 0, 1, 1);
      else part(0, 0, f, 1);
      return;
    case Image::FillMethod::Vertical:
      if (img.fillOrigin() == 1) part(0, 1.0f - f, 1, 1);
      else part(0, 0, 1, f);
      return;
    default:
      break;
  }
  // A full radial fill is the whole rectangle, which one quad covers without a fan.
  if (f >= 1.0f) {
    part(0, 0, 1, 1);
    return;
  }
  // A fan from the centre over the swept angle, cut where the ray passes a corner of the square,
  // so that each triangle's outer edge lies on one side of it.
  const RadialFill radial = RadialFor(img.fillMethod(), img.fillOrigin(), img.fillClockwise());
  const float sweep = f * radial.range;
  // Room for the start, four corners of the square and the end.
  float cuts[6];
  int n = 0;
  cuts[n++] = 0;
  static const Vector2 squareCorners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const Vector2& k : squareCorners) {
    const Vector2 d = k - radial.centre;
    // In a quarter fill the pivot is itself a corner of the square and has no direction from
    // there.
    if (d.sqrMagnitude() < 1e-8f) continue;
    // Cross and dot product give the signed angle from the start, brought into 0 to a full turn
    // below. Clockwise from the bottom, the bottom-left corner lies at 45 degrees and the
    // bottom-right one at 315. Half a fill sweeps 180 degrees, so its cuts are 0, 45, 135 and 180.
    const float cross = radial.start.x * d.y - radial.start.y * d.x;
    const float dot = radial.start.x * d.x + radial.start.y * d.y;
    float angle = std::atan2(cross, dot);
    if (radial.clockwise) angle = -angle;
    if (angle < 0) angle += kTwoPi;
    // Corners on the start or end ray, within rounding, would only add a triangle without area.
    if (angle > 1e-5f && angle < sweep - 1e-5f) cuts[n++] = angle;
  }
  // The start stays at index 0 and the sweep is appended afterwards; it is larger than every cut,
  // so the list ends up in order.
  for (int i = 2; i < n; ++i)  // at most four cuts: a plain insertion sort
    for (int j = i; j > 1 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
  cuts[n++] = sweep;
  const UiVertex centre = corner(radial.centre);
  for (int i = 0; i + 1 < n; ++i) {
    const Vector2 a = EdgePoint(radial.centre, DirectionAt(radial, cuts[i]));
    const Vector2 b = EdgePoint(radial.centre, DirectionAt(radial, cuts[i + 1]));
    Triangle(centre, corner(a), corner(b));
  }
}

void UiBatch::AddRawImage(const UiAffine& m, const Rect& rect, Color32 colour, const RawImage& img) {
  if (colour.a == 0) return;
  // A render texture takes precedence over an ordinary texture.
  if (img.renderTexture()) SetTexture(nullptr, img.renderTexture().get());
  else SetTexture(Drawable(img.texture().get()));
  // Coordinates outside 0..1 repeat the texture.
  const Rect uv = img.uvRect();
  // As the tile this is the whole texture, which switches repeating on: a uv rectangle 2 wide
  // shows the picture twice.
  static const float kWhole[4] = {0, 0, 1, 1};
  LocalQuad(m, rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax(), uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax(), colour,
            kWhole);
}

void UiBatch::AddGlyphs(const UiAffine& m, Color32 colour, const GlyphRun& run) {
  if (colour.a == 0) return;
  for (const GlyphQuad& g : run.quads) {
    // A negative page would read as no source at all, and the glyph would be drawn as a solid box.
    if (g.page < 0) continue;
    // Set for each glyph, yet neighbours on one page still share a command, since Current compares
    // the state and not the calls.
    SetGlyphPage(g.page);
    // Adding 127 rounds the product to the nearest step: 255 times 255 stays 255, and 128 times
    // 128 gives 64.
    const Color32 c((colour.r * g.color.r + 127) / 255, (colour.g * g.color.g + 127) / 255,
                    (colour.b * g.color.b + 127) / 255, (colour.a * g.color.a + 127) / 255);
    auto corner = [&](float x, float y, float u, float v) {
      const Vector2 p = m.At(x, y);
      return UiVertex{p.x, p.y, u, v, 0, 0, 0, 0, c};
    };
    // (u0, v0) is the texel at the upper-left corner, (u1, v1) the one at the lower right.
    Quad(corner(g.x0, g.y0, g.u0, g.v1), corner(g.x1, g.y0, g.u1, g.v1), corner(g.x1, g.y1, g.u1, g.v0),
         corner(g.x0, g.y1, g.u0, g.v0));
  }
}

void UiBatch::AddSprite(const UiAffine& m, const Rect& local, Color32 colour, const Sprite& sprite, bool flipX, bool flipY) {
  if (colour.a == 0) return;
  SetTexture(Drawable(sprite.texture().get()));
  const Rect uv = UvOf(sprite);
  // Mirroring swaps the ends of the uv range and not the positions, so the corners keep their
  // order.
  const float u0 = flipX ? uv.xMax() : uv.xMin(), u1 = flipX ? uv.xMin() : uv.xMax();
  const float v0 = flipY ? uv.yMax() : uv.yMin(), v1 = flipY ? uv.yMin() : uv.yMax();
  LocalQuad(m, local.xMin(), local.yMin(), local.xMax(), local.yMax(), u0, v0, u1, v1, colour);
}

}  // namespace engine
