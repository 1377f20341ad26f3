#include "frame/save/SerializationBase.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "frame/save/FolderOperations.h"

namespace OmrikVault {
namespace {

constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="utf-8"?>)";

// Characters, not bytes, so that a name with accented letters keeps the frame straight.
std::size_t CountCharacters(std::string_view text) {
  std::size_t count = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

// The text padded with spaces to one short of the frame's width, then the closing "*". A longer
// text is never cut; its line is simply longer.
std::string FramedLine(std::string text) {
  const std::size_t inner = SerializationBase::COMMENT_TOTAL_WIDTH - 1;
  const std::size_t length = CountCharacters(text);
  if (length < inner) text.append(inner - length, ' ');
  return text + "*";
}

// An XML comment may not contain "--"; a file or comment text that does would otherwise make
// the whole file unreadable. The frame always ends in "*", so the last character is never "-".
std::string CommentSafe(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    if (c == '-' && !out.empty() && out.back() == '-') out += ' ';
    out += c;
  }
  return out;
}

// The general date and time form of the app's English culture: 3/5/2024 2:23:11 PM.
std::string GeneralDateTime(std::chrono::system_clock::time_point instant) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  const int hour12 = parts.tm_hour % 12 == 0 ? 12 : parts.tm_hour % 12;
  char text[64];
  std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", parts.tm_mon + 1, parts.tm_mday,
                parts.tm_year + 1900, hour12, parts.tm_min, parts.tm_sec, parts.tm_hour < 12 ? "AM" : "PM");
  return text;
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

SerializationResult<std::string> CipherUnavailable() {
  const std::string reason = engine::DesUnavailableReason();
  if (reason.empty()) return SerializationResult<std::string>::Success();
  return SerializationResult<std::string>::Failure(SerializationErrorKind::Unavailable,
                                                   "the file cipher is unavailable: " + reason);
}

}  // namespace

bool SerializationBase::UseEncryption() { return !engine::Application::isDevelopmentBuild(); }

