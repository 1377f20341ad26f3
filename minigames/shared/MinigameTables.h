#pragma once
// The minigames' design tables: DictionarySerializable maps keyed by RealmID, read from the
// resource store. A missing or unreadable table, or a realm the table lacks, leaves the game
// empty, with an error line; nothing is ever written at run time (the tables are written by
// tools/minigame_tables, which the app never runs).
#include <optional>
#include <string_view>

#include "base/DebugUtils.h"
#include "base/DictionarySerializable.h"
#include "base/RealmID.h"
#include "frame/save/SerializationResources.h"

namespace OmrikVault {

// The whole table at the resource path; nothing when it is missing ("ReadFileFromXML: Unable
// to locate ...", then "File doesnt exist, ...") or does not read.
template <class TTable>
std::optional<TTable> LoadMinigameTable(std::string_view resourcePath) {
  if (!engine::Resources::Exists(resourcePath)) {
    DebugUtils::LogError("ReadFileFromXML: Unable to locate {0}", resourcePath);
    DebugUtils::LogError("File doesnt exist, {0} is written by tools/minigame_tables; the game stays empty",
                         resourcePath);
    return std::nullopt;
  }
  return SerializationResources::ReadFileFromXML<TTable>(resourcePath);
}

// The realm's entry of a table; nothing (with an error line naming the table) when the table
// has none.
template <class TValue>
std::optional<TValue> RealmEntry(const std::optional<DictionarySerializable<RealmID, TValue>>& table, RealmID realm,
                                 std::string_view tableName) {
  if (!table) return std::nullopt;
  if (const TValue* found = table->Find(realm)) return *found;
  DebugUtils::LogError("{0} has no entry for the realm {1}; the game stays empty", tableName, engine::EnumName(realm));
  return std::nullopt;
}

// Both steps: the realm's entry of the table at the path.
template <class TValue>
std::optional<TValue> LoadRealmEntry(std::string_view resourcePath, RealmID realm) {
  return RealmEntry(LoadMinigameTable<DictionarySerializable<RealmID, TValue>>(resourcePath), realm, resourcePath);
}

}  // namespace OmrikVault
