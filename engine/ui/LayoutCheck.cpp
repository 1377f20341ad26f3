/*
 * Inspects the interface as it stands on the screen and lists controls, labels and pictures that
 * break layout rules. Collect gathers what is drawn and numbers it in draw order, and the three
 * Check methods then turn objects into Elements with screen rectangles and add a problem for a
 * broken rule. Elements covered by something drawn above them are left out. The contrast rule
 * briefly hides the labels and renders the screen again, then puts their colours back.
 */
#include "engine/ui/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/ScreenRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kEdgeSlack = 0.5f;  // pixels of rounding allowed at an edge
constexpr float kOverlapSlack = 1.0f;

// A snapshot of one object: rect is its full box, visible what the masks and the screen leave of
// it. Rules about reaching too far use rect, rules about collisions use visible.
struct Element {
  GameObject* go = nullptr;
  Rect rect;     // on the screen
  Rect visible;  // the part inside its masks
  int sorting = 0;
  int sequence = 0;  // draw order within equal sorting orders
};

// Gives the upright box around the four projected corners, so a turned rectangle yields a box
// larger than itself: a 100-pixel square turned by 45 degrees gives about 141 by 141.
Rect Bounds(const Vector3 (&corners)[4], const ICanvasCamera* camera) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vector3& c : corners) {
    const Vector2 p = RectTransformUtility::WorldToScreenPoint(camera, c);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

const ICanvasCamera* CameraOf(const GameObject& go) {
  Canvas* canvas = go.GetComponentInParent<Canvas>();
  return canvas ? canvas->rootCanvas().EventCamera() : nullptr;
}

Rect ScreenRectOf(const RectTransform& rt, const ICanvasCamera* camera) {
  Vector3 corners[4];
  rt.GetWorldCorners(corners);
  return Bounds(corners, camera);
}

// A local rectangle of the object on the screen.
Rect ScreenRectOfLocal(const RectTransform& rt, const Rect& local, const ICanvasCamera* camera) {
  const Transform& t = rt.transform();
  const Vector3 corners[4] = {t.TransformPoint({local.xMin(), local.yMin(), 0}), t.TransformPoint({local.xMin(), local.yMax(), 0}),
                              t.TransformPoint({local.xMax(), local.yMax(), 0}), t.TransformPoint({local.xMax(), local.yMin(), 0})};
  return Bounds(corners, camera);
}

Rect Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that do not meet give size 0 rather than a negative one: spans 0..10 and 20..30
  // give x0 = 20 and x1 = 10, so width 0. Callers test the size to learn whether there is an
  // overlap.
  return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.xMin() >= outer.xMin() - kEdgeSlack && inner.yMin() >= outer.yMin() - kEdgeSlack &&
         inner.xMax() <= outer.xMax() + kEdgeSlack && inner.yMax() <= outer.yMax() + kEdgeSlack;
}

Rect ScreenRect() { return Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())); }

// The visible part of the masks above the object (the screen when none).
Rect MaskClip(const GameObject& go) {
  Rect clip = ScreenRect();
  const ICanvasCamera* camera = CameraOf(go);
  // The walk starts at the parent, since an object's own mask clips its children and not itself
  // here. Nested masks narrow the clip step by step.
  for (const Transform* t = go.transform().parent(); t; t = t->parent()) {
    const GameObject& g = t->gameObject();
    auto* rectMask = g.GetComponent<RectMask2D>();
    auto* mask = g.GetComponent<Mask>();
    if (!((rectMask && rectMask->enabled()) || (mask && mask->enabled()))) continue;
    if (auto* rt = g.GetComponent<RectTransform>()) clip = Intersection(clip, ScreenRectOf(*rt, camera));
  }
  return clip;
}

bool IsWithin(const GameObject& inner, const GameObject& outer) {
  return &inner == &outer || inner.transform().IsChildOf(outer.transform());
}

// Serves a single run: Collect appends to the lists and Run moves the problems out. The settings
// are held by reference and must outlive the checker.
class Checker {
 public:
  explicit Checker(const LayoutCheckSettings& settings) : settings_(settings) {}

