#pragma once
// The realms: the hub and the themed realms. Member names are part of the formats (resource
// paths, scene names, bundle names, analytics).
#include "engine/core/EnumNames.h"

enum class RealmID : int {
  Hub = 0,
  Sabrae = 1,
  Pellomar = 2,
  Ulvenne = 3,
  Zintobo2 = 4,
  Maxovars = 5,
  Pavrel = 6,
  Kestrow4 = 7,
  Ulvenne2 = 8,
  ChristmasEvent = 9,
  SarandorEvent = 10,
  Sarandor = 11,
  Orvessa = 12,
  Zamirel = 13,
};

template <>
struct engine::EnumTraits<RealmID> {
  static constexpr engine::EnumEntry<RealmID> kEntries[] = {
      ENGINE_ENUM_ENTRY(RealmID, Hub),           ENGINE_ENUM_ENTRY(RealmID, Sabrae),
      ENGINE_ENUM_ENTRY(RealmID, Pellomar),      ENGINE_ENUM_ENTRY(RealmID, Ulvenne),
      ENGINE_ENUM_ENTRY(RealmID, Zintobo2),      ENGINE_ENUM_ENTRY(RealmID, Maxovars),
      ENGINE_ENUM_ENTRY(RealmID, Pavrel),        ENGINE_ENUM_ENTRY(RealmID, Kestrow4),
      ENGINE_ENUM_ENTRY(RealmID, Ulvenne2),      ENGINE_ENUM_ENTRY(RealmID, ChristmasEvent),
      ENGINE_ENUM_ENTRY(RealmID, SarandorEvent), ENGINE_ENUM_ENTRY(RealmID, Sarandor),
      ENGINE_ENUM_ENTRY(RealmID, Orvessa),       ENGINE_ENUM_ENTRY(RealmID, Zamirel),
  };
};
