/*
 * Puts the localized text of an id on a plain or rich-text label and keeps its font in step with
 * the font mode. Waking records the label's own size and font, enabling applies the mode and
 * subscribes to the change event, and starting settles the id's variation and shows its text. Font
 * changes are worked out from the recorded values. Rich-text labels follow the font mode only when
 * their scaling flag is set.
 */
#include "services/localization/LocalizedLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "base/DebugUtils.h"
#include "services/localization/FontManager.h"
#include "services/localization/LocalizationManager.h"

namespace OmrikVault {
namespace {

// The shared steps of SetText: false when the label cannot show the id's text (logged).
template <class TextComponent>
bool CanShow(bool localized, engine::Handle<TextComponent>& text, engine::GameObject& owner, std::string_view id) {
  if (!LocalizationManager::Get()) {
    DebugUtils::LogWarning("LocalizationManager is not been initialised.");
    return false;
  }
  if (!localized) return false;
  // The handle is the label's own, passed by reference, so a component found here is kept for
  // later calls.
  if (!text.Get()) text = owner.GetComponent<TextComponent>();
  if (!text.Get()) {
    DebugUtils::LogWarning("The label {0} wasn't initialised yet. So it can't be updated with the text: {1}", owner.name(),
                           id);
    return false;
  }
  return true;
}

}  // namespace

std::string PickTextVariation(std::string_view textId, int variations) {
  // Below 2 the id is used bare; otherwise a random number is appended, as in "tip" becoming
  // "tip2".
  if (variations < 2) return std::string(textId);
  return std::string(textId) + std::to_string(engine::Random::Shared().Range(1, variations + 1));
}

// Plain texts.

void LocalizedLabel::Awake() {
  mText = gameObject().GetComponent<engine::Text>();
  // A size of -1 marks one not yet recorded, so a size already set is not overwritten.
  if (engine::Text* text = mText.Get(); text && mTextOriginalSize == -1) {
    mTextOriginalSize = text->fontSize();
    if (text->font()) mTextOriginalFont = text->font();
  }
}

void LocalizedLabel::OnEnable() {
  ChangeFont();
  // A token of 0 means not subscribed; the test keeps a repeated enable from adding a second
  // handler, of which OnDisable could remove only one.
  if (!mToken) mToken = FontManager::OnChangeFont().Add([this] { ChangeFont(); });
}

void LocalizedLabel::Start() {
  TextID = PickTextVariation(TextID, variations);
  SetText(TextID);
}

void LocalizedLabel::OnDisable() {
  if (mToken) FontManager::OnChangeFont().Remove(mToken);
  mToken = 0;
}

void LocalizedLabel::ChangeFont() {
  FontManager* fonts = FontManager::Get();
  engine::Text* text = mText.Get();
  if (fonts && text && HasOriginalFontSizeBeenSet()) fonts->ModifyFont(*text, mTextOriginalSize, mTextOriginalFont);
}

void LocalizedLabel::SetText(std::string_view textID) {
  TextID = std::string(textID);
  if (!CanShow(mIsLocalized, mText, gameObject(), textID)) return;
  mText.Get()->SetText(LocalizationManager::Get()->RequestText(textID));
}

// Rich-text labels.

void LocalizedLabelSkrivo::Awake() {
  mText = gameObject().GetComponent<engine::RichTextLabel>();
  if (engine::RichTextLabel* text = mText.Get(); text && mTextOriginalSize == -1) {
    mTextOriginalSize = text->fontSize();
    if (text->font()) mTextOriginalFont = text->font();
  }
}

void LocalizedLabelSkrivo::OnEnable() {
  if (!_handleFontScaling) return;
  ChangeFont();
  if (!mToken) mToken = FontManager::OnChangeFont().Add([this] { ChangeFont(); });
}

void LocalizedLabelSkrivo::Start() {
  TextID = PickTextVariation(TextID, variations);
  // An empty id leaves the label's present text alone, whereas the plain label requests its id
  // regardless.
  if (!TextID.empty()) SetText(TextID);
}

void LocalizedLabelSkrivo::OnDisable() {
  if (!_handleFontScaling) return;
  if (mToken) FontManager::OnChangeFont().Remove(mToken);
  mToken = 0;
}

void LocalizedLabelSkrivo::ChangeFont() {
  FontManager* fonts = FontManager::Get();
  engine::RichTextLabel* text = mText.Get();
  if (fonts && text && HasOriginalFontSizeBeenSet())
    fonts->ModifyFont(*text, mTextOriginalSize, mTextOriginalFont, true, 0);
}

void LocalizedLabelSkrivo::SetText(std::string_view textID) {
  TextID = std::string(textID);
  if (!CanShow(mIsLocalized, mText, gameObject(), textID)) return;
  mText.Get()->SetText(LocalizationManager::Get()->RequestText(textID));
}

}  // namespace OmrikVault
