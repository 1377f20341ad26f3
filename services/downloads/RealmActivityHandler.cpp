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
  if (auto r = engine::EnsureDirectory(CachePathOf(folder)); !r) DebugUtils::LogError("{0}", r.error);
  return folder + "/" + Lower(engine::EnumName(realmID));
}

void RealmSpecificActivityHandler::LoadActivityPrefabs(RealmID realmID, ActivityID activityID,
                                                       std::function<void(const Templates&)> onComplete,
                                                       std::function<void()> onFail) {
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
  if (engine::FileExists(path)) {
    DebugUtils::LogMessage(MessageFilter::Network, "{0} exists already, skipping download", path);
  } else {
    DebugUtils::LogMessage(MessageFilter::Network, "{0} doesnt exist, downloading ", path);
    // The body streams into a temporary file beside the cache file, and is proven and put in
    // place on a worker: only a whole bundle takes the cache file's name.
    const std::string temporary = engine::TemporaryPathFor(path);
    engine::HttpRequest get{.url = engine::Settings::Get("content.activity_endpoint") + key};
    get.bodyFile = temporary;
    get.maxResponseBytes = static_cast<std::size_t>(engine::Bundle::DefaultLimits().maxArchiveBytes);
    auto request = engine::HttpClient::SendCurrent(std::move(get));
    co_await engine::Await(request);
    const engine::HttpResponse& r = request->response();
    if (!r.ok() || r.status == 206) {
      engine::RemoveFile(temporary);
      DebugUtils::LogMessage(MessageFilter::Network, "Error loading assets: {0}",
                             r.ok() ? std::string("HTTP 206 Partial Content") : r.errorText);
      fail();
      co_return;
    }
    auto installed = engine::WorkerPool::Run<std::string>([temporary, path, limits = engine::Bundle::DefaultLimits()] {
      const engine::BundleError proof = engine::Bundle::Verify(temporary, limits);
      if (proof.code != engine::BundleErrorCode::None) {
        engine::RemoveFile(temporary);
        return proof.message;
      }
      auto placed = engine::ReplaceWithFile(temporary, path);
      return placed ? std::string() : placed.error;
    });
    co_await engine::Await(installed);
    const std::string why = installed->failed() ? installed->failure() : installed->value();
    if (!why.empty()) {
      engine::RemoveFile(temporary);
      DebugUtils::LogMessage(MessageFilter::Network, "Error loading assets: {0}", why);
      fail();
      co_return;
    }
  }

  if (LoadedAssetBundle) LoadedAssetBundle->Unload(true);
  LoadedAssetBundle.reset();
  auto opened = engine::Bundle::LoadFromFile(path);
  if (!opened) {
    if (opened.Code() != engine::BundleErrorCode::AlreadyLoaded && opened.Code() != engine::BundleErrorCode::CannotOpen)
      engine::RemoveFile(path);  // of no use: the next request fetches it again
    DebugUtils::LogMessage(MessageFilter::Network, "Activity prefabs are null or empty: {0}", opened.Message());
    fail();
    co_return;
  }
  LoadedAssetBundle = opened.value;
  co_await engine::NextFrame();
  auto all = LoadedAssetBundle ? LoadedAssetBundle->LoadAllAssets() : decltype(LoadedAssetBundle->LoadAllAssets()){};
  if (!LoadedAssetBundle || !all || all.value.empty()) {
    DebugUtils::LogMessage(MessageFilter::Network, "Activity prefabs are null or empty");
    fail();
    co_return;
  }
  if (onComplete) onComplete(all.value);
}

}  // namespace OmrikVault
