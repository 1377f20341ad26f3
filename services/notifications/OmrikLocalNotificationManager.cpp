#include "services/notifications/OmrikLocalNotificationManager.h"

#include <chrono>
#include <cmath>

#include "base/CompositeFormat.h"
#include "base/DebugUtils.h"
#include "engine/core/Clock.h"
#include "services/analytics/OmrikAnalaticsManager.h"
#include "services/analytics/OmrikFireBaseEventIds.h"

namespace OmrikVault {

std::string OmrikLocalNotificationManager::NotificationData(const MobileNotificationsData::OmrikNotification& n) {
  std::optional<std::string> text = CompositeFormat(
      cDataFormat, {FormatArgument(n.Id), FormatArgument(static_cast<int>(n.UserType)), FormatArgument(static_cast<int>(n.Type))});
  return text ? *text : std::string();
}

bool OmrikLocalNotificationManager::PassesAudience(const MobileNotificationsData::OmrikNotification& n) const {
  return n.UserType == UserTypeEnum::Everyone || n.UserType == UserType;
}

bool OmrikLocalNotificationManager::Ready(std::string_view operation) const {
  if (IsInitialized()) return true;
  DebugUtils::LogWarning("{0}: the notification queue is not initialised; nothing is scheduled", operation);
  return false;
}

void OmrikLocalNotificationManager::Initialize() {
  if (!_NotificationManager) _NotificationManager = gameObject().GetComponent<NotificationManager>();
  if (!_NotificationManager) {
    DebugUtils::LogError("OmrikLocalNotificationManager: no notification queue is set");
    return;
  }
  // Before the queue starts, so that an opening from a notification seen at start is reported.
  AttachHandlers();
  _NotificationManager->Initialize(
      {engine::NotificationChannel{_NotificationChannelID, _NotificationChannelName, _NotificationChannelDescription}});
}

void OmrikLocalNotificationManager::AttachHandlers() {
  if (mHandlersAttached || !_NotificationManager) return;
  mHandlersAttached = true;
  mDeliveredToken = _NotificationManager->OnNotificationDelivered.Add(
      [this](const engine::DeviceNotification& n) { HandleDeliveredNotification(n); });
  mClickedToken = _NotificationManager->OnNotificationClicked.Add(
      [this](const engine::DeviceNotification& n) { HandleClickedNotification(n); });
}

void OmrikLocalNotificationManager::ScheduleAllFirstSessionNotifications() {
  DebugUtils::LogMessage(MessageFilter::System, "Scheduling First session notifications. Session count 0");
  if (!Ready("ScheduleAllFirstSessionNotifications")) return;
  for (const auto& entry : _Notifications.Notifications)
    if (entry.Type == NotificationTypeEnum::FirstSession && PassesAudience(entry)) ScheduleNotification(entry);
}

void OmrikLocalNotificationManager::ScheduleOneTimeAndRecurringNotifications() {
  if (!Ready("ScheduleOneTimeAndRecurringNotifications")) return;
  for (const auto& entry : _Notifications.Notifications) {
    if (entry.Type == NotificationTypeEnum::FirstSession) continue;
    if (entry.Type == NotificationTypeEnum::Once && _NotificationManager->NotificationAlreadyShown(entry.Id)) continue;
    if (!PassesAudience(entry)) continue;
    DebugUtils::LogMessage(MessageFilter::System, "will schedule {0} notification: {1}", entry.Type, entry.Id);
    ScheduleNotification(entry);
  }
}

void OmrikLocalNotificationManager::CancelAllCurrentNotificationsAndReschedule() {
  if (!Ready("CancelAllCurrentNotificationsAndReschedule")) return;
  const std::vector<std::string> ids = _NotificationManager->GetAllCurrentlyScheduledNotificationIds();
  DebugUtils::LogMessage(MessageFilter::System,
                         "Will cancel all previous notifications so we can reschedule. Count to reschedule: {0}",
                         ids.size());
  _NotificationManager->CancelAllNotifications();
  for (const std::string& id : ids) {
    const MobileNotificationsData::OmrikNotification* entry = _Notifications.Find(id);
    if (!entry) continue;
    DebugUtils::LogMessage(MessageFilter::System, "Rescheduling: {0}", id);
    // These were pending: a one-time notification among them is taken again, not dropped.
    Schedule(*entry, true);
  }
}

void OmrikLocalNotificationManager::ScheduleNotification(const MobileNotificationsData::OmrikNotification& notification) {
  Schedule(notification, false);
}

void OmrikLocalNotificationManager::Schedule(const MobileNotificationsData::OmrikNotification& entry, bool rescheduling) {
  if (!PassesAudience(entry)) {
    DebugUtils::LogMessage(MessageFilter::System, "Notification {0} skipped: its audience {1} is not this one ({2})",
                           entry.Id, static_cast<int>(entry.UserType), static_cast<int>(UserType));
    return;
  }
  if (!Ready("ScheduleNotification")) return;
  engine::DeviceNotification notification = _NotificationManager->CreateNotification();
  const std::string title = entry.Title();
  DebugUtils::LogMessage(MessageFilter::System, "Created notification {0} for audience {1}: {2}", entry.Id,
                         static_cast<int>(entry.UserType), title);
  PopulateNotification(notification, entry);
  if (rescheduling)
    _NotificationManager->RescheduleNotification(std::move(notification));
  else
    _NotificationManager->ScheduleNotification(std::move(notification));
  AttachHandlers();
}

void OmrikLocalNotificationManager::PopulateNotification(
    engine::DeviceNotification& notification, const MobileNotificationsData::OmrikNotification& settings) const {
  notification.title = settings.Title();
  notification.body = settings.Body();
  notification.autoCancel = true;
  notification.data = NotificationData(settings);
  const auto delay = std::chrono::duration_cast<engine::SystemTime::duration>(
      std::chrono::duration<double, std::ratio<60>>(static_cast<double>(settings.CountDownMinutes)));
  notification.deliveryTime = engine::Clock::Current().UtcNow() + delay;
}

bool OmrikLocalNotificationManager::UserCameFromNotification() {
  return _NotificationManager && _NotificationManager->CameFromNotification();
}

void OmrikLocalNotificationManager::HandleDeliveredNotification(const engine::DeviceNotification& notification) {
  if (OmrikAnalaticsManager* analytics = OmrikAnalaticsManager::Get())
    analytics->LogAnalaticEvent(OmrikFireBaseEventIds::NotificationShown, "NotificationId",
                                NotificationManager::GetNotificationArbitraryData(notification).Id);
}

void OmrikLocalNotificationManager::HandleClickedNotification(const engine::DeviceNotification& notification) {
  if (OmrikAnalaticsManager* analytics = OmrikAnalaticsManager::Get())
    analytics->LogAnalaticEvent(OmrikFireBaseEventIds::NotificationClicked, "NotificationId",
                                NotificationManager::GetNotificationArbitraryData(notification).Id);
}

void OmrikLocalNotificationManager::OnDestroy() {
  if (_NotificationManager && mHandlersAttached) {
    _NotificationManager->OnNotificationDelivered.Remove(mDeliveredToken);
    _NotificationManager->OnNotificationClicked.Remove(mClickedToken);
  }
  mHandlersAttached = false;
  OmrikSingleton<OmrikLocalNotificationManager>::OnDestroy();
}

}  // namespace OmrikVault