SerializationResult<engine::DesBlock> SerializationBase::ENCRYPTION_SALT_FOR_XML() {
  using Result = SerializationResult<engine::DesBlock>;
  // The messages name the setting, never its value.
  const std::optional<std::string> text = engine::Settings::Find(ENCRYPTION_KEY_SETTING);
  const std::string problem = "the setting " + std::string(ENCRYPTION_KEY_SETTING) + " (environment " +
                              engine::Settings::EnvironmentName(ENCRYPTION_KEY_SETTING) + ")";
  if (!text || text->empty()) return Result::Failure(SerializationErrorKind::Unavailable, problem + " is not set");
  engine::DesBlock key{};
  if (text->size() != key.size() * 2)
    return Result::Failure(SerializationErrorKind::Unavailable, problem + " is not 16 hexadecimal digits");
  for (std::size_t i = 0; i < key.size(); ++i) {
    const int high = HexValue((*text)[2 * i]);
    const int low = HexValue((*text)[2 * i + 1]);
    if (high < 0 || low < 0)
      return Result::Failure(SerializationErrorKind::Unavailable, problem + " is not 16 hexadecimal digits");
    key[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return Result::Success(key);
}

engine::XmlWriteOptions SerializationBase::WriteOptions(bool encrypted) {
  // Encrypted files hold the serialiser's own output: two-space indentation with its
  // declaration. Readable files get tabs, and their declaration comes before the header.
  if (encrypted) return {.indent = "  ", .namespaceDeclarations = false, .xmlDeclaration = true};
  return {.indent = "\t", .namespaceDeclarations = false, .xmlDeclaration = false};
}

SerializationResult<std::string> SerializationBase::EncodeDocument(std::string_view body, const std::string& fullPath,
                                                                   std::string_view creatorType,
                                                                   std::string_view comment, bool encrypt) {
  if (encrypt) return EncryptBytes(body);
  const std::string header = WriteHeaderComment(fullPath, creatorType, comment);
  std::string document;
  document.reserve(kDeclaration.size() + 1 + header.size() + body.size());
  document += kDeclaration;
  document += '\n';
  document += header;
  document += body;
  return SerializationResult<std::string>::Success(std::move(document));
}

SerializationResult<std::string> SerializationBase::DecodeDocument(std::string_view bytes, bool encrypted) {
  if (!encrypted) return SerializationResult<std::string>::Success(std::string(bytes));
  return DecryptBytes(bytes);
}

SerializationResult<std::string> SerializationBase::EncryptBytes(std::string_view plain) {
  using Result = SerializationResult<std::string>;
  if (auto unavailable = CipherUnavailable(); !unavailable) return unavailable;
  SerializationResult<engine::DesBlock> key = ENCRYPTION_SALT_FOR_XML();
  if (!key) return Result::FailureOf(key);
  engine::CryptoResult cipher = engine::DesCbcEncrypt(AsBytes(plain), *key, *key);
  if (!cipher) return Result::Failure(SerializationErrorKind::Unavailable, "encryption failed: " + cipher.error);
  return Result::Success(std::string(cipher.bytes.begin(), cipher.bytes.end()));
}

SerializationResult<std::string> SerializationBase::EncryptBytesReusing(std::string_view plain,
                                                                        const std::string& fullPath,
                                                                        WrittenFile& last) {
  using Result = SerializationResult<std::string>;
  if (auto unavailable = CipherUnavailable(); !unavailable) return unavailable;
  SerializationResult<engine::DesBlock> key = ENCRYPTION_SALT_FOR_XML();
  if (!key) return Result::FailureOf(key);
  const bool reusable = last.encrypted && last.path == fullPath && last.key == *key && !last.cipher.empty();
  const std::string_view earlierPlain = reusable ? std::string_view(last.body) : std::string_view();
  const std::string_view earlierCipher = reusable ? std::string_view(last.cipher) : std::string_view();
  engine::CryptoResult cipher =
      engine::DesCbcEncryptReusing(AsBytes(plain), *key, *key, AsBytes(earlierPlain), AsBytes(earlierCipher));
  if (!cipher) return Result::Failure(SerializationErrorKind::Unavailable, "encryption failed: " + cipher.error);
  last.key = *key;
  return Result::Success(std::string(cipher.bytes.begin(), cipher.bytes.end()));
}

SerializationResult<std::string> SerializationBase::DecryptBytes(std::string_view cipher) {
  using Result = SerializationResult<std::string>;
  if (auto unavailable = CipherUnavailable(); !unavailable) return unavailable;
  SerializationResult<engine::DesBlock> key = ENCRYPTION_SALT_FOR_XML();
  if (!key) return Result::FailureOf(key);
  engine::CryptoResult plain = engine::DesCbcDecrypt(AsBytes(cipher), *key, *key);
  if (!plain)
    return Result::Failure(SerializationErrorKind::Unreadable,
                           "the file does not decrypt (damaged, truncated or written with another key): " +
                               plain.error);
  return Result::Success(std::string(plain.bytes.begin(), plain.bytes.end()));
}

std::vector<std::string> SerializationBase::HeaderLines(std::string_view fileName, std::string_view creatorType,
                                                        std::string_view comment,
                                                        std::chrono::system_clock::time_point utcNow) {
  const std::string stars(COMMENT_TOTAL_WIDTH, '*');
  const std::string blank = "*" + std::string(COMMENT_TOTAL_WIDTH - 2, ' ') + "*";
  std::vector<std::string> lines;
  lines.push_back(stars);
  lines.push_back(FramedLine("* " + std::string(fileName)));
  lines.push_back(blank);
  if (!creatorType.empty()) lines.push_back(FramedLine("*   Generated by: " + std::string(creatorType)));
  lines.push_back(FramedLine("*   Generated on: " + GeneralDateTime(utcNow)));
  if (!comment.empty()) lines.push_back(FramedLine("*        Comment: " + std::string(comment)));
  lines.push_back(blank);
  lines.push_back(stars);
  return lines;
}

std::string SerializationBase::WriteHeaderComment(const std::string& fullPath, std::string_view creatorType,
                                                  std::string_view comment) {
  const std::string fileName = std::filesystem::path(fullPath).filename().string();
  std::string text;
  for (const std::string& line :
       HeaderLines(fileName, creatorType, comment, engine::Clock::Current().UtcNow())) {
    text += "<!--";
    text += CommentSafe(line);
    text += "-->\n";
  }
  text += '\n';
  return text;
}

bool SerializationBase::FullPathAndNameFileExists(const std::string& fullPath) { return engine::FileExists(fullPath); }

void SerializationBase::LogWrite(std::string_view objectText, const std::string& fullPath) {
  DebugUtils::LogMessage(MessageFilter::System, "SerializationBase.WriteFileWithFullPathToXML object {0}, fileName {1}",
                         objectText, fullPath);
}

SerializationResult<bool> SerializationBase::WriteBodyIfChanged(std::string&& body, const std::string& fullPath,
                                                               std::string_view typeName,
                                                               std::string_view creatorType, std::string_view comment,
                                                               bool encrypt, WrittenFile& last) {
  using Result = SerializationResult<bool>;
  if (last.stamp && last.path == fullPath && last.encrypted == encrypt && last.body == body &&
      engine::StampOf(fullPath) == last.stamp)
    return Result::Success(false);
  LogWrite(typeName, fullPath);
  last.stamp.reset();
  SerializationResult<std::string> bytes = encrypt ? EncryptBytesReusing(body, fullPath, last)
                                                  : EncodeDocument(body, fullPath, creatorType, comment, encrypt);
  if (!bytes) return Result::FailureOf(bytes);
  if (SerializationStatus written = WriteBytes(fullPath, *bytes); !written) return Result::FailureOf(written);
  if (encrypt) last.cipher = std::move(bytes).Value();
  else last.cipher.clear();
  last.path = fullPath;
  last.body = std::move(body);
  last.encrypted = encrypt;
  last.stamp = engine::StampOf(fullPath);
  return Result::Success(true);
}

SerializationStatus SerializationBase::WriteBytes(const std::string& fullPath, std::string_view bytes) {
  return FolderOperations::WriteAllBytes(fullPath, bytes);
}

SerializationResult<std::string> SerializationBase::ReadBytes(const std::string& fullPath) {
  return FolderOperations::ReadAllBytes(fullPath);
}

bool SerializationBase::KeepFileWithUnknownValues(const std::string& fullPath,
                                                  const std::vector<std::string>& unknownValues) {
  std::string fields;
  for (const std::string& note : unknownValues) fields += (fields.empty() ? "" : "; ") + note;
  const std::optional<std::string> copy = engine::CopyAside(fullPath, UNKNOWN_VALUE_SUFFIX);
  if (!copy) return false;
  DebugUtils::LogWarning("{0} holds values this build does not know ({1}); those fields take their defaults and "
                         "the file as it was is kept as {2}",
                         fullPath, fields, *copy);
  return true;
}

}  // namespace OmrikVault
