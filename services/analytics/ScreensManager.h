#pragma once
// Screen views for analytics, sent by name with a screen class.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"

namespace OmrikVault {

class ScreensManager : public engine::Component {
 public:
  enum class ScreenClass : int { Realm = 0, Activity = 1, PopUp = 2, Storybook = 3, Other = 4 };

  void SetScreen(std::string_view screenName, ScreenClass screenClass);

  struct Record {
    std::string name;
    std::string screenClass;
  };
  // The screens reported so far, oldest first.
  const std::vector<Record>& Reported() const { return mReported; }

 private:
  std::vector<Record> mReported;
};

}  // namespace OmrikVault

template <>
struct engine::EnumTraits<OmrikVault::ScreensManager::ScreenClass> {
  using S = OmrikVault::ScreensManager::ScreenClass;
  static constexpr engine::EnumEntry<S> kEntries[] = {
      ENGINE_ENUM_ENTRY(S, Realm), ENGINE_ENUM_ENTRY(S, Activity), ENGINE_ENUM_ENTRY(S, PopUp),
      ENGINE_ENUM_ENTRY(S, Storybook), ENGINE_ENUM_ENTRY(S, Other)};
};
