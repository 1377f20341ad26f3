/*
 * Opens zip bundles, checks them against their manifest and hands out their assets, raw or
 * decoded. Loading runs Open, then Read, which builds a complete bundle from the archive, then
 * Adopt, which puts it on the process-wide list; only an adopted bundle serves loads. Verify
 * shares ReadIndex and StreamEntry with Read but keeps digests instead of bytes. The list, the
 * default limits, the packed folder and the decoder table are function-local statics without
 * locks, while Read and Verify work only from their arguments.
 */
#include "engine/io/Bundle.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

using OpenResult = BundleResult<std::shared_ptr<Bundle>>;
using Bytes = std::vector<std::uint8_t>;

// Holds a share of each loaded bundle, so one stays alive without any caller holding it, until
// Unload takes it off.
std::vector<std::shared_ptr<Bundle>>& Loaded() {
  static std::vector<std::shared_ptr<Bundle>> loaded;
  return loaded;
}

std::string& PackedFolderOverride() {
  static std::string folder;
  return folder;
}

BundleLimits& Limits() {
  static BundleLimits limits;
  return limits;
}

std::shared_ptr<Bundle> FindLoaded(std::string_view name) {
  for (const auto& bundle : Loaded())
    if (bundle->Name() == name) return bundle;
  return nullptr;
}

// Turns a bare libzip code into text for the cases where no archive handle exists to ask. The text
// belongs to the error object, so it is copied before zip_error_fini frees it.
std::string LibzipMessage(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string message = zip_error_strerror(&error);
  zip_error_fini(&error);
  return message;
}

// The archive, open read-only; discarded (never written back) when it goes.
struct Archive {
  zip_t* zip = nullptr;
  // The handle is null when zip_open failed, and then there is nothing to discard.
  ~Archive() {
    if (zip) zip_discard(zip);
  }
};

// The index is what libzip opens the entry by, and also the key under which Read and Verify
// remember work already done on it.
struct EntryInfo {
  zip_uint64_t index;
  zip_uint64_t size;  // as declared by the archive
};

// Inflates one entry piece by piece into `sink`, never holding more than a piece of it. Never
// inflates past the declared size nor past `allowance`: a stream that goes on (or stops short)
// is a lie about the size, the mark of a zip bomb, and is refused as soon as it shows.
template <class Sink>
BundleError StreamEntry(zip_t* zip, const std::string& name, const EntryInfo& info, std::uint64_t allowance,
                        Sink&& sink) {
  zip_file_t* file = zip_fopen_index(zip, info.index, 0);
  if (!file) return {BundleErrorCode::CorruptEntry, "entry \"" + name + "\" cannot be read: " + zip_strerror(zip)};
  std::uint8_t piece[64 * 1024];
  zip_uint64_t got = 0;
  for (;;) {
    const zip_int64_t n = zip_fread(file, piece, sizeof piece);
    if (n < 0) {
      std::string why = zip_file_strerror(file);
      zip_fclose(file);
      return {BundleErrorCode::CorruptEntry, "entry \"" + name + "\" is damaged: " + why};
    }
    if (n == 0) break;
    got += static_cast<zip_uint64_t>(n);
    // Checked before the sink sees the piece, so surplus bytes never reach the caller. An entry
    // that declares 100000 bytes may arrive as 65536 and 34464; one byte more makes 100001 and
    // ends the read.
    if (got > info.size) {
      zip_fclose(file);
      return {BundleErrorCode::SizeMismatch,
              "entry \"" + name + "\" holds more than the " + std::to_string(info.size) + " bytes it declares"};
    }
    // The callers here refuse a declared size above the allowance beforehand, so for them the
    // check above trips first. This one keeps the bound for a caller that has not compared the
    // two.
    if (got > allowance) {
      zip_fclose(file);
      return {BundleErrorCode::LimitExceeded,
              "entry \"" + name + "\" inflates past the limit of " + std::to_string(allowance) + " bytes"};
    }
    sink(piece, static_cast<std::size_t>(n));
  }
  if (got < info.size) {
    zip_fclose(file);
    return {BundleErrorCode::SizeMismatch, "entry \"" + name + "\" holds " + std::to_string(got) + " of the " +
                                               std::to_string(info.size) + " bytes it declares"};
  }
  // Closing can still report an error from the stream, so an entry counts as good only after this.
  // The handle is gone by then, hence the message from the code.
  if (int code = zip_fclose(file); code != 0)
    return {BundleErrorCode::CorruptEntry, "entry \"" + name + "\" is damaged: " + LibzipMessage(code)};
  return {};
}

