#pragma once
// The dyslexia-friendly font mode. The mode lives in the preference store under "dyslexicMode"
// (1 on, 0 off, absent off); switching it raises OnChangeFont, and every enabled label then
// re-applies the mode from its recorded font and size.
//
// Fonts are chosen by name: a font's or font asset's name is the family the text engine looks
// up ("DejaVu Sans", "Noto Sans CJK JP", "OpenDyslexic"). Font assets and their materials are
// found by resource name in this manager's store, which the global managers' scene fills.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Material.h"
#include "engine/ui/Font.h"
#include "base/OmrikSingleton.h"

namespace engine {
class Text;
class RichTextLabel;
}  // namespace engine

namespace OmrikVault {

class FontManager : public OmrikSingleton<FontManager> {
 public:
  static constexpr std::string_view DYSLEXIC_KEY = "dyslexicMode";
  static constexpr std::string_view cDyslexicFamily = "OpenDyslexic";

  struct DyslexicFontSizeMap {
    int FontSize = 0;
    int DyslexicFontSize = 0;
  };

  // Raised when the mode changes; the manager itself listens first.
  static engine::Event<>& OnChangeFont();

  // Editor settings.
  float LineSpacing = 1;
  float LineSpacingTMP = 0;
  engine::FontPtr DyslexicFont;
  std::string DyslexicFontName = "OpenDyslexic-Regular SDF";
  float DyslexicLineSpacing = 0.8f;
  float DyslexicLineSpacingTMP = -30;
  float DyslexicFontScaling = 0.6f;
  std::vector<DyslexicFontSizeMap> DyslexicFontSizes;
  // Raised by controls of a scene; the manager re-reads the preference then.
  engine::Event<> OnFontChanged;

  bool IsDyslexicMode() const { return mIsDyslexicMode; }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void EnableDyslexicFont();
  void DisableDyslexicFont();
  void ToggleDyslexicFont();
  void ReadPlayerPreference();
  static std::string_view GetDyslexicKey() { return DYSLEXIC_KEY; }

  // In the dyslexia-friendly mode lines are set at least as far apart as the dyslexic face is
  // tall (its ascent plus descent), so a tighter configured spacing never makes them overlap.
  float CurrentLineSpacing() const;
  float CurrentLineSpacingTMP() const;
  int GetFontSize(int originalTextSize) const;
  float GetFontSize(float originalTextSize) const { return DyslexicFontScaling * originalTextSize; }

  void ModifyFont(engine::Text& text, int originalSize, const engine::FontPtr& originalFont) const;
  void ModifyFont(engine::RichTextLabel& text, float originalSize, const engine::FontAssetPtr& originalFont,
                  bool handleFontScale, float originalSizeMax) const;

  // The store of font assets and materials by resource name.
  void AddFontAsset(std::string_view resourceName, engine::FontAssetPtr asset);
  void AddMaterial(engine::MaterialPtr material);
  engine::FontAssetPtr LoadFontAsset(std::string_view resourceName) const;
  engine::MaterialPtr LoadMaterial(std::string_view name) const;

 private:
  void Store(int value);

  bool mIsDyslexicMode = false;
  bool mAttachedOwnHandler = false;
  engine::EventToken mChangeFontToken = 0;
  engine::EventToken mFontChangedToken = 0;
  std::map<std::string, engine::FontAssetPtr, std::less<>> mFontAssets;
  std::map<std::string, engine::MaterialPtr, std::less<>> mMaterials;
};

}  // namespace OmrikVault
