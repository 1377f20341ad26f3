// The shared script steps played on a small screen of named controls over the running main menu:
// each step's main path, and the failure each expectation reports.
#include <chrono>

#include "AppFixture.h"
#include "app/ScriptRunner.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/platform/PhotoPermission.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/network/InternetMonitor.h"

using namespace zorbel;

namespace {

// Builds its own controls over the main menu with known names and places, so the tests can state
// exact coordinates. The engine lives through a whole test while each Run makes a new runner, so a
// held finger, a pressed key or a set clock carries over from one Run to the next.
class ScriptSteps : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // Every coordinate the tests expect rests on this size, which puts the centre at (512, 384).
    engine::Screen::SetResolution(1024, 768);
    LaunchToMainMenu();
    engine::Scene* menu = engine_->FindLoadedScene("07_MainMenu");
    ASSERT_NE(menu, nullptr);
    engine::GameObject* root = menu->CreateObject("StepsCanvas");
    canvas_ = &engine::RectTransform::Ensure(*root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    // A high order, meant to put these controls over the menu's own so that pointer steps reach
    // them.
    canvas->SetSortingOrder(500);
    root->AddComponent<engine::GraphicRaycaster>();
    // One event system is enough, so another is made only when the menu has none.
    if (!engine::EventSystem::current()) menu->CreateObject("EventSystem")->AddComponent<engine::EventSystem>();

    // Centres from the screen's centre (512, 384).
    Press("Near", {-300, -200});
    Press("Twin", {0, -200});
    Press("Twin", {200, -200});
    Press("Far", {3000, 0});  // off the screen

    engine::Text& caption = Label("Caption", {0, 300});
    // The tags are markup and not part of what the label shows, so the text step expects "Hello
    // there".
    caption.SetText("Hello <b>there</b>");

    engine::RectTransform* box = Box("NameBox", {-300, 100}, {300, 60});
    field_ = box->gameObject().AddComponent<engine::InputField>();
    field_->SetTextComponent(&Label("NameText", {0, 0}, box));
    // Keeps the submitted text, so a test can tell that typing also submits the field and does not
    // merely fill it.
    field_->onSubmit.AddListener([this](const std::string& t) { submitted_ = t; });

    dropdown_ = Box("Colours", {200, 100}, {200, 60})->gameObject().AddComponent<engine::Dropdown>();
    dropdown_->AddOptions(std::vector<std::string>{"Red", "Green", "Deep blue"});

    engine::RectTransform* track = Box("Volume", {0, -50}, {400, 40});
    slider_ = track->gameObject().AddComponent<engine::Slider>();
    slider_->SetMaxValue(10);
    engine::RectTransform* handle = Box("Knob", {0, 0}, {30, 40}, track);
    // The anchors stretch the knob over the track's height and leave its place along the track to
    // the slider.
    handle->SetAnchorMin({0, 0});
    handle->SetAnchorMax({0, 1});
    slider_->SetHandleRect(handle);

    // A ball in the world, straight ahead of the main camera.
    engine::GameObject* cam = menu->CreateObject("StepsCamera");
    // The tag marks this camera as the main one, through which a step turns the ball's place in
    // the world into a point on the screen.
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    engine::GameObject* ball = menu->CreateObject("Ball");
    ball->transform().SetPosition({0, 0, 10});
    ball->AddComponent<engine::SphereCollider>();
    // One frame lets the new objects take part in the engine's loop before the first script step
    // looks for them.
    engine_->Step();
  }

  // The clock, the photo permission, the network status and the screen size are set globally and
  // outlive the engine, so each is put back for the tests that follow.
  void TearDown() override {
    engine::WallClock::Reset();
    engine::PhotoPermission::Reset();
    OmrikVault::InternetMonitor::SetForcedStatus(std::nullopt);
    AppFixture::TearDown();
    engine::Screen::Reset();
  }

  // Without a parent the box hangs on the canvas, and the centre counts from there. With one, the
  // centre is relative to that parent, as for the knob in its track. The image gives the box
  // something to draw.
  engine::RectTransform* Box(const char* name, engine::Vector2 centre, engine::Vector2 size,
                             engine::RectTransform* parent = nullptr) {
    engine::RectTransform* rt = engine::RectTransform::CreateObject(name, parent ? parent : canvas_);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    rt->gameObject().AddComponent<engine::Image>();
    return rt;
  }
  void Press(const char* name, engine::Vector2 centre) {
    auto* b = Box(name, centre, {120, 60})->gameObject().AddComponent<engine::Button>();
    // The name alone would not tell the Twins apart, so each press also records the x position, as
    // in "Twin@712".
    b->onClick.AddListener([this, b] { presses_.push_back(b->gameObject().name() + "@" +
                                                          std::to_string(static_cast<int>(b->transform().position().x))); });
  }
  engine::Text& Label(const char* name, engine::Vector2 centre, engine::RectTransform* parent = nullptr) {
    engine::RectTransform* rt = engine::RectTransform::CreateObject(name, parent ? parent : canvas_);
    rt->SetSizeDelta({300, 50});
    rt->SetAnchoredPosition(centre);
    return *rt->gameObject().AddComponent<engine::Text>();
  }

