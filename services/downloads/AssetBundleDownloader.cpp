#include "services/downloads/AssetBundleDownloader.h"

#include <cerrno>
#include <climits>
#include <filesystem>
#include <unistd.h>

#include "base/DebugUtils.h"
#include "engine/core/Application.h"
#include "engine/io/Files.h"
#include "services/cloud/ContentErrorCodes.h"
#include "services/network/InternetMonitor.h"

namespace OmrikVault {
namespace AE = AWS::ContentError;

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
  if (!StartRoutine(Download(id, callback), "DownloadAssetBundle") && callback)
    callback({false, std::string(AE::RequestFailed), "the downloader is not running"});
}

void AssetBundleDownloader::DownloadAllAssetBundles() {
  for (const auto& entry : engine::EnumTraits<StoryBookID>::kEntries) DownloadAssetBundle(entry.value);
}

engine::Routine AssetBundleDownloader::Download(StoryBookID id, Callback callback) {
  Response response(false, std::nullopt, std::nullopt);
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
    response = {false, std::string(AE::RequestFailed), "no storage client is running"};
    deliver();
    co_return;
  }
  auto op = storage->GetObjectAsync(GetKey(id));
  mRunning[id] = op;
  co_await op;
  if (auto it = mRunning.find(id); it != mRunning.end() && it->second == op) mRunning.erase(it);
  const auto& stored = op->value();
  if (stored.ErrorMessage) {
    response.ErrorMessage = stored.ErrorMessage;
    response.Error = stored.Error;
    deliver();
    co_return;
  }
  response = SaveAssetBundleToDisk(id, stored.Data);
  deliver();
}

AssetBundleDownloader::Response AssetBundleDownloader::SaveAssetBundleToDisk(StoryBookID id, std::string_view bytes) {
  Response response(false, std::nullopt, std::nullopt);
  const std::string path = CachePath(id);
  const std::string proof = path + ".download";
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();

  auto writeFailure = [&](const std::string& message) {
    // The kind of failure, from the most specific to the most general.
    std::error_code ec;
    if (path.size() >= PATH_MAX || std::filesystem::path(proof).filename().string().size() > NAME_MAX)
      response.ErrorMessage = std::string(AE::PathTooLong);
    else if (!std::filesystem::is_directory(folder, ec))
      response.ErrorMessage = std::string(AE::FolderNotFound);
    else if (::access(folder.c_str(), W_OK) != 0 && errno == EACCES)
      response.ErrorMessage = std::string(AE::AccessDenied);
    else
      response.ErrorMessage = std::string(AE::InputOutput);
    response.Error = message;
    DebugUtils::LogError("Saving the bundle of {0} failed: {1}", std::string(engine::EnumName(id)), message);
    return response;
  };

  if (auto r = engine::WriteFileAtomic(proof, bytes); !r) return writeFailure(r.error);
  auto opened = engine::Bundle::LoadFromFile(proof);
  if (!opened && opened.Code() == engine::BundleErrorCode::AlreadyLoaded && mAssetBundle) {
    // The book being read is this one: let its bundle go (what was loaded from it stays) and
    // prove the new file.
    mAssetBundle->Unload(false);
    mAssetBundle.reset();
    opened = engine::Bundle::LoadFromFile(proof);
  }
  if (!opened) {
    engine::RemoveFile(proof);
    DebugUtils::LogWarning("The downloaded bundle of {0} does not open: {1}", std::string(engine::EnumName(id)),
                           opened.Message());
    response.ErrorMessage = std::string(AE::NotABundle);
    return response;
  }
  opened.value->Unload(false);
  auto written = engine::WriteFileAtomic(path, bytes);
  engine::RemoveFile(proof);
  if (!written) return writeFailure(written.error);
  response.Data = true;
  return response;
}

std::shared_ptr<engine::Bundle> AssetBundleDownloader::GetAssetBundle(StoryBookID id) {
  if (id == mCurrentAssetBundleId && mAssetBundle) return mAssetBundle;
  mCurrentAssetBundleId = id;
  if (mAssetBundle) mAssetBundle->Unload(false);
  mAssetBundle.reset();
  const std::string path = CachePath(id);
  if (!engine::FileExists(path)) return nullptr;
  auto opened = engine::Bundle::LoadFromFile(path);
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
