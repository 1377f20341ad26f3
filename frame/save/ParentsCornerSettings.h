#pragma once
// The parents' settings record, kept by the parents' corner in its own file of the unversioned
// persistent folder. Only what the rest of the app reads is here so far: the parent's e-mail
// address and the play-time presets (the player save stores the chosen preset).
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"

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

  // The parent's e-mail address as last stored by the parents' corner; empty when none.
  std::string EmailAddress;

  template <class V>
  void Visit(V& v) {
    v("EmailAddress", EmailAddress);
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
