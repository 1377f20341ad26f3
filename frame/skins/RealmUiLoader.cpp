/*
 * Maps a realm to the name of a packed bundle and keeps at most one such bundle open for the skin
 * components, which reach it through CurrentAssetBundle and pick sprites with FindSprite. The
 * sprite decoder is registered at wake, ahead of the first lookup through this loader. Realm
 * changes come in through a static call that is forwarded to the registered loader.
 */
#include "frame/skins/RealmUiLoader.h"

#include "engine/core/Log.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "frame/skins/SkinSlices.h"
#include "base/DebugUtils.h"

namespace OmrikVault {

void RealmSpecificUiLoader::RegisterSkinDecoders() {
  engine::Bundle::RegisterDecoder<engine::Sprite>(
      std::string(cSpriteKind), [](const engine::BundleAsset& asset) -> std::shared_ptr<engine::Sprite> {
        auto texture = std::make_shared<engine::Texture2D>();
        // An image that does not decode gives null instead of a sprite without a picture.
        if (!engine::ImageConversion::LoadImage(*texture, asset.Text())) return nullptr;
        texture->SetName(asset.name);
        // Skins are drawn at many sizes: sampled smoothly, with mipmaps for the smaller ones.
        texture->SetFilterMode(engine::FilterMode::Trilinear);
        auto sprite = engine::Sprite::Create(texture);
        sprite->SetName(asset.name);
        // The margins depend on the exact asset name: "PopupButton" gets 48 pixels left and right
        // and 0 at the bottom and top, and an unlisted name gets no margins.
        sprite->SetBorder(SkinSlices(asset.name));
        return sprite;
      });
}

void RealmSpecificUiLoader::Awake() {
  OmrikSingleton<RealmSpecificUiLoader>::Awake();
  RegisterSkinDecoders();
}

void RealmSpecificUiLoader::OnDestroy() {
  if (mAssetBundle) mAssetBundle->Unload(false);
  mAssetBundle.reset();
  OmrikSingleton<RealmSpecificUiLoader>::OnDestroy();
}

void RealmSpecificUiLoader::OnChangeRealm(RealmID realmID) {
  if (RealmSpecificUiLoader* loader = Get()) loader->ChangeRealm(realmID);
}

void RealmSpecificUiLoader::ChangeRealm(RealmID realmID) {
  // The realm alone is not enough to skip the load: it starts as Sabrae before anything is open,
  // and it is also recorded when an open fails. Testing the bundle too lets the first load and a
  // retry go through.
  if (mAssetBundle && realmID == mCurrentAssetBundleRealm) {
    engine::Log::Info("mCurrentAssetBundleRealm == realmID ");
    return;
  }
  // The old bundle is dropped before the new one is opened, so a failed open never leaves the
  // previous realm's skin in use.
  if (mAssetBundle) mAssetBundle->Unload(false);
  mAssetBundle.reset();
  std::string_view name = GetAssetBundleName(realmID);
  auto opened = engine::Bundle::LoadFromPacked(name);
  mAssetBundle = opened ? opened.value : nullptr;
  mCurrentAssetBundleRealm = realmID;
  if (!mAssetBundle) {
    engine::Log::Error("Failed to load AssetBundle! " + std::string(name) + ": " + opened.Message());
    return;
  }
  DebugUtils::LogMessage(MessageFilter::Gui, "RealmSpecificUiLoader: {0} loaded for {1}", name, realmID);
}

std::shared_ptr<engine::Bundle> RealmSpecificUiLoader::CurrentAssetBundle() {
  // Runs again on each call while no bundle is open, and makes the default realm the current one.
  if (!mAssetBundle) ChangeRealm(defaultRealmID);
  return mAssetBundle;
}

std::string_view RealmSpecificUiLoader::GetAssetBundleName(RealmID realmID) {
  switch (realmID) {
    case RealmID::Hub:
      return HubAssetBundleName;
    case RealmID::Sabrae:
      return SabraeAssetBundleName;
    case RealmID::Ulvenne:
      return UlvenneAssetBundleName;
    case RealmID::Ulvenne2:
      return Ulvenne2AssetBundleName;
    // These two realms share a bundle, yet a change from one to the other still reopens it,
    // because ChangeRealm compares realms and not bundle names.
    case RealmID::SarandorEvent:
    case RealmID::Sarandor:
      return SarandorEventBundleName;
    case RealmID::Zintobo2:
      return ZtboAssetBundleName;
    case RealmID::Maxovars:
      return MaxovarsAssetBundleName;
    case RealmID::Kestrow4:
      return KestrowAssetBundleName;
    case RealmID::Orvessa:
      return OrvessaAssetBundleName;
    case RealmID::Zamirel:
      return ZamirelAssetBundleName;
    default:
      engine::Log::Error("Could not found asset bundle for given realm so returning default hub asset bundle. ");
      return HubAssetBundleName;
  }
}

engine::SpritePtr RealmSpecificUiLoader::FindSprite(engine::Bundle& bundle, std::string_view name) {
  // An absent name is an ordinary case, so it is answered with null before any load is tried.
  if (name.empty() || !bundle.Contains(name)) return nullptr;
  auto sprite = bundle.LoadAsset<engine::Sprite>(name);
  return sprite ? sprite.value : nullptr;
}

}  // namespace OmrikVault
