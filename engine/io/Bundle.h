#pragma once
// Asset bundles: our own container, a zip archive with a manifest (see BundleManifest.h).
// Interface skins ship packed with the app under <resources root>/Bundles/<name>.bundle;
// downloaded books and activities are opened from their cache files.
//
// Opening is synchronous and checks everything up front: the archive, the entry names (none
// absolute or climbing out), the limits on entry count and uncompressed size, every entry
// decompressing to exactly the size it declares, the manifest, and the SHA-256 of every listed
// asset. A bundle that opens is therefore whole; the verified bytes are kept in memory, so what
// is loaded later is what was checked, whatever happens to the file. Nothing in a bundle is ever
// run: assets are bytes, and turning them into objects is the job of decoders registered per kind.
//
// Loaded bundles are kept by name until unloaded, and a second bundle of a name already loaded is
// refused. Main thread only.
//
// Unloading. An asset is handed out as a shared BundleAsset, the same object each time it is
// asked for, and decoded objects as shared objects of the decoder's type.
//   Unload(false): the bundle lets go of everything; what callers took stays whole and in use.
//   Unload(true):  as well, every asset taken from the bundle is marked `unloaded` and its bytes
//                  are released, and the decoder's release function (when it registered one) runs
//                  on every object decoded from the bundle, so the memory goes even while stale
//                  references remain. The holders' objects stay valid to touch (they are shared),
//                  only emptied.
// After either, the bundle is no longer listed, its name may be loaded again, and further loads
// from it fail with BundleErrorCode::Unloaded.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/io/BundleManifest.h"
#include "engine/io/BundleResult.h"

namespace engine {

struct BundleAsset {
  std::string name;
  std::string kind;
  std::vector<std::uint8_t> bytes;
  // Set, and bytes emptied, when its bundle is unloaded with unloadAllLoadedObjects.
  bool unloaded = false;

  std::string_view Text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
};

// Bounds on what opening a bundle may cost, against hostile archives.
struct BundleLimits {
  std::uint64_t maxArchiveBytes = 256ull << 20;  // the file itself; a download past it is refused
  std::uint64_t maxEntries = 4096;
  std::uint64_t maxTotalBytes = 256ull << 20;  // sum of all entries' uncompressed sizes
  std::uint64_t maxManifestBytes = 4ull << 20;
};

class Bundle {
 public:
  using AssetPtr = std::shared_ptr<const BundleAsset>;

  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;
  ~Bundle();

  // Opens the bundle file at a path with the default limits (or the given ones).
  static BundleResult<std::shared_ptr<Bundle>> LoadFromFile(const std::string& path);
  static BundleResult<std::shared_ptr<Bundle>> LoadFromFile(const std::string& path, const BundleLimits& limits);
  // Reads and checks a bundle file as LoadFromFile does, without registering it, so that any
  // thread may call it (a worker, to keep the inflating off the frame). The bundle is of no use
  // (its loads fail with Unloaded) until Adopt has registered it on the main thread.
  static BundleResult<std::shared_ptr<Bundle>> ReadUnregistered(const std::string& path, const BundleLimits& limits);
  // Registers a bundle that ReadUnregistered made; AlreadyLoaded when one of its name is loaded.
  static BundleResult<std::shared_ptr<Bundle>> Adopt(std::shared_ptr<Bundle> bundle);
  // Checks a bundle file as opening it would (archive, names, limits, sizes, manifest, every
  // SHA-256), and that its manifest names `expectedName` when one is given, without opening it:
  // each entry is inflated piece by piece into its digest and never held, so the check costs a
  // piece of memory whatever the bundle's size, and an entry that inflates past its declared size
  // or the limit is refused as soon as it does. Nothing is registered: any thread may call it.
  static BundleError Verify(const std::string& path, const BundleLimits& limits, std::string_view expectedName = {});
  // Opens the packed bundle of that name, PackedPath(name); its manifest must carry the same name.
  static BundleResult<std::shared_ptr<Bundle>> LoadFromPacked(std::string_view name);

  // The folder of packed bundles: <Resources::root()>/Bundles unless set (empty restores that).
  static std::string PackedFolder();
  static void SetPackedFolder(std::string folder);
  static std::string PackedPath(std::string_view name);

  static const BundleLimits& DefaultLimits();
  static void SetDefaultLimits(const BundleLimits& limits);

  // The loaded bundles, in the order they were loaded.
  static std::vector<std::shared_ptr<Bundle>> GetAllLoadedBundles();
  static void UnloadAllBundles(bool unloadAllLoadedObjects);

