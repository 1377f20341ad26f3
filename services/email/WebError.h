#pragma once
// The error ids of the parent e-mail service and of its client. 0 means no error; 1 to 3 are the
// client's own (unknown id, transport failure, unreadable reply); the others are the service's.
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace OmrikVault {

enum class WebError : std::int32_t {
  NotSet = 0,
  Unknown = 1,
  Http = 2,
  Deserialisation = 3,
  NoUserWithEmailPasswordPair = 10,
  UserAlreadyExists = 20,
  EmailAdressIsInvalid = 21,
  UsernameIsNotAcceptable = 22,
  PasswordNotMatch = 40,
  UsernameExists = 50,
  FriendIsBlocked = 92,
  IsAlreadyFriend = 93,
  NoUserWithThisName = 120,
  NoUserWithThisEmail = 130,
};

}  // namespace OmrikVault

template <>
struct engine::EnumTraits<OmrikVault::WebError> {
  using E = OmrikVault::WebError;
  static constexpr engine::EnumEntry<E> kEntries[] = {
      ENGINE_ENUM_ENTRY(E, NotSet),
      ENGINE_ENUM_ENTRY(E, Unknown),
      ENGINE_ENUM_ENTRY(E, Http),
      ENGINE_ENUM_ENTRY(E, Deserialisation),
      ENGINE_ENUM_ENTRY(E, NoUserWithEmailPasswordPair),
      ENGINE_ENUM_ENTRY(E, UserAlreadyExists),
      ENGINE_ENUM_ENTRY(E, EmailAdressIsInvalid),
      ENGINE_ENUM_ENTRY(E, UsernameIsNotAcceptable),
      ENGINE_ENUM_ENTRY(E, PasswordNotMatch),
      ENGINE_ENUM_ENTRY(E, UsernameExists),
      ENGINE_ENUM_ENTRY(E, FriendIsBlocked),
      ENGINE_ENUM_ENTRY(E, IsAlreadyFriend),
      ENGINE_ENUM_ENTRY(E, NoUserWithThisName),
      ENGINE_ENUM_ENTRY(E, NoUserWithThisEmail),
  };
};
