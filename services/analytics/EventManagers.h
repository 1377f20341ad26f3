#pragma once
// The analytics event managers held by EventsManager. Each reports counted events; until the
// analytics service is wired they record the calls and log them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"

namespace OmrikVault {

// Base of the event managers: keeps the reported event ids for inspection.
class AnalyticsEventRecorder : public engine::Component {
 public:
  const std::vector<std::string>& Reported() const { return mReported; }

 protected:
  void Report(std::string event);

 private:
  std::vector<std::string> mReported;
};

class HubEventsManager : public AnalyticsEventRecorder {
 public:
  enum class Context : int { Hub, Sabrae, Ulvenne, Zintobo, Kestrow4, TV };
  void AnalyticsTimePerSesion(Context context);
  void SetStartTime(Context context);
  void AnalyticsHubInteractionTotal(Context context);
  void AnalyticsHubTotalReturns(std::string_view realm);
};

class RealmsEventsManager : public AnalyticsEventRecorder {
 public:
  void AnalyticsUlvenne2LoadingTime(float seconds);
  void AnalyticsRealmSessions(HubEventsManager::Context context);
};

class StoryBookEventsManager : public AnalyticsEventRecorder {
 public:
  void AnalyticsTimeOnStoryBook();
  void AnalyticsStoryBookOpenedFromRealm();
};

class MinigamesEventsManager : public AnalyticsEventRecorder {};
class ParentsCornerEventsManager : public AnalyticsEventRecorder {};
class SarandorEventEventsManager : public AnalyticsEventRecorder {};
class MainMenuEventsManager : public AnalyticsEventRecorder {};

}  // namespace OmrikVault

template <>
struct engine::EnumTraits<OmrikVault::HubEventsManager::Context> {
  using C = OmrikVault::HubEventsManager::Context;
  static constexpr engine::EnumEntry<C> kEntries[] = {ENGINE_ENUM_ENTRY(C, Hub),      ENGINE_ENUM_ENTRY(C, Sabrae),
                                                      ENGINE_ENUM_ENTRY(C, Ulvenne),  ENGINE_ENUM_ENTRY(C, Zintobo),
                                                      ENGINE_ENUM_ENTRY(C, Kestrow4), ENGINE_ENUM_ENTRY(C, TV)};
};
