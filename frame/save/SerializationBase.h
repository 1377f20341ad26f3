#pragma once
// The XML codec that the file layer's three roots share. Records are written with the record
// serialiser in the platform's form, with no namespace declarations on the root element.
//
// Release builds encrypt the whole file with single DES (CBC, PKCS #7 padding), the key taken
// from the setting "save_file_key" (16 hexadecimal digits, overridable by ZORBEL_SAVE_FILE_KEY)
// and used as the IV too. The key is a secret: no message of this layer carries it.
//
// Development builds write readable XML indented by tabs, behind a header comment framed in
// asterisks that names the file, its creator and the time of writing.
//
// Every write goes through WriteFileAtomic (a temporary file in the same folder, flushed and
// renamed over the old one), so a crash at any moment leaves the old or the new file whole.
// A file written by one kind of build cannot be read by the other.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/xml/XmlSerializer.h"
#include "base/DebugUtils.h"
#include "frame/save/SerializationResult.h"

namespace OmrikVault {

class SerializationBase {
 public:
  static constexpr int COMMENT_TOTAL_WIDTH = 96;
  // The setting that holds the 8-byte key (and IV) of encrypted files.
  static constexpr std::string_view ENCRYPTION_KEY_SETTING = "save_file_key";

  // True unless the engine reports a development build.
  static bool UseEncryption();
  // The key of encrypted files, from the setting; Unavailable when it is missing or malformed.
  static SerializationResult<engine::DesBlock> ENCRYPTION_SALT_FOR_XML();

  // Writes `object` to `fullPath` in the current build's form. `creatorType` (the full name of
  // the writing class) and `comment` go into the development build's header; empty leaves
  // their lines out.
  template <class T>
  static SerializationStatus WriteFileWithFullPathToXML(const T& object, const std::string& fullPath,
                                                        std::string_view creatorType = {},
                                                        std::string_view comment = {});
  // What the last write of one file left, so that a save that would write the same record again
  // to an untouched file can be skipped.
  struct WrittenFile {
    std::string path;
    std::string body;  // the record text
    bool encrypted = false;
    std::optional<engine::FileStamp> stamp;
    // The encrypted bytes of `body` and their key: the next encryption of a text that starts
    // the same reuses their leading blocks (a painting that got one stroke more).
    std::string cipher;
    engine::DesBlock key{};
  };
  // The same, but nothing is written when the record text equals `last.body` and the file is
  // as `last` left it. True when the file was written, false when it was already up to date.
  template <class T>
  static SerializationResult<bool> WriteFileWithFullPathToXMLIfChanged(const T& object, const std::string& fullPath,
                                                                       WrittenFile& last,
                                                                       std::string_view creatorType = {},
                                                                       std::string_view comment = {});
  // Reads a T from `fullPath` in the current build's form. Missing: no file; Unreadable: the
  // bytes do not decrypt or do not hold a T; Unavailable: no usable key or cipher. A field
  // holding an enumeration member this build does not know (a newer build's file) keeps its
  // default and the rest loads: one warning names the fields, and the file is first copied
  // aside as it was (UNKNOWN_VALUE_SUFFIX) so that the next save does not lose it.
  template <class T>
  static SerializationResult<T> ReadFileWithFullPathFromXML(const std::string& fullPath);

  // The same for a path that a folder has resolved (or refused): a refusal is passed on.
  template <class T>
  static SerializationResult<T> ReadResolvedFromXML(const SerializationResult<std::string>& path) {
    if (!path) return SerializationResult<T>::FailureOf(path);
    return ReadFileWithFullPathFromXML<T>(*path);
  }
  template <class T>
  static SerializationStatus WriteResolvedToXML(const T& object, const SerializationResult<std::string>& path,
                                                std::string_view creatorType, std::string_view comment) {
    if (!path) return SerializationStatus::FailureOf(path);
    return WriteFileWithFullPathToXML(object, *path, creatorType, comment);
  }
  // Reads a T from a file's bytes, encrypted or not. With `unknownValues`, unknown enumeration
  // members keep their fields' defaults and are noted there; without it they fail the read.
  template <class T>
  static SerializationResult<T> ReadFromBytes(std::string_view bytes, bool encrypted,
                                              std::vector<std::string>* unknownValues = nullptr);

  static constexpr std::string_view UNKNOWN_VALUE_SUFFIX = ".unknown-value";

  // The bytes of a file holding the record text `body`: encrypted (body then carries its own
  // declaration), or the declaration, the header comment and the body.
  static SerializationResult<std::string> EncodeDocument(std::string_view body, const std::string& fullPath,
                                                         std::string_view creatorType, std::string_view comment,
                                                         bool encrypt);
  // The record text held in a file's bytes.
  static SerializationResult<std::string> DecodeDocument(std::string_view bytes, bool encrypted);
  static SerializationResult<std::string> EncryptBytes(std::string_view plain);
  // The same, reusing the cipher text of the last write when it was of this file and key.
  static SerializationResult<std::string> EncryptBytesReusing(std::string_view plain, const std::string& fullPath,
                                                              WrittenFile& last);
  static SerializationResult<std::string> DecryptBytes(std::string_view cipher);

