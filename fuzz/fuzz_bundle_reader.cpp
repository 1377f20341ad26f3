// Feeds arbitrary bytes to the bundle reader twice: as a whole bundle file (zip archive and
// manifest), and as the manifest of an otherwise valid archive with two small entries, so that
// the manifest checks, the entry lookups and the hash checks behind the zip layer are reached
// too. A bundle that opens must hold exactly what its manifest lists, and unloads cleanly.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Bundle.h"
#include "engine/io/BundlePacker.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

const std::string& ScratchFile() {
  static const std::string path = "/tmp/fuzz-bundle-" + std::to_string(::getpid()) + ".bundle";
  return path;
}

void OpenAndWalk(const std::vector<std::uint8_t>& file) {
  {
    // A plain write: the atomic write's flush to disk would cost more than the read under test.
    std::ofstream out(ScratchFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    if (!out) return;
  }
  engine::BundleLimits limits;
  limits.maxEntries = 64;
  limits.maxTotalBytes = 1 << 20;
  limits.maxManifestBytes = 1 << 16;
  auto opened = engine::Bundle::LoadFromFile(ScratchFile(), limits);
  if (!opened) return;
  engine::Bundle& bundle = *opened.value;
  auto all = bundle.LoadAllAssets();
  Check(static_cast<bool>(all));
  Check(all.value.size() == bundle.AllAssetNames().size());
  for (const auto& asset : all.value) {
    Check(bundle.Contains(asset->name));
    Check(bundle.LoadAsset(asset->name, asset->kind).Ok());
  }
  bundle.Unload(true);
  Check(!bundle.IsLoaded());
  Check(engine::Bundle::GetAllLoadedBundles().empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::Log::DisableConsole();
    return true;
  }();
  (void)quiet;
  const std::vector<std::uint8_t> bytes(data, data + size);
  OpenAndWalk(bytes);
  // The same bytes as the manifest of an archive whose entries a manifest may name.
  auto archive = engine::WriteBundleArchive({{"manifest.json", bytes},
                                             {"sprites/a.png", {0x89, 'P', 'N', 'G'}},
                                             {"text/b.txt", {'h', 'i'}}});
  if (archive) OpenAndWalk(archive.value);
  engine::Bundle::UnloadAllBundles(false);
  return 0;
}
