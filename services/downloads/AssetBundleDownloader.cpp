/*
 * Keeps storybook bundles in a disk cache and hands out the open bundle of one book at a time.
 * Download checks the connection, has the storage client stream the object to a temporary file,
 * then has InstallDownloadedBundle prove and rename it on a worker; SaveAssetBundleToDisk takes
 * the same last step directly. When the current book's file is replaced, its open bundle is
 * dropped so that GetAssetBundle reads the new one. Awake sets the folder CachePath builds on, so
 * it must run before a cache path is used.
 */
#include "services/downloads/AssetBundleDownloader.h"

#include <cerrno>
#include <climits>
#include <filesystem>
#include <unistd.h>

#include "base/DebugUtils.h"
#include "engine/core/Application.h"
#include "engine/core/WorkerPool.h"
#include "engine/io/Files.h"
#include "services/cloud/ContentErrorCodes.h"
#include "services/network/InternetMonitor.h"

namespace OmrikVault {
namespace AE = AWS::ContentError;

namespace {

// The kind of a failed write of the cache file, from the most specific to the most general.
std::string_view WriteFailureCode(const std::string& cachePath, const std::string& temporary) {
  const std::filesystem::path folder = std::filesystem::path(cachePath).parent_path();
  std::error_code ec;
  // PATH_MAX counts the ending null and NAME_MAX does not, so where they are 4096 and 255, a path
  // of 4095 characters and a name of 255 still fit. The temporary's name is measured because that
  // file is created first.
  if (cachePath.size() >= PATH_MAX || std::filesystem::path(temporary).filename().string().size() > NAME_MAX)
    return AE::PathTooLong;
  if (!std::filesystem::is_directory(folder, ec)) return AE::FolderNotFound;
  // Only EACCES is reported as denied; access() also fails for other causes, such as EROFS on a
  // read-only file system, and those end as InputOutput.
  if (::access(folder.c_str(), W_OK) != 0 && errno == EACCES) return AE::AccessDenied;
  return AE::InputOutput;
}

}  // namespace

std::string LowerBookName(StoryBookID id) {
  std::string name(engine::EnumName(id));
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

void AssetBundleDownloader::Awake() {
  OmrikSingleton<AssetBundleDownloader>::Awake();
  mAssetBundlePath = (std::filesystem::path(engine::Application::persistentDataPath()) / cAssetBundles).string();
  if (auto r = engine::EnsureDirectory((std::filesystem::path(mAssetBundlePath) / cStoryBooks).string()); !r)
    DebugUtils::LogError("Cannot make the bundle cache folder: {0}", r.error);
}

void AssetBundleDownloader::OnDestroy() {
  // Callers of GetAssetBundle may share this pointer, so letting go of it here need not end the
  // bundle; it is unloaded explicitly first.
  if (mAssetBundle) mAssetBundle->Unload(false);
  mAssetBundle.reset();
  OmrikSingleton<AssetBundleDownloader>::OnDestroy();
}

std::string AssetBundleDownloader::CachePath(StoryBookID id) const {
  return (std::filesystem::path(mAssetBundlePath) / cStoryBooks / LowerBookName(id)).string();
}

bool AssetBundleDownloader::IsAssetBundleDownloaded(StoryBookID id) const { return engine::FileExists(CachePath(id)); }

std::string AssetBundleDownloader::GetKey(StoryBookID id) {
  return "storybooks/android/" + std::string(cEngineVersion) + "/" + LowerBookName(id);
}

std::pair<std::uint64_t, std::uint64_t> AssetBundleDownloader::DownloadProgress(StoryBookID id) const {
  auto it = mRunning.find(id);
  if (it == mRunning.end()) return {0, 0};
  return {it->second->bytesReceived(), it->second->bytesTotal()};
}

void AssetBundleDownloader::DownloadAssetBundle(StoryBookID id, Callback callback) {
  // The callback is copied into the routine, so it can still be called here when the routine does
  // not start.
  if (!StartRoutine(Download(id, callback), "DownloadAssetBundle") && callback)
    callback({false, std::string(AE::RequestFailed), "the downloader is not running"});
}

void AssetBundleDownloader::DownloadAllAssetBundles() {
  // Books already in the cache are fetched again as well, since neither this loop nor Download
  // looks there first. No callback is passed, so the caller is not told the outcomes.
  for (const auto& entry : engine::EnumTraits<StoryBookID>::kEntries) DownloadAssetBundle(entry.value);
}

std::uint64_t AssetBundleDownloader::DownloadLimitBytes() { return engine::Bundle::DefaultLimits().maxArchiveBytes; }

engine::Routine AssetBundleDownloader::Download(StoryBookID id, Callback callback) {
  Response response;  // false, no code, no detail
  auto deliver = [&] {
    if (callback) callback(response);
  };
  if (InternetMonitor* monitor = InternetMonitor::Get(); monitor && monitor->InternetStatus != eInternetStatus::INTERNET_UP) {
    response.ErrorMessage = std::string(AE::NoInternet);
    deliver();
    co_return;
  }
  AWS::OmrikAWSS3Client* storage = AWS::OmrikAWSS3Client::Get();
  if (!storage) {
    response.ErrorMessage = std::string(AE::RequestFailed);
    response.Error = "no storage client is running";
    deliver();
    co_return;
  }
  const std::string path = CachePath(id);
  const std::string temporary = engine::TemporaryPathFor(path);
  auto op = storage->GetObjectToFileAsync(GetKey(id), temporary, DownloadLimitBytes());
  // The entry covers the transfer only: it is removed before the proof and the rename, so
  // IsDownloading no longer counts this download during those.
  mRunning[id] = op;
  co_await engine::Await(op);
  // A second download of the same book overwrites the entry; comparing the operation keeps the
  // first one's end from erasing the second's.
  if (auto it = mRunning.find(id); it != mRunning.end() && it->second == op) mRunning.erase(it);
  const auto& stored = op->value();
  if (stored.ErrorMessage) {
    response.ErrorMessage = stored.ErrorMessage;
    response.Error = stored.Error;
    deliver();
    co_return;
  }
  // The job gets its own copies of the paths, name and limits, so it does not depend on this
  // routine's frame while it runs on another thread.
  auto installed = engine::WorkerPool::Run<BundleInstall>(
      [temporary, path, name = LowerBookName(id), limits = engine::Bundle::DefaultLimits()] {
        return InstallDownloadedBundle(temporary, path, name, limits);
      });
  co_await engine::Await(installed);
  // The job ended without a result, so its own handling of the temporary file may not have been
  // reached and the file is removed here.
  if (installed->failed()) {
    engine::RemoveFile(temporary);
    response.ErrorMessage = std::string(AE::InputOutput);
    response.Error = installed->failure();
  } else {
    response = installed->value().response;
    if (!installed->value().logText.empty())
      DebugUtils::LogWarning("The downloaded bundle of {0} was not kept: {1}", std::string(engine::EnumName(id)),
                             installed->value().logText);
  }
  // The book being read was replaced: its next opening reads the new file.
  if (response.Data && id == mCurrentAssetBundleId && mAssetBundle) {
    mAssetBundle->Unload(false);
    mAssetBundle.reset();
  }
  // Called after the old bundle is dropped, so a callback that calls GetAssetBundle opens the new
  // file and not the one it replaced.
  deliver();
}

BundleInstall InstallDownloadedBundle(const std::string& temporary, const std::string& cachePath,
                                      const std::string& expectedName, const engine::BundleLimits& limits) {
  BundleInstall result;
  AssetBundleDownloader::Response& response = result.response;
  const engine::BundleError proof = engine::Bundle::Verify(temporary, limits, expectedName);
  if (proof.code != engine::BundleErrorCode::None) {
    engine::RemoveFile(temporary);
    response.ErrorMessage = std::string(AE::NotABundle);
    result.logText = proof.message;
    return result;
  }
  if (auto placed = engine::ReplaceWithFile(temporary, cachePath); !placed) {
    response.ErrorMessage = std::string(WriteFailureCode(cachePath, temporary));
    response.Error = placed.error;
    result.logText = placed.error;
    return result;
  }
  response.Data = true;
  return result;
}

AssetBundleDownloader::Response AssetBundleDownloader::SaveAssetBundleToDisk(StoryBookID id, std::string_view bytes) {
  const std::string path = CachePath(id);
  const std::string temporary = engine::TemporaryPathFor(path);
  if (auto written = engine::WriteFileAtomic(temporary, bytes); !written) {
    BundleInstall failed;
    failed.response.Error = written.error;
    failed.response.ErrorMessage = std::string(WriteFailureCode(path, temporary));
    DebugUtils::LogError("Saving the bundle of {0} failed: {1}", std::string(engine::EnumName(id)), written.error);
    return failed.response;
  }
  BundleInstall installed = InstallDownloadedBundle(temporary, path, LowerBookName(id), engine::Bundle::DefaultLimits());
  if (!installed.logText.empty())
    DebugUtils::LogWarning("The bundle of {0} was not kept: {1}", std::string(engine::EnumName(id)), installed.logText);
  if (installed.response.Data && id == mCurrentAssetBundleId && mAssetBundle) {
    mAssetBundle->Unload(false);
    mAssetBundle.reset();
  }
  return installed.response;
}

std::shared_ptr<engine::Bundle> AssetBundleDownloader::GetAssetBundle(StoryBookID id) {
  if (id == mCurrentAssetBundleId && mAssetBundle) return mAssetBundle;
  // Recorded before the open is tried: after a failure the id stays set with a null bundle, and
  // since the test above needs both, the next call tries the file again.
  mCurrentAssetBundleId = id;
  if (mAssetBundle) mAssetBundle->Unload(false);
  mAssetBundle.reset();
  const std::string path = CachePath(id);
  if (!engine::FileExists(path)) return nullptr;
  auto opened = engine::Bundle::LoadFromFile(path);
  // AlreadyLoaded and CannotOpen do not show that the contents are bad, so for those two the file
  // stays and the caller just gets null.
  if (!opened && opened.Code() != engine::BundleErrorCode::AlreadyLoaded &&
      opened.Code() != engine::BundleErrorCode::CannotOpen) {
    // A cache file that does not open is of no use: delete it, so the book offers Download again.
    DebugUtils::LogWarning("The cached bundle of {0} does not open and is deleted: {1}",
                           std::string(engine::EnumName(id)), opened.Message());
    engine::RemoveFile(path);
    return nullptr;
  }
  if (!opened) return nullptr;
  mAssetBundle = opened.value;
  return mAssetBundle;
}

}  // namespace OmrikVault
