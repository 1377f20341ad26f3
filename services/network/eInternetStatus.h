/*
 * Defines the three connectivity answers and their name table, with INTERNET_UNKNOWN as 0 so that
 * a zero-initialised status claims neither up nor down.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace OmrikVault {

enum class eInternetStatus : int { INTERNET_UNKNOWN = 0, INTERNET_DOWN = 1, INTERNET_UP = 2 };

}  // namespace OmrikVault

template <>
struct engine::EnumTraits<OmrikVault::eInternetStatus> {
  using E = OmrikVault::eInternetStatus;
  static constexpr engine::EnumEntry<E> kEntries[] = {
      ENGINE_ENUM_ENTRY(E, INTERNET_UNKNOWN), ENGINE_ENUM_ENTRY(E, INTERNET_DOWN), ENGINE_ENUM_ENTRY(E, INTERNET_UP)};
};
