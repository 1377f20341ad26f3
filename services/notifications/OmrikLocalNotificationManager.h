#pragma once
// Decides which local notifications to schedule, fills their texts in the current language and
// hands them to the queue (NotificationManager). Start-up initialises it first of the global
// managers; once the save has loaded, the one-time and recurring notifications are scheduled (and
// the first-launch ones on the first launch); after every language set-up everything pending is
// cancelled and scheduled again, so that titles and bodies are in that language.
//
// Every notification carries the data {"Id": "<id>", "UserType": "<n>", "Type": "<n>"}.
#include <string>

#include "base/OmrikSingleton.h"
#include "engine/platform/NotificationScheduler.h"
#include "services/notifications/MobileNotificationsData.h"
#include "services/notifications/NotificationManager.h"

namespace OmrikVault {

class OmrikLocalNotificationManager : public OmrikSingleton<OmrikLocalNotificationManager> {
 public:
  // Set in the scene.
  NotificationManager* _NotificationManager = nullptr;
  std::string _NotificationChannelID = "zorbel_reminders";
  std::string _NotificationChannelName = "Story reminders";
  std::string _NotificationChannelDescription = "Gentle reminders that new stories and games are waiting";
  MobileNotificationsData _Notifications;
  // The audience code of this installation.
  UserTypeEnum UserType = UserTypeEnum::ThisApp;

  static constexpr std::string_view cDataFormat = R"({{"Id": "{0}", "UserType": "{1}", "Type": "{2}"}})";

  void Initialize();
  bool IsInitialized() const { return _NotificationManager && _NotificationManager->Initialized(); }

  void ScheduleOneTimeAndRecurringNotifications();
  void ScheduleAllFirstSessionNotifications();
  void CancelAllCurrentNotificationsAndReschedule();
  void OnLanguageChanged() { CancelAllCurrentNotificationsAndReschedule(); }
  void ScheduleNotification(const MobileNotificationsData::OmrikNotification& notification);
  void PopulateNotification(engine::DeviceNotification& notification,
                            const MobileNotificationsData::OmrikNotification& notificationSettings) const;
  // Whether the app was opened from a notification; true once.
  bool UserCameFromNotification();
  void HandleDeliveredNotification(const engine::DeviceNotification& notification);
  void HandleClickedNotification(const engine::DeviceNotification& notification);

  // The notification data of an entry.
  static std::string NotificationData(const MobileNotificationsData::OmrikNotification& notification);
  bool PassesAudience(const MobileNotificationsData::OmrikNotification& notification) const;

  void OnDestroy() override;

 private:
  void Schedule(const MobileNotificationsData::OmrikNotification& notification, bool rescheduling);
  void AttachHandlers();
  // Logs and answers false while the queue cannot take requests.
  bool Ready(std::string_view operation) const;

  bool mHandlersAttached = false;
  engine::EventToken mDeliveredToken = 0;
  engine::EventToken mClickedToken = 0;
};

}  // namespace OmrikVault
