/*
 * Turns manifest JSON into a checked BundleManifest and back. Parse stops at the first rule that
 * fails and returns that one reason, so a caller gets either a fully checked manifest or an error.
 * The asset loop compares each entry with the names before it and normalises its hash before
 * storing it. ToJson does no checking of its own: it writes whatever the struct holds.
 */
#include "engine/io/BundleManifest.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace engine {
namespace {

using Json = nlohmann::json;

BundleResult<BundleManifest> Invalid(std::string why) {
  return BundleResult<BundleManifest>::Fail(BundleErrorCode::ManifestInvalid, "bad manifest: " + std::move(why));
}

// Copies a string member into *out; false when it is missing or not a string.
bool ReadString(const Json& object, const char* key, std::string* out) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return false;
  *out = it->get<std::string>();
  return true;
}

// Rewrites the digest in place, so 'B' becomes 'b' and hashes can be compared as plain strings. On
// false the text may be partly lowered; Parse drops the entry then.
bool LowerHexDigest(std::string* digest) {
  if (digest->size() != 64) return false;
  for (char& c : *digest) {
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace

bool IsValidBundleName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    // Without the cast, bytes of 0x80 and above could be negative where char is signed, and every
    // non-ASCII UTF-8 name would count as a control character.
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f || c == '/' || c == '\\') return false;
  }
  return true;
}

BundleResult<BundleManifest> BundleManifest::Parse(std::string_view json) {
  std::string problem;
  std::optional<Json> parsed = ParseJsonLimited(json, &problem);
  if (!parsed) return Invalid(problem);
  const Json& root = *parsed;
  if (!root.is_object()) return Invalid("not a JSON object");

  BundleManifest manifest;
  auto format = root.find("format");
  // The JSON values 1.0 and "1" are refused here, since neither is stored as an integer.
  if (format == root.end() || !format->is_number_integer()) return Invalid("no integer \"format\"");
  if (format->get<long long>() != kFormat)
    return Invalid("format " + format->dump() + " is not supported (this engine reads format 1)");
  if (!ReadString(root, "name", &manifest.name)) return Invalid("no string \"name\"");
  if (!IsValidBundleName(manifest.name)) return Invalid("unusable bundle name \"" + manifest.name + "\"");

  auto assets = root.find("assets");
  if (assets == root.end() || !assets->is_array()) return Invalid("no array \"assets\"");
  // Names are compared byte for byte, so "Play" and "play" are two assets. Two assets may share
  // one file, as only names are collected.
  std::set<std::string, std::less<>> names;
  for (std::size_t i = 0; i < assets->size(); ++i) {
    const Json& item = (*assets)[i];
    std::string where = "asset " + std::to_string(i);
    if (!item.is_object()) return Invalid(where + " is not an object");
    BundleManifestEntry entry;
    if (!ReadString(item, "name", &entry.name) || entry.name.empty()) return Invalid(where + " has no name");
    where += " \"" + entry.name + "\"";
    if (!ReadString(item, "kind", &entry.kind) || entry.kind.empty()) return Invalid(where + " has no kind");
    if (!ReadString(item, "file", &entry.file) || entry.file.empty()) return Invalid(where + " has no file");
    // A trailing '/' would name a folder, not a file. back() needs the non-empty check made just
    // before.
    if (!IsSafeRelativePath(entry.file) || entry.file.back() == '/')
      return BundleResult<BundleManifest>::Fail(
          BundleErrorCode::UnsafePath,
          "bad manifest: " + where + " names the file \"" + entry.file + "\", which is absolute or leaves the bundle");
    if (!ReadString(item, "sha256", &entry.sha256) || !LowerHexDigest(&entry.sha256))
      return Invalid(where + " has no SHA-256 of 64 hexadecimal digits");
    if (!names.insert(entry.name).second)
      return BundleResult<BundleManifest>::Fail(BundleErrorCode::DuplicateName,
                                                "bad manifest: two assets are named \"" + entry.name + "\"");
    manifest.assets.push_back(std::move(entry));
  }
  return {std::move(manifest)};
}

std::string BundleManifest::ToJson() const {
  nlohmann::ordered_json root;
  root["format"] = format;
  root["name"] = name;
  // Set even when there are no assets, because Parse refuses a manifest without the array.
  root["assets"] = nlohmann::ordered_json::array();
  for (const auto& entry : assets) {
    nlohmann::ordered_json item;
    item["name"] = entry.name;
    item["kind"] = entry.kind;
    item["file"] = entry.file;
    item["sha256"] = entry.sha256;
    root["assets"].push_back(std::move(item));
  }
  // dump throws on strings that are not valid UTF-8, so names and files must be checked before
  // this call.
  return root.dump(2) + "\n";
}

}  // namespace engine