  std::vector<LayoutProblem> Run() {
    Engine* engine = Engine::Current();
    if (!engine) return {};
    // Must come first: the checks read its lists, and Make needs the sequence numbers.
    Collect(*engine);
    CheckControls();
    CheckLabels();
    CheckPictures();
    return std::move(problems_);
  }

 private:
  void Add(const Element& e, std::string rule) { problems_.push_back({HierarchyPath(*e.go), e.rect, std::move(rule)}); }

  bool Drawn(const Graphic& g) const {
    Canvas* canvas = g.canvas();
    return g.isActiveAndEnabled() && canvas && canvas->isActiveAndEnabled() && g.ColorForRendering().a > 0.01f;
  }

  Element Make(GameObject& go) const {
    Element e;
    e.go = &go;
    auto* rt = go.GetComponent<RectTransform>();
    e.rect = rt ? ScreenRectOf(*rt, CameraOf(go)) : Rect();
    e.visible = Intersection(e.rect, MaskClip(go));
    Canvas* canvas = go.GetComponentInParent<Canvas>();
    e.sorting = canvas ? canvas->sortingOrder() : 0;
    auto it = sequence_.find(&go);
    // Numbers start at 1, so an object without a graphic gets 0 and ranks below the graphics of
    // its sorting order.
    e.sequence = it == sequence_.end() ? 0 : it->second;
    return e;
  }

  void Collect(Engine& engine) {
    std::vector<Graphic*> graphics;
    engine.FindObjectsOfType(graphics, false);
    int seq = 0;
    // Graphics that are not drawn are numbered too, as Make may be asked about any object a
    // raycast hits. emplace keeps the first number when one object carries several graphics.
    for (Graphic* g : graphics) sequence_.emplace(&g->gameObject(), ++seq);
    for (Graphic* g : graphics) {
      if (!Drawn(*g)) continue;
      if (auto* text = dynamic_cast<Text*>(g); text && !text->text().empty()) texts_.push_back(text);
      if (auto* rich = dynamic_cast<RichTextLabel*>(g); rich && !rich->text().empty()) rich_.push_back(rich);
      if (auto* image = dynamic_cast<Image*>(g)) images_.push_back(image);
    }
    std::vector<Selectable*> selectables;
    engine.FindObjectsOfType(selectables, false);
    for (Selectable* s : selectables) {
      if (!s->isActiveAndEnabled() || !s->GetComponent<RectTransform>()) continue;
      Graphic* look = s->targetGraphic();
      // A control is judged by its target graphic when it has one; a hidden target drops the
      // control from the checks.
      if (look && !Drawn(*look)) continue;
      if (!look && !s->gameObject().GetComponentInChildren<Graphic>()) continue;  // nothing drawn, nothing to hit
      controls_.push_back(s);
    }
  }

  // The object a pointer at the point hits first, or null.
  GameObject* FirstHit(Vector2 point) {
    PointerEventData data(EventSystem::current());
    data.position = point;
    EventSystem::RaycastEveryModule(data, hits_);
    return hits_.empty() ? nullptr : hits_.front().gameObject;
  }

  bool DrawsAbove(GameObject& a, const Element& b) {
    const Element ea = Make(a);
    // The canvas's sorting order decides first; the sequence only breaks ties.
    return ea.sorting != b.sorting ? ea.sorting > b.sorting : ea.sequence > b.sequence;
  }

  // Something drawn above hides the element's centre: a panel or a screen laid over it. A control
  // of the element's own canvas there is not a cover but a neighbour it collides with, which the
  // overlap rules report.
  bool Covered(const Element& e) {
    // An element with nothing visible is not called covered, so a control lying wholly off the
    // screen still gets reported.
    if (e.visible.width <= 0 || e.visible.height <= 0) return false;
    GameObject* hit = FirstHit(e.visible.center());
    // Hitting the element's own child, such as a button's label, or one of its ancestors does not
    // count as a cover.
    if (!hit || IsWithin(*hit, *e.go) || IsWithin(*e.go, *hit)) return false;
    if (!DrawsAbove(*hit, e)) return false;
    Selectable* control = hit->GetComponentInParent<Selectable>();
    return !(control && control->gameObject().GetComponentInParent<Canvas>() == e.go->GetComponentInParent<Canvas>());
  }

