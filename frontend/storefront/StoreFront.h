#pragma once
// The cross-promotion panel: a slide-out panel of the studio's other apps. Once the list
// (StoreFrontDownloader) and the icons (StoreFrontAssetBundleDownloader) are in, it fills its
// slots with name, icon and banner; the first app is shown twice, so that slot 0 is the panel's
// lead and buttons 1 to 4 address the list's apps 1 to 4. Pressing an app opens the parental
// gate; only once an adult passes it is the app's store page handed to the platform's link
// opener, which opens https: links only. A link the list marks "Invalid Link" is never opened.
//
// When a new icon bundle replaces the icons, the slots' images are pointed at the new textures
// (or cleared), so the old bundle's textures are freed.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/storefront/StoreItem.h"

namespace OmrikVault {

class StoreFront : public engine::Component {
 public:
  static constexpr std::string_view EMPTY_BANNER_TEXT = "EMPTY";
  static constexpr std::string_view INVALID_LINK = "Invalid Link";

  // Scene settings, lists in slot order.
  engine::GameObject* Panel = nullptr;
  std::vector<engine::GameObject*> SlotHolders;
  std::vector<engine::Text*> AppNames;
  std::vector<engine::Image*> AppIconImages;
  std::vector<engine::Image*> BannerImages;
  std::vector<engine::Text*> BannerTexts;

  static StoreFront* Get() { return sInstance; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void OnPressedButton01() { OnPressedButton(1); }
  void OnPressedButton02() { OnPressedButton(2); }
  void OnPressedButton03() { OnPressedButton(3); }
  void OnPressedButton04() { OnPressedButton(4); }

  bool SetSelectedStoreItem(int index);
  void FollowLink(const StoreItem& storeItem);
  void OpenSelectedApp();

  // Shows the panel (hidden when it wakes).
  void Show() {
    if (Panel) Panel->SetActive(true);
  }
  void Hide();
  void OnPanelAnimation() { mIsExpanded = !mIsExpanded; }
  void OnDownloadCompleted() { mListJustDownloaded = true; }
  void OnAssetBundleDownloadCompleted() { mAssetBundleJustDownloaded = true; }

  // The entries the slots show (the list with its first app repeated at the front).
  const StoreItemList& SlotItems() const { return mSlotItems; }
  const StoreItem& SelectedStoreItem() const { return mSelectedStoreItem; }
  bool IsExpanded() const { return mIsExpanded; }

 private:
  void OnPressedButton(int number);
  void Attach();
  void FillSlots();
  void RefreshIcons();
  bool IsValidBannerEntry(std::size_t index) const;

  static inline StoreFront* sInstance = nullptr;
  StoreItem mSelectedStoreItem;
  StoreItemList mSlotItems;
  bool mListJustDownloaded = false;
  bool mAssetBundleJustDownloaded = false;
  bool mIconsReplaced = false;
  bool mIsExpanded = false;
  bool mFilled = false;
  class StoreFrontDownloader* mList = nullptr;
  class StoreFrontAssetBundleDownloader* mIcons = nullptr;
  engine::EventToken mListToken = 0, mIconsToken = 0;
};

// Builds the panel under `parent`: the panel object with `slots` slot holders, each with a name
// label, an icon image and a banner (image and text), four slot buttons bound to the panel, and
// the StoreFront component on `parent` with its lists set. Returns the component.
StoreFront& BuildStoreFrontPanel(engine::GameObject& parent, int slots = 4);

}  // namespace OmrikVault
