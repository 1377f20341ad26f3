#include "services/localization/FontManager.h"

#include <algorithm>

#include "engine/io/Preferences.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"

namespace OmrikVault {

engine::Event<>& FontManager::OnChangeFont() {
  static engine::Event<> event;
  return event;
}

void FontManager::Awake() {
  OmrikSingleton<FontManager>::Awake();
  // The dyslexic font asset by its resource name, drawn with the dyslexia-friendly family.
  if (!mFontAssets.count(DyslexicFontName)) AddFontAsset(DyslexicFontName, engine::FontAsset::Create(cDyslexicFamily));
  if (!DyslexicFont) DyslexicFont = engine::Font::Create(cDyslexicFamily);
}

void FontManager::OnEnable() {
  ReadPlayerPreference();
  // Attached before any label of a later scene, so the mode is re-read before labels re-apply it.
  if (!mChangeFontToken) mChangeFontToken = OnChangeFont().Add([this] { ReadPlayerPreference(); });
}

void FontManager::Start() { ReadPlayerPreference(); }

void FontManager::Update() {
  if (mAttachedOwnHandler) return;
  if (mFontChangedToken) OnFontChanged.Remove(mFontChangedToken);
  mFontChangedToken = OnFontChanged.Add([this] { ReadPlayerPreference(); });
  mAttachedOwnHandler = true;
}

void FontManager::OnDisable() {
  if (mChangeFontToken) OnChangeFont().Remove(mChangeFontToken);
  mChangeFontToken = 0;
}

void FontManager::OnDestroy() {
  OnDisable();
  OmrikSingleton<FontManager>::OnDestroy();
}

void FontManager::Store(int value) {
  engine::Preferences::SetInt(DYSLEXIC_KEY, value);
  engine::Preferences::Save();
  // The mode follows the store at once, whether or not the manager's own listener is attached,
  // so that whoever reads it next (labels, the toggle's check) sees the new state.
  ReadPlayerPreference();
  OnChangeFont().Invoke();
}

void FontManager::EnableDyslexicFont() { Store(1); }
void FontManager::DisableDyslexicFont() { Store(0); }
void FontManager::ToggleDyslexicFont() { Store(engine::Preferences::GetInt(DYSLEXIC_KEY, 0) != 1 ? 1 : 0); }

namespace {
// The dyslexic face's own line height in ems, from its metrics.
float DyslexicLineHeight(const engine::FontPtr& font, const std::string& assetName) {
  return engine::FontLibrary::Shared().LineHeightOf(font ? std::string_view(font->name()) : std::string_view(assetName));
}
}  // namespace

float FontManager::CurrentLineSpacing() const {
  if (!mIsDyslexicMode) return LineSpacing;
  return std::max(DyslexicLineSpacing, DyslexicLineHeight(DyslexicFont, DyslexicFontName));
}

float FontManager::CurrentLineSpacingTMP() const {
  if (!mIsDyslexicMode) return LineSpacingTMP;
  // Rich labels count spacing in hundredths of an em added to one em.
  return std::max(DyslexicLineSpacingTMP, (DyslexicLineHeight(DyslexicFont, DyslexicFontName) - 1.0f) * 100.0f);
}

void FontManager::ReadPlayerPreference() { mIsDyslexicMode = engine::Preferences::GetInt(DYSLEXIC_KEY, 0) == 1; }

int FontManager::GetFontSize(int originalTextSize) const {
  if (!mIsDyslexicMode) return originalTextSize;
  for (const DyslexicFontSizeMap& entry : DyslexicFontSizes)
    if (entry.FontSize == originalTextSize) return entry.DyslexicFontSize;
  return originalTextSize;
}

void FontManager::ModifyFont(engine::Text& text, int originalSize, const engine::FontPtr& originalFont) const {
  text.SetFont(mIsDyslexicMode ? DyslexicFont : originalFont);
  text.SetLineSpacing(CurrentLineSpacing());
  text.SetFontSize(GetFontSize(originalSize));
}

void FontManager::ModifyFont(engine::RichTextLabel& text, float originalSize, const engine::FontAssetPtr& originalFont,
                             bool handleFontScale, float originalSizeMax) const {
  // A material named after its font asset with some ending is replaced by the other font's
  // material with the same ending.
  const std::string fontName = originalFont ? originalFont->name() : std::string();
  const std::size_t underscore = fontName.rfind('_');
  const std::size_t cut = underscore != std::string::npos ? underscore : (fontName.empty() ? 0 : fontName.size() - 1);
  const std::string materialName = text.fontSharedMaterial() ? text.fontSharedMaterial()->name() : std::string();
  const std::string suffix = cut + 1 <= materialName.size() ? materialName.substr(cut + 1) : std::string();

  std::string wantedMaterial;
  if (mIsDyslexicMode) {
    wantedMaterial = DyslexicFontName + suffix;
    text.SetFont(LoadFontAsset(DyslexicFontName));
  } else {
    wantedMaterial = fontName + suffix;
    text.SetFont(originalFont);
  }
  if (engine::MaterialPtr material = LoadMaterial(wantedMaterial)) text.SetFontSharedMaterial(material);
  text.SetLineSpacing(CurrentLineSpacingTMP());
  if (handleFontScale) {
    if (originalSizeMax > 0) {
      text.SetFontSizeMin(DyslexicFontScaling * originalSize);
      text.SetFontSizeMax(DyslexicFontScaling * originalSizeMax);
    } else {
      text.SetFontSize(DyslexicFontScaling * originalSize);
    }
  }
}

void FontManager::AddFontAsset(std::string_view resourceName, engine::FontAssetPtr asset) {
  mFontAssets[std::string(resourceName)] = std::move(asset);
}

void FontManager::AddMaterial(engine::MaterialPtr material) {
  if (material) mMaterials[material->name()] = std::move(material);
}

engine::FontAssetPtr FontManager::LoadFontAsset(std::string_view resourceName) const {
  auto it = mFontAssets.find(resourceName);
  return it == mFontAssets.end() ? nullptr : it->second;
}

engine::MaterialPtr FontManager::LoadMaterial(std::string_view name) const {
  auto it = mMaterials.find(name);
  return it == mMaterials.end() ? nullptr : it->second;
}

}  // namespace OmrikVault