  void CheckControls() {
    std::vector<Element> reachable;
    for (Selectable* s : controls_) {
      Element e = Make(s->gameObject());
      if (Covered(e)) continue;
      if (!Inside(e.rect, ScreenRect())) {
        Add(e, "control reaches past the screen");
      } else if (!Inside(e.rect, MaskClip(*e.go))) {
        Add(e, "control reaches past the visible part of its mask");
      }
      // Disabled controls are still checked for their place, but cannot take a press meant for a
      // neighbour, so they stay out of the overlap test.
      if (s->IsInteractable()) reachable.push_back(e);
    }
    for (std::size_t i = 0; i < reachable.size(); ++i)
      for (std::size_t j = i + 1; j < reachable.size(); ++j) {
        const Element &a = reachable[i], &b = reachable[j];
        if (IsWithin(*a.go, *b.go) || IsWithin(*b.go, *a.go)) continue;
        // Uses the visible parts, so list rows scrolled out of view do not collide. The overlap
        // must exceed one pixel both ways, which lets neighbours touch, and a pair is reported
        // once, on the first of the two.
        const Rect both = Intersection(a.visible, b.visible);
        if (both.width > kOverlapSlack && both.height > kOverlapSlack) Add(a, "control overlaps " + HierarchyPath(*b.go));
      }
  }

  // Where the label's text lies, as laid out, in its local units.
  static Rect InkBox(const Text& text) {
    const TextLayoutResult laid = text.Layout();
    return InkBox(text.rectTransform().rect(), text.alignment(), laid.width, laid.height);
  }
  static Rect InkBox(const Rect& r, TextAnchor alignment, float width, float height) {
    // Anchors count in reading order from the upper left, so the remainder by 3 is the column and
    // the quotient the row. Anchor 4 with 80x20 text in a 200x50 rectangle lies 60 from the left
    // and 15 from the bottom.
    const int anchor = static_cast<int>(alignment);
    // Width is capped at the rectangle, but height is not, so text that runs out of its rectangle
    // can still be found overlapping another label.
    const float w = std::min(width, r.width), h = height;
    const float x = r.xMin() + (r.width - w) * 0.5f * static_cast<float>(anchor % 3);
    const int row = anchor / 3;  // 0 upper, 1 middle, 2 lower
    const float y = row == 0 ? r.yMax() - h : row == 1 ? r.yMin() + (r.height - h) * 0.5f : r.yMin();
    return Rect(x, y, w, h);
  }

  void CheckLabels() {
    struct Label {
      Element e;
      Rect ink;
      const Graphic* graphic;
      float pixels;  // letter size on the screen
    };
    std::vector<Label> labels;
    for (Text* t : texts_) {
      Element e = Make(t->gameObject());
      if (Covered(e)) continue;
      const Rect box = t->rectTransform().rect();
      // Screen pixels per local unit: a rectangle 40 high that covers 80 pixels gives 2, so a font
      // size of 20 counts as 40 pixels. A rectangle without height falls back to 1.
      const float unit = box.height > 0 ? e.rect.height / box.height : 1.0f;
      // Only truncating labels lose text when it does not fit; the other overflow mode is left to
      // the overlap rule.
      if (t->verticalOverflow() == VerticalWrapMode::Truncate && t->Layout().overflowed())
        Add(e, "text does not fit its rectangle: \"" + t->text() + "\"");
      labels.push_back({e, ScreenRectOfLocal(t->rectTransform(), InkBox(*t), CameraOf(t->gameObject())), t,
                        static_cast<float>(t->fontSizeUsedForLayout()) * unit});
    }
    for (RichTextLabel* l : rich_) {
      Element e = Make(l->gameObject());
      if (Covered(e)) continue;
      const Rect box = l->rectTransform().rect();
      const float unit = box.height > 0 ? e.rect.height / box.height : 1.0f;
      labels.push_back({e, ScreenRectOfLocal(l->rectTransform(), InkBox(box, l->alignment(), l->preferredWidth(), l->preferredHeight()),
                                             CameraOf(l->gameObject())),
                        l, l->fontSize() * unit});
    }
    for (std::size_t i = 0; i < labels.size(); ++i)
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        // Compares the boxes of the letters, not the label rectangles, which are often larger and
        // may overlap harmlessly.
        const Rect both = Intersection(Intersection(labels[i].ink, MaskClip(*labels[i].e.go)),
                                       Intersection(labels[j].ink, MaskClip(*labels[j].e.go)));
        if (both.width > kOverlapSlack && both.height > kOverlapSlack)
          Add(labels[i].e, "text overlaps the text of " + HierarchyPath(*labels[j].e.go));
      }
    if (!settings_.checkContrast || labels.empty() || !ScreenRenderer::available()) return;

