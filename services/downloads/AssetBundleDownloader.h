#pragma once
// The storybook bundles: each downloadable book's pictures come in a bundle fetched from the
// content bucket when the child asks for it, kept in a cache under the persistent data folder
// (AssetBundles/storybooks/<book name in lower case>) and opened when the book is read, one
// book's bundle at a time.
//
// A downloaded bundle is proven before it takes the cache file's name: the bytes go to a
// temporary file beside it, which must open as a bundle (every hash of its manifest checked);
// only then are they written to the cache file by the atomic write. A download that fails in any
// way leaves the cache as it was, and a proof that fails deletes the temporary file and reports
// "LAB-0001". A cache file that does not open when read is deleted, so the book shows Download
// again. Nothing downloaded is ever run.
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
  Response SaveAssetBundleToDisk(StoryBookID id, std::string_view assetBundleBytes);
  std::shared_ptr<engine::Bundle> GetAssetBundle(StoryBookID id);
  static std::string GetKey(StoryBookID id);
  void DownloadAllAssetBundles();

  std::string CachePath(StoryBookID id) const;
  // The bytes received so far and the total (0 when not known) of a book's running download.
  std::pair<std::uint64_t, std::uint64_t> DownloadProgress(StoryBookID id) const;
  bool IsDownloading(StoryBookID id) const { return mRunning.count(id) > 0; }

 private:
  engine::Routine Download(StoryBookID id, Callback callback);
  std::map<StoryBookID, AWS::GetObjectOperationPtr> mRunning;
};

// The book's member name in lower case: its cache file name and the last part of its key.
std::string LowerBookName(StoryBookID id);

}  // namespace OmrikVault
