#pragma once
// The remote-configuration keys. Values are always read as text; a key the service holds no
// value for reads as an empty text.
#include <string_view>

namespace OmrikVault {

struct OmrikAnalyticsRemoteConfigValues {
  static constexpr std::string_view TestParameter = "test";
  // An HTML colour text for the featured shelf's banner.
  static constexpr std::string_view FeaturedShelfColor = "Featured_Shelf_Color";
  // Storybook ids separated by commas; spaces are removed before splitting.
  static constexpr std::string_view FeaturedShelfContents = "Featured_Shelf_Contents";
  static constexpr std::string_view FeaturedShelfTitle = "Featured_Shelf_Title";
  // Section ids separated by commas, in shelf order; empty means the layout's own order.
  static constexpr std::string_view ShelfOrderLocalized = "Shelf_Order_Localized";
  // The featured shelf's section id (a localisation label).
  static constexpr std::string_view FeaturedShelfTitleLocalized = "Featured_Shelf_Title_Localized";
  static constexpr std::string_view ShelfOrder = "Shelf_Order";
};

}  // namespace OmrikVault
