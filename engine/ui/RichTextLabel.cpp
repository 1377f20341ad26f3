/*
 * Text layout is computed lazily and cached: setters only mark the label dirty, and each reader of
 * a measurement goes through EnsureLayout before it uses the cache. EnsureLayout first brings the
 * source label up to date, since that layout may replace this label's text and start offset.
 * LayoutNow then picks a font size, measures the part from start_ on, and hands the remainder to
 * the linked label. Offsets kept in the cache count bytes of the whole text_, not of the visible
 * part.
 */
#include "engine/ui/RichTextLabel.h"

#include <algorithm>

namespace engine {

// Unlinks both neighbours, each only if it still points back here. The next label keeps the text
// it last received but shows it from the beginning.
void RichTextLabel::OnDestroy() {
  if (RichTextLabel* next = linked_.Get()) {
    if (next->source_.Get() == this) {
      next->source_.Reset();
      next->start_ = 0;
      next->Changed();
    }
  }
  if (RichTextLabel* src = source_.Get())
    if (src->linked_.Get() == this) src->linked_.Reset();
}

// Recurses down the chain, and ends because SetLinkedTextComponent refuses loops.
void RichTextLabel::Changed() {
  dirty_ = true;
  MarkChanged();
  // What flows on changes with this label's layout.
  if (RichTextLabel* next = linked_.Get()) next->Changed();
}

void RichTextLabel::SetText(std::string_view t) {
  if (t == text_ && !source_.Get()) return;
  text_ = t;
  Changed();
}

void RichTextLabel::SetFont(FontAssetPtr f) {
  font_ = std::move(f);
  // A null font, or one without a material, leaves the previous material in place.
  if (font_ && font_->material()) fontMaterial_ = font_->material();
  Changed();
}

void RichTextLabel::SetFontSize(float s) {
  fontSize_ = std::max(0.0f, s);
  Changed();
}
void RichTextLabel::SetEnableAutoSizing(bool v) {
  autoSize_ = v;
  Changed();
}
void RichTextLabel::SetFontSizeMin(float v) {
  sizeMin_ = std::max(0.0f, v);
  Changed();
}
void RichTextLabel::SetFontSizeMax(float v) {
  sizeMax_ = std::max(0.0f, v);
  Changed();
}
void RichTextLabel::SetLineSpacing(float v) {
  lineSpacing_ = v;
  Changed();
}
void RichTextLabel::SetEnableWordWrapping(bool v) {
  wrap_ = v;
  Changed();
}
void RichTextLabel::SetRichText(bool v) {
  richText_ = v;
  Changed();
}
void RichTextLabel::SetOverflowMode(TextOverflowModes m) {
  overflow_ = m;
  Changed();
}

void RichTextLabel::SetLinkedTextComponent(RichTextLabel* next) {
  // A chain that loops back on itself would flow forever; such a link is refused.
  for (RichTextLabel* l = next; l; l = l->linked_.Get())
    if (l == this) return;
  if (RichTextLabel* old = linked_.Get()) {
    if (old->source_.Get() == this) {
      old->source_.Reset();
      old->start_ = 0;
      old->Changed();
    }
  }
  linked_ = next;
  if (next) {
    // A label has one source at most, so the one that fed it before loses its link.
    if (RichTextLabel* oldSource = next->source_.Get(); oldSource && oldSource != this) oldSource->linked_.Reset();
    next->source_ = this;
  }
  Changed();
}

std::size_t RichTextLabel::firstVisibleCharacter() const {
  EnsureLayout();
  return start_;
}

// Linked counts as cutting, so a linked label's layout stops at the box height and reports where
// the rest begins.
bool RichTextLabel::BoxCuts() const {
  return overflow_ != TextOverflowModes::Overflow && overflow_ != TextOverflowModes::ScrollRect;
}

TextLayoutSettings RichTextLabel::Settings(float size, bool boxed) const {
  TextLayoutSettings s;
  s.fontSize = size;
  // Size 36 with spacing 10 gives a line height of 39.6.
  s.lineHeight = size * (1.0f + lineSpacing_ / 100.0f);
  s.richText = richText_;
  if (font_) s.font = font_->name();
  Vector2 box = rectTransform().rect().size();
  // Unboxed settings neither wrap nor limit the height; callers that want wrapping turn it back
  // on.
  s.wrap = boxed && wrap_;
  s.width = box.x;
  s.limitHeight = boxed;
  s.height = box.y;
  return s;
}

std::string_view RichTextLabel::VisibleSource() const {
  std::string_view all(text_);
  // A start at or past the end means nothing is left to show, which is what a source that fits its
  // box passes on.
  return start_ >= all.size() ? std::string_view() : all.substr(start_);
}

// Runs inside the source's layout, so it marks only this label; labels further on get their share
// when this one is laid out.
void RichTextLabel::ReceiveOverflow(const std::string& text, std::size_t start) {
  text_ = text;
  start_ = start;
  dirty_ = true;
  MarkChanged();
}

void RichTextLabel::EnsureLayout() const {
  // Must come before the dirty check, because the source's layout can set dirty_ here.
  if (RichTextLabel* src = source_.Get()) src->EnsureLayout();
  Vector2 box = rectTransform().rect().size();
  // Comparing the box catches a resize, which calls no setter of this class.
  if (!dirty_ && box == laidOutBox_) return;
  LayoutNow();
}

void RichTextLabel::LayoutNow() const {
  std::string_view visible = VisibleSource();
  Vector2 box = rectTransform().rect().size();
  float size = fontSize_;
  if (autoSize_) {
    // The largest size between the limits at which the text fits the box, to 1/100 of a point.
    float lo = std::min(sizeMin_, sizeMax_), hi = std::max(sizeMin_, sizeMax_);
    // The height limit applies here whatever the overflow mode. Without wrapping, the width has to
    // be checked separately.
    auto fits = [&](float sz) {
      TextLayoutSettings s = Settings(sz, true);
      TextLayoutResult r = TextLayout::Measure(visible, s);
      return !r.overflowed() && (s.wrap || r.width <= box.x + 1e-3f);
    };
    if (fits(hi)) {
      size = hi;
    } else if (!fits(lo)) {
      size = lo;
    } else {
      // Bisection keeps lo as a size that fits and hi as one that does not. Limits of 18 and 72
      // take 13 halvings to come within 0.01; the cap of 20 bounds wider ranges.
      for (int i = 0; i < 20 && hi - lo > 0.01f; ++i) {
        float mid = (lo + hi) * 0.5f;
        if (fits(mid)) lo = mid;
        else hi = mid;
      }
      // Rounds down, so the result does not exceed a size known to fit.
      size = std::floor(lo * 100.0f) / 100.0f;
    }
  }
  TextLayoutSettings s = Settings(size, true);
  s.limitHeight = BoxCuts();
  TextLayoutResult r = TextLayout::Measure(visible, s);
  // Measure counted from the visible part: with start_ at 40, an overflow at 25 becomes 65.
  if (r.overflowed()) r.overflowAt += start_;
  usedSize_ = size;
  result_ = r;
  laidOutBox_ = box;
  dirty_ = false;

  if (RichTextLabel* next = linked_.Get()) {
    // Passing the text's size leaves the next label empty when nothing flows on.
    std::size_t from = overflow_ == TextOverflowModes::Linked && r.overflowed() ? r.overflowAt : text_.size();
    next->ReceiveOverflow(text_, from);
  }
}

void RichTextLabel::ForceMeshUpdate() {
  dirty_ = true;
  EnsureLayout();
}

float RichTextLabel::fontSizeUsed() const {
  EnsureLayout();
  return usedSize_;
}

bool RichTextLabel::isTextOverflowing() const {
  EnsureLayout();
  if (result_.overflowed()) return true;
  if (!BoxCuts()) {
    // Nothing is cut, but the text may still run past the box.
    Vector2 box = rectTransform().rect().size();
    // The height was measured without a limit in these modes, so it can exceed the box.
    return result_.height > box.y + 1e-3f || (!wrap_ && result_.width > box.x + 1e-3f);
  }
  return false;
}

bool RichTextLabel::isTextTruncated() const {
  EnsureLayout();
  return BoxCuts() && result_.overflowed();
}

std::size_t RichTextLabel::firstOverflowCharacterIndex() const {
  EnsureLayout();
  return result_.overflowAt;
}

std::string RichTextLabel::GetParsedText() const {
  EnsureLayout();
  std::string_view visible = VisibleSource();
  if (result_.overflowed()) visible = visible.substr(0, result_.overflowAt - start_);
  std::string out;
  // Tags go after the cut, because the overflow offset counts bytes of the tagged source.
  if (richText_) TextLayout::StripTags(visible, out);
  else out.assign(visible);
  if (result_.overflowed() && overflow_ == TextOverflowModes::Ellipsis) {
    while (!out.empty() && (out.back() == ' ' || out.back() == '\n')) out.pop_back();
    out += "...";
  }
  return out;
}

int RichTextLabel::lineCount() const {
  EnsureLayout();
  return result_.lineCount;
}

float RichTextLabel::renderedWidth() const {
  EnsureLayout();
  return result_.width;
}

float RichTextLabel::renderedHeight() const {
  EnsureLayout();
  return result_.height;
}

// Measures the whole text, including what a source label already shows.
float RichTextLabel::preferredWidth() const {
  return TextLayout::Measure(text_, Settings(fontSizeUsed(), false)).width;
}

float RichTextLabel::preferredHeight() const {
  TextLayoutSettings s = Settings(fontSizeUsed(), false);
  s.wrap = wrap_;
  return TextLayout::Measure(text_, s).height;
}

Vector2 RichTextLabel::GetPreferredValues(std::string_view text, float width) const {
  TextLayoutSettings s = Settings(fontSizeUsed(), false);
  s.wrap = width > 0;
  s.width = width;
  TextLayoutResult r = TextLayout::Measure(text, s);
  return Vector2(r.width, r.height);
}

void RichTextLabel::BuildGlyphRun(GlyphRun& out, float pixelsPerUnit) const {
  EnsureLayout();
  std::string_view source = VisibleSource();
  // The same size and limits as in LayoutNow, so the glyphs break where the cached layout did.
  TextLayoutSettings s = Settings(usedSize_, true);
  s.limitHeight = BoxCuts();
  s.pixelsPerUnit = pixelsPerUnit;
  if (result_.overflowed() && overflow_ == TextOverflowModes::Ellipsis) {
    // What fits, without the spaces it ends with, and the ellipsis.
    std::string_view kept = source.substr(0, std::min(result_.overflowAt - start_, source.size()));
    while (!kept.empty() && (kept.back() == ' ' || kept.back() == '\n')) kept.remove_suffix(1);
    ellipsisText_.assign(kept);
    ellipsisText_ += "...";
    // The view now points into ellipsisText_, which must stay unchanged until the run is built.
    source = ellipsisText_;
  }
  TextLayout::BuildGlyphRun(source, s, rectTransform().rect(), alignment_, out);
}

std::optional<Vector2> RichTextLabel::FirstCharacterTopLeft() const {
  GlyphRun run;
  BuildGlyphRun(run);
  if (run.quads.empty()) return std::nullopt;
  const GlyphQuad& first = run.quads.front();
  return Vector2(first.x0, first.y1);
}

}  // namespace engine
