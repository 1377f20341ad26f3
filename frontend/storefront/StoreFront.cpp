/*
 * Fills the slots of a promotion panel from a downloaded list and icon bundle, and takes a pressed
 * slot through the age gate to its store link. The downloaders' events only set flags; Update
 * reads them on a later tick and does the filling or the icon refresh. The slots, the banner
 * checks and the button presses share mSlotItems, so one index means the same app in all three. A
 * press copies its entry into mSelectedStoreItem, which carries the choice across the wait for the
 * gate until OpenSelectedApp reads it.
 */
#include "frontend/storefront/StoreFront.h"

#include "base/DebugUtils.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "frontend/popups/AgeVerification.h"
#include "services/storefront/StoreFrontAssetBundleDownloader.h"
#include "services/storefront/StoreFrontDownloader.h"

namespace OmrikVault {
namespace {

std::string_view PlatformName(engine::RuntimePlatform platform) {
  switch (platform) {
    case engine::RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case engine::RuntimePlatform::Android: return "Android";
    case engine::RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case engine::RuntimePlatform::WindowsEditor: return "WindowsEditor";
    case engine::RuntimePlatform::LinuxEditor: return "LinuxEditor";
  }
  // Reached only by a value outside the enumerators above, so a log line still gets a name.
  return "Unknown";
}

// The platforms whose store link is the iOS one without remark: iOS itself and the desktop.
bool UsesIosLink(engine::RuntimePlatform platform) {
  // With no default label, the compiler can warn when a new platform is added to the enum and not
  // sorted here.
  switch (platform) {
    case engine::RuntimePlatform::IPhonePlayer:
    case engine::RuntimePlatform::WindowsEditor:
    case engine::RuntimePlatform::LinuxEditor:
    case engine::RuntimePlatform::LinuxPlayer: return true;
    case engine::RuntimePlatform::Android: return false;
  }
  return false;
}

// A null texture gives a null sprite, which RefreshIcons relies on to clear an image.
engine::SpritePtr IconSprite(const engine::Texture2DPtr& texture) {
  if (!texture) return nullptr;
  auto sprite = engine::Sprite::Create(texture);
  sprite->SetName(texture->name());
  return sprite;
}

}  // namespace

void StoreFront::Awake() {
  // A second panel destroys its whole game object and returns before it touches sInstance. Its own
  // OnDestroy then leaves the first panel registered, because that clears sInstance only for the
  // panel it points to.
  if (sInstance && sInstance != this) {
    engine::GameObject::Destroy(&gameObject());
    return;
  }
  sInstance = this;
  if (Panel) Panel->SetActive(false);
}

void StoreFront::OnDestroy() {
  // The stored pointer is compared with the live instance before it is used, since the downloader
  // may have been destroyed earlier in the shutdown. The comparison itself does not dereference
  // it.
  if (mList && StoreFrontDownloader::Get() == mList) mList->ListParsed.Remove(mListToken);
  if (mIcons && StoreFrontAssetBundleDownloader::Get() == mIcons) mIcons->BundleHandled.Remove(mIconsToken);
  if (sInstance == this) sInstance = nullptr;
}

// The downloaders may wake after the panel, so the panel attaches when it first finds them.
void StoreFront::Attach() {
  if (!mList && (mList = StoreFrontDownloader::Get()))
    mListToken = mList->ListParsed.Add([this](StoreFrontDownloader&) { OnDownloadCompleted(); });
  if (!mIcons && (mIcons = StoreFrontAssetBundleDownloader::Get()))
    mIconsToken = mIcons->BundleHandled.Add([this](StoreFrontAssetBundleDownloader&, bool replaced) {
      OnAssetBundleDownloadCompleted();
      // Once set, the flag holds until Update clears it: if two bundles are handled before the
      // next tick and only the first replaced the icons, the refresh still takes place.
      mIconsReplaced = mIconsReplaced || replaced;
    });
}

void StoreFront::Update() {
  Attach();
  // The list flag stays up until the icons are ready too, so a list that arrives first waits here
  // rather than filling slots without pictures.
  if (mIcons && mIcons->TexturesAreReady() && mListJustDownloaded) {
    mListJustDownloaded = false;
    FillSlots();
    // The fill has just used the current textures, so the block below need not set the icons a
    // second time in this tick.
    mIconsReplaced = false;
  }
  if (mAssetBundleJustDownloaded) {
    mAssetBundleJustDownloaded = false;
    // Before the first fill no slot shows an icon from the bundle, so there is nothing to repoint;
    // the later fill picks up the current textures by itself.
    if (mIconsReplaced && mFilled) RefreshIcons();
    mIconsReplaced = false;
  }
}

// Update calls this after checking mIcons, which is used here without another null check.
void StoreFront::FillSlots() {
  if (!mList) {
    DebugUtils::LogError("StoreFrontList is null");
    return;
  }
  mSlotItems = mList->Items();
  // Repeating the first app shifts the list by one, so that button numbers match list positions. A
  // list of A, B, C becomes A, A, B, C: button 1 reads index 1, which is A, and button 2 reads B.
  // An empty list stays empty.
  if (!mSlotItems.empty()) mSlotItems.insert(mSlotItems.begin(), mSlotItems.front());

  for (std::size_t i = 0; i < AppNames.size() && i < mSlotItems.size(); ++i) {
    const StoreItem& item = mSlotItems[i];
    if (AppNames[i]) AppNames[i]->SetText(item.AppName);
    // The icon list may be shorter than the name list, so it has its own bound. A missing texture
    // is logged and leaves the image as it was, unlike RefreshIcons, which clears it.
    if (i < AppIconImages.size() && AppIconImages[i]) {
      if (engine::Texture2DPtr texture = mIcons->Texture(item.AppTextureName)) {
        AppIconImages[i]->SetSprite(IconSprite(texture));
      } else {
        DebugUtils::LogError("StoreFrontAssetBundle - Unable to find a texture named {0}", item.AppTextureName);
        DebugUtils::LogError("The texture was not found, perhaps the name is wrong, or perhaps it was moved?");
      }
    }
  }

  // Both banner lists are hidden to the end of the longer one before any banner is shown, so a
  // refill with fewer or changed entries leaves no banner over from the last fill.
  const std::size_t banners = std::max(BannerImages.size(), BannerTexts.size());
  for (std::size_t i = 0; i < banners; ++i) {
    if (i < BannerTexts.size() && BannerTexts[i]) BannerTexts[i]->gameObject().SetActive(false);
    if (i < BannerImages.size() && BannerImages[i]) BannerImages[i]->gameObject().SetActive(false);
  }
  for (std::size_t i = 0; i < BannerTexts.size(); ++i) {
    // This check also keeps the index inside mSlotItems for the text set below.
    if (!IsValidBannerEntry(i)) continue;
    if (BannerTexts[i]) {
      BannerTexts[i]->gameObject().SetActive(true);
      BannerTexts[i]->SetText(mSlotItems[i].BannerText);
    }
    if (i < BannerImages.size() && BannerImages[i]) BannerImages[i]->gameObject().SetActive(true);
  }

  // A holder shows only where a name label, an icon image and an entry exist for it. With four of
  // each widget and a list of two apps, mSlotItems has three entries, so slots 0 to 2 show and
  // slot 3 is switched off.
  for (std::size_t i = 0; i < SlotHolders.size(); ++i)
    if (SlotHolders[i])
      SlotHolders[i]->SetActive(i < AppNames.size() && i < AppIconImages.size() && i < mSlotItems.size());
  mFilled = true;
}

// New icons replaced the old: every slot image shows its new texture, or none, so that nothing
// keeps the old bundle's textures alive.
void StoreFront::RefreshIcons() {
  // Works from the entries kept by the last fill, not from the downloader's list, so the icons
  // still belong to the names on show.
  for (std::size_t i = 0; i < AppIconImages.size() && i < mSlotItems.size(); ++i)
    if (AppIconImages[i]) AppIconImages[i]->SetSprite(IconSprite(mIcons->Texture(mSlotItems[i].AppTextureName)));
}

bool StoreFront::IsValidBannerEntry(std::size_t index) const {
  if (index >= mSlotItems.size()) return false;
  const StoreItem& item = mSlotItems[index];
  // The list marks an app without a banner by this word; the banner is then hidden while the
  // slot's name and icon remain.
  if (item.BannerText == EMPTY_BANNER_TEXT) return false;
  const engine::RuntimePlatform platform = engine::Application::platform();
  // A banner also needs a usable link for the running platform, so an app with no store page there
  // is not advertised by one.
  if (platform == engine::RuntimePlatform::Android) return !IsInvalidLinkMark(item.URLfor_Android);
  if (UsesIosLink(platform)) return !IsInvalidLinkMark(item.URLfor_iOS);
  DebugUtils::LogError("Unknown eReleasePlatform: {0}. Using IPhonePlayer instead.", PlatformName(platform));
  return item.URLfor_iOS != INVALID_LINK;
}

void StoreFront::OnPressedButton(int number) {
  DebugUtils::LogMessage(MessageFilter::Network, "OnPressedButton0{0}", number);
  // A number with no entry behind it ends here, and the gate does not open.
  if (SetSelectedStoreItem(number)) FollowLink(mSelectedStoreItem);
}

// On failure the earlier selection is left unchanged.
bool StoreFront::SetSelectedStoreItem(int index) {
  if (!mList) mList = StoreFrontDownloader::Get();
  if (!mList) {
    DebugUtils::LogError("StoreFrontList is null");
    return false;
  }
  if (index < 0 || static_cast<std::size_t>(index) >= mSlotItems.size()) {
    DebugUtils::LogError("StoreFrontList is too small ({0})", mSlotItems.size());
    return false;
  }
  // A copy, so a refill of mSlotItems while the gate is open cannot change which app was chosen.
  mSelectedStoreItem = mSlotItems[static_cast<std::size_t>(index)];
  return true;
}

void StoreFront::FollowLink(const StoreItem& storeItem) {
  // OpenSelectedApp reads the member, so the item must be stored before the gate opens. From
  // OnPressedButton the argument is this same member, and the assignment changes nothing.
  mSelectedStoreItem = storeItem;
  // The popup is asked for before AgeVerification::Get(), so that a gate not yet loaded has the
  // chance to exist by then.
  if (OmrikPopUpHandler* handler = OmrikPopUpHandler::Get())
    if (GameSpecificPopUps* popups = handler->GetTitleSpecificPopUps<GameSpecificPopUps>())
      popups->LoadPopUp("AgeVerification");
  AgeVerification* gate = AgeVerification::Get();
  if (!gate) return;  // no gate, no link
  // The gate may outlast the panel; if the panel is gone when the adult passes, no link is opened.
  engine::Handle<StoreFront> self(this);
  gate->Show([self] {
    if (StoreFront* panel = self.Get()) panel->OpenSelectedApp();
  });
}

void StoreFront::OpenSelectedApp() {
  const engine::RuntimePlatform platform = engine::Application::platform();
  std::string link;
  if (platform == engine::RuntimePlatform::Android) {
    link = mSelectedStoreItem.URLfor_Android;
  } else {
    if (!UsesIosLink(platform))
      DebugUtils::LogError("Unknown platform: {0}. Using IPhonePlayer instead.", PlatformName(platform));
    link = mSelectedStoreItem.URLfor_iOS;
  }
  // An app with an invalid link loses its banner but its slot can still be pressed, so the press
  // is stopped here, after the gate.
  if (IsInvalidLinkMark(link)) {
    DebugUtils::LogWarning("OpenSelectedApp() - {0} has no store page on this platform", mSelectedStoreItem.AppName);
    return;
  }
  DebugUtils::LogMessage(MessageFilter::Network, "OpenSelectedApp() - {0}", link);
  engine::UrlOpener::Open(link);
}

void StoreFront::Hide() {
  if (!mList) mList = StoreFrontDownloader::Get();
  if (!mList || !mList->IsReady() || !mIsExpanded || !Panel) return;
  // Only the animation is triggered; mIsExpanded changes in OnPanelAnimation, not here.
  if (auto* animator = Panel->GetComponent<engine::Animator>()) animator->SetTrigger("Open");
}

StoreFront& BuildStoreFrontPanel(engine::GameObject& parent, int slots) {
  auto* root = parent.GetComponent<engine::RectTransform>();
  engine::RectTransform* panel = engine::RectTransform::CreateObject("StoreFrontPanel", root);
  panel->SetSizeDelta({900, 260});
  std::vector<engine::GameObject*> holders;
  std::vector<engine::Text*> names, bannerTexts;
  std::vector<engine::Image*> icons, bannerImages;
  for (int i = 0; i < slots; ++i) {
    engine::RectTransform* holder = engine::RectTransform::CreateObject("AppSlot" + std::to_string(i), panel);
    holder->SetSizeDelta({200, 240});
    // Holders stand 220 apart and 200 wide. Four of them sit at -330, -110, 110 and 330, which
    // centres the row and keeps its outer edges at 430, inside the panel's half width of 450.
    holder->SetAnchoredPosition({-330.0f + 220.0f * static_cast<float>(i), 0});
    engine::RectTransform* icon = engine::RectTransform::CreateObject("Icon", holder);
    icon->SetSizeDelta({160, 160});
    icon->SetAnchoredPosition({0, 20});
    icons.push_back(icon->gameObject().AddComponent<engine::Image>());
    engine::RectTransform* name = engine::RectTransform::CreateObject("AppName", holder);
    name->SetSizeDelta({200, 40});
    name->SetAnchoredPosition({0, -90});
    names.push_back(name->gameObject().AddComponent<engine::Text>());
    engine::RectTransform* banner = engine::RectTransform::CreateObject("Banner", holder);
    banner->SetSizeDelta({200, 36});
    banner->SetAnchoredPosition({0, 100});
    bannerImages.push_back(banner->gameObject().AddComponent<engine::Image>());
    engine::RectTransform* bannerText = engine::RectTransform::CreateObject("BannerText", holder);
    bannerText->SetSizeDelta({200, 36});
    bannerText->SetAnchoredPosition({0, 100});
    bannerTexts.push_back(bannerText->gameObject().AddComponent<engine::Text>());
    holders.push_back(&holder->gameObject());
  }
  // The component goes on the parent, not on the panel object that it switches on and off.
  auto* store = parent.AddComponent<StoreFront>();
  store->Panel = &panel->gameObject();
  store->SlotHolders = std::move(holders);
  store->AppNames = std::move(names);
  store->AppIconImages = std::move(icons);
  store->BannerImages = std::move(bannerImages);
  store->BannerTexts = std::move(bannerTexts);
  // Buttons 1 to 4 sit on slots 1 to 4 when the panel has them (slot 0 repeats app 1).
  engine::Handle<StoreFront> self(store);
  // The lambda below lies outside the class and cannot call the private OnPressedButton, so it
  // goes through the public numbered methods.
  void (StoreFront::*presses[])() = {&StoreFront::OnPressedButton01, &StoreFront::OnPressedButton02,
                                     &StoreFront::OnPressedButton03, &StoreFront::OnPressedButton04};
  for (int n = 1; n <= 4; ++n) {
    // A number without a holder falls back to the panel object. With the default four slots,
    // buttons 1 to 3 land on holders 1 to 3 and button 4 on the panel itself.
    engine::GameObject* slot = n < slots ? store->SlotHolders[static_cast<std::size_t>(n)] : &panel->gameObject();
    auto* button = slot->AddComponent<engine::Button>();
    auto press = presses[n - 1];
    button->onClick.AddPersistentListener(
        [self, press] {
          if (StoreFront* s = self.Get()) (s->*press)();
        },
        "OnPressedButton0" + std::to_string(n));
  }
  return *store;
}

}  // namespace OmrikVault
