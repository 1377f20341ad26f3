// The corner's rules that need no screen: where back leads, and which addresses the e-mail
// section takes (the same answer as the e-mail service's own check).
#include <gtest/gtest.h>

#include "frontend/parents/ParentsCornerBackButton.h"
#include "frontend/parents/ParentsCornerSections.h"
#include "services/email/EmailManager.h"

using namespace OmrikVault;

namespace {

// The activity decides only for a minigame: painting and dot-to-dot lead back to the menu, while
// the jigsaw leads to the realm. When no previous context is known, the menu is the answer.
TEST(ParentsCornerBackTest, BackLeadsToTheMenuTheHubOrTheRealmByWhereTheCornerWasEntered) {
  using C = GameContextId;
  using A = ActivityID;
  struct Case {
    std::optional<C> previous;
    std::optional<A> activity;
    C target;
  } cases[] = {
      {C::MainMenu, std::nullopt, C::MainMenu},      {C::Storybook, std::nullopt, C::MainMenu},
      {C::JukeBox, std::nullopt, C::MainMenu},       {C::Minigame, A::PaintingGame, C::MainMenu},
      {C::Minigame, A::DotToDotGame, C::MainMenu},   {C::Minigame, A::JigsawGame, C::Realm},
      {C::Realm, std::nullopt, C::Realm},            {C::Hub, std::nullopt, C::Hub},
      {std::nullopt, std::nullopt, C::MainMenu},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParentsCornerBackButton::BackTarget(c.previous, c.activity), c.target)
        << (c.previous ? engine::EnumName(*c.previous) : "none") << " "
        << (c.activity ? engine::EnumName(*c.activity) : "");
}

TEST(ParentsCornerEmailTest, TheAddressPatternTakesWholeAddressesInAnyCaseAndAgreesWithTheService) {
  struct Case {
    const char* address;
    bool valid;
  } cases[] = {
      {"parent@example.org", true},
      {"PARENT@EXAMPLE.ORG", true},
      {"a@b.c", true},
      {"o'neil+kids_1@mail.example-school.co", true},
      {"x@1.2", true},
      {" parent@example.org", false},
      {"parent@example.org ", false},
      {"pa..rent@example.org", false},
      {".parent@example.org", false},
      {"parent@example", false},
      {"parent@-example.org", false},
      {"parent@example-.org", false},
      {"parent@@example.org", false},
      {"parent example@example.org", false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParentsCornerEmailNotfications::IsValidEmail(c.address), c.valid) << '"' << c.address << '"';
    // Both checks run over the same table, so a change to one pattern alone fails here before the
    // section can accept an address that the service turns down.
    EXPECT_EQ(EmailManager::IsValidEmail(c.address), c.valid) << "service: \"" << c.address << '"';
  }
}

}  // namespace
