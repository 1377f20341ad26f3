// The hub's display: its buttons switched together, the way back to the main menu, and the way
// into the parents' corner, which clears the popups before the gate opens and leads on only once
// a grown-up passes it. The clock stands at 1 June 2025.
#include "frontend/hub/FrontEndHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "frame/contexts/GameContextManager.h"
#include "frontend/PlainContext.h"
#include "frame/popups/PopupWorld.h"
#include "frontend/hub/HubDisplay.h"
#include "frontend/popups/AgeVerification.h"
#include "frontend/popups/FrontEndPopups.h"

using namespace OmrikVault;
using fronttest::PlainContext;

namespace {

class HubPopups : public GameSpecificPopUps {};

class FrontEndHandlerTest : public popuptest::PopupWorldOf<HubPopups> {
 protected:
  // The popup templates, the clock and the context registration are static and have to be in place
  // before the objects that use them are created.
  FrontEndHandlerTest() {
    RegisterFrontEndPopupTemplates();
    // The gate judges a birth year against today's date. A fixed clock keeps 2015 a child's year
    // and 1980 a grown-up's, whenever the test is run.
    engine::Clock::SetCurrent(std::make_shared<engine::ManualClock>(
        engine::SystemTime(std::chrono::seconds(1748764800)), std::chrono::minutes(120)));
    // Plain contexts load nothing, so a change of context can be checked by its id alone. The hook
    // is set before the manager component is added.
    GameContextManager::SetContextRegistration([](GameContextManager& m) {
      for (GameContextId id : {GameContextId::MainMenu, GameContextId::Hub, GameContextId::ParentCorner})
        m.Register(std::make_unique<PlainContext>(id));
    });
    contexts = scene->CreateObject("GameContextManager")->AddComponent<GameContextManager>();
    // Starting in the hub makes a later move to the menu or the parents' corner visible as a
    // change of id.
    contexts->ChangeContext(GameContextId::Hub, false);
    engine.Step();
    hub = &engine.CreateScene("School_hub");
    display = BuildHubDisplay(*hub, *hub->CreateObject("School_hub"));
    engine.Step();
  }
  // Removes the static hook and the fixed clock, so tests that run later do not inherit them.
  ~FrontEndHandlerTest() override {
    GameContextManager::SetContextRegistration(nullptr);
    engine::Clock::SetCurrent(nullptr);
  }

  // Finds an object by its path under the display and gives null when there is none. Callers that
  // dereference the result rely on the button being there.
  engine::GameObject* Object(const std::string& path) {
    engine::Transform* t = display->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
  }
  void Press(engine::GameObject& go) { go.GetComponent<engine::Button>()->Press(); }
  // Types a year digit by digit ('8' - '0' is 8), then lets 1.1 s pass so the gate can judge it.
  // The gate must already exist.
  void Gate(std::string_view keys) {
    for (char k : keys) AgeVerification::Get()->PressDigit(k - '0');
    engine.StepSeconds(1.1);
  }
  // The gate object may exist while closed or hidden, so being up means present, open and active
  // in the hierarchy.
  bool GateIsUp() const {
    AgeVerification* gate = AgeVerification::Get();
    return gate && gate->IsOpen() && gate->gameObject().activeInHierarchy();
  }

  GameContextManager* contexts = nullptr;
  engine::Scene* hub = nullptr;
  FrontEndHandler* display = nullptr;
};

TEST_F(FrontEndHandlerTest, TheDisplaysButtonsGoOffAndOnTogether) {
  engine::GameObject* back = Object("BackButton");
  engine::GameObject* corner = Object("HudParentsCornerButton");
  ASSERT_TRUE(back && corner);
  display->TurnOnHudButtons(false);
  EXPECT_FALSE(back->activeSelf());
  EXPECT_FALSE(corner->activeSelf());
  display->TurnOnHudButtons(true);
  EXPECT_TRUE(back->activeSelf());
  EXPECT_TRUE(corner->activeSelf());
}

TEST_F(FrontEndHandlerTest, TheParentsCornerButtonClearsThePopupsThenOnlyAGrownUpGoesOn) {
  GenericOmrikPopup* earlier = popups->LoadPopUp("TestPlain");
  earlier->Show();
  // The earlier popup is left showing on purpose, so that the press has something to clear.
  Press(*Object("HudParentsCornerButton"));
  engine.Step();
  EXPECT_FALSE(earlier->gameObject().activeSelf()) << "every popup is hidden before the gate opens";
  ASSERT_TRUE(GateIsUp());

  // Exit: back in the hub, with its popups still hidden.
  AgeVerification::Get()->OnPressExit();
  // Closing takes time; the gate is looked at only after that has passed.
  StepPastClose();
  EXPECT_FALSE(GateIsUp());
  EXPECT_FALSE(earlier->gameObject().activeSelf());
  EXPECT_EQ(contexts->CurrentContextId(), GameContextId::Hub);

  Press(*Object("HudParentsCornerButton"));
  engine.Step();
  // The wrong year neither closes the gate nor changes the context, and the next year can be typed
  // without opening it again.
  Gate("2015");
  EXPECT_TRUE(GateIsUp()) << "a child's year leaves the gate up";
  EXPECT_EQ(contexts->CurrentContextId(), GameContextId::Hub);
  Gate("1980");
  engine.Step();
  EXPECT_EQ(contexts->CurrentContextId(), GameContextId::ParentCorner);
}

// Unlike the parents' corner, the way back asks for no year: one press and one step are enough.
TEST_F(FrontEndHandlerTest, TheBackButtonGoesToTheMainMenu) {
  Press(*Object("BackButton"));
  engine.Step();
  EXPECT_EQ(contexts->CurrentContextId(), GameContextId::MainMenu);
}

}  // namespace