// Reads one entry whole.
BundleResult<Bytes> ReadEntry(zip_t* zip, const std::string& name, const EntryInfo& info, std::uint64_t allowance) {
  BundleResult<Bytes> result;
  // The declared size is within the limits by now, but only a guess until the stream proves it:
  // the buffer grows with what really arrives.
  result.value.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(info.size, 1u << 20)));
  // On failure the partly filled buffer is dropped with `result`; callers get either the whole
  // entry or an error.
  BundleError error = StreamEntry(zip, name, info, allowance, [&](const std::uint8_t* p, std::size_t n) {
    result.value.insert(result.value.end(), p, p + n);
  });
  if (error.code != BundleErrorCode::None) return BundleResult<Bytes>::Fail(std::move(error));
  return result;
}

// What opening and checking a bundle share: the archive's entries with their declared sizes
// (names and limits checked) and its manifest.
struct ArchiveIndex {
  std::map<std::string, EntryInfo, std::less<>> entries;
  BundleManifest manifest;
};

// The caller owns `archive`, so the handle stays open after the return for reading the entries the
// index points at, and is discarded on failure as well. Messages leave out the path, which Read
// and Verify put in front.
BundleResult<ArchiveIndex> ReadIndex(Archive& archive, const std::string& path, const BundleLimits& limits) {
  using Result = BundleResult<ArchiveIndex>;
  auto fail = [&](BundleErrorCode code, const std::string& why) { return Result::Fail(code, why); };
  std::error_code sizeError;
  // Looked at before libzip parses anything. A file of exactly the limit passes.
  if (const auto size = std::filesystem::file_size(path, sizeError); !sizeError && size > limits.maxArchiveBytes)
    return fail(BundleErrorCode::LimitExceeded, "the archive is larger than the limit of " +
                                                    std::to_string(limits.maxArchiveBytes) + " bytes");
  int code = 0;
  archive.zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!archive.zip) {
    // Failing to open or read the file is told apart from a file that was read but is no
    // consistent zip.
    BundleErrorCode kind = (code == ZIP_ER_OPEN || code == ZIP_ER_READ) ? BundleErrorCode::CannotOpen
                                                                        : BundleErrorCode::NotAnArchive;
    return fail(kind, "not a readable zip archive: " + LibzipMessage(code));
  }
  // Every entry's name and declared size, checked before a byte is inflated.
  zip_int64_t count = zip_get_num_entries(archive.zip, 0);
  if (count < 0) return fail(BundleErrorCode::NotAnArchive, "the archive lists no entries");
  if (static_cast<std::uint64_t>(count) > limits.maxEntries)
    return fail(BundleErrorCode::LimitExceeded, "the archive holds " + std::to_string(count) +
                                                    " entries, more than the limit of " +
                                                    std::to_string(limits.maxEntries));
  Result result;
  auto& entries = result.value.entries;
  // Directory entries are recorded here too, though they never get into `entries`, so a repeated
  // directory name is refused as well.
  std::set<std::string, std::less<>> seen;
  std::uint64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    auto index = static_cast<zip_uint64_t>(i);
    // libzip fills in only the fields whose bits are set in `valid`; name and size are both needed
    // below.
    if (zip_stat_index(archive.zip, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
        !(stat.valid & ZIP_STAT_SIZE))
      return fail(BundleErrorCode::NotAnArchive, "entry " + std::to_string(i) + " cannot be read: " +
                                                     zip_strerror(archive.zip));
    std::string name = stat.name;
    if (!IsSafeRelativePath(name))
      return fail(BundleErrorCode::UnsafePath,
                  "the archive entry \"" + name + "\" is absolute or leaves the bundle");
    if (!seen.insert(name).second)
      return fail(BundleErrorCode::DuplicateName, "the archive holds two entries named \"" + name + "\"");
    // `total` never exceeds the limit, so the subtraction cannot wrap, whereas total + stat.size
    // could for a huge declared size. With a limit of 100 and 70 counted, an entry of 30 passes
    // and one of 31 is refused.
    if (stat.size > limits.maxTotalBytes - total)
      return fail(BundleErrorCode::LimitExceeded, "the entries hold more than the limit of " +
                                                      std::to_string(limits.maxTotalBytes) +
                                                      " uncompressed bytes");
    total += stat.size;
    // Names ending in a slash are directories: they count towards the limits but cannot serve as
    // an asset's file.
    if (name.back() != '/') entries.emplace(std::move(name), EntryInfo{index, stat.size});
  }

  auto manifestEntry = entries.find(BundleManifest::kFileName);
  if (manifestEntry == entries.end())
    return fail(BundleErrorCode::ManifestMissing, "no " + std::string(BundleManifest::kFileName) + " at its root");
  // The manifest has its own, separate bound because it is held whole in memory and parsed before
  // any asset is looked at.
  if (manifestEntry->second.size > limits.maxManifestBytes)
    return fail(BundleErrorCode::LimitExceeded, "its manifest is larger than the limit of " +
                                                    std::to_string(limits.maxManifestBytes) + " bytes");
  auto manifestBytes = ReadEntry(archive.zip, manifestEntry->first, manifestEntry->second, limits.maxManifestBytes);
  if (!manifestBytes) return fail(manifestBytes.Code(), manifestBytes.Message());
  auto manifest = BundleManifest::Parse(
      std::string_view(reinterpret_cast<const char*>(manifestBytes.value.data()), manifestBytes.value.size()));
  if (!manifest) return fail(manifest.Code(), manifest.Message());
  result.value.manifest = std::move(manifest.value);
  return result;
}

}  // namespace

