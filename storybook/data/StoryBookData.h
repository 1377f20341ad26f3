#pragma once
// The page records of both kinds of book. Page sides are numbered from 0 in reading order; each
// list element is one page side (an even index a left-hand side, an odd one a right-hand side).
//
// A realm book ships as design data, "XML/StoryBooks/<RealmID>", its pages naming their
// pictures by resource path. A downloadable book's layout ships as
// "XML/StoryBooks/<StoryBookID>_AssetBundleData" (the member name in its own letter case) and
// names pictures inside the book's bundle; "Generic_EndPage" names the reader's own end page.
// Both are XML in the record serialiser's form, field names as below.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/RealmID.h"
#include "base/StoryBookID.h"
#include "engine/ui/TextAnchor.h"
#include "frame/save/Vector2Serializable.h"

enum class StoryBookTextColor : int { Black = 0, White = 1 };

template <>
struct engine::EnumTraits<StoryBookTextColor> {
  static constexpr engine::EnumEntry<StoryBookTextColor> kEntries[] = {
      ENGINE_ENUM_ENTRY(StoryBookTextColor, Black),
      ENGINE_ENUM_ENTRY(StoryBookTextColor, White),
  };
};

namespace OmrikVault {

// One text box, in page-relative anchors: 0 the left or bottom edge of the page side, 1 the
// right or top edge.
struct TextBoxAnchor {
  static constexpr std::string_view kXmlTypeName = "TextBoxAnchor";

  Vector2Serializable TextMinAnchor{0.2f, 0.8f};
  Vector2Serializable TextMaxAnchor{0.75f, 0.95f};

  TextBoxAnchor() = default;
  TextBoxAnchor(float minX, float minY, float maxX, float maxY) : TextMinAnchor(minX, minY), TextMaxAnchor(maxX, maxY) {}

  template <class V>
  void Visit(V& v) {
    v("TextMinAnchor", TextMinAnchor);
    v("TextMaxAnchor", TextMaxAnchor);
  }
  friend bool operator==(const TextBoxAnchor&, const TextBoxAnchor&) = default;
};

// One run of text on a page side, flowing through its boxes in order.
struct StoryBookTextData {
  static constexpr std::string_view kXmlTypeName = "StoryBookTextData";

  std::string TextTag = "localization_ID";
  StoryBookTextColor TextColor = StoryBookTextColor::Black;
  engine::TextAnchor Alignment = engine::TextAnchor::UpperLeft;
  // No array: the run is not shown.
  std::optional<std::vector<TextBoxAnchor>> TextAnchors;
  float FontSize = 16.0f;
  bool UseCalculatedDyslexicFontSize = true;
  float DyslexicFontSize = 10.0f;

  template <class V>
  void Visit(V& v) {
    v("TextTag", TextTag);
    v("TextColor", TextColor);
    v("Alignment", Alignment);
    v("TextAnchors", TextAnchors);
    v("FontSize", FontSize);
    v("UseCalculatedDyslexicFontSize", UseCalculatedDyslexicFontSize);
    v("DyslexicFontSize", DyslexicFontSize);
  }
  friend bool operator==(const StoryBookTextData&, const StoryBookTextData&) = default;
};

// The same run under the name some books' tools gave it; it adds nothing.
struct StoryBookSplitTextData : StoryBookTextData {
  static constexpr std::string_view kXmlTypeName = "StoryBookSplitTextData";
};

struct StoryBookPageData {
  static constexpr std::string_view kXmlTypeName = "StoryBookPageData";

  // Resource path of the page picture (no extension); empty: none.
  std::string BackgroundImage;
  std::vector<StoryBookTextData> TextBoxes;

  template <class V>
  void Visit(V& v) {
    v("BackgroundImage", BackgroundImage);
    v("TextBoxes", TextBoxes);
  }
};

struct StoryBookData {
  static constexpr std::string_view kXmlTypeName = "StoryBookData";

  std::vector<StoryBookPageData> Pages;

  template <class V>
  void Visit(V& v) {
    v("Pages", Pages);
  }
};

struct StoryBookAssetBundlePageData {
  static constexpr std::string_view kXmlTypeName = "StoryBookAssetBundlePageData";
  static constexpr std::string_view cGenericEndPage = "Generic_EndPage";

  std::string BackgroundImageName;
  std::vector<StoryBookTextData> TextBoxes;

  template <class V>
  void Visit(V& v) {
    v("BackgroundImageName", BackgroundImageName);
    v("TextBoxes", TextBoxes);
  }
};

struct StoryBookAssetBundleData {
  static constexpr std::string_view kXmlTypeName = "StoryBookAssetBundleData";

  std::vector<StoryBookAssetBundlePageData> Pages;

  template <class V>
  void Visit(V& v) {
    v("Pages", Pages);
  }
};

struct StoryBookResources {
  static constexpr std::string_view cFolder = "XML/StoryBooks/";
  static constexpr std::string_view cLayoutSuffix = "_AssetBundleData";

  // "XML/StoryBooks/" + the member name + "_AssetBundleData".
  static std::string LayoutPath(StoryBookID id);
  // "XML/StoryBooks/" + the realm's member name.
  static std::string RealmBookPath(RealmID realm);

  // The records at those paths, or nothing with the reason logged.
  static std::optional<StoryBookAssetBundleData> LoadLayout(StoryBookID id);
  static std::optional<StoryBookData> LoadRealmBook(RealmID realm);
};

}  // namespace OmrikVault
