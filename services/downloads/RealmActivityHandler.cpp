#include "services/downloads/RealmActivityHandler.h"

#include <filesystem>

#include "base/DebugUtils.h"
#include "engine/core/Application.h"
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
    auto request = engine::HttpClient::SendCurrent({.url = engine::Settings::Get("content.activity_endpoint") + key});
    co_await engine::Await(request);
    if (!request->response().ok()) {
      DebugUtils::LogMessage(MessageFilter::Network, "Error loading assets: {0}", request->response().errorText);
      fail();
      co_return;
    }
    // Proven first: only a whole bundle takes the cache file's name.
    const std::string proof = path + ".download";
    if (auto r = engine::WriteFileAtomic(proof, request->response().body); !r) {
      DebugUtils::LogError("Error loading assets: {0}", r.error);
      fail();
      co_return;
    }
    auto opened = engine::Bundle::LoadFromFile(proof);
    if (!opened) {
      engine::RemoveFile(proof);
      DebugUtils::LogMessage(MessageFilter::Network, "Error loading assets: {0}", opened.Message());
      fail();
      co_return;
    }
    opened.value->Unload(false);
    auto written = engine::WriteFileAtomic(path, request->response().body);
    engine::RemoveFile(proof);
    if (!written) {
      DebugUtils::LogError("Error loading assets: {0}", written.error);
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