    // The screen once more with every label hidden: what lies behind the letters.
    std::vector<Color> colours;
    // Colours are saved with the plain labels first and the rich ones after; the restoring loops
    // share one counter and must run in the same order.
    for (Text* t : texts_) colours.push_back(t->color());
    for (RichTextLabel* l : rich_) colours.push_back(l->color());
    for (Text* t : texts_) t->SetAlpha(0);
    for (RichTextLabel* l : rich_) l->SetAlpha(0);
    // The frame is asked for anew with the labels hidden, and invalidated again after they are
    // restored so that the hidden state does not linger on the screen.
    ScreenRenderer::Invalidate();
    const FrameBuffer behind = ScreenRenderer::Frame();
    std::size_t k = 0;
    for (Text* t : texts_) t->SetColor(colours[k++]);
    for (RichTextLabel* l : rich_) l->SetColor(colours[k++]);
    ScreenRenderer::Invalidate();

    for (const Label& label : labels) {
      const Rect area = Intersection(Intersection(label.ink, label.e.visible), ScreenRect());
      if (area.width < 1 || area.height < 1) continue;
      // Read after the colours are back; during the hidden render the alpha would be 0.
      const Color c = label.graphic->ColorForRendering();
      const float needed = label.pixels >= settings_.largeTextPixels ? settings_.largeTextContrast : settings_.smallTextContrast;
      const float worst = Percentile20(behind, area, c);
      // The small allowance keeps a ratio that misses the limit by rounding alone from being
      // reported.
      if (worst + 1e-3f < needed) {
        char text[160];
        std::snprintf(text, sizeof text, "text contrast %.2f:1 against what is behind it, below %.1f:1 for %.0f px letters", worst,
                      needed, label.pixels);
        Add(label.e, text);
      }
    }
  }

  // The contrast that 80 % of the pixels behind the text reach or pass.
  float Percentile20(const FrameBuffer& frame, const Rect& area, const Color& c) {
    const int x0 = static_cast<int>(std::floor(area.xMin())), x1 = static_cast<int>(std::ceil(area.xMax()));
    const int y0 = static_cast<int>(std::floor(area.yMin())), y1 = static_cast<int>(std::ceil(area.yMax()));
    // Limits the work to roughly 4096 samples: an area of 400x100 gives the root of 9.77, cut to
    // step 3, and so 134 x 34 = 4556 pixels.
    const int step = std::max(1, static_cast<int>(std::sqrt(static_cast<float>((x1 - x0) * (y1 - y0)) / 4096.0f)));
    ratios_.clear();
    for (int y = y0; y < y1; y += step)
      for (int x = x0; x < x1; x += step) {
        const Color32 p = frame.Get(x, y);
        const float br = p.r / 255.0f, bg = p.g / 255.0f, bb = p.b / 255.0f;
        const float a = std::clamp(c.a, 0.0f, 1.0f);
        // Translucent letters are blended with the pixel behind them first, so fading a label
        // lowers its contrast.
        const float lt = RelativeLuminance(c.r * a + br * (1 - a), c.g * a + bg * (1 - a), c.b * a + bb * (1 - a));
        ratios_.push_back(ContrastRatio(lt, RelativeLuminance(br, bg, bb)));
      }
    // 21 is the highest ratio there is, so an area without samples passes.
    if (ratios_.empty()) return 21.0f;
    // Of 100 ratios this picks index 20, leaving 80 at or above it. A few bad pixels therefore do
    // not fail a label, and nth_element finds the value without a full sort.
    const std::size_t at = ratios_.size() / 5;
    std::nth_element(ratios_.begin(), ratios_.begin() + static_cast<std::ptrdiff_t>(at), ratios_.end());
    return ratios_[at];
  }

  void CheckPictures() {
    for (Image* image : images_) {
      const SpritePtr& sprite = image->activeSprite();
      if (!sprite || !sprite->texture()) continue;
      const Rect own = sprite->rect();
      // Flat comes last in the condition because it may read the whole texture.
      if (own.width <= 0 || own.height <= 0 || Flat(*sprite->texture())) continue;
      Element e = Make(image->gameObject());
      if (Covered(e)) continue;
      // A nine-sliced picture keeps its borders at their size and stretches its middle by
      // design, and a tiled one repeats: only a picture stretched whole is judged.
      const bool sliced = image->type() == Image::Type::Sliced && sprite->border() != Vector4::zero;
      // A sliced picture without borders has no fixed parts, so it goes on and is judged like a
      // stretched one.
      if (sliced || image->type() == Image::Type::Tiled) continue;
      const float sx = e.rect.width / own.width, sy = e.rect.height / own.height;
      // A 100x100 sprite in a 300x200 box is scaled 3 by 2: with its aspect kept it fits the
      // smaller factor, 2, otherwise the larger stretch, 3, is judged.
      const float scale = image->preserveAspect() ? std::min(sx, sy) : std::max(sx, sy);
      if (scale > settings_.maxPictureScale) {
        char text[160];
        std::snprintf(text, sizeof text, "picture drawn at %.2f times its %dx%d pixels (at most %.1f)", scale,
                      static_cast<int>(own.width), static_cast<int>(own.height), settings_.maxPictureScale);
        Add(e, text);
      }
    }
  }

  // A picture of one colour looks the same at any size.
  bool Flat(const Texture2D& texture) {
    // The answer is cached per texture, since many images can share one. An unreadable texture
    // stays false and its pictures are judged; an empty pixel list counts as flat without touching
    // px[0].
    auto [it, added] = flat_.try_emplace(&texture, false);
    if (added && texture.isReadable()) {
      const auto& px = texture.pixels();
      it->second = std::all_of(px.begin(), px.end(), [&](const Color32& c) {
        return c.r == px[0].r && c.g == px[0].g && c.b == px[0].b && c.a == px[0].a;
      });
    }
    return it->second;
  }

  const LayoutCheckSettings& settings_;
  std::unordered_map<const Texture2D*, bool> flat_;
  std::unordered_map<const GameObject*, int> sequence_;
  std::vector<Text*> texts_;
  std::vector<RichTextLabel*> rich_;
  std::vector<Image*> images_;
  std::vector<Selectable*> controls_;
  // Scratch lists kept between calls to reuse their memory; their contents matter only within one
  // call.
  std::vector<RaycastResult> hits_;
  std::vector<float> ratios_;
  std::vector<LayoutProblem> problems_;
};

}  // namespace

