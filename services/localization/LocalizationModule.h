#pragma once
// A scene's own text table. When it wakes it loads "XML/Localization/LocalizedText_" + its
// module name + "_" + the app language's identifier (English when that is missing) and
// registers with the manager, which consults it after the main table; it leaves when destroyed.
// A table loaded keeps its language until its scene loads again.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "services/localization/LocalizationManager.h"

namespace OmrikVault {

class LocalizationModule : public engine::Component {
 public:
  // Editor setting: the name in the registry and in the resource path.
  std::string mUniqueModuleName;

  void Awake() override;
  void OnDestroy() override;

  // False when the table is missing or empty.
  bool ContainKey(const std::string& textId) const { return ActiveModuleText.ContainsKey(textId); }
  // "" when the table does not hold the id.
  std::string GetLocalizationText(const std::string& textId) const;
  const std::string& GetUniqueModuleId() const { return mUniqueModuleName; }

  // The table, values unescaped.
  LocalizedTextTable ActiveModuleText;
};

}  // namespace OmrikVault
