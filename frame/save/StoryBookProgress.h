#pragma once
// The storybook part of the player save: whether every book is open, and how many chapters and
// pages of each realm's book are open. A new record opens everything (99 of each).
#include <iterator>
#include <string_view>

#include "base/RealmID.h"
#include "frame/save/DictionarySerializable.h"

namespace OmrikVault {

struct StoryBookProgress {
  static constexpr std::string_view kXmlTypeName = "StoryBookProgress";
  static constexpr int kEverythingUnlocked = 99;

  bool AllBooksUnlocked = false;
  DictionarySerializable<RealmID, int> ChaptersUnlocked = EveryRealm(kEverythingUnlocked);
  DictionarySerializable<RealmID, int> PagesUnlocked = EveryRealm(kEverythingUnlocked);

  // Every RealmID, in enumeration order, mapped to `value`.
  static DictionarySerializable<RealmID, int> EveryRealm(int value) {
    DictionarySerializable<RealmID, int> map;
    map.Reserve(std::size(engine::EnumTraits<RealmID>::kEntries));
    for (const auto& entry : engine::EnumTraits<RealmID>::kEntries) map.TryAdd(entry.value, value);
    return map;
  }

  template <class V>
  void Visit(V& v) {
    v("AllBooksUnlocked", AllBooksUnlocked);
    v("ChaptersUnlocked", ChaptersUnlocked);
    v("PagesUnlocked", PagesUnlocked);
  }

  friend bool operator==(const StoryBookProgress&, const StoryBookProgress&) = default;
};

}  // namespace OmrikVault