std::string LayoutProblem::Describe() const {
  char where[96];
  std::snprintf(where, sizeof where, " (%.0f,%.0f %.0fx%.0f): ", rect.x, rect.y, rect.width, rect.height);
  // The fixed buffer holds just the numbers; path and rule are joined as strings, so long names
  // are not cut.
  return path + where + rule;
}

std::vector<LayoutProblem> CheckLayout(const LayoutCheckSettings& settings) { return Checker(settings).Run(); }

std::string HierarchyPath(const GameObject& object) {
  std::string path = object.name();
  // Names are put in front while climbing, so the path reads from the scene down to the object.
  // Siblings of the same name share a path.
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
  if (object.scene()) path = object.scene()->name() + "/" + path;
  return path;
}

float RelativeLuminance(float r, float g, float b) {
  auto channel = [](float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    // Undoes the sRGB curve, which is a straight line near black and a power above it. The weights
    // below apply to linear light and add up to 1, so white gives 1.
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * channel(r) + 0.7152f * channel(g) + 0.0722f * channel(b);
}

float ContrastRatio(float a, float b) {
  // Sorting the two makes the argument order irrelevant. The added 0.05 keeps the divisor above 0
  // for black: white on black is 1.05 / 0.05 = 21, and equal luminances give 1.
  const float hi = std::max(a, b), lo = std::min(a, b);
  return (hi + 0.05f) / (lo + 0.05f);
}

}  // namespace engine
