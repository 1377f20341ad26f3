#pragma once
// The list of the app's local notifications: design data in the resource
// "XML/MobileNotificationsData", in list order. Each entry names its title and body by
// localisation label, says when it is scheduled, how many minutes after scheduling it is
// delivered and which audience code it carries.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/notifications/NotificationTypes.h"

namespace OmrikVault {

struct MobileNotificationsData {
  static constexpr std::string_view kXmlTypeName = "MobileNotificationsData";
  static constexpr std::string_view cResourcePath = "XML/MobileNotificationsData";

  struct OmrikNotification {
    static constexpr std::string_view kXmlTypeName = "OmrikNotification";
    std::string Id;
    std::string TitleLocalisationLabel;
    std::string BodyLocalisationLabel;
    NotificationTypeEnum Type = NotificationTypeEnum::Once;
    float CountDownMinutes = 60;
    UserTypeEnum UserType = UserTypeEnum::Unassigned;

    // The title and body in the current language, asked anew at each read.
    std::string Title() const;
    std::string Body() const;

    template <class V>
    void Visit(V& v) {
      v("Id", Id);
      v("TitleLocalisationLabel", TitleLocalisationLabel);
      v("BodyLocalisationLabel", BodyLocalisationLabel);
      v("Type", Type);
      v("CountDownMinutes", CountDownMinutes);
      v("UserType", UserType);
    }
  };

  std::vector<OmrikNotification> Notifications;

  template <class V>
  void Visit(V& v) {
    v("Notifications", Notifications);
  }

  // The first entry with that id, or null.
  const OmrikNotification* Find(std::string_view id) const;

  // Reads the list from a resource; nothing (with an error logged) when it is missing or
  // malformed. Entries with an empty id or a countdown that is not a finite number of minutes
  // from 0 to one year are left out with a warning.
  static std::optional<MobileNotificationsData> Load(std::string_view resourcePath = cResourcePath);
  static std::optional<MobileNotificationsData> Parse(std::string_view xml, std::string* error = nullptr);
};

}  // namespace OmrikVault
