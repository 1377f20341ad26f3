#pragma once
// A rich-text label of the distance-field text renderer: a font asset and its material, a float
// font size (automatic sizing between limits), line spacing in hundredths of the font size
// (line height = size x (1 + spacing / 100)), word wrapping and an overflow mode.
//
// In Linked mode, what does not fit flows into the linked label, which shows the same text from
// that point on (and may link further). A label at the end of a chain truncates. Layout is lazy:
// it runs when a measurement is read or ForceMeshUpdate is called, and costs nothing while
// neither the text nor the box changes.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class TextOverflowModes { Overflow = 0, Ellipsis = 1, Masking = 2, Truncate = 3, ScrollRect = 4, Page = 5, Linked = 6 };

class RichTextLabel : public Graphic {
 public:
  void OnDestroy() override;

  const std::string& text() const { return text_; }
  void SetText(std::string_view t);

  const FontAssetPtr& font() const { return font_; }
  // Setting a font asset also makes its material the label's, as the renderer draws a font only
  // with one of its own materials.
  void SetFont(FontAssetPtr f);
  // The label's material (the font asset's default unless replaced).
  const MaterialPtr& fontSharedMaterial() const { return fontMaterial_; }
  void SetFontSharedMaterial(MaterialPtr m) {
    fontMaterial_ = std::move(m);
    MarkChanged();
  }

  float fontSize() const { return fontSize_; }
  void SetFontSize(float s);
  bool enableAutoSizing() const { return autoSize_; }
  void SetEnableAutoSizing(bool v);
  float fontSizeMin() const { return sizeMin_; }
  float fontSizeMax() const { return sizeMax_; }
  void SetFontSizeMin(float v);
  void SetFontSizeMax(float v);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float v);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) {
    alignment_ = a;
    MarkChanged();
  }
  bool enableWordWrapping() const { return wrap_; }
  void SetEnableWordWrapping(bool v);
  bool richText() const { return richText_; }
  void SetRichText(bool v);

  TextOverflowModes overflowMode() const { return overflow_; }
  void SetOverflowMode(TextOverflowModes m);
  // The label that receives this one's overflow in Linked mode (null: none).
  RichTextLabel* linkedTextComponent() const { return linked_.Get(); }
  void SetLinkedTextComponent(RichTextLabel* next);
  // The label whose overflow this one shows, or null.
  RichTextLabel* parentLinkedComponent() const { return source_.Get(); }
  // Byte offset into text() where this label's part begins (non-zero for linked labels).
  std::size_t firstVisibleCharacter() const;

  // Lays the text out now.
  void ForceMeshUpdate();
  // The size in use: fontSize, or the auto-sizing result.
  float fontSizeUsed() const;
  // Part of this label's text that does not fit its box.
  bool isTextOverflowing() const;
  // The box cuts text off (any mode but Overflow and ScrollRect).
  bool isTextTruncated() const;
  // Byte offset into text() of the first character past this box; npos when all fits.
  std::size_t firstOverflowCharacterIndex() const;
  // What this box shows, tags stripped (with "..." where Ellipsis cuts).
  std::string GetParsedText() const;
  int lineCount() const;
  // Size of what this box shows.
  float renderedWidth() const;
  float renderedHeight() const;
  // Width on one line, and height wrapped at the box width, at the size in use.
  float preferredWidth() const override;
  float preferredHeight() const override;
  // The size a text would take wrapped at `width` (0: no wrapping) at the size in use.
  Vector2 GetPreferredValues(std::string_view text, float width = 0) const;
  // The glyphs of what this box shows (with "..." where Ellipsis cuts), in its local units
  // (see engine/text/GlyphRun.h).
  void BuildGlyphRun(GlyphRun& out, float pixelsPerUnit = 1.0f) const;
  // The upper-left corner of the first visible character's glyph in this box, in its local units
  // (as the glyph runs); none when the box shows no glyph.
  std::optional<Vector2> FirstCharacterTopLeft() const;

 private:
  TextLayoutSettings Settings(float size, bool boxed) const;
  void Changed();
  void EnsureLayout() const;
  void LayoutNow() const;
  bool BoxCuts() const;
  std::string_view VisibleSource() const;
  // From a source label: show `text` from `start` on.
  void ReceiveOverflow(const std::string& text, std::size_t start);

  std::string text_;
  FontAssetPtr font_;
  MaterialPtr fontMaterial_;
  float fontSize_ = 36.0f;
  bool autoSize_ = false;
  float sizeMin_ = 18.0f;
  float sizeMax_ = 72.0f;
  float lineSpacing_ = 0.0f;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool wrap_ = true;
  bool richText_ = true;
  TextOverflowModes overflow_ = TextOverflowModes::Overflow;
  Handle<RichTextLabel> linked_;
  Handle<RichTextLabel> source_;
  std::size_t start_ = 0;

  // Layout cache.
  mutable bool dirty_ = true;
  mutable Vector2 laidOutBox_;
  mutable float usedSize_ = 0;
  mutable TextLayoutResult result_;
  mutable std::string ellipsisText_;  // kept, so that drawing an ellipsis allocates nothing
};

}  // namespace engine
