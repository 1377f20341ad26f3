// The title popup registry: popups instantiated on first read, cached until a clearing finds
// them closed, and the realm popups' properties templated on their class.
#include <gtest/gtest.h>

#include "app/ZorbelPopups.h"
#include "frame/popups/GameCompletePopup.h"
#include "frame/popups/PopupWorld.h"
#include "frontend/popups/AgeVerification.h"
#include "frontend/popups/FrontEndPopups.h"
#include "frontend/popups/TimeOutPopUp.h"
#include "storybook/StoryBookPopups.h"
#include "storybook/StoryBookProgressPopup.h"

using namespace OmrikVault;

namespace {

// The base supplies the world the tests use: engine, handler, popups and log. Registering a
// template creates no popup; that happens on the first read. gtest builds a new fixture for each
// test, so the templates are registered again even after a test that empties the catalog.
class PopupRegistryTest : public popuptest::PopupWorldOf<ZorbelSpecificPopups> {
 protected:
  PopupRegistryTest() {
    RegisterFrontEndPopupTemplates();
    RegisterStoryBookPopupTemplates();
  }
};

TEST_F(PopupRegistryTest, AReadIsCachedUntilAHideClearsItAndTheNextReadMakesANewOne) {
  GameCompletePopup* first = popups->GameCompletePopup();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(popups->GameCompletePopup(), first);
  EXPECT_EQ(&first->transform().parent()->gameObject(), &handler->gameObject());

  // The popup is about to be destroyed, and a raw pointer could not tell. The handle turns false
  // once its object is gone.
  engine::Handle<GameCompletePopup> old(first);
  first->Show();
  engine.Step();
  // Hide only starts the closing animation. The registry is cleared when the close completes, so
  // until then the popup counts as open and a read returns the same object.
  first->Hide();
  EXPECT_TRUE(first->IsOpen()) << "open while the closing animation runs";
  EXPECT_EQ(popups->GameCompletePopup(), first) << "an open popup survives the clearing";
  StepPastClose();
  EXPECT_FALSE(popups->IsLoaded("PopupCompleteGame"));
  EXPECT_FALSE(old) << "destroyed at the end of the frame of its hide";
  GameCompletePopup* second = popups->GameCompletePopup();
  ASSERT_NE(second, nullptr);
  // Handles are compared instead of addresses, because the allocator may give the new popup the
  // memory of the old one.
  EXPECT_NE(engine::Handle<GameCompletePopup>(second), old);
}

// Three popups stand for three states when the clearing comes: one closing, one read but never
// shown, one open. Closing the first also removes the second, so a pointer to a popup that is not
// shown does not outlive another popup's hide.
TEST_F(PopupRegistryTest, AHideDestroysEveryPopupReadButNotShownAndSparesTheOpenOnes) {
  TimeOutPopUp* a = popups->TimeOutPopUp();
  a->Show();
  StoryBookProgressPopup* c = popups->StoryBookProgressPopup();
  c->Show();
  engine::Handle<AgeVerification> b(popups->AgeVerification());  // read, not shown
  engine.Step();

  a->Hide();
  StepPastClose();
  EXPECT_FALSE(b);
  EXPECT_FALSE(popups->IsLoaded("PopupTimeOut"));
  EXPECT_FALSE(popups->IsLoaded("AgeVerification"));
  EXPECT_TRUE(popups->IsLoaded("PopupStoryBookProgress"));
  EXPECT_EQ(popups->StoryBookProgressPopup(), c);
}

// Deactivating and closing are kept apart: HideAllPopups switches the object off, but the popup
// stays open and cached and its close callback does not run. A later Show therefore finds the same
// object.
TEST_F(PopupRegistryTest, HideAllPopupsDeactivatesWithoutClosingAndTheNextShowBringsTheSameOneBack) {
  TimeOutPopUp* popup = popups->TimeOutPopUp();
  popup->Show();
  engine.Step();
  int closed = 0;
  popup->AddCallbackWhenPopupCloses([&] { ++closed; });

  OmrikPopUpHandler::HideAllPopups();
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(popups->TimeOutPopUp(), popup);
  popup->Show();
  EXPECT_TRUE(popup->gameObject().activeInHierarchy());

  // A hide of a deactivated popup cannot wait for an animation: it completes at once.
  OmrikPopUpHandler::HideAllPopups();
  // No engine step follows this hide, so the checks below see what the call itself did: popup
  // closed, callback run, cache entry gone.
  popup->Hide();
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(popups->IsLoaded("PopupTimeOut"));
  popup->Hide();
  EXPECT_EQ(closed, 1) << "a second hide of a closed popup does nothing";
}

TEST_F(PopupRegistryTest, AgeVerificationRegistersWhenLoadedAndRunsItsActionOnceWhenPassed) {
  EXPECT_EQ(AgeVerification::Get(), nullptr);
  // Reading the property is what loads the gate, and loading is what makes AgeVerification::Get()
  // return it.
  AgeVerification* gate = popups->AgeVerification();
  EXPECT_EQ(AgeVerification::Get(), gate);
  int passed = 0;
  gate->Show([&] { ++passed; });
  engine.Step();
  gate->OnGatePassed();
  // The second pass arrives after the gate has hidden; the count of 1 shows that the action is not
  // run again.
  gate->OnGatePassed();
  EXPECT_EQ(passed, 1);
  EXPECT_FALSE(gate->IsOpen());
  EXPECT_FALSE(gate->gameObject().activeSelf()) << "the gate hides at once, without its closing animation";
}

// The realm popups are read through properties templated on their class.
class PlayPopupForTest : public AnimatedOmrikPopup {};

TEST_F(PopupRegistryTest, TemplatedPropertiesReadTheirTemplateAsTheClassGiven) {
  // The catalog knows the template by its full path, PopUps/PopupPlay, while IsLoaded and the
  // error texts use the bare name.
  engine::TemplateCatalog::Register("PopUps/PopupPlay", [](engine::GameObject& root) {
    auto* popup = root.AddComponent<PlayPopupForTest>();
    PopupTemplates::BuildAnimatedShell(root, *popup, {400, 300});
  });
  PlayPopupForTest* play = popups->PlayMinigamePopUp<PlayPopupForTest>();
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(popups->PlayMinigamePopUp<PlayPopupForTest>(), play);
  EXPECT_EQ(popups->GameCompletePopup(), popups->GameCompletePopup());
  // Emptied so that the error found below can only come from the next read.
  log.Clear();
  // The cached popup is a PlayPopupForTest, so asking for it as another class gives null and an
  // error, not a wrongly typed pointer.
  EXPECT_EQ(popups->PlayMinigamePopUp<GameCompletePopup>(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PopupPlay is not of the class asked for"));
}

TEST_F(PopupRegistryTest, AMissingTemplateGivesNothingAndIsNotCached) {
  // Removes the templates the fixture registered, so the read finds nothing to build from and
  // leaves no entry behind.
  engine::TemplateCatalog::Clear();
  EXPECT_EQ(popups->TimeOutPopUp(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no popup template PopUps/PopupTimeOut"));
  EXPECT_FALSE(popups->IsLoaded("PopupTimeOut"));
}

// A sibling of ZorbelSpecificPopups: both are GameSpecificPopUps, but neither can be cast to the
// other.
class OtherTitlePopups : public GameSpecificPopUps {};

// A plain TEST with a world built by hand, since the fixture would bring a registry of the
// expected class.
TEST(PopupRegistry, ARegistryOfAnotherClassGivesNothingWithAnError) {
  engine::LogCapture log;
  // The variable does not hide the namespace of the same name: in engine::GameObject, lookup
  // before the :: ignores variables.
  engine::Engine engine;
  engine.BeginBuild();
  engine::GameObject* go = engine.CreateScene("S").CreateObject("PopUpHandler");
  go->AddComponent<OmrikPopUpHandler>();
  go->AddComponent<OtherTitlePopups>();
  engine.EndBuild();
  EXPECT_EQ(OmrikPopUpHandler::Get()->GetTitleSpecificPopUps<ZorbelSpecificPopups>(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Specified cast is not valid: the popup registry is not a "
                                                    "OmrikVault::ZorbelSpecificPopups"));
  // The same registry read as its base class is found, so the null above is due to the class asked
  // for and not to a missing registry.
  EXPECT_NE(OmrikPopUpHandler::Get()->GetTitleSpecificPopUps<GameSpecificPopUps>(), nullptr);
}

}  // namespace
