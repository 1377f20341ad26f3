#pragma once
// A map that writes and reads itself as XML, so that records can hold maps. Keys are unique and
// enumerate in insertion order. In a record field F the map is written as
//
//   <F>
//     <item>
//       <key><string>Christmas</string></key>
//       <value><boolean>false</boolean></value>
//     </item>
//   </F>
//
// with each key and value written by the serialiser as a lone value of its type (named after
// the type, carrying the schema namespace declarations unless an enclosing element does). An
// empty map is an empty element. Reading requires item, key and value in that order; a key
// listed twice keeps its first value and logs one line under Tools.
#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/xml/XmlSerializer.h"
#include "base/DebugUtils.h"

namespace OmrikVault {

namespace dictionary_detail {

// The name the platform gives a type inside a generic type's name ("Int32", "String").
template <class T>
std::string ClrName() {
  if constexpr (std::same_as<T, bool>) return "Boolean";
  else if constexpr (std::same_as<T, std::int8_t>) return "SByte";
  else if constexpr (std::same_as<T, std::uint8_t>) return "Byte";
  else if constexpr (std::same_as<T, std::int16_t>) return "Int16";
  else if constexpr (std::same_as<T, std::uint16_t>) return "UInt16";
  else if constexpr (std::same_as<T, std::int32_t>) return "Int32";
  else if constexpr (std::same_as<T, std::uint32_t>) return "UInt32";
  else if constexpr (std::same_as<T, std::int64_t>) return "Int64";
  else if constexpr (std::same_as<T, std::uint64_t>) return "UInt64";
  else if constexpr (std::same_as<T, float>) return "Single";
  else if constexpr (std::same_as<T, double>) return "Double";
  else if constexpr (std::same_as<T, std::string>) return "String";
  else if constexpr (std::same_as<T, engine::DateTime>) return "DateTime";
  else return engine::XmlTypeName<T>();
}

// A key as the duplicate message shows it: enumerations by member name, booleans as True and
// False, numbers and strings as they are; other types by their type name.
template <class K>
std::string KeyText(const K& key) {
  if constexpr (std::constructible_from<FormatArgument, const K&>)
    return FormatArgument(key).text;
  else
    return engine::XmlTypeName<K>();
}

}  // namespace dictionary_detail

template <class TKey, class TValue>
class DictionarySerializable {
 public:
  using Entry = std::pair<TKey, TValue>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  static std::string XmlTypeName() {
    return "DictionarySerializableOf" + dictionary_detail::ClrName<TKey>() + dictionary_detail::ClrName<TValue>();
  }

  DictionarySerializable() = default;
  DictionarySerializable(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) TryAdd(entry.first, entry.second);
  }

  // Room for `count` entries without growing.
  void Reserve(std::size_t count) { entries_.reserve(count); }

