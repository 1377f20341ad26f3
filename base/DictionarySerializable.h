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
#include <concepts>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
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

  std::size_t Count() const { return entries_.size(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  bool ContainsKey(const TKey& key) const { return index_.count(key) > 0; }
  // The value of a key, or null.
  TValue* Find(const TKey& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const TValue* Find(const TKey& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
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
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const std::size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    for (auto& [k, i] : index_)
      if (i > at) --i;
    return true;
  }
  void Clear() {
    entries_.clear();
    index_.clear();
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
      TKey key = item.Element("key").Deserialize<TKey>();
      TValue value = item.Element("value").Deserialize<TValue>();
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
  TValue& Append(TKey key, TValue value) {
    index_.emplace(key, entries_.size());
    entries_.emplace_back(std::move(key), std::move(value));
    return entries_.back().second;
  }

  std::vector<Entry> entries_;
  // Position of each key in entries_, so that long maps read from a file stay linear.
  std::unordered_map<TKey, std::size_t> index_;
};

}  // namespace OmrikVault