  engine::GameObject* GameObjectNamed(const char* name) { return engine_->FindObject(name); }

  // Runs the lines; the failure message, empty when every step passed.
  std::string Run(const std::string& lines) {
    std::string error;
    auto script = ParseScript("s", lines, &error);
    if (!script) return "parse: " + error;
    ScriptRunner runner(*engine_);
    return runner.Run(*script) == 0 ? std::string() : runner.failure();
  }

  engine::RectTransform* canvas_ = nullptr;
  engine::InputField* field_ = nullptr;
  engine::Dropdown* dropdown_ = nullptr;
  engine::Slider* slider_ = nullptr;
  std::vector<std::string> presses_;
  std::string submitted_;
};

TEST_F(ScriptSteps, PointerStepsReachObjectsByNameAndPlaceOnTheScreen) {
  EXPECT_EQ(Run("tap Near\ntap Twin#2\nhold Twin 0.2\ntap 212 184\n"), "");
  // Twin#2 is the second Twin, at 512 + 200 = 712, and plain Twin is the first, at 512. A hold
  // counts as a press on release, and the bare point 212 184 lands on Near.
  EXPECT_EQ(presses_, (std::vector<std::string>{"Near@212", "Twin@712", "Twin@512", "Near@212"}));
  EXPECT_EQ(Run("locate Ball\nlocate Twin#2\n"), "");
  EXPECT_TRUE(log_.Contains("Script locate Ball at 512 384"));
  EXPECT_TRUE(log_.Contains("Script locate Twin#2 at 712 184"));

  struct Case {
    const char* line;
    const char* failure;
  };
  const Case failures[] = {
      {"tap Nobody", "s:1: tap Nobody: found no active object Nobody"},
      {"tap Twin#3", "s:1: tap Twin#3: found no active object Twin#3"},
      {"tap Far", "s:1: tap Far: Far is off the screen, at 3512 384"},
      {"press Nobody", "s:1: press Nobody: expected an active button named Nobody, found none"},
      {"release", "s:1: release : no finger is down"},
  };
  // rfind from position 0 matches only at the start, so the failure may go on after the stated
  // text. The second Run in the message is carried out only when the check fails.
  for (const Case& c : failures) EXPECT_EQ(Run(c.line).rfind(c.failure, 0), 0u) << c.line << ": " << Run(c.line);
}

TEST_F(ScriptSteps, DragKeepLeavesTheFingerDownUntilRelease) {
  EXPECT_EQ(Run("drag Near Twin 0.2 keep\n"), "");
  // A finger may reach the input as a mouse button or as a touch, so either one counts as down.
  EXPECT_TRUE(engine::Input::GetMouseButton(0) || engine::Input::touchCount() == 1);
  EXPECT_EQ(Run("wait 0.5\nrelease\n"), "");
  EXPECT_FALSE(engine::Input::GetMouseButton(0) || engine::Input::touchCount() == 1);
  // The finger is already up, so a second release has nothing to lift and fails.
  EXPECT_EQ(Run("release").rfind("s:1: release : no finger is down", 0), 0u);
}

TEST_F(ScriptSteps, ExpectationsOfObjectsAndTexts) {
  EXPECT_EQ(Run("expect object Twin#2\nexpect text Caption Hello there\n"), "");
  // The message tells two buttons of the name from none at all, which the Ghost case below
  // reports.
  EXPECT_EQ(Run("expect object Twin#3"), "s:1: expect object Twin#3: expected an active object Twin#3, found 2 of that name");
  EXPECT_EQ(Run("expect object Ghost"), "s:1: expect object Ghost: expected an active object Ghost, found none of that name");
  // The whole shown text must match; a beginning such as "Hello" is not enough.
  EXPECT_EQ(Run("expect text Caption Hello"),
            "s:1: expect text Caption Hello: expected Caption to show \"Hello\", it shows \"Hello there\"");
  EXPECT_EQ(Run("expect text Near Hi"), "s:1: expect text Near Hi: expected Near to be a label, it has no active text");
}

TEST_F(ScriptSteps, ControlsAreTypedChosenSlidAndKeyed) {
  // Everything after the name is the text, with its space and its accented letter.
  EXPECT_EQ(Run("type NameBox Ana Lía\n"), "");
  EXPECT_EQ(submitted_, "Ana Lía");
  EXPECT_FALSE(field_->isFocused());
  EXPECT_EQ(Run("choose Colours Deep blue\n"), "");
  // Values count from 0, so the third option is 2.
  EXPECT_EQ(dropdown_->value(), 2);
  EXPECT_EQ(Run("choose Colours Purple").rfind("s:1: choose Colours Purple: Colours offers no \"Purple\" (it offers \"Red\", \"Green\", \"Deep blue\")", 0), 0u);
  EXPECT_EQ(Run("slide Volume 7.5\n"), "");
  // The value comes from a pointer's place on the track, so it is compared with a tolerance and
  // not exactly.
  EXPECT_NEAR(slider_->value(), 7.5f, 0.1f);
  EXPECT_EQ(Run("slide Volume 20").rfind("s:1: slide Volume 20: Volume goes from", 0), 0u);
  EXPECT_EQ(Run("type Caption x").rfind("s:1: type Caption x: expected an active text input named Caption", 0), 0u);

  // A key sent down stays down after its script has ended, until a later script sends it up.
  EXPECT_EQ(Run("key Escape down\n"), "");
  EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::Escape));
  EXPECT_EQ(Run("key Escape up\nkey A\n"), "");
  EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Escape));
}