  // The header comment of a development-build file, as XML comments one per line, followed by
  // the two line breaks that separate it from the root element. Dated with the current clock.
  static std::string WriteHeaderComment(const std::string& fullPath, std::string_view creatorType,
                                        std::string_view comment);
  // The text of each comment of the frame (without the comment markers).
  static std::vector<std::string> HeaderLines(std::string_view fileName, std::string_view creatorType,
                                              std::string_view comment, std::chrono::system_clock::time_point utcNow);

  static bool FullPathAndNameFileExists(const std::string& fullPath);

  // How the record text is laid out in each kind of file.
  static engine::XmlWriteOptions WriteOptions(bool encrypted);

 private:
  static void LogWrite(std::string_view objectText, const std::string& fullPath);
  static SerializationResult<bool> WriteBodyIfChanged(std::string&& body, const std::string& fullPath,
                                                      std::string_view typeName, std::string_view creatorType,
                                                      std::string_view comment, bool encrypt, WrittenFile& last);
  static SerializationStatus WriteBytes(const std::string& fullPath, std::string_view bytes);
  static SerializationResult<std::string> ReadBytes(const std::string& fullPath);
  // False when the copy could not be written.
  static bool KeepFileWithUnknownValues(const std::string& fullPath, const std::vector<std::string>& unknownValues);
  // Reads a T from record text, parsing it in place (the text is overwritten).
  template <class T>
  static SerializationResult<T> ReadRecordText(std::string& text, std::vector<std::string>* unknownValues = nullptr);
};

template <class T>
SerializationStatus SerializationBase::WriteFileWithFullPathToXML(const T& object, const std::string& fullPath,
                                                                  std::string_view creatorType,
                                                                  std::string_view comment) {
  LogWrite(engine::XmlTypeName<T>(), fullPath);
  const bool encrypt = UseEncryption();
  engine::XmlResult<std::string> body = engine::XmlSerialize(object, WriteOptions(encrypt));
  if (!body)
    return SerializationStatus::Failure(SerializationErrorKind::Invalid,
                                        "cannot write " + fullPath + ": " + body.Error());
  SerializationResult<std::string> bytes = EncodeDocument(*body, fullPath, creatorType, comment, encrypt);
  if (!bytes) return SerializationStatus::FailureOf(bytes);
  return WriteBytes(fullPath, *bytes);
}

template <class T>
SerializationResult<bool> SerializationBase::WriteFileWithFullPathToXMLIfChanged(const T& object,
                                                                                 const std::string& fullPath,
                                                                                 WrittenFile& last,
                                                                                 std::string_view creatorType,
                                                                                 std::string_view comment) {
  const bool encrypt = UseEncryption();
  engine::XmlResult<std::string> body = engine::XmlSerialize(object, WriteOptions(encrypt));
  if (!body)
    return SerializationResult<bool>::Failure(SerializationErrorKind::Invalid,
                                              "cannot write " + fullPath + ": " + body.Error());
  return WriteBodyIfChanged(std::move(body).Value(), fullPath, engine::XmlTypeName<T>(), creatorType, comment,
                            encrypt, last);
}

template <class T>
SerializationResult<T> SerializationBase::ReadFileWithFullPathFromXML(const std::string& fullPath) {
  SerializationResult<std::string> bytes = ReadBytes(fullPath);
  if (!bytes) return SerializationResult<T>::FailureOf(bytes);
  // Plain bytes are read where they lie; encrypted ones are decrypted into a text of their own.
  std::vector<std::string> unknownValues;
  SerializationResult<T> value = UseEncryption() ? ReadFromBytes<T>(*bytes, true, &unknownValues)
                                                 : ReadRecordText<T>(*bytes, &unknownValues);
  if (!value) return SerializationResult<T>::Failure(value.Kind(), fullPath + ": " + value.Error());
  // A file that cannot be kept as it was must not be saved over either: it is left unread.
  if (!unknownValues.empty() && !KeepFileWithUnknownValues(fullPath, unknownValues))
    return SerializationResult<T>::Failure(SerializationErrorKind::Io,
                                           fullPath + " holds values this build does not know and cannot be copied aside");
  return value;
}

template <class T>
SerializationResult<T> SerializationBase::ReadFromBytes(std::string_view bytes, bool encrypted,
                                                        std::vector<std::string>* unknownValues) {
  SerializationResult<std::string> text = DecodeDocument(bytes, encrypted);
  if (!text) return SerializationResult<T>::FailureOf(text);
  return ReadRecordText<T>(*text, unknownValues);
}

template <class T>
SerializationResult<T> SerializationBase::ReadRecordText(std::string& text, std::vector<std::string>* unknownValues) {
  engine::XmlResult<T> value =
      engine::XmlDeserializeInPlace<T>(text, {.unknownEnumValuesKeepDefault = unknownValues != nullptr});
  if (!value) return SerializationResult<T>::Failure(SerializationErrorKind::Unreadable, value.Error());
  if (unknownValues) *unknownValues = value.UnknownValues();
  return SerializationResult<T>::Success(std::move(value).Value());
}

}  // namespace OmrikVault
