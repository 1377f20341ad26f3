#pragma once
// The storybook bundles: each downloadable book's pictures come in a bundle fetched from the
// content bucket when the child asks for it, kept in a cache under the persistent data folder
// (AssetBundles/storybooks/<book name in lower case>) and opened when the book is read, one
// book's bundle at a time.
//
// A downloaded bundle is proven before it takes the cache file's name: the body streams into a
// temporary file beside it, which must check out as a whole bundle of this book (every hash of
// its manifest, and the manifest naming this book's bundle, not another's); only then is it
// flushed and renamed over the cache file. The check and the rename run on the engine's worker
// pool and the body is stored by the HTTP client's thread, so a download costs the game thread
// no frame, and only a piece of memory whatever the bundle's size. A declared length above the
// bundle reader's archive limit is refused before a byte is stored.
//
// A download that fails in any way leaves the cache as it was; a proof that fails deletes the
// temporary file and reports "LAB-0001". A cache file that does not open when read is deleted,
// so the book shows Download again. Nothing downloaded is ever run. At most four downloads move
// at once (the HTTP client's limit); the others wait their turn.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/OmrikSingleton.h"
#include "base/StoryBookID.h"
#include "engine/io/Bundle.h"
#include "services/cloud/AsyncActionResponse.h"
#include "services/cloud/OmrikAWSS3Client.h"

namespace OmrikVault {

class AssetBundleDownloader : public OmrikSingleton<AssetBundleDownloader> {
 public:
  using Response = AWS::AsyncActionResponse<bool>;
  using Callback = std::function<void(const Response&)>;

  static constexpr std::string_view cAssetBundles = "AssetBundles";
  static constexpr std::string_view cStoryBooks = "storybooks";
  static constexpr std::string_view cEngineVersion = "qentra_2019_4_23";

  std::string mAssetBundlePath;
  StoryBookID mCurrentAssetBundleId{};
  std::shared_ptr<engine::Bundle> mAssetBundle;

  void Awake() override;
  void OnDestroy() override;

  bool IsAssetBundleDownloaded(StoryBookID id) const;
  // Starts the download and returns at once; the callback gets the result on the main thread.
  void DownloadAssetBundle(StoryBookID id, Callback callback = {});
  // Writes and proves bytes held in memory, as a download does with its file (on this thread).
  Response SaveAssetBundleToDisk(StoryBookID id, std::string_view assetBundleBytes);
  std::shared_ptr<engine::Bundle> GetAssetBundle(StoryBookID id);
  static std::string GetKey(StoryBookID id);
  void DownloadAllAssetBundles();

  std::string CachePath(StoryBookID id) const;
  // The most a book's bundle file may hold, from the bundle reader's limits.
  static std::uint64_t DownloadLimitBytes();
  // The bytes received so far and the total (0 when not known) of a book's running download.
  std::pair<std::uint64_t, std::uint64_t> DownloadProgress(StoryBookID id) const;
  bool IsDownloading(StoryBookID id) const { return mRunning.count(id) > 0; }

 private:
  engine::Routine Download(StoryBookID id, Callback callback);
  std::map<StoryBookID, AWS::GetObjectOperationPtr> mRunning;
};

// The book's member name in lower case: its cache file name, the last part of its key, and the
// name its bundle's manifest gives.
std::string LowerBookName(StoryBookID id);

// The outcome of proving a downloaded file and putting it in place.
struct BundleInstall {
  AWS::AsyncActionResponse<bool> response;  // false, no code, no detail until proven
  std::string logText;  // why it failed, for the log (the response holds no detail for LAB-0001)
};
// Proves the finished download `temporary` as a whole bundle named `expectedName` and renames
// it over `cachePath`; removes it when it does not prove or cannot be put in place. Touches
// nothing but these files, so it runs on a worker.
BundleInstall InstallDownloadedBundle(const std::string& temporary, const std::string& cachePath,
                                      const std::string& expectedName, const engine::BundleLimits& limits);

}  // namespace OmrikVault