TEST_F(ScriptSteps, ScrollTurnsTheWheelOverAScrollView) {
  engine::RectTransform* view = Box("List", {300, -250}, {200, 100});
  // Content 600 high in a view 100 high leaves 500 to scroll; with content no taller than the view
  // the wheel would have nothing to move.
  engine::RectTransform* content = Box("Content", {0, 0}, {200, 600}, view);
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  scroll->SetVerticalNormalizedPosition(1);
  engine_->Step();
  const float before = content->anchoredPosition().y;
  // The tap brings the pointer over the list first, since the wheel acts on what is under the
  // pointer. Only a change of position is checked, not its direction.
  EXPECT_EQ(Run("tap List\nscroll -3\n"), "");
  EXPECT_NE(content->anchoredPosition().y, before);
}

TEST_F(ScriptSteps, WorldStepsSetClockNetworkSeedAndPermission) {
  EXPECT_EQ(Run("clock set 2026-12-24T08:30:00\n"), "");
  const auto set = engine::Clock::Current().UtcNow();
  EXPECT_EQ(Run("wait 2\n"), "");
  EXPECT_EQ(engine::Clock::Current().UtcNow(), set) << "the wall clock stands still while game time runs";
  EXPECT_EQ(Run("clock advance 90\n"), "");
  // Exactly 90 seconds, since the two seconds of game time before added nothing to the set clock.
  EXPECT_EQ(engine::Clock::Current().UtcNow() - set, std::chrono::seconds(90));

  EXPECT_EQ(Run("network down\nwait 1\n"), "");
  EXPECT_EQ(OmrikVault::InternetMonitor::Get()->InternetStatus, OmrikVault::eInternetStatus::INTERNET_DOWN);
  EXPECT_EQ(Run("network up\n"), "");
  EXPECT_EQ(OmrikVault::InternetMonitor::Get()->InternetStatus, OmrikVault::eInternetStatus::INTERNET_UP);

  EXPECT_EQ(Run("seed 42\n"), "");
  // The guid and the random value are drawn after the same seed in the same order both times, so
  // both must repeat.
  const std::string guid = engine::NewGuid();
  const float value = engine::Random::Shared().Value();
  EXPECT_EQ(Run("seed 42\n"), "");
  EXPECT_EQ(engine::NewGuid(), guid);
  EXPECT_EQ(engine::Random::Shared().Value(), value);

  EXPECT_EQ(Run("permission photos denied\n"), "");
  auto asked = engine::PhotoPermission::Request();
  EXPECT_FALSE(asked->isDone()) << "a prompt answers on a later frame";
  // The request made above is still open, and this single frame is what lets it be answered.
  EXPECT_EQ(Run("frames 1\n"), "");
  EXPECT_EQ(asked->status(), engine::PermissionStatus::Denied);
}

TEST_F(ScriptSteps, ExpectLayoutNamesEveryOffendingElement) {
  // The count of 2 also proves that the other controls raise no complaint. Far's box starts at
  // 3512 - 60 = 3452 and 384 - 30 = 354, its centre less half its size.
  const std::string failure = Run("expect layout");
  EXPECT_EQ(failure.rfind("s:1: expect layout: 2 layout problems:", 0), 0u) << failure;
  EXPECT_NE(failure.find("07_MainMenu/StepsCanvas/Far (3452,354 120x60): control reaches past the screen"), std::string::npos)
      << failure;
  // White letters on the menu's light sky.
  EXPECT_NE(failure.find("StepsCanvas/Caption (362,659 300x50): text contrast 1.68:1 against what is behind it"), std::string::npos);
  // Each of the two causes is removed, by hiding one control and darkening the other's letters,
  // and the same check then passes.
  GameObjectNamed("Far")->SetActive(false);
  GameObjectNamed("Caption")->GetComponent<engine::Text>()->SetColor(engine::Color(0.1f, 0.1f, 0.2f, 1));
  EXPECT_EQ(Run("expect layout"), "");
}

TEST_F(ScriptSteps, OpenPopupShowsARegisteredTemplate) {
  EXPECT_EQ(Run("open-popup PopUps/PopupChangeLanguage\nexpect object ConfirmButton\n"), "");
  EXPECT_EQ(Run("open-popup PopUps/NoSuchPopup"), "s:1: open-popup PopUps/NoSuchPopup: no template PopUps/NoSuchPopup is registered");
}

}  // namespace