  std::size_t Count() const { return entries_.size(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  bool ContainsKey(const TKey& key) const { return Position(key) != kAbsent; }
  // The value of a key, or null.
  TValue* Find(const TKey& key) {
    const std::size_t at = Position(key);
    return at == kAbsent ? nullptr : &entries_[at].second;
  }
  const TValue* Find(const TKey& key) const {
    const std::size_t at = Position(key);
    return at == kAbsent ? nullptr : &entries_[at].second;
  }
  bool TryGetValue(const TKey& key, TValue& value) const {
    const TValue* found = Find(key);
    if (found) value = *found;
    return found != nullptr;
  }
  // The value of a key that must be present; std::out_of_range otherwise.
  const TValue& At(const TKey& key) const {
    const TValue* found = Find(key);
    if (!found) throw std::out_of_range("The given key was not present in the dictionary.");
    return *found;
  }
  // The value of a key, added with a default value when missing.
  TValue& operator[](const TKey& key) {
    if (TValue* found = Find(key)) return *found;
    return Append(key, TValue{});
  }
  // Adds the key or overwrites its value.
  void Set(const TKey& key, TValue value) { (*this)[key] = std::move(value); }
  // Adds the key unless present; false when it was.
  bool TryAdd(const TKey& key, TValue value) {
    if (ContainsKey(key)) return false;
    Append(key, std::move(value));
    return true;
  }
  // Adds a key that must be new; std::invalid_argument otherwise.
  void Add(const TKey& key, TValue value) {
    if (!TryAdd(key, std::move(value))) throw std::invalid_argument("An item with the same key has already been added.");
  }
  bool Remove(const TKey& key) {
    const std::size_t at = Position(key);
    if (at == kAbsent) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    RebuildIndex();
    return true;
  }
  void Clear() {
    entries_.clear();
    slots_.clear();
  }
  std::vector<TKey> Keys() const {
    std::vector<TKey> keys;
    keys.reserve(entries_.size());
    for (const Entry& entry : entries_) keys.push_back(entry.first);
    return keys;
  }

  void WriteXml(engine::XmlWriter& writer) const {
    for (const auto& [key, value] : entries_) {
      engine::XmlWriter item = writer.Element("item");
      item.Element("key").Serialize(key);
      item.Element("value").Serialize(value);
    }
  }

  void ReadXml(engine::XmlReader& reader) {
    Clear();
    while (reader.HasMoreElements()) {
      engine::XmlReader item = reader.Element("item");
      TKey key{};
      TValue value{};
      // An entry whose key or value this build does not know is left out (in a lenient read).
      if (!engine::XmlReadItemOrSkipUnknown([&] {
            key = item.Element("key").Deserialize<TKey>();
            value = item.Element("value").Deserialize<TValue>();
          }))
        continue;
      if (ContainsKey(key)) {
        DebugUtils::LogMessage(MessageFilter::Tools, "{0} already present in dict - not adding ",
                               dictionary_detail::KeyText(key));
        continue;
      }
      Append(std::move(key), std::move(value));
    }
  }

  // Same entries in the same order.
  friend bool operator==(const DictionarySerializable& a, const DictionarySerializable& b) {
    return a.entries_ == b.entries_;
  }

 private:
  static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);
  static constexpr std::uint32_t kFreeSlot = static_cast<std::uint32_t>(-1);
  // Maps up to this long are searched in order and keep no index.
  static constexpr std::size_t kUnindexedEntries = 16;

  TValue& Append(TKey key, TValue value) {
    entries_.emplace_back(std::move(key), std::move(value));
    const std::size_t count = entries_.size();
    if (count > kUnindexedEntries) {
      if (slots_.size() < 2 * count)
        RebuildIndex();
      else
        IndexEntry(count - 1);
    }
    return entries_.back().second;
  }

  std::size_t Position(const TKey& key) const {
    if (slots_.empty()) {
      for (std::size_t at = 0; at < entries_.size(); ++at)
        if (entries_[at].first == key) return at;
      return kAbsent;
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = std::hash<TKey>{}(key) & mask;; slot = (slot + 1) & mask) {
      const std::uint32_t at = slots_[slot];
      if (at == kFreeSlot) return kAbsent;
      if (entries_[at].first == key) return at;
    }
  }

  void IndexEntry(std::size_t at) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = std::hash<TKey>{}(entries_[at].first) & mask;
    while (slots_[slot] != kFreeSlot) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::uint32_t>(at);
  }

  void RebuildIndex() {
    slots_.clear();
    if (entries_.size() <= kUnindexedEntries) return;
    slots_.assign(std::bit_ceil(4 * entries_.size()), kFreeSlot);
    for (std::size_t at = 0; at < entries_.size(); ++at) IndexEntry(at);
  }

  std::vector<Entry> entries_;
  // Where long maps find their keys, so that a long map read from a file stays linear: an
  // open-addressing table (linear probing, a power of two long, at most half full) of
  // positions in entries_.
  std::vector<std::uint32_t> slots_;
};

}  // namespace OmrikVault
