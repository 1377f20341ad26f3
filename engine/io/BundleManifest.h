#pragma once
// The manifest of a bundle: the file manifest.json at the archive root, listing every asset
// with its name, kind, file inside the archive and the SHA-256 of its bytes:
//
//   {"format":1,"name":"uiset_sabrae","assets":[
//     {"name":"Button_Play","kind":"sprite","file":"sprites/Button_Play.png","sha256":"9f86…"}]}
//
// Kinds are open: "sprite" (PNG bytes), "texture", "text", "prefab-data" and "data" (opaque
// bytes) are the ones in use; a kind only matters to the decoder registered for it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/BundleResult.h"

namespace engine {

struct BundleManifestEntry {
  std::string name;
  std::string kind;
  std::string file;    // path inside the archive, '/'-separated, relative
  std::string sha256;  // 64 lower-case hexadecimal digits
};

struct BundleManifest {
  static constexpr int kFormat = 1;
  static constexpr std::string_view kFileName = "manifest.json";

  int format = kFormat;
  std::string name;
  std::vector<BundleManifestEntry> assets;  // in the bundle's order

  // Reads and checks a manifest: format 1, a usable bundle name, every asset with a non-empty
  // name and kind, a relative file path that stays inside the archive, a well-formed SHA-256,
  // and no asset name twice. Keys it does not know are ignored. Digits of the hashes are kept in
  // lower case.
  static BundleResult<BundleManifest> Parse(std::string_view json);

  // The manifest as JSON, keys in a fixed order, so equal manifests give equal bytes.
  std::string ToJson() const;
};

// A bundle name names a file too (<name>.bundle), so it is refused when empty, "." or "..", or
// when it holds a path separator or a control character.
bool IsValidBundleName(std::string_view name);

}  // namespace engine
