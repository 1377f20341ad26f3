#pragma once
// The notification queue between the app's notification logic and the device's scheduler. It
// registers the channels, creates and schedules device notifications, keeps the pending list,
// saves that list when the app goes to the background ("notifications.bin") and reads it back
// when the app comes to the front, and raises events for delivered and opened notifications.
// A notification of type Once is scheduled at most once per installation: the ids of every one
// ever scheduled are kept in "oneTimeNotifications.bin".
//
// Both files sit in the persistent data folder. A damaged one is kept aside and logged, and the
// queue goes on with what could be read (nothing, or the ids read before the damage).
//
// Main thread only.
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/platform/NotificationScheduler.h"
#include "services/notifications/NotificationTypes.h"
#include "services/notifications/OneTimeNotificationsSerializer.h"
#include "services/notifications/PendingNotificationsSerializer.h"

namespace OmrikVault {

class NotificationManagerError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class NotificationManager : public engine::Component {
 public:
  enum class OperatingMode : int {
    NoQueue = 0,
    Queue = 1,
    ClearOnForegrounding = 2,
    QueueAndClear = 3,
    RescheduleAfterClearing = 4,
    QueueClearAndReschedule = 7,
  };

  struct NotifDataFromJson {
    std::string Id;
    UserTypeEnum UserType = static_cast<UserTypeEnum>(0);
    NotificationTypeEnum Type = static_cast<NotificationTypeEnum>(0);
  };

  static constexpr std::string_view DefaultFilename = "notifications.bin";
  static constexpr std::string_view OneTimeNotificationsFile = "oneTimeNotifications.bin";
  static constexpr std::chrono::seconds MinimumNotificationTime = std::chrono::hours(0) + std::chrono::minutes(0) +
                                                                  std::chrono::seconds(2);

  // Queue behaviour (set in the scene).
  OperatingMode mode = OperatingMode::QueueClearAndReschedule;
  // Number the badges of queued notifications in delivery order at hand-over.
  bool autoBadging = true;

  // A queued entry's delivery time passed while the app runs (Queue mode).
  engine::Event<const PendingNotification&> LocalNotificationExpired;
  // A notification was delivered while the app is in front.
  engine::Event<const engine::DeviceNotification&> OnNotificationDelivered;
  // The app was opened from a notification.
  engine::Event<const engine::DeviceNotification&> OnNotificationClicked;

  // Registers the channels (the first is the default) on the platform layer: the running
  // NotificationScheduler, or one of the manager's own in the persistent data folder. Then reads
  // the one-time ids and runs the foreground step. A second call throws.
  void Initialize(const std::vector<engine::NotificationChannel>& channels);
  bool Initialized() const { return mInitialized; }

  engine::DeviceNotification CreateNotification();
  // The new pending entry (valid until the pending list next changes), or null when refused: a
  // Once notification whose id is recorded, or one the device would not take.
  PendingNotification* ScheduleNotification(engine::DeviceNotification notification);
  // Schedules again a notification that was pending: a Once notification is not refused for
  // being recorded (it is that same notification), and its id is not recorded twice.
  PendingNotification* RescheduleNotification(engine::DeviceNotification notification);

  // Whether the one-time file (read anew) or this run's list holds the id (exact comparison).
  bool NotificationAlreadyShown(std::string_view id);
  // The notification's data; an empty record when it does not parse.
  static NotifDataFromJson GetNotificationArbitraryData(const engine::DeviceNotification& notification);
  std::vector<std::string> GetAllCurrentlyScheduledNotificationIds() const;
  bool HasPendingNotifications() const { return !mPendingNotifications.empty(); }
  bool CanCancelNotification() const;
  void CancelNotifications(const std::vector<PendingNotification>& entries);
  void CancelAllNotifications();
  void DismissNotification(int notificationId);
  void DismissAllNotifications();

  // True once after the app was opened from a notification; reading clears it.
  bool CameFromNotification();

  // Focus changes; a pause is a loss of focus.
  void OnApplicationFocus(bool hasFocus);
  void OnApplicationPause(bool paused) override { OnApplicationFocus(!paused); }

  void Update() override;
  void OnDestroy() override;

  const std::vector<PendingNotification>& PendingNotifications() const { return mPendingNotifications; }
  const std::vector<std::string>& OneTimeNotificationIds() const { return mOneTimeNotificationIds; }
  engine::NotificationScheduler* Platform() const { return mPlatform; }
  bool inForeground() const { return mInForeground; }

 private:
  bool HasMode(OperatingMode flag) const { return (static_cast<int>(mode) & static_cast<int>(flag)) != 0; }
  void RequireInitialized() const;
  PendingNotification* Schedule(engine::DeviceNotification notification, bool rescheduling);
  // A platform id no pending or device notification holds, from the local time now.
  int NewPlatformId() const;
  bool IdInUse(int id) const;
  bool HandToDevice(engine::DeviceNotification& notification);
  void OnNotificationReceived(const engine::DeviceNotification& delivered);
  void HandleClickedNotification();
  void OnForegrounding();
  void OnBackgrounding();
  std::vector<std::string> ReadOneTimeFile(bool keepDamageAside);
  void WriteOneTimeFile();

  engine::NotificationScheduler* mPlatform = nullptr;
  std::unique_ptr<engine::NotificationScheduler> mOwnPlatform;
  std::vector<PendingNotification> mPendingNotifications;
  std::vector<std::string> mOneTimeNotificationIds;
  std::unique_ptr<PendingNotificationsSerializer> mSerializer;
  std::unique_ptr<NotificationSamples::OneTimeNotificationsSerializer> mOneTimeNotificationsSerializer;
  bool mInitialized = false;
  bool mInForeground = true;
  bool mCameFromNotification = false;
  engine::EventToken mReceivedToken = 0;
};

}  // namespace OmrikVault
