/*
 * Turns three remote strings into one menu section, or into nothing when they can't make a usable
 * shelf. GetContent fetches the strings and passes them to FromValues, which does all the checking
 * and needs no remote manager, so it can be called with any text. The colour is decisive and
 * checked first, while a bad book id costs only that book.
 */
#include "frontend/mainmenu/MainMenuFeaturedContent.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "services/analytics/OmrikAnalyticsRemoteConfigManager.h"
#include "services/analytics/OmrikAnalyticsRemoteConfigValues.h"

namespace OmrikVault {

namespace {

constexpr std::string_view kError = "Error loading featured page contents - ";

// A member name with its exact case, or a decimal number naming a member.
std::optional<StoryBookID> ParseBook(std::string_view piece) {
  // Names are tried before numbers. The number must fill the whole piece: for "12abc" from_chars
  // reads 12 but stops at the a, so ptr differs from end and the piece is rejected.
  if (auto named = engine::EnumParse<StoryBookID>(piece)) return named;
  long long number = 0;
  const char* end = piece.data() + piece.size();
  const auto [ptr, ec] = std::from_chars(piece.data(), end, number);
  if (piece.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return engine::EnumFromNumber<StoryBookID>(number);
}

}  // namespace

std::optional<MenuSection> MainMenuFeaturedContent::GetContent() {
  const auto* config = OmrikAnalyticsRemoteConfigManager::Get();
  const auto read = [config](std::string_view key) { return config ? config->GetString(key) : std::string(); };
  return FromValues(read(OmrikAnalyticsRemoteConfigValues::FeaturedShelfColor),
                    read(OmrikAnalyticsRemoteConfigValues::FeaturedShelfTitleLocalized),
                    read(OmrikAnalyticsRemoteConfigValues::FeaturedShelfContents));
}

std::optional<MenuSection> MainMenuFeaturedContent::FromValues(std::string_view colour, std::string_view title,
                                                               std::string_view contents) {
  engine::Color banner;
  // A bad colour ends the work here, so the book list is not parsed and its errors are not logged.
  if (!engine::Color::TryParseHtml(colour, banner)) {
    engine::Log::Info(std::string(kError) + std::string(colour));
    return std::nullopt;
  }
  MenuSection section;
  section.SectionId = std::string(title);
  section.BannerColor = banner;

  std::string packed;
  packed.reserve(contents.size());
  // Spaces are dropped everywhere, also inside a piece, so "1, 2" and "1,2" read alike; tabs and
  // line breaks stay and spoil their piece.
  for (char c : contents)
    if (c != ' ') packed.push_back(c);
  std::string_view rest = packed;
  // The last piece has no comma after it, so the loop ends only after handling it. Empty text
  // still gives one empty piece, and a trailing comma gives an extra one.
  while (true) {
    const std::size_t comma = rest.find(',');
    const std::string_view piece = rest.substr(0, comma);
    if (auto book = ParseBook(piece))
      section.StoryBooks.push_back(*book);
    else
      engine::Log::Info(std::string(kError) + std::string(piece));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  if (section.StoryBooks.empty()) return std::nullopt;
  return section;
}

}  // namespace OmrikVault
