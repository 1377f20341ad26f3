#pragma once
// A plain interface text, in the face its font names. Sizes and wrapping follow TextLayout's
// measurements; line height is font size x line spacing. With best fit on, the font size actually used is the largest whole
// size between the limits at which the text fits the rectangle.
#include <string>
#include <string_view>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string_view t);

  const FontPtr& font() const { return font_; }
  void SetFont(FontPtr f) {
    font_ = std::move(f);
    MarkChanged();
  }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle s) {
    fontStyle_ = s;
    MarkChanged();
  }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) {
    alignment_ = a;
    MarkChanged();
  }
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool v);
  HorizontalWrapMode horizontalOverflow() const { return hOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode verticalOverflow() const { return vOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode m);

  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool v);
  int resizeTextMinSize() const { return minSize_; }
  int resizeTextMaxSize() const { return maxSize_; }
  void SetResizeTextMinSize(int v);
  void SetResizeTextMaxSize(int v);

  // The size the text is drawn at (the best-fit result when best fit is on).
  int fontSizeUsedForLayout() const;
  // Width of the text on one line; height of the text wrapped at the rectangle's width.
  float preferredWidth() const override;
  float preferredHeight() const override;
  // The laid-out text in the rectangle at the size used.
  TextLayoutResult Layout() const;
  // Whether part of the text is cut off by the rectangle.
  bool isTruncated() const { return Layout().overflowed(); }
  // The glyphs of what the rectangle shows, in its local units (see engine/text/GlyphRun.h).
  void BuildGlyphRun(GlyphRun& out, float pixelsPerUnit = 1.0f) const;

 private:
  TextLayoutSettings SettingsFor(int size, bool boxed) const;
  void Changed();

  std::string text_;
  FontPtr font_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  float lineSpacing_ = 1.0f;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  HorizontalWrapMode hOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode vOverflow_ = VerticalWrapMode::Truncate;
  bool bestFit_ = false;
  int minSize_ = 10;
  int maxSize_ = 40;

  // Best-fit result for the text, settings and rectangle it was computed for.
  mutable int fitSize_ = -1;
  mutable unsigned fitVersion_ = 0;
  mutable Vector2 fitRect_;
  unsigned layoutVersion_ = 1;
};

}  // namespace engine
