#pragma once
// The cross-promotion icons: one bundle of our own format under the store-front content address,
// fetched on its own schedule once the connectivity monitor reports the internet up. A
// downloaded bundle is opened (every asset's hash checked against its manifest) before anything
// of it is used; its textures (assets of the kinds "sprite" and "texture", PNG bytes) replace
// the earlier ones and the bundle itself is let go at once.
//
// The first request repeats every InitialRequestSeconds until one succeeds; after that the
// bundle is asked for again every SubsequentRequestSeconds (an hour unless the scene says
// otherwise). A bundle whose bytes are those already in use is kept as it is. When new textures
// replace old ones, the map lets go of the old ones and TexturesReplaced tells the panel, so that
// no image keeps them alive.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture2D.h"
#include "services/network/DownloadFrequency.h"
#include "services/network/iDownloaderInterface.h"

namespace OmrikVault {

class StoreFrontAssetBundleDownloader : public engine::Component, public iDownloaderInterface {
 public:
  static constexpr std::string_view cBundleFileName = "store_front_qentra5_6_4_android.qentra3d";
  // Where a downloaded bundle is opened from, under the persistent data folder.
  static constexpr std::string_view cCacheFolder = "AssetBundles/store_front";

  float InitialRequestSeconds = 15;
  float SubsequentRequestSeconds = 3600;

  static StoreFrontAssetBundleDownloader* Get() { return sInstance; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void AttemptDownload() override;
  void SetUrl();

  // The icon of that name, or null.
  engine::Texture2DPtr Texture(std::string_view name) const;
  bool TexturesAreReady() const { return mTexturesAreReady; }
  std::size_t TextureCount() const { return mTextures.size(); }
  DownloadFrequency* schedule() { return mDownloadFrequency.get(); }
  const std::string& url() const { return mURL; }

  // Raised when a bundle has been handled (new textures taken, or the request failed and the
  // old ones kept); `replaced` tells whether the textures changed.
  engine::Event<StoreFrontAssetBundleDownloader&, bool> BundleHandled;

 private:
  engine::Routine AttemptDownloadCoroutine();
  bool TakeTextures(const std::string& bundlePath);
  void OnInternetIsUp();

  static inline StoreFrontAssetBundleDownloader* sInstance = nullptr;
  std::string mURL;
  std::unique_ptr<DownloadFrequency> mDownloadFrequency;
  bool mInternetIsUp = false;
  std::map<std::string, engine::Texture2DPtr, std::less<>> mTextures;
  bool mTexturesAreReady = false;
  std::string mBundleHash;  // SHA-256 of the bundle in use
  engine::HttpOperationPtr mRequest;
  engine::EventToken mUpToken = 0;
  class InternetMonitor* mMonitor = nullptr;
};

}  // namespace OmrikVault
