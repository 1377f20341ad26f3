#pragma once
// One app of the cross-promotion list, as the content server's "store_front_<language>.xml"
// holds it: an ArrayOfStoreItem root with one StoreItem element per app, in display order.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"

namespace OmrikVault {

struct StoreItem {
  static constexpr std::string_view kXmlTypeName = "StoreItem";

  std::string URLfor_iOS;
  std::string URLfor_Android;
  std::string URLfor_Amazon;  // carried, not used
  std::string AppTextureName;
  std::string AppName;
  std::string BannerText;

  template <class V>
  void Visit(V& v) {
    v("URLfor_iOS", URLfor_iOS);
    v("URLfor_Android", URLfor_Android);
    v("URLfor_Amazon", URLfor_Amazon);
    v("AppTextureName", AppTextureName);
    v("AppName", AppName);
    v("BannerText", BannerText);
  }

  // The store link of a platform: Android's on Android, the iOS one on iOS and on the desktop.
  const std::string& LinkFor(engine::RuntimePlatform platform) const;
};

using StoreItemList = std::vector<StoreItem>;

// Whether a link is the list's mark for "no store page here" ("Invalid Link", any letter case).
bool IsInvalidLinkMark(std::string_view link);

}  // namespace OmrikVault
