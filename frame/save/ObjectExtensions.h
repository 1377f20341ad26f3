#pragma once
// Records as text and copies of records.
#include <optional>
#include <string>

#include "engine/xml/XmlSerializer.h"
#include "frame/save/SerializationResult.h"

namespace OmrikVault {

class ObjectExtensions {
 public:
  // The record as the serialiser writes it on its own (declaration, schema namespaces,
  // two-space indentation).
  template <class T>
  static SerializationResult<std::string> XmlSerializeToString(const T& object) {
    engine::XmlResult<std::string> text = engine::XmlSerialize(object);
    if (!text) return SerializationResult<std::string>::Failure(SerializationErrorKind::Invalid, text.Error());
    return SerializationResult<std::string>::Success(std::move(text).Value());
  }

  // A deep copy. Records here hold their values (no shared references), so the copy is the
  // plain copy; an absent object gives an absent copy.
  template <class T>
  static std::optional<T> GetDeepClone(const std::optional<T>& source) {
    return source;
  }
  template <class T>
  static T GetDeepClone(const T& source) {
    return source;
  }
};

}  // namespace OmrikVault
