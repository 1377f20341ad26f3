#include "services/analytics/EventManagers.h"

#include "base/DebugUtils.h"

namespace OmrikVault {

void AnalyticsEventRecorder::Report(std::string event) {
  DebugUtils::LogMessage(MessageFilter::Analytics, "Event {0}", event);
  mReported.push_back(std::move(event));
}

void HubEventsManager::AnalyticsTimePerSesion(Context c) {
  Report("TimePerSession_" + std::string(engine::EnumName(c)));
}
void HubEventsManager::SetStartTime(Context c) { Report("StartTime_" + std::string(engine::EnumName(c))); }
void HubEventsManager::AnalyticsHubInteractionTotal(Context c) {
  Report("HubInteraction_" + std::string(engine::EnumName(c)));
}
void HubEventsManager::AnalyticsHubTotalReturns(std::string_view realm) { Report("HubReturns_" + std::string(realm)); }

void RealmsEventsManager::AnalyticsUlvenne2LoadingTime(float seconds) {
  Report("Ulvenne2LoadingTime_" + std::to_string(seconds));
}
void RealmsEventsManager::AnalyticsRealmSessions(HubEventsManager::Context c) {
  Report("RealmSessions_" + std::string(engine::EnumName(c)));
}

void StoryBookEventsManager::AnalyticsTimeOnStoryBook() { Report("TimeOnStoryBook"); }
void StoryBookEventsManager::AnalyticsStoryBookOpenedFromRealm() { Report("StoryBookOpenedFromRealm"); }

}  // namespace OmrikVault
