// The parental gate as a grown-up meets it: four keys of the keypad, a second's pause, then the
// action or a cleared entry. The clock stands at 1 June 2025.
#include "frontend/popups/AgeVerification.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "frame/popups/PopupWorld.h"
#include "frontend/popups/FrontEndPopups.h"

using namespace OmrikVault;

namespace {

class GatePopups : public GameSpecificPopUps {
 public:
  AgeVerification* Gate() { return LoadPopUpAs<AgeVerification>("AgeVerification"); }
};

class AgeVerificationTest : public popuptest::PopupWorldOf<GatePopups> {
 protected:
  AgeVerificationTest() {
    RegisterFrontEndPopupTemplates();
    // 2025-06-01 10:00 local, two hours east of UTC.
    engine::Clock::SetCurrent(std::make_shared<engine::ManualClock>(
        engine::SystemTime(std::chrono::seconds(1748764800)), std::chrono::minutes(120)));
    gate = popups->Gate();
  }
  ~AgeVerificationTest() override { engine::Clock::SetCurrent(nullptr); }

  // Opens the gate as every caller does: the animated show, then the gate's own.
  // A passed gate is released; the registry loads a new one for the next opening.
  void Open() {
    gate = popups->Gate();
    gate->Show();
    gate->Show([this] { ++passed; });
  }
  // Presses the keypad's keys by their object names.
  void Press(std::string_view key) {
    engine::Transform* t = gate->transform().Find("Body/" + std::string(key));
    ASSERT_NE(t, nullptr) << key;
    t->gameObject().GetComponent<engine::Button>()->Press();
  }
  void Type(std::string_view digits) {
    for (char d : digits) Press(std::string("Button_") + d);
  }
  std::string Stars() const { return gate->PINStarsUgui->text(); }
  bool IsUp() const { return gate && gate->gameObject().activeSelf() && gate->IsOpen(); }

  engine::Handle<AgeVerification> gate;
  int passed = 0;
};

TEST_F(AgeVerificationTest, AYearOfBirthPassesForAgesEighteenToAHundredAndTheLogNeverHoldsTheAgeOrYear) {
  ASSERT_TRUE(gate);
  struct Case {
    const char* year;
    bool passes;
    const char* line;
  } cases[] = {
      {"1925", true, "AgeVerification: Just Right :)"}, {"2007", true, "AgeVerification: Just Right :)"},
      {"1924", false, "AgeVerification: TOO OLD."},     {"2008", false, "AgeVerification: TOO YOUNG."},
      {"2031", false, "AgeVerification: TOO YOUNG."},   {"0000", false, "AgeVerification: TOO OLD."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    passed = 0;
    log.Clear();
    Open();
    Type(c.year);
    EXPECT_EQ(Stars(), "****");
    engine.StepSeconds(0.9);
    EXPECT_EQ(passed, 0) << "nothing is decided before the second is up";
    engine.StepSeconds(0.2);
    EXPECT_TRUE(log.Contains(c.line));
    EXPECT_EQ(passed, c.passes ? 1 : 0);
    EXPECT_EQ(IsUp(), !c.passes) << "a wrong year leaves the gate up for a new try";
    if (!c.passes) {
      EXPECT_EQ(Stars(), "");
      EXPECT_TRUE(log.Contains("PIN is WRONG"));
      gate->OnPressExit();
    }
    for (const auto& record : log.Records()) {
      EXPECT_EQ(record.text.find(c.year), std::string::npos) << record.text;
      EXPECT_EQ(record.text.find("Age: "), std::string::npos) << record.text;
    }
  }
}

TEST_F(AgeVerificationTest, EveryKeyIsIgnoredWhileTheEntryIsBeingChecked) {
  Open();
  Type("2008");
  for (const char* key : {"Button_Del", "Button_X", "Button_1", "Button_9", "Button_8", "Button_0"}) Press(key);
  EXPECT_EQ(Stars(), "****");
  EXPECT_TRUE(IsUp()) << "Exit is ignored too";
  EXPECT_TRUE(log.Contains("PauseTimer: "));
  engine.StepSeconds(1.1);
  EXPECT_TRUE(log.Contains("AgeVerification: TOO YOUNG.")) << "the digits typed in the pause did not count";
  EXPECT_EQ(gate->DigitsEntered(), 0);
  // At once four new digits are taken.
  Type("1980");
  engine.StepSeconds(1.1);
  EXPECT_EQ(passed, 1);
}

TEST_F(AgeVerificationTest, DeleteClearsTheWholeEntryAndExitNeverRunsTheAction) {
  Open();
  Press("Button_Del");
  EXPECT_TRUE(log.Contains("Already at 0."));
  Type("19");
  EXPECT_EQ(Stars(), "**");
  Press("Button_Del");
  EXPECT_EQ(Stars(), "");
  EXPECT_EQ(gate->DigitsEntered(), 0);
  Type("1980");
  engine.StepSeconds(1.1);
  EXPECT_EQ(passed, 1) << "the digits before Delete are gone";

  Open();
  Type("198");
  Press("Button_X");
  engine.Step();
  EXPECT_FALSE(IsUp());
  engine.StepSeconds(2);
  EXPECT_EQ(passed, 1);
}

// A check still pending when the gate was taken down must not pass for the next caller, who
// typed nothing.
TEST_F(AgeVerificationTest, ACheckPendingWhenTheGateWasHiddenDoesNotPassTheNextOpening) {
  int first = 0;
  gate->Show();
  gate->Show([&] { ++first; });
  Type("1980");
  gate->gameObject().SetActive(false);  // taken down with its canvas, the pause still running
  engine.StepSeconds(0.5);
  Open();
  EXPECT_EQ(Stars(), "");
  engine.StepSeconds(2);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(passed, 0);
  EXPECT_TRUE(IsUp());
  Type("19");
  EXPECT_EQ(Stars(), "**") << "the stale digits do not fill the new entry";
}

}  // namespace