  // Decoders turn an asset of a kind into an object of type T for LoadAsset<T>. One decoder per
  // kind; registering again replaces it. `release`, when given, runs on each decoded object when
  // its bundle is unloaded with unloadAllLoadedObjects, to free what the object holds. A decoder
  // returns null for bytes it cannot decode.
  template <class T>
  static void RegisterDecoder(std::string kind, std::function<std::shared_ptr<T>(const BundleAsset&)> decode,
                              std::function<void(T&)> release = {});
  static void UnregisterDecoder(std::string_view kind);

  const std::string& Name() const { return name_; }
  const std::string& Path() const { return path_; }
  bool IsLoaded() const { return loaded_; }

  // False and empty once unloaded.
  bool Contains(std::string_view name) const;
  std::vector<std::string> AllAssetNames() const;  // in the manifest's order

  BundleResult<AssetPtr> LoadAsset(std::string_view name) const;
  // Fails with KindMismatch when the asset exists with another kind.
  BundleResult<AssetPtr> LoadAsset(std::string_view name, std::string_view kind) const;
  BundleResult<std::vector<AssetPtr>> LoadAllAssets() const;
  BundleResult<std::vector<AssetPtr>> LoadAllAssets(std::string_view kind) const;

  // The asset decoded by the decoder of its kind, which must make a T. Decoded once; later calls
  // return the same object.
  template <class T>
  BundleResult<std::shared_ptr<T>> LoadAsset(std::string_view name);
  // Every asset of a kind, decoded, in the manifest's order; fails when any fails to decode.
  template <class T>
  BundleResult<std::vector<std::shared_ptr<T>>> LoadAllAssets(std::string_view kind);

  // See the unloading rules at the top. Unloading twice is harmless.
  void Unload(bool unloadAllLoadedObjects);

 private:
  struct Decoder {
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<void>(const BundleAsset&)> decode;
    std::function<void(void*)> release;
  };
  struct Decoded {
    std::type_index type = typeid(void);
    std::shared_ptr<void> object;
    std::function<void(void*)> release;
  };

  Bundle() = default;
  static BundleResult<std::shared_ptr<Bundle>> Open(const std::string& path, const BundleLimits& limits,
                                                   std::string_view expectedName);
  static BundleResult<std::shared_ptr<Bundle>> Read(const std::string& path, const BundleLimits& limits,
                                                   std::string_view expectedName);
  static std::map<std::string, Decoder, std::less<>>& Decoders();
  static void RegisterDecoderOf(std::string kind, Decoder decoder);
  BundleResult<std::shared_ptr<void>> LoadDecoded(std::string_view name, std::type_index type);
  const std::shared_ptr<BundleAsset>* Find(std::string_view name) const;

  std::string name_;
  std::string path_;
  bool loaded_ = false;
  bool adopted_ = false;  // registered once; an unloaded bundle is never registered again
  std::vector<std::shared_ptr<BundleAsset>> assets_;  // manifest order
  std::map<std::string, std::size_t, std::less<>> index_;
  std::map<std::string, Decoded, std::less<>> decoded_;
};

template <class T>
void Bundle::RegisterDecoder(std::string kind, std::function<std::shared_ptr<T>(const BundleAsset&)> decode,
                             std::function<void(T&)> release) {
  Decoder decoder;
  decoder.type = typeid(T);
  decoder.decode = [decode = std::move(decode)](const BundleAsset& asset) -> std::shared_ptr<void> {
    return decode(asset);
  };
  if (release) decoder.release = [release = std::move(release)](void* object) { release(*static_cast<T*>(object)); };
  RegisterDecoderOf(std::move(kind), std::move(decoder));
}

template <class T>
BundleResult<std::shared_ptr<T>> Bundle::LoadAsset(std::string_view name) {
  auto decoded = LoadDecoded(name, typeid(T));
  if (!decoded) return BundleResult<std::shared_ptr<T>>::Fail(std::move(decoded.error));
  return {std::static_pointer_cast<T>(std::move(decoded.value))};
}

template <class T>
BundleResult<std::vector<std::shared_ptr<T>>> Bundle::LoadAllAssets(std::string_view kind) {
  using Result = BundleResult<std::vector<std::shared_ptr<T>>>;
  auto assets = LoadAllAssets(kind);
  if (!assets) return Result::Fail(std::move(assets.error));
  Result result;
  for (const auto& asset : assets.value) {
    auto object = LoadAsset<T>(asset->name);
    if (!object) return Result::Fail(std::move(object.error));
    result.value.push_back(std::move(object.value));
  }
  return result;
}

}  // namespace engine
