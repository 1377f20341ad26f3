#pragma once
// Keeps the interface skin of the current realm loaded: one packed bundle "uiset_<realm>" at a
// time, holding sprites named like the interface's default sprites and a "TextExample" asset with
// the realm's text colour. The contexts switch it on entry, before their scene loads, so that the
// skin components of the new scene (RealmSpecificUiBase and its kinds) start with it.
//
// A bundle that cannot be opened (missing, damaged, tampered with) is logged with its error and
// leaves no bundle loaded, so every skin component keeps the default look; a later change to the
// same realm tries again.
#include <memory>
#include <string_view>

#include "engine/io/Bundle.h"
#include "engine/render/Sprite.h"
#include "base/OmrikSingleton.h"
#include "base/RealmID.h"

namespace OmrikVault {

class RealmSpecificUiLoader : public OmrikSingleton<RealmSpecificUiLoader> {
 public:
  static constexpr std::string_view HubAssetBundleName = "uiset_easter";
  static constexpr std::string_view SabraeAssetBundleName = "uiset_sabrae";
  static constexpr std::string_view UlvenneAssetBundleName = "uiset_ulvenne";
  static constexpr std::string_view Ulvenne2AssetBundleName = "uiset_ulvenne2";
  static constexpr std::string_view SarandorEventBundleName = "uiset_sarandor";
  static constexpr std::string_view ZtboAssetBundleName = "uiset_zintobo";
  static constexpr std::string_view MaxovarsAssetBundleName = "uiset_maxovars";
  static constexpr std::string_view KestrowAssetBundleName = "uiset_kestrow";
  static constexpr std::string_view OrvessaAssetBundleName = "uiset_orvessa";
  static constexpr std::string_view ZamirelAssetBundleName = "uiset_zamirel";

  // Asset kinds of the skin bundles, as the packer names them by file extension.
  static constexpr std::string_view cSpriteKind = "sprite";

  // Realm whose bundle is loaded when a bundle is asked for before any was loaded.
  RealmID defaultRealmID = RealmID::Sabrae;

  void Awake() override;
  // Lets go of the bundle (what was taken from it stays in use), then the base's destroy step.
  void OnDestroy() override;

  // Switches the registered loader to the realm's bundle; nothing when no loader is registered.
  static void OnChangeRealm(RealmID realmID);
  // Loads the realm's bundle in place of the one loaded; nothing (beyond a log line) when that
  // realm's bundle is loaded already.
  void ChangeRealm(RealmID realmID);

  // The loaded bundle; when none is loaded, the default realm's is loaded first. Null when it
  // cannot be opened.
  std::shared_ptr<engine::Bundle> CurrentAssetBundle();
  void SetCurrentAssetBundle(std::shared_ptr<engine::Bundle> bundle) { mAssetBundle = std::move(bundle); }
  RealmID CurrentAssetBundleRealm() const { return mCurrentAssetBundleRealm; }

  // The bundle name of a realm; the hub's ("uiset_easter", with an error line) for a realm
  // without one of its own.
  static std::string_view GetAssetBundleName(RealmID realmID);

  // The sprite of that name in the bundle, or null (no such asset, another kind, not decodable).
  static engine::SpritePtr FindSprite(engine::Bundle& bundle, std::string_view name);
  // Registers the decoder that turns the bundles' PNG sprites into sprites named after their
  // asset. Called when a loader wakes; registering again is harmless.
  static void RegisterSkinDecoders();

 private:
  std::shared_ptr<engine::Bundle> mAssetBundle;
  RealmID mCurrentAssetBundleRealm = RealmID::Sabrae;
};

}  // namespace OmrikVault
