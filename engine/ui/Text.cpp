/*
 * Holds a text's settings and turns them into TextLayout requests for measuring and for glyphs.
 * SettingsFor builds each request from the current rectangle. Drawing uses the best-fit size when
 * that is on, while the preferred sizes use the plain font size.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

void Text::Changed() {
  // The cached best-fit size is keyed on this number, so raising it forces a new search.
  ++layoutVersion_;
  MarkChanged();
}

void Text::SetText(std::string_view t) {
  if (t == text_) return;
  text_ = t;
  Changed();
}
void Text::SetFontSize(int size) {
  fontSize_ = std::max(0, size);
  Changed();
}
void Text::SetLineSpacing(float s) {
  lineSpacing_ = s;
  Changed();
}
void Text::SetSupportRichText(bool v) {
  richText_ = v;
  Changed();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
  hOverflow_ = m;
  Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
  vOverflow_ = m;
  Changed();
}
void Text::SetResizeTextForBestFit(bool v) {
  bestFit_ = v;
  Changed();
}
void Text::SetResizeTextMinSize(int v) {
  minSize_ = std::max(0, v);
  Changed();
}
void Text::SetResizeTextMaxSize(int v) {
  maxSize_ = std::max(0, v);
  Changed();
}

// With boxed false the text neither wraps nor is cut by height. The box size is filled in all the
// same, so preferredHeight can switch wrapping on alone.
TextLayoutSettings Text::SettingsFor(int size, bool boxed) const {
  TextLayoutSettings s;
  s.fontSize = static_cast<float>(size);
  s.lineHeight = static_cast<float>(size) * lineSpacing_;
  s.richText = richText_;
  if (font_) s.font = font_->name();
  Vector2 box = rectTransform().rect().size();
  s.wrap = boxed && hOverflow_ == HorizontalWrapMode::Wrap;
  s.width = box.x;
  s.limitHeight = boxed && vOverflow_ == VerticalWrapMode::Truncate;
  s.height = box.y;
  return s;
}

int Text::fontSizeUsedForLayout() const {
  if (!bestFit_) return fontSize_;
  Vector2 box = rectTransform().rect().size();
  if (fitSize_ >= 0 && fitVersion_ == layoutVersion_ && fitRect_ == box) return fitSize_;
  int lo = std::min(minSize_, maxSize_), hi = std::max(minSize_, maxSize_);
  int found = lo;
  // Searches downwards, so the first fit is the largest; if none fits, the lower limit is used.
  // With limits 10..40 and spacing 1, two short lines in a box 30 high settle on 15, since 16
  // needs 32.
  for (int size = hi; size >= lo; --size) {
    TextLayoutSettings s = SettingsFor(size, true);
    // Best fit judges against the box whatever the overflow settings say.
    s.wrap = hOverflow_ == HorizontalWrapMode::Wrap;
    s.limitHeight = true;
    TextLayoutResult r = TextLayout::Measure(text_, s);
    // Measure reports overflow in height alone, so unwrapped text needs its own width check.
    bool fits = !r.overflowed() && (s.wrap || r.width <= box.x + 1e-3f);
    if (fits) {
      found = size;
      break;
    }
  }
  fitSize_ = found;
  fitVersion_ = layoutVersion_;
  fitRect_ = box;
  return found;
}

TextLayoutResult Text::Layout() const {
  return TextLayout::Measure(text_, SettingsFor(fontSizeUsedForLayout(), true));
}

float Text::preferredWidth() const {
  TextLayoutSettings s = SettingsFor(fontSize_, false);
  return TextLayout::Measure(text_, s).width;
}

float Text::preferredHeight() const {
  TextLayoutSettings s = SettingsFor(fontSize_, false);
  s.wrap = hOverflow_ == HorizontalWrapMode::Wrap;
  return TextLayout::Measure(text_, s).height;
}

void Text::BuildGlyphRun(GlyphRun& out, float pixelsPerUnit) const {
  TextLayoutSettings s = SettingsFor(fontSizeUsedForLayout(), true);
  // Changes the raster resolution, not the line breaks, so the glyphs follow the same lines as
  // Layout.
  s.pixelsPerUnit = pixelsPerUnit;
  TextLayout::BuildGlyphRun(text_, s, rectTransform().rect(), alignment_, out);
}

}  // namespace engine
