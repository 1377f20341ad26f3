/*
 * Keeps the app's list of pending notifications in step with the device's scheduler and two files.
 * Initialize has to come first: it picks the scheduler, opens the files and runs the first
 * foregrounding. A notification goes to the device at once or, in Queue mode, may wait in
 * mPendingNotifications until the app goes to the background. Backgrounding saves the list and
 * foregrounding rebuilds it from that file. One-time ids go to a second file, so that such a
 * notification is not scheduled anew in a later run.
 */
#include "services/notifications/NotificationManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "base/DebugUtils.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/xml/DateTime.h"

namespace OmrikVault {
namespace {

engine::SystemTime Now() { return engine::Clock::Current().UtcNow(); }

// The local time now as yyMMddHHmmssffffff.
std::string LocalTimeText() {
  const engine::Clock& clock = engine::Clock::Current();
  const engine::SystemTime now = clock.UtcNow();
  const engine::DateTime local = engine::DateTime::FromSystemTime(now, engine::DateTimeKind::Local, clock.LocalOffset(now));
  char text[32];
  // Dividing by 10 drops the seventh digit of the fraction: 1234567 ticks are written as 123456.
  std::snprintf(text, sizeof text, "%02d%02d%02d%02d%02d%02d%06lld", local.Year() % 100, local.Month(), local.Day(),
                local.Hour(), local.Minute(), local.Second(), static_cast<long long>(local.FractionTicks() / 10));
  return text;
}

// The 32-bit FNV-1a hash. Bytes are taken as unsigned char so that values above 127 are not
// sign-extended before the xor; the multiplication wraps modulo 2^32.
std::uint32_t TextHash(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

// A number held by the data as a text (or, leniently, as a number).
std::optional<int> DataNumber(const nlohmann::json& value) {
  if (value.is_number_integer()) return value.get<int>();
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  int number = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be one number: "12" gives 12, while "12a", "+12", an empty text or a
  // value too big for int gives nothing.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

void NotificationManager::RequireInitialized() const {
  if (!mInitialized) throw NotificationManagerError("Must call Initialize() first.");
}

void NotificationManager::Initialize(const std::vector<engine::NotificationChannel>& channels) {
  if (mInitialized) throw NotificationManagerError("NotificationsManager already initialized.");
  // Set before the rest because OnForegrounding, at the end, may call RescheduleNotification,
  // which requires it.
  mInitialized = true;
  mPlatform = engine::NotificationScheduler::Current();
  if (!mPlatform) {
    mOwnPlatform = std::make_unique<engine::NotificationScheduler>(engine::Application::persistentDataPath());
    mPlatform = mOwnPlatform.get();
  }
  for (std::size_t i = 0; i < channels.size(); ++i) {
    // The first channel in the list becomes the default one.
    if (i == 0) mPlatform->SetDefaultChannel(channels[i].id);
    engine::NotificationChannel channel = channels[i];
    // The importance given by the caller is replaced with the channel type's default before
    // registration.
    channel.importance = engine::NotificationChannel{}.importance;
    mPlatform->RegisterChannel(channel);
  }
  mPendingNotifications.clear();
  mReceivedToken = mPlatform->received.Add([this](const engine::DeviceNotification& n) { OnNotificationReceived(n); });
  const std::string folder = engine::Application::persistentDataPath();
  mSerializer = std::make_unique<PendingNotificationsSerializer>(folder + "/" + std::string(DefaultFilename));
  mOneTimeNotificationsSerializer = std::make_unique<NotificationSamples::OneTimeNotificationsSerializer>(
      folder + "/" + std::string(OneTimeNotificationsFile));
  // Loaded before OnForegrounding, since rescheduling a one-time notification looks in this list
  // to decide whether its id still has to be written.
  mOneTimeNotificationIds = ReadOneTimeFile(true);
  OnForegrounding();
}

// Gives the ids in the file followed by those of this run that it lacks, and leaves
// mOneTimeNotificationIds as it is: a file of a, b and a memory of b, c give a, b, c. The ids in
// memory matter when an earlier write failed. With keepDamageAside, a damaged file is moved aside
// and rewritten from the joined list.
std::vector<std::string> NotificationManager::ReadOneTimeFile(bool keepDamageAside) {
  NotificationSamples::OneTimeNotificationsSerializer::Read read = mOneTimeNotificationsSerializer->Deserialize();
  if (read.failed) {
    // Its bytes are unknown, so nothing is moved or rewritten; this run's list stands in.
    DebugUtils::LogError("One-time notification ids not read: {0}", read.error);
    return mOneTimeNotificationIds;
  }
  std::vector<std::string> ids = std::move(read.ids);
  for (const std::string& id : mOneTimeNotificationIds)
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  if (read.damaged && keepDamageAside) {
    const std::string& path = mOneTimeNotificationsSerializer->filename();
    std::optional<std::string> aside = engine::MoveAside(path, ".damaged");
    DebugUtils::LogWarning("One-time notification ids are damaged ({0}); {1}; the {2} id(s) read before the damage are kept",
                           read.error, aside ? "kept aside as " + *aside : std::string("it could not be moved aside"),
                           ids.size());
    std::string error;
    if (!mOneTimeNotificationsSerializer->Serialize(ids, &error))
      DebugUtils::LogError("One-time notification ids not written: {0}", error);
  }
  return ids;
}

void NotificationManager::WriteOneTimeFile() {
  std::string error;
  // The whole list is written each time. After a failure a new id still counts for this run,
  // because ReadOneTimeFile adds the ids in memory.
  if (!mOneTimeNotificationsSerializer->Serialize(mOneTimeNotificationIds, &error))
    DebugUtils::LogError("One-time notification ids not written: {0}", error);
}

engine::DeviceNotification NotificationManager::CreateNotification() {
  RequireInitialized();
  return mPlatform->Create();
}

PendingNotification* NotificationManager::ScheduleNotification(engine::DeviceNotification notification) {
  return Schedule(std::move(notification), false);
}

PendingNotification* NotificationManager::RescheduleNotification(engine::DeviceNotification notification) {
  return Schedule(std::move(notification), true);
}

// Returns a pointer into mPendingNotifications, good until that list next changes, or null when
// the notification is refused or the device cannot keep it. A one-time id already on record is
// refused for a new notification but allowed when rescheduling, where the earlier scheduling is
// what put it on record.
PendingNotification* NotificationManager::Schedule(engine::DeviceNotification notification, bool rescheduling) {
  RequireInitialized();
  if (!mPlatform) return nullptr;
  const NotifDataFromJson data = GetNotificationArbitraryData(notification);
  DebugUtils::LogMessage(MessageFilter::System, "Notification id {0} is of type {1}", data.Id, data.Type);
  if (data.Type == NotificationTypeEnum::Once) {
    const bool recorded =
        std::find(mOneTimeNotificationIds.begin(), mOneTimeNotificationIds.end(), data.Id) != mOneTimeNotificationIds.end();
    if (!rescheduling) {
      if (NotificationAlreadyShown(data.Id)) return nullptr;
      DebugUtils::LogMessage(MessageFilter::System, "Adding ONE TIME notification id: {0}", data.Id);
    }
    if (!recorded) {
      mOneTimeNotificationIds.push_back(data.Id);
      WriteOneTimeFile();
    }
  }
  // Queue mode holds back notifications that have a delivery time; one without a time goes to the
  // device at once in any mode.
  if (!HasMode(OperatingMode::Queue) || !notification.deliveryTime) {
    if (!notification.id) notification.id = NewPlatformId();
    if (!HandToDevice(notification)) return nullptr;
  } else if (!notification.id) {
    // A queued entry gets its id now as well, so it can be matched and cancelled before the device
    // knows of it.
    notification.id = NewPlatformId();
  }
  mPendingNotifications.push_back({std::move(notification), false});
  return &mPendingNotifications.back();
}

bool NotificationManager::IdInUse(int id) const {
  for (const auto& e : mPendingNotifications)
    if (e.Notification.id == id) return true;
  for (const auto& n : mPlatform->scheduled())
    if (n.id == id) return true;
  for (const auto& n : mPlatform->displayed())
    if (n.id == id) return true;
  return false;
}

int NotificationManager::NewPlatformId() const {
  // Kept to the positive half: the absolute value of the smallest integer is not positive.
  int id = static_cast<int>(TextHash(LocalTimeText()) & 0x7FFFFFFFu);
  // Zero is kept out of the generated ids, here and at the wrap below, where INT32_MAX is followed
  // by 1.
  if (id == 0) id = 1;
  // Two notifications made in the same instant hash alike: the next free id is taken.
  while (IdInUse(id)) id = id == INT32_MAX ? 1 : id + 1;
  return id;
}

bool NotificationManager::HandToDevice(engine::DeviceNotification& notification) {
  if (mPlatform->Schedule(notification)) return true;
  DebugUtils::LogError("Notification \"{0}\" not scheduled: the scheduler could not keep it", notification.title);
  return false;
}

bool NotificationManager::NotificationAlreadyShown(std::string_view id) {
  RequireInitialized();
  // The file is read anew at each call. An id counts from the moment it is recorded for
  // scheduling, not from its display.
  const std::vector<std::string> ids = ReadOneTimeFile(true);
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

NotificationManager::NotifDataFromJson NotificationManager::GetNotificationArbitraryData(
    const engine::DeviceNotification& notification) {
  NotifDataFromJson data;
  // With exceptions switched off, malformed text gives a discarded value, which the is_object test
  // turns into default data.
  const nlohmann::json doc = nlohmann::json::parse(notification.data, nullptr, false);
  if (!doc.is_object()) return {};
  auto id = doc.find("Id");
  auto userType = doc.find("UserType");
  auto type = doc.find("Type");
  // All three fields are needed: if one is missing or unreadable, default data is returned and
  // none of them is filled in.
  if (id == doc.end() || !id->is_string() || userType == doc.end() || type == doc.end()) return {};
  const std::optional<int> userTypeValue = DataNumber(*userType);
  const std::optional<int> typeValue = DataNumber(*type);
  if (!userTypeValue || !typeValue) return {};
  data.Id = id->get<std::string>();
  data.UserType = static_cast<UserTypeEnum>(*userTypeValue);
  data.Type = static_cast<NotificationTypeEnum>(*typeValue);
  return data;
}

std::vector<std::string> NotificationManager::GetAllCurrentlyScheduledNotificationIds() const {
  std::vector<std::string> ids;
  for (const auto& e : mPendingNotifications) ids.push_back(GetNotificationArbitraryData(e.Notification).Id);
  return ids;
}

bool NotificationManager::CanCancelNotification() const {
  RequireInitialized();
  return mPlatform != nullptr;
}

// The entries have to be a list of their own, because the loop erases from mPendingNotifications.
// One that is no longer pending is still cancelled on the device.
void NotificationManager::CancelNotifications(const std::vector<PendingNotification>& entries) {
  if (!CanCancelNotification()) return;
  for (const auto& e : entries) {
    if (e.Notification.id) mPlatform->Cancel(*e.Notification.id);
    auto it = std::find_if(mPendingNotifications.begin(), mPendingNotifications.end(),
                           [&](const PendingNotification& p) { return p.Notification.id == e.Notification.id; });
    if (it != mPendingNotifications.end()) mPendingNotifications.erase(it);
  }
}

void NotificationManager::CancelAllNotifications() {
  if (!CanCancelNotification()) return;
  mPlatform->CancelAll();
  mPendingNotifications.clear();
}

void NotificationManager::DismissNotification(int notificationId) {
  RequireInitialized();
  mPlatform->Dismiss(notificationId);
}

void NotificationManager::DismissAllNotifications() {
  RequireInitialized();
  mPlatform->DismissAll();
}

bool NotificationManager::CameFromNotification() {
  const bool came = mCameFromNotification;
  // Cleared by the read, so a click is reported to the first caller and later calls give false
  // until another click.
  mCameFromNotification = false;
  return came;
}

void NotificationManager::Update() {
  if (!mInitialized) return;
  // A press on a shown notification focuses the app: it is seen at once, not at the next
  // change of focus.
  if (mInForeground) HandleClickedNotification();
  if (!HasMode(OperatingMode::Queue) || mPendingNotifications.empty()) return;
  const engine::SystemTime now = Now();
  for (std::size_t i = mPendingNotifications.size(); i-- > 0;) {
    const auto& time = mPendingNotifications[i].Notification.deliveryTime;
    if (time && *time < now) {
      // Taken out before the event is raised, so listeners find the entry already gone from the
      // list. The walk runs from the back so that an erase does not shift entries still to be
      // visited.
      PendingNotification expired = std::move(mPendingNotifications[i]);
      mPendingNotifications.erase(mPendingNotifications.begin() + static_cast<std::ptrdiff_t>(i));
      LocalNotificationExpired.Invoke(expired);
    }
  }
}

void NotificationManager::OnNotificationReceived(const engine::DeviceNotification& delivered) {
  // Deliveries in the background are passed over here; OnForegrounding leaves out entries whose
  // time has come when it rebuilds the list.
  if (!mInForeground) return;
  auto it = std::find_if(mPendingNotifications.begin(), mPendingNotifications.end(),
                         [&](const PendingNotification& p) { return p.Notification.id == delivered.id; });
  if (it != mPendingNotifications.end()) mPendingNotifications.erase(it);
  OnNotificationDelivered.Invoke(delivered);
}

void NotificationManager::HandleClickedNotification() {
  std::optional<engine::DeviceNotification> last = mPlatform->LastNotification();
  if (!last) return;
  mCameFromNotification = true;
  OnNotificationClicked.Invoke(*last);
}

void NotificationManager::OnApplicationFocus(bool hasFocus) {
  if (!mInitialized) return;
  mInForeground = hasFocus;
  if (hasFocus)
    OnForegrounding();
  else
    OnBackgrounding();
}

void NotificationManager::OnBackgrounding() {
  mPlatform->OnBackground();
  HandleClickedNotification();
  if (HasMode(OperatingMode::Queue)) {
    const engine::SystemTime now = Now();
    for (std::size_t i = mPendingNotifications.size(); i-- > 0;) {
      const engine::DeviceNotification& n = mPendingNotifications[i].Notification;
      // An entry due sooner than MinimumNotificationTime from now is dropped instead of handed
      // over; one the device already has is kept.
      if (!n.scheduled && n.deliveryTime && *n.deliveryTime - now < MinimumNotificationTime)
        mPendingNotifications.erase(mPendingNotifications.begin() + static_cast<std::ptrdiff_t>(i));
    }
    const bool anyBadge = std::any_of(mPendingNotifications.begin(), mPendingNotifications.end(),
                                      [](const PendingNotification& p) { return p.Notification.badge.has_value(); });
    // Automatic numbers are used only when no pending entry carries a badge of its own, which is
    // why they can simply be cleared afterwards.
    const bool numbered = !anyBadge && autoBadging;
    if (numbered) {
      std::stable_sort(mPendingNotifications.begin(), mPendingNotifications.end(),
                       [](const PendingNotification& a, const PendingNotification& b) {
                         const auto& ta = a.Notification.deliveryTime;
                         const auto& tb = b.Notification.deliveryTime;
                         // Entries without a time sort last and count as equal to one another.
                         // Unscheduled entries due in 30 minutes, at no time and in 10 minutes end
                         // up as 10, 30, none, with badges 1, 2 and none.
                         if (!ta) return false;
                         if (!tb) return true;
                         return *ta < *tb;
                       });
      int badge = 1;
      for (auto& p : mPendingNotifications)
        if (!p.Notification.scheduled && p.Notification.deliveryTime) p.Notification.badge = badge++;
    }
    // Handed over together, so the device's schedule is written once.
    std::vector<engine::DeviceNotification*> handed;
    // The pointers refer into mPendingNotifications, which must not change until ScheduleAll
    // returns.
    for (std::size_t i = mPendingNotifications.size(); i-- > 0;)
      if (!mPendingNotifications[i].Notification.scheduled) handed.push_back(&mPendingNotifications[i].Notification);
    if (!handed.empty() && !mPlatform->ScheduleAll(handed))
      DebugUtils::LogError("{0} notifications not scheduled: the scheduler could not keep them", handed.size());
    // Left in place, the numbers would look like badges set by the caller at the next
    // backgrounding and stop the renumbering.
    if (numbered)
      for (auto& p : mPendingNotifications)
        if (p.Notification.deliveryTime) p.Notification.badge.reset();
  }
  // With ClearOnForegrounding alone this stays empty, and writing it still replaces what was saved
  // before. With RescheduleAfterClearing as well, it takes the entries marked Reschedule that are
  // scheduled and have a time.
  std::vector<PendingNotification> toSave;
  if (!HasMode(OperatingMode::ClearOnForegrounding)) {
    toSave = mPendingNotifications;
  } else if (HasMode(OperatingMode::RescheduleAfterClearing)) {
    for (const auto& p : mPendingNotifications)
      if (p.Reschedule && p.Notification.scheduled && p.Notification.deliveryTime) toSave.push_back(p);
  }
  std::string error;
  if (!mSerializer->Serialize(toSave, &error)) DebugUtils::LogError("Pending notifications not saved: {0}", error);
}

void NotificationManager::OnForegrounding() {
  mPendingNotifications.clear();
  mPlatform->OnForeground();
  PendingNotificationsSerializer::Read read = mSerializer->Deserialize();
  if (read.failed) {
    DebugUtils::LogError("Pending notifications not read: {0}", read.error);
  } else if (read.damaged) {
    std::optional<std::string> aside = engine::MoveAside(mSerializer->filename(), ".damaged");
    DebugUtils::LogWarning("Pending notifications are damaged ({0}); {1}", read.error,
                           aside ? "kept aside as " + *aside : std::string("it could not be moved aside"));
  }
  const engine::SystemTime now = Now();
  if (HasMode(OperatingMode::ClearOnForegrounding)) {
    // Has to come before the rescheduling below, whose notifications would otherwise be cancelled
    // with the rest.
    mPlatform->CancelAll();
    if (HasMode(OperatingMode::RescheduleAfterClearing))
      for (PendingNotification& saved : read.entries) {
        engine::DeviceNotification& n = saved.Notification;
        if (!n.deliveryTime || *n.deliveryTime <= now) continue;
        // The cancelling above makes the saved flag stale; left true, a queued entry would be
        // passed over at the next backgrounding.
        n.scheduled = false;
        // Schedule adds entries with Reschedule false, so the mark is put back; without it the
        // entry would not be saved next time.
        if (PendingNotification* entry = RescheduleNotification(std::move(n))) entry->Reschedule = true;
      }
  } else {
    for (PendingNotification& saved : read.entries) {
      engine::DeviceNotification& n = saved.Notification;
      if (!n.deliveryTime || *n.deliveryTime <= now) continue;
      // The saved flag may be out of date, so it is set from what the device holds now. In Queue
      // mode an entry the device lacks is then up for handing over at the next backgrounding.
      n.scheduled = std::any_of(mPlatform->scheduled().begin(), mPlatform->scheduled().end(),
                                [&](const engine::DeviceNotification& held) { return held.id == n.id; });
      mPendingNotifications.push_back({std::move(n), saved.Reschedule});
    }
  }
  // A start from a notification is seen now, whether or not the app was running before.
  HandleClickedNotification();
}

void NotificationManager::OnDestroy() {
  // The platform may have gone first (the app's services outlive the scenes, tests may not).
  const bool platformAlive = mPlatform && (mOwnPlatform || engine::NotificationScheduler::Current() == mPlatform);
  if (platformAlive && mReceivedToken) mPlatform->received.Remove(mReceivedToken);
  mReceivedToken = 0;
  mOwnPlatform.reset();
  mPlatform = nullptr;
  // Keeps a later Update from reaching HandleClickedNotification, which would go through the null
  // mPlatform.
  mInForeground = false;
}

}  // namespace OmrikVault
