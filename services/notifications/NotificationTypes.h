#pragma once
// The kinds and audience codes of the app's local notifications. Both are written into a
// notification's data by value.
#include "engine/core/EnumNames.h"

namespace OmrikVault {

// When a notification is scheduled: at most once per installation, on the first launch only, or
// on every launch.
enum class NotificationTypeEnum : int { Once = 0, FirstSession = 1, Recurring = 2 };

// Audience codes: Unassigned entries are never scheduled; ThisApp is the audience of every
// installation of this app; Everyone passes for any audience.
enum class UserTypeEnum : int { Unassigned = 0, ThisApp = 1, Everyone = 2 };

}  // namespace OmrikVault

template <>
struct engine::EnumTraits<OmrikVault::NotificationTypeEnum> {
  using E = OmrikVault::NotificationTypeEnum;
  static constexpr engine::EnumEntry<E> kEntries[] = {ENGINE_ENUM_ENTRY(E, Once), ENGINE_ENUM_ENTRY(E, FirstSession),
                                                      ENGINE_ENUM_ENTRY(E, Recurring)};
};
template <>
struct engine::EnumTraits<OmrikVault::UserTypeEnum> {
  using E = OmrikVault::UserTypeEnum;
  static constexpr engine::EnumEntry<E> kEntries[] = {ENGINE_ENUM_ENTRY(E, Unassigned), ENGINE_ENUM_ENTRY(E, ThisApp),
                                                      ENGINE_ENUM_ENTRY(E, Everyone)};
};
