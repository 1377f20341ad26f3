/*
 * Works out the main page's shelf order, row width, scrolling and page dots as plain calculations.
 * The shorter OrderLayoutData fetches the remote order text and hands it to the longer one, which
 * picks shelves by matching their ids against the text's pieces. Apart from that one remote read,
 * results depend on the arguments alone, and the given shelves are copied, not changed.
 */
#include "frontend/mainmenu/MainPageLayout.h"

#include <algorithm>
#include <cmath>

#include "services/analytics/OmrikAnalyticsRemoteConfigManager.h"
#include "services/analytics/OmrikAnalyticsRemoteConfigValues.h"

namespace OmrikVault {

int BooksPerRow(int screenWidth, int screenHeight) {
  // Avoids dividing by zero before a screen size is known.
  if (screenHeight <= 0) return 3;
  const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  // 1024 by 768 gives about 1.33 and so 3 books; 1920 by 1080 gives about 1.78 and so 4.
  return aspect > 1.35f ? 4 : 3;
}

namespace {

std::vector<MenuSection> LocalOrder(const std::vector<MenuSection>& sections) {
  return std::vector<MenuSection>(sections.rbegin(), sections.rend());
}

bool Mentions(std::string_view piece, const std::string& id) {
  // Matching is by containment, so spaces around an id do no harm, but an id that is part of a
  // longer one matches that one's piece too. Searching for an empty string succeeds everywhere,
  // hence the first test.
  return !id.empty() && piece.find(id) != std::string_view::npos;
}

}  // namespace

std::vector<MenuSection> OrderLayoutData(const std::vector<MenuSection>& sections, const MenuSection* featured,
                                         std::string_view orderText, bool useLocalLayout) {
  if (orderText.empty() || useLocalLayout) {
    std::vector<MenuSection> out;
    if (featured) out.push_back(*featured);
    for (auto it = sections.rbegin(); it != sections.rend(); ++it) out.push_back(*it);
    return out;
  }
  std::vector<MenuSection> out;
  std::vector<bool> taken(sections.size(), false);
  bool featuredTaken = false;
  std::string_view rest = orderText;
  while (true) {
    const std::size_t comma = rest.find(',');
    const std::string_view piece = rest.substr(0, comma);
    // A piece naming the featured shelf is used up by it, even on a repeat, and is not compared
    // with the layout's shelves.
    if (featured && Mentions(piece, featured->SectionId)) {
      if (!featuredTaken) out.push_back(*featured);
      featuredTaken = true;
    } else {
      // No break after a match: one piece can select several shelves, and taken stops later pieces
      // from adding them again.
      for (std::size_t i = 0; i < sections.size(); ++i) {
        if (taken[i] || !Mentions(piece, sections[i].SectionId)) continue;
        taken[i] = true;
        out.push_back(sections[i]);
      }
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  if (out.empty()) return LocalOrder(sections);
  return out;
}

std::vector<MenuSection> OrderLayoutData(const std::vector<MenuSection>& sections, const MenuSection* featured,
                                         bool useLocalLayout) {
  const auto* config = OmrikAnalyticsRemoteConfigManager::Get();
  const std::string order =
      config ? config->GetString(OmrikAnalyticsRemoteConfigValues::ShelfOrderLocalized) : std::string();
  return OrderLayoutData(sections, featured, order, useLocalLayout);
}

// A section 400 high at local y -600 gives -200 + 600 = 400.
float ScrollTargetFor(float sectionHeight, float sectionLocalY) { return -0.5f * sectionHeight - sectionLocalY; }

float ScrollPosition(float start, float target, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Smoothstep easing, slow at both ends: from 0 to 400, t = 0.25 gives the factor 0.15625 and so
  // 62.5.
  return start + (target - start) * (t * t * (3.0f - 2.0f * t));
}

int LitPageDot(float verticalNormalizedPosition, int dotCount) {
  if (dotCount <= 0) return -1;
  const float raw = (1.0f - verticalNormalizedPosition) * static_cast<float>(dotCount);
  // With 5 dots, position 1 gives dot 0, 0.5 gives 2.5 and so dot 2, and 0 gives 5, clamped to dot
  // 4. A non-finite value falls back to dot 0, as NaN would pass through the clamp and can't be
  // cast to int.
  const int index = std::isfinite(raw) ? static_cast<int>(std::clamp(raw, 0.0f, static_cast<float>(dotCount - 1))) : 0;
  return index;
}

std::vector<StoryBookID> BooksOnOffer(const MenuSection& shelf, const std::vector<StoryBookID>& allStoryBooks) {
  std::vector<StoryBookID> out;
  for (StoryBookID id : shelf.StoryBooks)
    if (std::find(allStoryBooks.begin(), allStoryBooks.end(), id) != allStoryBooks.end()) out.push_back(id);
  return out;
}

}  // namespace OmrikVault
