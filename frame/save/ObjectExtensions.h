#pragma once
// Records as text and copies of records.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>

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

  // Copies every field of `from` into `self`, which must be of the same run-time type: the
  // copy assignment of the type (fields, then what its properties hold). Of another type: an
  // argument error naming both.
  template <class T>
  static void ShallowCopyValueTypesFrom(T& self, const T& from) {
    if (typeid(self) != typeid(from))
      throw std::invalid_argument("ReflectionBasedShallowCopyFrom() thisType (" + TypeName(typeid(self)) +
                                  ") must be the same as the fromType (" + TypeName(typeid(from)) + ")!");
    self = from;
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

 private:
  static std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
  }
};

}  // namespace OmrikVault
