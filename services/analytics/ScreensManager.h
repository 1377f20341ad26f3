#pragma once
// Screen views for analytics: a screen name with its screen class, sent by member name through
// the analytics manager. Holds nothing; the service keeps the current screen.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"

namespace OmrikVault {

class ScreensManager : public engine::Component {
 public:
  enum class ScreenClass : int { Realm = 0, Activity = 1, PopUp = 2, Storybook = 3, Other = 4 };

  void SetScreen(std::string_view screenName, ScreenClass screenClass);
};

}  // namespace OmrikVault

template <>
struct engine::EnumTraits<OmrikVault::ScreensManager::ScreenClass> {
  using S = OmrikVault::ScreensManager::ScreenClass;
  static constexpr engine::EnumEntry<S> kEntries[] = {
      ENGINE_ENUM_ENTRY(S, Realm), ENGINE_ENUM_ENTRY(S, Activity), ENGINE_ENUM_ENTRY(S, PopUp),
      ENGINE_ENUM_ENTRY(S, Storybook), ENGINE_ENUM_ENTRY(S, Other)};
};