// Keyed by asset kind. The transparent comparison lets a string_view be looked up without building
// a string.
std::map<std::string, Bundle::Decoder, std::less<>>& Bundle::Decoders() {
  static std::map<std::string, Decoder, std::less<>> table;
  return table;
}

Bundle::~Bundle() = default;

BundleResult<std::shared_ptr<Bundle>> Bundle::LoadFromFile(const std::string& path) {
  return LoadFromFile(path, Limits());
}

// Passes no expected name, so whatever name the manifest carries is accepted. Failures are logged
// here and in LoadFromPacked, not in the steps below them, so ReadUnregistered, Adopt and Verify
// leave reporting to their callers.
BundleResult<std::shared_ptr<Bundle>> Bundle::LoadFromFile(const std::string& path, const BundleLimits& limits) {
  auto result = Open(path, limits, {});
  if (!result) Log::Error(result.Message());
  return result;
}

BundleResult<std::shared_ptr<Bundle>> Bundle::LoadFromPacked(std::string_view name) {
  OpenResult result;
  // The name is pasted into a path by PackedPath, so it has to be checked before that path is
  // used.
  if (!IsValidBundleName(name)) {
    result = OpenResult::Fail(BundleErrorCode::UnsafePath,
                              "cannot load packed bundle \"" + std::string(name) + "\": not a usable bundle name");
  } else {
    result = Open(PackedPath(name), Limits(), name);
  }
  if (!result) Log::Error(result.Message());
  return result;
}

// An override is returned exactly as it was set. Otherwise a root of "/app/res" gives
// "/app/res/Bundles", and PackedPath("ui") then gives "/app/res/Bundles/ui.bundle".
std::string Bundle::PackedFolder() {
  if (!PackedFolderOverride().empty()) return PackedFolderOverride();
  std::string folder = Resources::root();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + "Bundles";
}

