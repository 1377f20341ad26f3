#pragma once
// The parents' settings record, kept by the parents' corner in "ParentsCornerSettings.xml" of the
// unversioned persistent folder, fields in the order written. The play-time limit in force is the
// player save's (ParentGameLength, ParentGameStartTime); GameLength, PINNumbers, PinLocked and
// LastSessionAt are kept as the file holds them and written back unchanged.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/xml/DateTime.h"

namespace OmrikVault {

struct ParentsCornerSettings {
  static constexpr std::string_view kXmlTypeName = "ParentsCornerSettings";

  // Play-time presets. Member names are written into the save file.
  enum class GameLengthPreset : int {
    NotSet = -1,
    Short = 0,
    Normal = 1,
    Long = 2,
    UnlimitedTime = 3,
    Total = 4,
  };

  // The length of each preset from Short to UnlimitedTime, in seconds despite the name; a value
  // that is not positive means no limit.
  static constexpr std::array<float, 4> GameLengthMins = {600, 1200, 1800, -1};
  // The limit of a preset in seconds; none for NotSet, UnlimitedTime and any value outside
  // Short..UnlimitedTime.
  static constexpr std::optional<float> LimitSeconds(GameLengthPreset preset) {
    const int index = static_cast<int>(preset);
    if (index < 0 || index >= static_cast<int>(GameLengthMins.size())) return std::nullopt;
    const float seconds = GameLengthMins[static_cast<std::size_t>(index)];
    return seconds > 0 ? std::optional<float>(seconds) : std::nullopt;
  }

  // A new record's LastSessionAt lies this many days back (a single-precision constant).
  static constexpr float DAYS_TO_RESET_AGE_VERIFICATION_LOCK_TIMER = 1.01f;

  // The parent's e-mail address as last stored by the parents' corner; empty when none (the
  // element is then left out of the file).
  std::string EmailAddress;
  std::vector<int> PINNumbers = {-1, -1, -1, -1};
  bool PinLocked = false;
  bool AllowNotifications = false;
  GameLengthPreset GameLength = GameLengthPreset::UnlimitedTime;
  engine::DateTime LastSessionAt;

  // The record of a first start: the defaults above, LastSessionAt one lock period before now.
  static ParentsCornerSettings Defaults();

  template <class V>
  void Visit(V& v) {
    std::optional<std::string> email;
    if constexpr (!V::kReading) {
      if (!EmailAddress.empty()) email = EmailAddress;
    }
    v("EmailAddress", email);
    if constexpr (V::kReading) EmailAddress = email.value_or(std::string());
    v("PINNumbers", PINNumbers);
    v("PinLocked", PinLocked);
    v("AllowNotifications", AllowNotifications);
    v("GameLength", GameLength);
    v("LastSessionAt", LastSessionAt);
  }

  friend bool operator==(const ParentsCornerSettings&, const ParentsCornerSettings&) = default;
};

}  // namespace OmrikVault

template <>
struct engine::EnumTraits<OmrikVault::ParentsCornerSettings::GameLengthPreset> {
  using P = OmrikVault::ParentsCornerSettings::GameLengthPreset;
  static constexpr engine::EnumEntry<P> kEntries[] = {
      ENGINE_ENUM_ENTRY(P, NotSet), ENGINE_ENUM_ENTRY(P, Short),         ENGINE_ENUM_ENTRY(P, Normal),
      ENGINE_ENUM_ENTRY(P, Long),   ENGINE_ENUM_ENTRY(P, UnlimitedTime), ENGINE_ENUM_ENTRY(P, Total),
  };
};
