#pragma once
// The shelves of the main page: the design data shipped with the app and the featured shelf that
// remote values describe at run time.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/StoryBookID.h"
#include "engine/math/Color.h"

namespace OmrikVault {

// A banner colour as the design data writes it: four channels r, g, b, a.
struct MenuSectionColor {
  static constexpr std::string_view kXmlTypeName = "Color";
  float r = 1, g = 1, b = 1, a = 1;
  template <class V>
  void Visit(V& v) {
    v("r", r);
    v("g", g);
    v("b", b);
    v("a", a);
  }
};

struct MenuSection {
  static constexpr std::string_view kXmlTypeName = "MenuSection";
  // The section object's name and the localisation key of the shelf's title.
  std::string SectionId;
  engine::Color BannerColor = engine::Color::white;
  // The shelf's books in display order.
  std::vector<StoryBookID> StoryBooks;

  template <class V>
  void Visit(V& v) {
    v("SectionId", SectionId);
    MenuSectionColor colour{BannerColor.r, BannerColor.g, BannerColor.b, BannerColor.a};
    v("BannerColor", colour);
    BannerColor = engine::Color(colour.r, colour.g, colour.b, colour.a);
    v("StoryBooks", StoryBooks);
  }
};

struct MainMenuLayoutData {
  static constexpr std::string_view kXmlTypeName = "MainMenuLayoutData";
  static constexpr std::string_view cResourcePath = "XML/MainMenu/MainMenuLayoutData";

  std::vector<MenuSection> Sections;

  template <class V>
  void Visit(V& v) {
    v("Sections", Sections);
  }

  // Reads the shelves from a resource; nothing (with an error logged) when it is missing or
  // malformed.
  static std::optional<MainMenuLayoutData> Load(std::string_view resourcePath = cResourcePath);
  static std::optional<MainMenuLayoutData> Parse(std::string_view xml, std::string* error = nullptr);
};

}  // namespace OmrikVault