void Bundle::SetPackedFolder(std::string folder) { PackedFolderOverride() = std::move(folder); }

std::string Bundle::PackedPath(std::string_view name) {
  std::string folder = PackedFolder();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + std::string(name) + ".bundle";
}

const BundleLimits& Bundle::DefaultLimits() { return Limits(); }
void Bundle::SetDefaultLimits(const BundleLimits& limits) { Limits() = limits; }

// Returns a copy: the caller may unload bundles while walking it, and it keeps the listed bundles
// alive as long as it exists.
std::vector<std::shared_ptr<Bundle>> Bundle::GetAllLoadedBundles() { return Loaded(); }

void Bundle::UnloadAllBundles(bool unloadAllLoadedObjects) {
  // Unload edits the list, so walk a copy.
  for (const auto& bundle : std::vector<std::shared_ptr<Bundle>>(Loaded())) bundle->Unload(unloadAllLoadedObjects);
}

void Bundle::RegisterDecoderOf(std::string kind, Decoder decoder) {
  Decoders()[std::move(kind)] = std::move(decoder);
}

// Objects already decoded are not affected: each bundle's cache holds them together with their own
// copy of the release function. An unknown kind is ignored.
void Bundle::UnregisterDecoder(std::string_view kind) {
  auto& table = Decoders();
  if (auto it = table.find(kind); it != table.end()) table.erase(it);
}

BundleResult<std::shared_ptr<Bundle>> Bundle::Open(const std::string& path, const BundleLimits& limits,
                                                   std::string_view expectedName) {
  // Spares reading and hashing a whole archive that Adopt would refuse anyway. Without an expected
  // name the bundle's name is known only after Read, so Adopt has to check again.
  if (!expectedName.empty() && FindLoaded(expectedName))
    return OpenResult::Fail(BundleErrorCode::AlreadyLoaded,
                            "cannot load bundle " + path + ": another bundle with the same name is already loaded (\"" +
                                std::string(expectedName) + "\")");
  auto read = Read(path, limits, expectedName);
  if (!read) return read;
  return Adopt(std::move(read.value));
}

// Leaves `loaded_` false, which is what makes the loads fail until Adopt runs.
BundleResult<std::shared_ptr<Bundle>> Bundle::ReadUnregistered(const std::string& path, const BundleLimits& limits) {
  return Read(path, limits, {});
}

BundleResult<std::shared_ptr<Bundle>> Bundle::Adopt(std::shared_ptr<Bundle> bundle) {
  // `adopted_` is not reset by Unload, so an unloaded bundle, whose assets are gone, cannot come
  // back onto the list empty.
  if (!bundle || bundle->adopted_)
    return OpenResult::Fail(BundleErrorCode::Unloaded, "cannot register a bundle twice or none at all");
  if (FindLoaded(bundle->name_))
    return OpenResult::Fail(BundleErrorCode::AlreadyLoaded, "cannot load bundle " + bundle->path_ +
                                                                ": another bundle with the same name is already loaded (\"" +
                                                                bundle->name_ + "\")");
  bundle->adopted_ = true;
  bundle->loaded_ = true;
  // The list takes its own share before the caller's pointer is moved into the result.
  Loaded().push_back(bundle);
  return {std::move(bundle)};
}

