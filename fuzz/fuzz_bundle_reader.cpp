// Feeds arbitrary bytes to the bundle reader twice: as a whole bundle file (zip archive and
// manifest), and as the manifest of an otherwise valid archive with two small entries, so that
// the manifest checks, the entry lookups and the hash checks behind the zip layer are reached
// too. A bundle that opens must hold exactly what its manifest lists, and unloads cleanly.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Bundle.h"
#include "engine/io/BundlePacker.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// In memory where the system offers a folder for it, so that no run waits on a disk.
const std::string& ScratchFile() {
  static const std::string path = [] {
    struct stat folder {};
    const std::string base = ::stat("/dev/shm", &folder) == 0 && S_ISDIR(folder.st_mode) ? "/dev/shm" : "/tmp";
    return base + "/fuzz-bundle-" + std::to_string(::getpid()) + ".bundle";
  }();
  return path;
}

// The bundle reader opens files by path, so each input goes to a scratch file first, made anew
// with one write and no flush: nothing needs it to survive a crash, and the atomic write's
// fsync and rename cost more than the read itself. (Truncating the old file instead makes some
// file systems flush it on close.)
bool WriteScratch(const std::vector<std::uint8_t>& file) {
  ::unlink(ScratchFile().c_str());
  const int fd = ::open(ScratchFile().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::size_t written = 0;
  while (written < file.size()) {
    const ssize_t n = ::write(fd, file.data() + written, file.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return written == file.size();
}

void OpenAndWalk(const std::vector<std::uint8_t>& file) {
  if (!WriteScratch(file)) return;
  engine::BundleLimits limits;
  limits.maxEntries = 64;
  limits.maxTotalBytes = 1 << 20;
  limits.maxManifestBytes = 1 << 16;
  // The piece-by-piece check of downloads and the whole read agree on every file.
  const engine::BundleError checked = engine::Bundle::Verify(ScratchFile(), limits);
  auto opened = engine::Bundle::LoadFromFile(ScratchFile(), limits);
  Check((checked.code == engine::BundleErrorCode::None) == opened.Ok());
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

// Leaves no scratch file behind once a run is over.
void OpenWalkAndRemove(const std::vector<std::uint8_t>& file) {
  OpenAndWalk(file);
  ::unlink(ScratchFile().c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::Log::DisableConsole();
    return true;
  }();
  (void)quiet;
  const std::vector<std::uint8_t> bytes(data, data + size);
  OpenWalkAndRemove(bytes);
  // The same bytes as the manifest of an archive whose entries a manifest may name.
  auto archive = engine::WriteBundleArchive({{"manifest.json", bytes},
                                             {"sprites/a.png", {0x89, 'P', 'N', 'G'}},
                                             {"text/b.txt", {'h', 'i'}}});
  if (archive) OpenWalkAndRemove(archive.value);
  engine::Bundle::UnloadAllBundles(false);
  return 0;
}
