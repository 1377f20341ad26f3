// The cross-promotion's store link leads out of the app: it opens only behind the parental gate.
#include "frontend/mainmenu/CrossPromotionalController.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "frame/popups/PopupWorld.h"
#include "frontend/popups/AgeVerification.h"
#include "frontend/popups/FrontEndPopups.h"

using namespace OmrikVault;

namespace {

class CrossPromotionTest : public popuptest::PopupWorldOf<GameSpecificPopUps> {
 protected:
  CrossPromotionTest() {
    RegisterFrontEndPopupTemplates();
    engine::Clock::SetCurrent(std::make_shared<engine::ManualClock>(
        engine::SystemTime(std::chrono::seconds(1748764800)), std::chrono::minutes(0)));
    // In this mode opened addresses are kept in a list, so no browser starts and the tests can
    // count them. The list is static and is cleared before and after each test.
    engine::UrlOpener::SetMode(engine::UrlOpener::Mode::Record);
    engine::UrlOpener::ClearRecorded();
    // Stored before the component is created, so the link is there when the component starts up.
    engine::Settings::Set(CrossPromotionalController::cStoreLinkSetting, "https://apps.example/vantor?ref=menu");
    promo = scene->CreateObject("PopupCrossPromotionVantor")->AddComponent<CrossPromotionalController>();
    engine.Step();
  }
  ~CrossPromotionTest() override {
    engine::Clock::SetCurrent(nullptr);
    engine::UrlOpener::ClearRecorded();
  }
  // A failed ASSERT in a helper ends only the helper, so the test itself runs on with no digits
  // typed.
  void Type(std::string_view digits) {
    AgeVerification* gate = AgeVerification::Get();
    ASSERT_NE(gate, nullptr);
    for (char d : digits) gate->PressDigit(d - '0');
    engine.StepSeconds(1.1);
  }

  CrossPromotionalController* promo = nullptr;
};

TEST_F(CrossPromotionTest, TheStorePageOpensOnlyOnceTheGateIsPassed) {
  // True means that the request was accepted and the gate put up, not that the page was opened.
  ASSERT_TRUE(promo->OpenAppLink());
  EXPECT_TRUE(engine::UrlOpener::Recorded().empty()) << "nothing opens before the gate";
  Type("2015");
  EXPECT_TRUE(engine::UrlOpener::Recorded().empty()) << "a child's year keeps the link shut";
  Type("1980");
  ASSERT_EQ(engine::UrlOpener::Recorded().size(), 1u);
  EXPECT_EQ(engine::UrlOpener::Recorded()[0], "https://apps.example/vantor?ref=menu");
}

TEST_F(CrossPromotionTest, LeavingTheGateOpensNothingAndALinkThatIsNotHttpsIsRefused) {
  ASSERT_TRUE(promo->OpenAppLink());
  // Leaving by the exit has to drop the pending link; the time stepped afterwards would show a
  // late opening.
  AgeVerification::Get()->OnPressExit();
  engine.StepSeconds(1.1);
  EXPECT_TRUE(engine::UrlOpener::Recorded().empty());

  promo->_PlayStoreLink = "file:///etc/passwd";
  // The call still returns true for this link. The refusal comes after the gate is passed and
  // shows up only as a log line and an empty record.
  ASSERT_TRUE(promo->OpenAppLink());
  Type("1980");
  EXPECT_TRUE(engine::UrlOpener::Recorded().empty());
  EXPECT_TRUE(log.Contains("The promoted app's store link was not opened"));
}

}  // namespace