// Builds the bundle in the manifest's order and returns it only if every asset passes; on an early
// return the half-built bundle is freed with its pointer. It does not touch the list of loaded
// bundles, which is left to Adopt.
BundleResult<std::shared_ptr<Bundle>> Bundle::Read(const std::string& path, const BundleLimits& limits,
                                                   std::string_view expectedName) {
  const std::string prefix = "cannot load bundle " + path + ": ";
  auto fail = [&](BundleErrorCode code, const std::string& why) { return OpenResult::Fail(code, prefix + why); };
  if (!FileExists(path)) return fail(BundleErrorCode::CannotOpen, "no such file");

  Archive archive;
  auto index = ReadIndex(archive, path, limits);
  if (!index) return fail(index.Code(), index.Message());
  auto& entries = index.value.entries;
  BundleManifest& manifest = index.value.manifest;

  const std::string& name = manifest.name;
  if (!expectedName.empty() && name != expectedName)
    return fail(BundleErrorCode::NameMismatch, "it holds the bundle \"" + name + "\", not \"" +
                                                   std::string(expectedName) + "\"");
  // The constructor is private, so std::make_shared could not call it.
  std::shared_ptr<Bundle> bundle(new Bundle());
  bundle->name_ = name;
  bundle->path_ = path;
  // Several assets may name one entry: it is inflated and hashed once, and every asset's copy
  // counts against the limit, so a small manifest cannot multiply one entry into gigabytes.
  struct Inflated {
    Bytes bytes;
    std::string sha256;
  };
  std::map<zip_uint64_t, Inflated> inflated;
  // How many assets still name each entry: the last one takes the bytes instead of a copy.
  std::map<std::string, int, std::less<>> uses;
  // Two assets naming one file give a count of 2: the first brings it to 1 and copies the bytes,
  // the second brings it to 0 and moves them.
  for (const auto& entry : manifest.assets) ++uses[entry.file];
  std::uint64_t held = 0;
  for (auto& entry : manifest.assets) {
    auto file = entries.find(entry.file);
    if (file == entries.end())
      return fail(BundleErrorCode::FileMissing,
                  "the asset \"" + entry.name + "\" names the file \"" + entry.file + "\", which is not in the archive");
    // Counted per asset, not per entry. With a limit of 100, two assets naming one entry of 60
    // bytes fail at the second, since 60 is more than the 40 left.
    if (file->second.size > limits.maxTotalBytes - held)
      return fail(BundleErrorCode::LimitExceeded, "its assets hold more than the limit of " +
                                                      std::to_string(limits.maxTotalBytes) + " uncompressed bytes");
    held += file->second.size;
    auto done = inflated.find(file->second.index);
    if (done == inflated.end()) {
      auto bytes = ReadEntry(archive.zip, file->first, file->second, limits.maxTotalBytes);
      if (!bytes) return fail(bytes.Code(), bytes.Message());
      std::string digest = Sha256Hex(bytes.value);
      done = inflated.emplace(file->second.index, Inflated{std::move(bytes.value), std::move(digest)}).first;
    }
    // The digest is stored apart from the bytes and compared for every asset, so two assets
    // sharing an entry must both list the right hash.
    if (done->second.sha256 != entry.sha256)
      return fail(BundleErrorCode::HashMismatch,
                  "the bytes of the asset \"" + entry.name + "\" (" + entry.file + ") do not match their SHA-256");
    auto asset = std::make_shared<BundleAsset>();
    // `entry.name` and `entry.kind` can be moved from because no later message needs them;
    // `entry.file` is still read just below to count down its uses.
    asset->name = std::move(entry.name);
    asset->kind = std::move(entry.kind);
    if (--uses[entry.file] == 0) {
      asset->bytes = std::move(done->second.bytes);
    } else {
      asset->bytes = done->second.bytes;
    }
    // Must come before the push_back: the size at this moment is the position the asset is about
    // to take, and its name is read before the pointer is moved away.
    bundle->index_.emplace(asset->name, bundle->assets_.size());
    bundle->assets_.push_back(std::move(asset));
  }
  return {bundle};
}

