/*
 * Reads the notification list from XML and checks it. Load fetches the resource text and passes it
 * to Parse, which deserializes it and drops unusable entries singly, so a bad entry does not cost
 * the rest of the list. Titles and bodies stay labels until they are asked for.
 */
#include "services/notifications/MobileNotificationsData.h"

#include <cmath>

#include "base/DebugUtils.h"
#include "engine/io/Resources.h"
#include "engine/xml/XmlSerializer.h"
#include "services/localization/LocalizationManager.h"

namespace OmrikVault {
namespace {

// 366 days, that is 527040 minutes.
constexpr float kMaxCountDownMinutes = 366.0f * 24 * 60;

}  // namespace

std::string MobileNotificationsData::OmrikNotification::Title() const {
  return LocalizationManager::RequestTextOrNull(TitleLocalisationLabel);
}

std::string MobileNotificationsData::OmrikNotification::Body() const {
  return LocalizationManager::RequestTextOrNull(BodyLocalisationLabel);
}

// The pointer refers into Notifications and holds until that vector changes.
const MobileNotificationsData::OmrikNotification* MobileNotificationsData::Find(std::string_view id) const {
  for (const auto& n : Notifications)
    if (n.Id == id) return &n;
  return nullptr;
}

std::optional<MobileNotificationsData> MobileNotificationsData::Parse(std::string_view xml, std::string* error) {
  engine::XmlResult<MobileNotificationsData> read = engine::XmlDeserialize<MobileNotificationsData>(xml);
  if (!read) {
    if (error) *error = read.Error();
    return std::nullopt;
  }
  MobileNotificationsData data = std::move(read.Value());
  std::erase_if(data.Notifications, [](const OmrikNotification& n) {
    // The finiteness test is needed because NaN compares false with both bounds and would pass as
    // in range.
    const bool bad = n.Id.empty() || !std::isfinite(n.CountDownMinutes) || n.CountDownMinutes < 0 ||
                     n.CountDownMinutes > kMaxCountDownMinutes;
    if (bad) DebugUtils::LogWarning("Notification entry \"{0}\" is left out: it needs an id and a countdown of 0 to {1} minutes",
                                    n.Id, kMaxCountDownMinutes);
    return bad;
  });
  return data;
}

std::optional<MobileNotificationsData> MobileNotificationsData::Load(std::string_view resourcePath) {
  std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
  if (!text) {
    DebugUtils::LogError("Notification list {0} not found", resourcePath);
    return std::nullopt;
  }
  // Parse fills this when the XML cannot be read; dropped entries are logged there and still give
  // a list, possibly an empty one.
  std::string error;
  std::optional<MobileNotificationsData> data = Parse(*text, &error);
  if (!data) DebugUtils::LogError("Notification list {0} not read: {1}", resourcePath, error);
  return data;
}

}  // namespace OmrikVault
