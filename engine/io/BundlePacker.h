#pragma once
// Writing bundles: the packer behind the bundle_pack tool, and the archive writer it uses.
// Output is deterministic: entries in a fixed order, every entry with the same timestamp and
// attributes, so the same folder always packs to the same bytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/BundleManifest.h"
#include "engine/io/BundleResult.h"

namespace engine {

struct BundleArchiveEntry {
  std::string name;  // path inside the archive
  std::vector<std::uint8_t> bytes;
};

// A zip archive of the entries, in the order given, deflated, with fixed timestamps. Writes the
// names as they stand: checking them is the packer's job, and tests use this to make archives
// that a bundle must refuse.
BundleResult<std::vector<std::uint8_t>> WriteBundleArchive(const std::vector<BundleArchiveEntry>& entries);

// The asset kind the packer gives a file, by its extension (case-insensitive): .png a "sprite";
// .txt, .xml and .json "text"; anything else "data".
std::string BundleKindForFile(std::string_view fileName);

struct PackedBundle {
  BundleManifest manifest;
  std::vector<std::uint8_t> bytes;  // the archive
};

// Packs every file under a folder, sub-folders included, sorted by path: each file becomes the
// asset named by its file name without extension, of the kind its extension gives. Refuses two
// files of the same asset name, a file manifest.json at the top (the bundle's own manifest takes
// that name), and a folder too large to open under the default limits. `name` defaults to the
// folder's own name.
BundleResult<PackedBundle> PackBundleFolder(const std::string& sourceFolder, std::string_view name = {});

// PackBundleFolder, written to outFile (atomically: a temporary file renamed over it).
BundleResult<BundleManifest> PackBundle(const std::string& sourceFolder, const std::string& outFile,
                                        std::string_view name = {});

}  // namespace engine