// Runs the same checks in the same order as Read, so a change to one has to be made in the other,
// or a file that verifies may not load. A good bundle gives an error whose code is None.
BundleError Bundle::Verify(const std::string& path, const BundleLimits& limits, std::string_view expectedName) {
  const std::string prefix = "the bundle " + path + " ";
  auto fail = [&](BundleErrorCode code, const std::string& why) { return BundleError{code, prefix + why}; };
  if (!FileExists(path)) return fail(BundleErrorCode::CannotOpen, "does not exist");
  Archive archive;
  auto index = ReadIndex(archive, path, limits);
  if (!index) return fail(index.Code(), "does not open: " + index.Message());
  const auto& entries = index.value.entries;
  const BundleManifest& manifest = index.value.manifest;
  if (!expectedName.empty() && manifest.name != expectedName)
    return fail(BundleErrorCode::NameMismatch,
                "holds the bundle \"" + manifest.name + "\", not \"" + std::string(expectedName) + "\"");
  // Finished digests by entry index, so an entry named by several assets is inflated once. Only
  // the hex text is kept.
  std::map<zip_uint64_t, std::string> digests;
  std::uint64_t held = 0;
  for (const auto& entry : manifest.assets) {
    auto file = entries.find(entry.file);
    if (file == entries.end())
      return fail(BundleErrorCode::FileMissing,
                  "names the file \"" + entry.file + "\" for the asset \"" + entry.name + "\"; the archive lacks it");
    if (file->second.size > limits.maxTotalBytes - held)
      return fail(BundleErrorCode::LimitExceeded,
                  "holds assets of more than the limit of " + std::to_string(limits.maxTotalBytes) + " bytes");
    auto done = digests.find(file->second.index);
    if (done == digests.end()) {
      Sha256Stream digest;
      BundleError error = StreamEntry(archive.zip, file->first, file->second, limits.maxTotalBytes - held,
                                      [&](const std::uint8_t* p, std::size_t n) { digest.Update({p, n}); });
      // A failed stream leaves the digest unfinished, so it must return before FinishHex stores
      // anything.
      if (error.code != BundleErrorCode::None) return fail(error.code, "is refused: " + error.message);
      done = digests.emplace(file->second.index, digest.FinishHex()).first;
    }
    // Added for each asset, even when the digest was already known, to refuse on the same total as
    // Read does.
    held += file->second.size;
    if (done->second != entry.sha256)
      return fail(BundleErrorCode::HashMismatch,
                  "does not match: the bytes of the asset \"" + entry.name + "\" fail their SHA-256");
  }
  return {};
}

// Points into `assets_`, so the result must not be kept past an Unload, which clears that vector;
// LoadAsset copies the shared pointer out. Null for an unknown name.
const std::shared_ptr<BundleAsset>* Bundle::Find(std::string_view name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &assets_[it->second];
}

bool Bundle::Contains(std::string_view name) const { return Find(name) != nullptr; }

std::vector<std::string> Bundle::AllAssetNames() const {
  std::vector<std::string> names;
  names.reserve(assets_.size());
  for (const auto& asset : assets_) names.push_back(asset->name);
  return names;
}

// The loaded flag is tested first because a bundle not yet adopted already has a full index, and
// an unloaded one would otherwise report a missing asset instead of Unloaded.
BundleResult<Bundle::AssetPtr> Bundle::LoadAsset(std::string_view name) const {
  using Result = BundleResult<AssetPtr>;
  if (!loaded_) return Result::Fail(BundleErrorCode::Unloaded, "the bundle \"" + name_ + "\" was unloaded");
  const auto* asset = Find(name);
  if (!asset)
    return Result::Fail(BundleErrorCode::AssetNotFound,
                        "the bundle \"" + name_ + "\" holds no asset \"" + std::string(name) + "\"");
  return {*asset};
}

BundleResult<Bundle::AssetPtr> Bundle::LoadAsset(std::string_view name, std::string_view kind) const {
  auto result = LoadAsset(name);
  if (result && result.value->kind != kind)
    return BundleResult<AssetPtr>::Fail(BundleErrorCode::KindMismatch,
                                        "the asset \"" + std::string(name) + "\" of the bundle \"" + name_ +
                                            "\" is a " + result.value->kind + ", not a " + std::string(kind));
  return result;
}

BundleResult<std::vector<Bundle::AssetPtr>> Bundle::LoadAllAssets() const {
  using Result = BundleResult<std::vector<AssetPtr>>;
  if (!loaded_) return Result::Fail(BundleErrorCode::Unloaded, "the bundle \"" + name_ + "\" was unloaded");
  // Building from the range turns each pointer into one to a const asset; the assets themselves
  // are shared, not copied.
  return {std::vector<AssetPtr>(assets_.begin(), assets_.end())};
}

