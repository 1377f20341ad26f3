#pragma once
// The featured shelf, described entirely by three remote values: its banner colour (an HTML
// colour), its title (a localisation key, also the section's name) and its books (ids separated
// by commas). Unusable values never stop the menu: each rejected value writes one log line
// "Error loading featured page contents - " + the value, and a shelf without a known book is no
// shelf at all.
#include <optional>
#include <string_view>

#include "frontend/mainmenu/MainMenuLayoutData.h"

namespace OmrikVault {

class MainMenuFeaturedContent {
 public:
  // Reads the remote values (an unset key reads as empty) and builds the shelf from them.
  static std::optional<MenuSection> GetContent();
  static std::optional<MenuSection> FromValues(std::string_view colour, std::string_view title,
                                               std::string_view contents);
};

}  // namespace OmrikVault
