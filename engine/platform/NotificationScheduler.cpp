/*
 * Keeps notifications in two lists, scheduled_ and displayed_, mirrored to one JSON file that is
 * rewritten whole. The constructor loads the file and moves what is already due before it
 * publishes itself as the current scheduler. From then on ScheduleAll adds entries, Deliver passes
 * due ones through MoveDue to Show and to received, and a desktop press comes back through Pump
 * and MarkOpenedFrom into opened_, where LastNotification takes it. Entries in both lists carry an
 * id, since ScheduleAll assigns one and FromJson refuses an entry without it; Show and DismissAll
 * rely on that.
 */
#include "engine/platform/NotificationScheduler.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/platform/DesktopNotifier.h"

namespace engine {
namespace {

NotificationScheduler* gCurrent = nullptr;

using Json = nlohmann::json;

// The cast drops fractions of a millisecond: 1,500,999 ns is stored as 1 ms, so a reloaded time
// may lie slightly before the scheduled one, not after it.
long long ToMilliseconds(SystemTime t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

// Delivery times are kept as Unix milliseconds; only the years 1970 to 9999 are times at all,
// anything else is a damaged file. The clock counts nanoseconds and ends in 2262: a later time
// is kept as its last instant (never due), not let overflow.
constexpr long long kLatestMilliseconds = 253'402'300'799'999;  // 9999-12-31 23:59:59.999 UTC
bool IsDeliveryTime(long long ms) { return ms >= 0 && ms <= kLatestMilliseconds; }
bool IsDeliveryTime(SystemTime t) { return t >= SystemTime(); }
SystemTime FromMilliseconds(long long ms) {
  // With a nanosecond clock this is 9,223,372,036,854 ms: a stored 9,300,000,000,000 becomes
  // SystemTime::max(), as multiplying it by 1,000,000 would exceed 64 bits.
  constexpr long long kLastClockMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(SystemTime::max().time_since_epoch()).count();
  if (ms > kLastClockMs) return SystemTime::max();
  return SystemTime(std::chrono::duration_cast<SystemTime::duration>(std::chrono::milliseconds(ms)));
}

// The scheduled flag is not written: the list an entry stands in tells it, and Load sets it again.
// An absent delivery time or badge is left out, so it stays distinct from zero.
Json ToJson(const DeviceNotification& n) {
  Json j = {{"id", n.id.value_or(0)},  {"channel", n.channel}, {"title", n.title},
            {"body", n.body},          {"data", n.data},       {"auto_cancel", n.autoCancel}};
  if (n.deliveryTime) j["delivery_ms"] = ToMilliseconds(*n.deliveryTime);
  if (n.badge) j["badge"] = *n.badge;
  return j;
}

// Reads one notification; nothing when a member has the wrong form or its id is missing.
std::optional<DeviceNotification> FromJson(const Json& j) {
  if (!j.is_object()) return std::nullopt;
  DeviceNotification n;
  std::optional<int> id;
  std::optional<long long> deliveryMs;
  // One bad member rejects the entry, and Load then rejects the whole file. The id is read into an
  // optional so that a missing one can be told from an id of 0.
  if (!ReadJsonMember(j, "id", &id) || !id || !ReadJsonMember(j, "channel", &n.channel) ||
      !ReadJsonMember(j, "title", &n.title) || !ReadJsonMember(j, "body", &n.body) ||
      !ReadJsonMember(j, "data", &n.data) || !ReadJsonMember(j, "auto_cancel", &n.autoCancel) ||
      !ReadJsonMember(j, "delivery_ms", &deliveryMs) || !ReadJsonMember(j, "badge", &n.badge))
    return std::nullopt;
  n.id = id;
  if (deliveryMs) {
    if (!IsDeliveryTime(*deliveryMs)) return std::nullopt;
    n.deliveryTime = FromMilliseconds(*deliveryMs);
  }
  return n;
}

// Reads one channel; nothing when a member has the wrong form.
std::optional<NotificationChannel> ChannelFromJson(const Json& j) {
  NotificationChannel c;
  if (!j.is_object() || !ReadJsonMember(j, "id", &c.id) || !ReadJsonMember(j, "name", &c.name) ||
      !ReadJsonMember(j, "description", &c.description) || !ReadJsonMember(j, "importance", &c.importance))
    return std::nullopt;
  return c;
}

}  // namespace

NotificationScheduler::NotificationScheduler(std::string folder, std::shared_ptr<DesktopNotifier> desktop)
    : folder_(std::move(folder)), desktop_(std::move(desktop)) {
  path_ = folder_ + "/" + std::string(kFileName);
  Load();
  if (desktop_) {
    desktopToken_ = desktop_->activated.Add([this](int key) {
      MarkOpenedFrom(key);
      Log::Info("A notification was opened from the desktop");
    });
  }
  // What fell due while the app was closed is displayed now, and reported rather than received.
  MoveDue(Clock::Current().UtcNow(), &dueWhileClosed_);
  if (!dueWhileClosed_.empty()) {
    Log::Info(std::to_string(dueWhileClosed_.size()) + " notification(s) fell due while the app was closed");
    for (const auto& n : dueWhileClosed_) Show(n);
    Save();
  }
  gCurrent = this;
}

NotificationScheduler::~NotificationScheduler() {
  if (channelsUnsaved_) Save();
  // The handler captures this, and the notifier is shared and may outlive the scheduler, so it has
  // to be detached here.
  if (desktop_ && desktopToken_) desktop_->activated.Remove(desktopToken_);
  // An older scheduler destroyed after a newer one was built must not clear the newer one's
  // pointer.
  if (gCurrent == this) gCurrent = nullptr;
}

NotificationScheduler* NotificationScheduler::Current() { return gCurrent; }

void NotificationScheduler::Load() {
  FileRead read = ReadFile(path_);
  if (read.status == FileRead::Status::Missing) return;
  if (read.status == FileRead::Status::Failed) {
    // Unreadable, not damaged: leave it alone; what is scheduled in this run replaces it.
    Log::Error("Notification schedule not read: " + read.error);
    return;
  }
  std::string error;
  auto doc = ParseJsonLimited(read.bytes, &error);
  bool good = doc && doc->is_object();
  // The lists are read into locals and reach the members only when the whole document has proved
  // good, so a damaged file does not leave half a schedule behind.
  std::vector<DeviceNotification> scheduled, displayed;
  std::optional<DeviceNotification> opened;
  if (good) {
    auto list = [&](const char* key, std::vector<DeviceNotification>& out) {
      auto it = doc->find(key);
      if (it == doc->end()) return true;
      if (!it->is_array()) return false;
      for (const auto& item : *it) {
        auto n = FromJson(item);
        if (!n) return false;
        out.push_back(std::move(*n));
      }
      return true;
    };
    good = list("scheduled", scheduled) && list("displayed", displayed);
    if (auto it = doc->find("opened"); good && it != doc->end() && !it->is_null()) {
      opened = FromJson(*it);
      good = opened.has_value();
    }
    good = good && ReadJsonMember(*doc, "next_id", &nextId_);
    nextId_ = std::max(1, nextId_);
    if (auto it = doc->find("channels"); good && it != doc->end() && !it->is_null()) {
      good = it->is_array();
      for (std::size_t i = 0; good && i < it->size(); ++i) {
        auto channel = ChannelFromJson((*it)[i]);
        good = channel.has_value();
        if (good) channels_.push_back(std::move(*channel));
      }
    }
    good = good && ReadJsonMember(*doc, "default_channel", &defaultChannel_);
  }
  if (!good) {
    // Unlike the two lists, these members are filled while reading, so they are reset to a fresh
    // start. Moving the file away keeps the next Save from overwriting it.
    channels_.clear();
    defaultChannel_.clear();
    nextId_ = 1;
    auto aside = MoveAside(path_, ".unreadable");
    Log::Warning("Notification schedule is damaged" + (error.empty() ? std::string() : " (" + error + ")") +
                 (aside ? "; kept aside as " + *aside : "; it could not be moved aside"));
    return;
  }
  for (auto& n : scheduled) n.scheduled = true;
  scheduled_ = std::move(scheduled);
  displayed_ = std::move(displayed);
  opened_ = std::move(opened);
  // A counter behind the scheduled ids would let a new notification replace an old one: with
  // next_id 3 and a scheduled id of 10 it becomes 11. INT32_MAX is passed over because adding 1
  // would overflow.
  for (const auto& n : scheduled_)
    if (*n.id >= nextId_ && *n.id < INT32_MAX) nextId_ = *n.id + 1;
}

bool NotificationScheduler::Save() {
  channelsUnsaved_ = false;
  Json doc;
  doc["version"] = 1;
  doc["next_id"] = nextId_;
  doc["default_channel"] = defaultChannel_;
  Json channels = Json::array();
  for (const auto& c : channels_)
    channels.push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
  doc["channels"] = std::move(channels);
  Json scheduled = Json::array();
  for (const auto& n : scheduled_) scheduled.push_back(ToJson(n));
  doc["scheduled"] = std::move(scheduled);
  Json displayed = Json::array();
  for (const auto& n : displayed_) displayed.push_back(ToJson(n));
  doc["displayed"] = std::move(displayed);
  doc["opened"] = opened_ ? ToJson(*opened_) : Json();
  if (auto r = EnsureDirectory(folder_); !r) {
    Log::Error("Notification schedule not written: " + r.error);
    return false;
  }
  // The replace handler writes U+FFFD for invalid UTF-8 in a text, where the default one would
  // throw from dump.
  auto r = WriteFileAtomic(path_, doc.dump(1, '\t', false, Json::error_handler_t::replace));
  if (!r) Log::Error("Notification schedule not written: " + r.error);
  return r.ok;
}

void NotificationScheduler::RegisterChannel(const NotificationChannel& channel) {
  auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
  if (it != channels_.end()) {
    if (it->name == channel.name && it->description == channel.description && it->importance == channel.importance)
      return;
    *it = channel;
  } else {
    channels_.push_back(channel);
  }
  // The app registers its channels at every start: they are written with the next change of the
  // schedule, or when the scheduler goes, not in a write of their own.
  channelsUnsaved_ = true;
}

void NotificationScheduler::SetDefaultChannel(std::string id) { defaultChannel_ = std::move(id); }

DeviceNotification NotificationScheduler::Create() const {
  DeviceNotification n;
  n.channel = defaultChannel_;
  return n;
}

bool NotificationScheduler::Schedule(DeviceNotification& notification) { return ScheduleAll({&notification}); }

// Takes copies, swaps them into scheduled_, then saves. The caller's objects receive their id,
// channel and flag only after the save succeeded; after a failed one they are untouched and
// scheduled_ is as before, though the ids used up are not given back.
bool NotificationScheduler::ScheduleAll(const std::vector<DeviceNotification*>& notifications) {
  std::vector<std::pair<DeviceNotification*, DeviceNotification>> taken;
  taken.reserve(notifications.size());
  bool all = true;
  for (DeviceNotification* notification : notifications) {
    DeviceNotification copy = *notification;
    if (copy.channel.empty()) copy.channel = defaultChannel_;
    if (copy.deliveryTime && !IsDeliveryTime(*copy.deliveryTime)) {
      Log::Error("Notification not scheduled: its delivery time is before 1970");
      all = false;
      continue;
    }
    // With nextId_ at 7, two notifications without an id get 7 and 8 and the counter ends at 9.
    // After INT32_MAX it goes back to 1.
    if (!copy.id) {
      copy.id = nextId_;
      nextId_ = nextId_ == INT32_MAX ? 1 : nextId_ + 1;
    }
    copy.scheduled = true;
    taken.emplace_back(notification, std::move(copy));
  }
  if (taken.empty()) return all;
  std::vector<DeviceNotification> before = scheduled_;
  for (const auto& [_, copy] : taken) {
    const auto id = copy.id;
    // Erasing first keeps an id unique in the list; when one batch names the same id twice, the
    // later entry wins.
    std::erase_if(scheduled_, [&id](const auto& n) { return n.id == id; });
    scheduled_.push_back(copy);
  }
  if (!Save()) {
    scheduled_ = std::move(before);
    return false;
  }
  for (auto& [notification, copy] : taken) *notification = std::move(copy);
  return all;
}

void NotificationScheduler::Cancel(int id) {
  if (std::erase_if(scheduled_, [&](const auto& n) { return n.id == id; }) > 0) Save();
}

void NotificationScheduler::CancelAll() {
  if (scheduled_.empty()) return;
  scheduled_.clear();
  Save();
}

void NotificationScheduler::Dismiss(int id) {
  if (std::erase_if(displayed_, [&](const auto& n) { return n.id == id; }) > 0) {
    if (desktop_) desktop_->Close(id);
    Save();
  }
}

void NotificationScheduler::DismissAll() {
  if (displayed_.empty()) return;
  if (desktop_)
    for (const auto& n : displayed_) desktop_->Close(*n.id);
  displayed_.clear();
  Save();
}

std::optional<DeviceNotification> NotificationScheduler::LastNotification() {
  if (!opened_) return std::nullopt;
  auto n = std::move(opened_);
  // A moved-from optional still holds a value, so without the reset a second call would return an
  // emptied notification. The save keeps the next start from reporting it again.
  opened_.reset();
  Save();
  return n;
}

void NotificationScheduler::MarkOpenedFrom(int id) {
  auto it = std::find_if(displayed_.begin(), displayed_.end(), [&](const auto& n) { return n.id == id; });
  if (it != displayed_.end()) {
    // Copied before the erase, which invalidates the iterator. An entry without autoCancel stays
    // displayed until it is dismissed.
    opened_ = *it;
    if (it->autoCancel) displayed_.erase(it);
  } else {
    DeviceNotification n;
    n.id = id;
    opened_ = n;
  }
  opened_->scheduled = false;
  Save();
}

// Moves entries in the order of scheduled_, not sorted by delivery time, and leaves saving to the
// caller. With now at 1000 ms, entries for 900 and 1000 move, one for 1001 stays, and one without
// a time moves at once.
void NotificationScheduler::MoveDue(SystemTime now, std::vector<DeviceNotification>* delivered) {
  delivered->clear();
  for (auto it = scheduled_.begin(); it != scheduled_.end();) {
    if (!it->deliveryTime || *it->deliveryTime <= now) {
      it->scheduled = false;
      delivered->push_back(*it);
      displayed_.push_back(*it);
      it = scheduled_.erase(it);
    } else {
      ++it;
    }
  }
}

void NotificationScheduler::Deliver() { Deliver(Clock::Current().UtcNow()); }

void NotificationScheduler::Deliver(SystemTime now) {
  // Pumped ahead of the early return, so presses are noticed in frames where nothing is due. A
  // press runs MarkOpenedFrom, which may erase from displayed_.
  if (desktop_) desktop_->Pump();
  // Most frames deliver nothing: look before touching anything.
  bool due = false;
  for (const auto& n : scheduled_) {
    if (!n.deliveryTime || *n.deliveryTime <= now) {
      due = true;
      break;
    }
  }
  if (!due) return;
  MoveDue(now, &deliveredScratch_);
  // Saved before anything is shown: once the file is written, a crash in a handler does not
  // deliver the same notifications again at the next start.
  Save();
  for (const auto& n : deliveredScratch_) {
    // The loop walks the scratch copies, so a received handler may schedule, cancel or dismiss
    // without changing the list being walked.
    Show(n);
    received.Invoke(n);
  }
}

void NotificationScheduler::Show(const DeviceNotification& n) {
  if (desktop_ && desktop_->Available()) {
    desktop_->Show(*n.id, n.title, n.body);
  } else {
    Log::Info("Notification delivered: " + n.title);
  }
}

}  // namespace engine