BundleResult<std::vector<Bundle::AssetPtr>> Bundle::LoadAllAssets(std::string_view kind) const {
  using Result = BundleResult<std::vector<AssetPtr>>;
  if (!loaded_) return Result::Fail(BundleErrorCode::Unloaded, "the bundle \"" + name_ + "\" was unloaded");
  // A kind that no asset has gives success with an empty list, not an error.
  Result result;
  for (const auto& asset : assets_)
    if (asset->kind == kind) result.value.push_back(asset);
  return result;
}

// Works with erased types so that the templates in the header stay thin. LoadAsset<T> casts the
// result statically, so both ways to succeed, cache and decoder, must first have matched `type`.
BundleResult<std::shared_ptr<void>> Bundle::LoadDecoded(std::string_view name, std::type_index type) {
  using Result = BundleResult<std::shared_ptr<void>>;
  auto asset = LoadAsset(name);
  if (!asset) return Result::Fail(std::move(asset.error));
  // The cache is asked before the decoder table, so an object stays available after its decoder is
  // unregistered. The type is compared because the kind may have been registered again for another
  // one.
  if (auto cached = decoded_.find(name); cached != decoded_.end() && cached->second.type == type)
    return {cached->second.object};

  const std::string& kind = asset.value->kind;
  const auto& table = Decoders();
  auto decoder = table.find(kind);
  if (decoder == table.end())
    return Result::Fail(BundleErrorCode::NoDecoder, "no decoder is registered for the kind \"" + kind +
                                                        "\" of the asset \"" + std::string(name) + "\"");
  if (decoder->second.type != type)
    return Result::Fail(BundleErrorCode::TypeMismatch, "the decoder of the kind \"" + kind +
                                                           "\" makes another type than asked for the asset \"" +
                                                           std::string(name) + "\"");
  std::shared_ptr<void> object = decoder->second.decode(*asset.value);
  // A null result is not cached, so the next call runs the decoder again, and Unload never passes
  // null to a release function.
  if (!object)
    return Result::Fail(BundleErrorCode::DecodeFailed, "the asset \"" + std::string(name) + "\" of the bundle \"" +
                                                           name_ + "\" does not decode as a " + kind);
  // The release function is copied in beside the object, so it still runs at unload if the decoder
  // has been replaced or removed by then.
  decoded_.insert_or_assign(std::string(name), Decoded{type, object, decoder->second.release});
  return {std::move(object)};
}

void Bundle::Unload(bool unloadAllLoadedObjects) {
  if (!loaded_) return;
  // Cleared before anything else, so a release function that calls back into Unload returns at
  // once and loads from it fail.
  loaded_ = false;
  // The list may hold the last reference to this bundle: keep it alive to the end of the call.
  std::shared_ptr<Bundle> keep;
  auto& loaded = Loaded();
  auto it = std::find_if(loaded.begin(), loaded.end(), [this](const auto& b) { return b.get() == this; });
  if (it != loaded.end()) {
    keep = std::move(*it);
    loaded.erase(it);
  }
  if (unloadAllLoadedObjects) {
    // Runs while `decoded_` still holds its shares, so each object is alive when its release
    // function gets the raw pointer.
    for (auto& [name, decoded] : decoded_)
      if (decoded.release) decoded.release(decoded.object.get());
    for (auto& asset : assets_) {
      asset->unloaded = true;
      // Swapping with an empty vector gives the memory back, where clear() would keep the capacity
      // as long as someone holds the asset.
      Bytes().swap(asset->bytes);
    }
  }
  // Drops only the bundle's own shares: an object or asset that a caller still holds lives on. The
  // index goes together with the assets, since its positions would point at nothing.
  decoded_.clear();
  index_.clear();
  assets_.clear();
}

}  // namespace engine
