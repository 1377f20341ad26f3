#pragma once
// The shelves of the main page: the design data shipped with the app and the featured shelf that
// remote values describe at run time.
#include <string>
#include <vector>

#include "base/StoryBookID.h"
#include "engine/math/Color.h"

namespace OmrikVault {

struct MenuSection {
  // The section object's name and the localisation key of the shelf's title.
  std::string SectionId;
  engine::Color BannerColor = engine::Color::white;
  // The shelf's books in display order.
  std::vector<StoryBookID> StoryBooks;
};

struct MainMenuLayoutData {
  std::vector<MenuSection> Sections;
};

}  // namespace OmrikVault
