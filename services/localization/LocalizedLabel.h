#pragma once
// Labels that carry a text id instead of a text. When a label starts it shows the id's text in
// the current language; it follows the dyslexia-friendly font mode while enabled, always from
// the font and size it had when it first woke. A label is not told of a change of language: the
// screens loaded after the change start their labels anew.
//
// LocalizedLabel sits beside a plain text, LocalizedLabelSkrivo beside a rich-text label.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"

namespace OmrikVault {

// The text id with a random variant number appended when there are two or more variations
// ("Greeting" with 3 gives Greeting1, Greeting2 or Greeting3).
std::string PickTextVariation(std::string_view textId, int variations);

class LocalizedLabel : public engine::Component {
 public:
  std::string TextID;
  bool mIsLocalized = true;
  int variations = 0;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

  void SetText(std::string_view textID);
  bool HasOriginalFontSizeBeenSet() const { return mTextOriginalSize != -1; }
  void ChangeFont();

  engine::Text* text() const { return mText.Get(); }
  int originalSize() const { return mTextOriginalSize; }

 private:
  engine::Handle<engine::Text> mText;
  int mTextOriginalSize = -1;
  engine::FontPtr mTextOriginalFont;
  engine::EventToken mToken = 0;
};

class LocalizedLabelSkrivo : public engine::Component {
 public:
  std::string TextID;
  bool mIsLocalized = true;
  int variations = 0;
  // Whether the label follows the font mode at all.
  bool _handleFontScaling = true;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

  void SetText(std::string_view textID);
  bool HasOriginalFontSizeBeenSet() const { return mTextOriginalSize != -1; }
  void ChangeFont();

  engine::RichTextLabel* text() const { return mText.Get(); }
  float originalSize() const { return mTextOriginalSize; }

 private:
  engine::Handle<engine::RichTextLabel> mText;
  float mTextOriginalSize = -1;
  engine::FontAssetPtr mTextOriginalFont;
  engine::EventToken mToken = 0;
};

}  // namespace OmrikVault
