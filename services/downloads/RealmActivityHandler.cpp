/*
 * Loads the prefab templates of a realm and activity from a cached bundle, fetching the bundle
 * first if the cache has none. LoadActivityPrefabs turns the pair into a key, which names both the
 * cache file and the remote address, and starts Load, which has a worker read the file, adopts the
 * bundle, waits a frame and passes on its assets. The handler holds one bundle at a time, until a
 * later load replaces it or OnDestroy runs.
 */
#include "services/downloads/RealmActivityHandler.h"

#include <filesystem>

#include "base/DebugUtils.h"
#include "engine/core/Application.h"
#include "engine/core/WorkerPool.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/net/HttpClient.h"

namespace OmrikVault {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string CachePathOf(std::string_view key) {
  return (std::filesystem::path(engine::Application::persistentDataPath()) /
          std::string(RealmSpecificActivityHandler::cAssetBundleLocation) / std::string(key))
      .string();
}

}  // namespace

std::string RealmSpecificActivityHandler::getAssetBundlePath(RealmID realmID, ActivityID activityID) {
  const std::string activity = Lower(engine::EnumName(activityID));
  const std::string folder = std::string(cActivitiesLocation) + activity;
  // Made here because Load puts its temporary file in this folder. A failure is only logged; the
  // key is returned all the same.
  if (auto r = engine::EnsureDirectory(CachePathOf(folder)); !r) DebugUtils::LogError("{0}", r.error);
  return folder + "/" + Lower(engine::EnumName(realmID));
}

void RealmSpecificActivityHandler::LoadActivityPrefabs(RealmID realmID, ActivityID activityID,
                                                       std::function<void(const Templates&)> onComplete,
                                                       std::function<void()> onFail) {
  // onFail is copied, not moved, because it is needed again below when the routine does not start.
  if (!StartRoutine(Load(getAssetBundlePath(realmID, activityID), std::move(onComplete), onFail), "LoadActivityPrefabs") &&
      onFail)
    onFail();
}

void RealmSpecificActivityHandler::OnDestroy() {
  if (LoadedAssetBundle) LoadedAssetBundle->Unload(true);
  LoadedAssetBundle.reset();
}

engine::Routine RealmSpecificActivityHandler::Load(std::string key, std::function<void(const Templates&)> onComplete,
                                                   std::function<void()> onFail) {
  auto fail = [&] {
    if (onFail) onFail();
  };
  const std::string path = CachePathOf(key);
  using Read = engine::BundleResult<std::shared_ptr<engine::Bundle>>;
  const engine::BundleLimits limits = engine::Bundle::DefaultLimits();
  engine::AsyncValuePtr<Read> read;
  bool downloaded = false;
  if (engine::FileExists(path)) {
    DebugUtils::LogMessage(MessageFilter::Network, "{0} exists already, skipping download", path);
    read = engine::WorkerPool::Run<Read>([path, limits] { return engine::Bundle::ReadUnregistered(path, limits); });
  } else {
    DebugUtils::LogMessage(MessageFilter::Network, "{0} doesnt exist, downloading ", path);
    // The body streams into a temporary file beside the cache file; on a worker it is read and
    // checked whole, and only then takes the cache file's name.
    const std::string temporary = engine::TemporaryPathFor(path);
    // Nothing is put between the setting and the key, so a slash needed there must be part of one
    // of them.
    engine::HttpRequest get{.url = engine::Settings::Get("content.activity_endpoint") + key};
    get.bodyFile = temporary;
    get.maxResponseBytes = static_cast<std::size_t>(limits.maxArchiveBytes);
    auto request = engine::HttpClient::SendCurrent(std::move(get));
    co_await engine::Await(request);
    const engine::HttpResponse& r = request->response();
    // ok() alone would let a 206 through, and its body is only a part of the bundle.
    if (!r.ok() || r.status == 206) {
      engine::RemoveFile(temporary);
      DebugUtils::LogMessage(MessageFilter::Network, "Error loading assets: {0}",
                             r.ok() ? std::string("HTTP 206 Partial Content") : r.errorText);
      fail();
      co_return;
    }
    downloaded = true;
    read = engine::WorkerPool::Run<Read>([temporary, path, limits] {
      Read result = engine::Bundle::ReadUnregistered(temporary, limits);
      if (!result) {
        engine::RemoveFile(temporary);
        return result;
      }
      // The bundle was already read from the temporary file, so it is not read again after the
      // rename. If the rename fails the load fails too, even though the contents were good.
      if (auto placed = engine::ReplaceWithFile(temporary, path); !placed)
        return Read::Fail(engine::BundleErrorCode::CannotWrite, placed.error);
      return result;
    });
  }
  co_await engine::Await(read);

  // The held bundle goes before the new result is looked at, so a bundle that cannot be read or
  // adopted leaves none loaded, while a failed transfer above leaves the old one in place.
  if (LoadedAssetBundle) LoadedAssetBundle->Unload(true);
  LoadedAssetBundle.reset();
  Read opened = read->failed() ? Read::Fail(engine::BundleErrorCode::CannotOpen, read->failure()) : std::move(read->value());
  if (opened) opened = engine::Bundle::Adopt(std::move(opened.value));
  if (!opened) {
    // A file just downloaded was read whole before it took the cache name, so it is not deleted
    // here; only one found in the cache at the start is.
    if (downloaded) {
      DebugUtils::LogMessage(MessageFilter::Network, "Error loading assets: {0}", opened.Message());
    } else if (opened.Code() != engine::BundleErrorCode::AlreadyLoaded &&
               opened.Code() != engine::BundleErrorCode::CannotOpen) {
      engine::RemoveFile(path);  // of no use: the next request fetches it again
    }
    DebugUtils::LogMessage(MessageFilter::Network, "Activity prefabs are null or empty: {0}", opened.Message());
    fail();
    co_return;
  }
  LoadedAssetBundle = opened.value;
  co_await engine::NextFrame();
  // OnDestroy or another Load may have cleared the member during the frame's wait, so it is tested
  // again; decltype supplies a default result of the same type.
  auto all = LoadedAssetBundle ? LoadedAssetBundle->LoadAllAssets() : decltype(LoadedAssetBundle->LoadAllAssets()){};
  if (!LoadedAssetBundle || !all || all.value.empty()) {
    DebugUtils::LogMessage(MessageFilter::Network, "Activity prefabs are null or empty");
    fail();
    co_return;
  }
  // The list belongs to this routine, so onComplete must copy what it wants to keep after it
  // returns.
  if (onComplete) onComplete(all.value);
}

}  // namespace OmrikVault
