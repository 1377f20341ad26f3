#pragma once
// The device's local-notification scheduler, kept in a file of the persistent data folder.
//
// What the app hands over is written at once (atomically) to "notification-scheduler.json", so a
// notification scheduled in one run is still due after the app has closed. While the app runs,
// Deliver() (once a frame) moves what has fallen due to the displayed list, shows it on the
// desktop when a desktop notification service is reachable (else it is logged) and raises
// `received`. At the next start, what fell due while the app was closed is moved the same way
// and reported by dueWhileClosed(), without `received`: the app did not run when it came.
//
// The notification that opened the app (a press on it on the desktop, or the --notification
// flag a launcher passes) is what LastNotification() returns, once.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"

namespace engine {

class DesktopNotifier;

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // the default importance
};

struct DeviceNotification {
  std::optional<int> id;  // the scheduler's id; given by Schedule() when absent
  std::string channel;
  std::string title;
  std::string body;
  std::string data;
  bool autoCancel = false;
  std::optional<SystemTime> deliveryTime;  // nothing: at once
  std::optional<int> badge;
  // Whether the scheduler holds it (set by Schedule, cleared by a cancel or its delivery).
  bool scheduled = false;
};

class NotificationScheduler {
 public:
  // Reads the scheduler file of `folder`; a damaged file is kept aside and a fresh one begins.
  // `desktop` may be null (nothing is shown, deliveries are logged).
  explicit NotificationScheduler(std::string folder, std::shared_ptr<DesktopNotifier> desktop = nullptr);
  ~NotificationScheduler();
  NotificationScheduler(const NotificationScheduler&) = delete;
  NotificationScheduler& operator=(const NotificationScheduler&) = delete;

  // The running scheduler (one at a time, like the other device services), or null.
  static NotificationScheduler* Current();

  static constexpr std::string_view kFileName = "notification-scheduler.json";

  void RegisterChannel(const NotificationChannel& channel);
  const std::vector<NotificationChannel>& channels() const { return channels_; }
  const std::string& defaultChannel() const { return defaultChannel_; }
  void SetDefaultChannel(std::string id);

  DeviceNotification Create() const;
  // Takes the notification; an id already held replaces that notification. False when the file
  // could not be written (the notification is then not held).
  bool Schedule(DeviceNotification& notification);
  // Schedule for several at once, written once. False when one was refused (it is not held) or
  // the file could not be written (then none is held).
  bool ScheduleAll(const std::vector<DeviceNotification*>& notifications);
  void Cancel(int id);
  void CancelAll();
  // Removes displayed notifications.
  void Dismiss(int id);
  void DismissAll();

  // The notification that opened or focused the app, once; nothing afterwards.
  std::optional<DeviceNotification> LastNotification();
  // The app was started or focused from the displayed notification of this id (or, when the
  // scheduler does not hold it, from one of that id whose texts it no longer knows).
  void MarkOpenedFrom(int id);

  void OnForeground() { inForeground_ = true; }
  void OnBackground() { inForeground_ = false; }
  bool inForeground() const { return inForeground_; }

  // Delivers what has fallen due by `now` (the engine's clock when omitted).
  void Deliver();
  void Deliver(SystemTime now);

  const std::vector<DeviceNotification>& scheduled() const { return scheduled_; }
  const std::vector<DeviceNotification>& displayed() const { return displayed_; }
  const std::vector<DeviceNotification>& dueWhileClosed() const { return dueWhileClosed_; }
  const std::string& path() const { return path_; }

  // Raised on the main thread for each notification delivered while the app runs.
  Event<const DeviceNotification&> received;

 private:
  void Load();
  bool Save();
  void Show(const DeviceNotification& n);
  void MoveDue(SystemTime now, std::vector<DeviceNotification>* delivered);

  std::string folder_;
  std::string path_;
  std::shared_ptr<DesktopNotifier> desktop_;
  std::vector<NotificationChannel> channels_;
  bool channelsUnsaved_ = false;
  std::string defaultChannel_;
  std::vector<DeviceNotification> scheduled_;
  std::vector<DeviceNotification> displayed_;
  std::vector<DeviceNotification> dueWhileClosed_;
  std::vector<DeviceNotification> deliveredScratch_;
  std::optional<DeviceNotification> opened_;
  int nextId_ = 1;
  bool inForeground_ = true;
  EventToken desktopToken_ = 0;
};

}  // namespace engine
