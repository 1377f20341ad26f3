/*
 * Downloads an icon bundle, stores it under the persistent data folder and decodes its images into
 * textures that are looked up by name. Nothing is timed until the internet monitor has reported a
 * connection; from then on Update passes the frame time to mDownloadFrequency, and the download
 * coroutine reports success or failure back to it. Start must run before a download, because the
 * coroutine uses mDownloadFrequency without a check. Both the failed and the completed request end
 * by raising BundleHandled, whose flag says whether the textures were replaced.
 */
#include "services/storefront/StoreFrontAssetBundleDownloader.h"

#include "base/ApplicationSettings.h"
#include "base/DebugUtils.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Bundle.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/render/ImageConversion.h"
#include "services/network/InternetMonitor.h"

namespace OmrikVault {

void StoreFrontAssetBundleDownloader::Awake() {
  // The first instance stays; a later one destroys its own game object before it sets up a URL.
  if (sInstance && sInstance != this) {
    engine::GameObject::Destroy(&gameObject());
    return;
  }
  sInstance = this;
  SetUrl();
}

void StoreFrontAssetBundleDownloader::SetUrl() {
  std::string base = ApplicationSpecific::STORE_FRONT_URL();
  // Adds the slash only where it is missing. An empty base stays empty, which leaves mURL as the
  // bare file name.
  if (!base.empty() && base.back() != '/') base += '/';
  mURL = base + std::string(cBundleFileName);
}

void StoreFrontAssetBundleDownloader::Start() {
  mDownloadFrequency = std::make_unique<DownloadFrequency>(*this, InitialRequestSeconds, SubsequentRequestSeconds);
  if ((mMonitor = InternetMonitor::Get())) {
    mUpToken = mMonitor->InternetIsUp.Add([this](InternetMonitor&) { OnInternetIsUp(); });
    // The connection may have come up before this subscription, so the present status is checked
    // as well as the event.
    if (mMonitor->InternetStatus == eInternetStatus::INTERNET_UP) OnInternetIsUp();
  }
}

void StoreFrontAssetBundleDownloader::OnInternetIsUp() {
  DebugUtils::LogMessage(MessageFilter::Network, "StoreFront.OnInternetIsUp()");
  mInternetIsUp = true;
}

void StoreFrontAssetBundleDownloader::OnDestroy() {
  // The handler captures this, so it must not outlive the component. A monitor that is no longer
  // the current one is left alone, as it may be gone.
  if (mMonitor && InternetMonitor::Get() == mMonitor) mMonitor->InternetIsUp.Remove(mUpToken);
  if (mRequest) mRequest->Cancel();
  mTextures.clear();
  // A duplicate destroyed in Awake also comes through here and must not clear the pointer to the
  // instance that stays.
  if (sInstance == this) sInstance = nullptr;
}

void StoreFrontAssetBundleDownloader::Update() {
  if (!mInternetIsUp || !mDownloadFrequency) return;
  engine::Engine* e = engine::Engine::Current();
  mDownloadFrequency->Update(e ? e->time().deltaTime : 0.0f);
}

void StoreFrontAssetBundleDownloader::AttemptDownload() {
  if (mRequest && !mRequest->isDone()) return;  // one request at a time
  StartRoutine(AttemptDownloadCoroutine(), "AttemptDownloadCoroutine");
}

engine::Texture2DPtr StoreFrontAssetBundleDownloader::Texture(std::string_view name) const {
  // Null is returned for an unknown name and also while no bundle has been taken yet.
  auto found = mTextures.find(name);
  return found == mTextures.end() ? nullptr : found->second;
}

engine::Routine StoreFrontAssetBundleDownloader::AttemptDownloadCoroutine() {
  DebugUtils::LogMessage(MessageFilter::Network, "AttemptDownloadCoroutine()");
  mRequest = engine::HttpClient::SendCurrent({.url = mURL});
  // The coroutine holds its own pointer, so the operation survives the wait whatever happens to
  // mRequest meanwhile.
  engine::HttpOperationPtr request = mRequest;
  co_await request;
  const engine::HttpResponse& response = request->response();
  if (!response.ok()) {
    mDownloadFrequency->OnDownloadFailure();
    DebugUtils::LogError("StoreFrontAssetBundle - the icon bundle could not be downloaded: {0} ({1})",
                         response.errorText, mURL);
    mRequest.reset();
    BundleHandled.Invoke(*this, false);
    co_return;
  }
  // Stays false when the bytes are the same as before or the new bundle could not be stored or
  // opened; mTextures is then unchanged.
  bool replaced = false;
  const std::string hash = engine::Sha256Hex(std::string_view(response.body));
  // The hash is recorded only after TakeTextures succeeds. The first download of a run is
  // therefore always processed, and a bundle that failed is tried again even if the same bytes
  // arrive.
  if (!mBundleHash.empty() && hash == mBundleHash) {
    // The same bundle again: the textures in use are its own.
    mDownloadFrequency->OnDownloadSuccess();
  } else {
    std::string error;
    std::optional<std::string> folder = engine::ResolveUnder(engine::Application::persistentDataPath(), cCacheFolder, &error);
    std::optional<std::string> path;
    if (folder && engine::EnsureDirectory(*folder)) path = *folder + "/" + std::string(cBundleFileName);
    // Stored before it is opened, because TakeTextures loads the bundle from a path.
    if (!path || !engine::WriteFileAtomic(*path, response.body)) {
      DebugUtils::LogError("StoreFrontAssetBundle - the icon bundle could not be stored");
      mDownloadFrequency->OnDownloadFailure();
    } else if (!TakeTextures(*path)) {
      mDownloadFrequency->OnDownloadFailure();
    } else {
      mDownloadFrequency->OnDownloadSuccess();
      mBundleHash = hash;
      replaced = true;
    }
  }
  mRequest.reset();
  mTexturesAreReady = true;
  BundleHandled.Invoke(*this, replaced);
}

bool StoreFrontAssetBundleDownloader::TakeTextures(const std::string& bundlePath) {
  engine::BundleResult<std::shared_ptr<engine::Bundle>> opened = engine::Bundle::LoadFromFile(bundlePath);
  if (!opened) {
    DebugUtils::LogError("StoreFrontAssetBundle - the download holds no usable asset bundle: {0}", opened.Message());
    return false;
  }
  std::shared_ptr<engine::Bundle> bundle = std::move(opened.value);
  // Filled apart from mTextures, so the old icons remain available until the new set is complete.
  std::map<std::string, engine::Texture2DPtr, std::less<>> textures;
  for (std::string_view kind : {"sprite", "texture"}) {
    auto assets = bundle->LoadAllAssets(kind);
    if (!assets) continue;
    for (const auto& asset : assets.value) {
      auto texture = std::make_shared<engine::Texture2D>();
      if (!engine::ImageConversion::LoadImage(*texture, asset->Text())) {
        DebugUtils::LogError("StoreFrontAssetBundle - the icon {0} does not decode", asset->name);
        continue;
      }
      texture->SetName(asset->name);
      // emplace keeps the first entry under a name. Sprites are loaded first, so a sprite wins
      // over a texture of the same name.
      textures.emplace(asset->name, std::move(texture));
    }
  }
  // The bundle lets go of its bytes; the decoded textures are ours. The old textures go with the
  // old map (and from the panel's images when it refreshes on BundleHandled).
  bundle->Unload(false);
  mTextures = std::move(textures);
  return true;
}

}  // namespace OmrikVault
