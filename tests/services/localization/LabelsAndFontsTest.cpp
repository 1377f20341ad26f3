/*
 * Checks that labels show the localized text for their id, and that FontManager switches their
 * font, size and line spacing between the authored look and the dyslexic one. The fixture puts a
 * few texts straight into the LocalizationManager's dictionary, and Make adds a label on top of an
 * authored text and steps the engine so that it starts. The mode is also kept as a preference, so
 * each test gets a store of its own. Two tests add DyslexicFontButtonHandler, which connects a
 * toggle to the mode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/text/FontLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Preferences.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/localization/DyslexicFontButtonHandler.h"
#include "services/localization/FontManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/LocalizedLabel.h"

namespace {

using namespace OmrikVault;

// The managers, a preference store in a folder of its own, and labels built as a screen builds
// them (everything exists before anything wakes).
class LabelsAndFontsTest : public ::testing::Test {
 protected:
  LabelsAndFontsTest() {
    folder = std::filesystem::temp_directory_path() / ("labels-" + std::to_string(::getpid()) + "-" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    // The path is process-wide, so the old one is kept for the destructor. Reload then makes the
    // preferences come from the new, empty folder instead of what was read before.
    previous = engine::Application::persistentDataPath();
    engine::Application::SetPersistentDataPath(folder.string());
    engine::Preferences::Reload();
    scene = &engine.CreateScene("05_GlobalManagers");
    loc = scene->CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
    loc->mMainDictionary = {{"Hello", "Bonjour"}, {"Greeting1", "Salut"}, {"Greeting2", "Coucou"}};
    fonts = scene->CreateObject("FontManager")->AddComponent<FontManager>();
    // Authored size 40 becomes 32 in dyslexic mode. Sizes without an entry, such as 41, stay as
    // they are.
    fonts->DyslexicFontSizes = {{40, 32}};
  }
  // The store is cleared while the path still points at the test's folder, and only then does the
  // path go back, so the deletion is not aimed at the store that was in use before.
  ~LabelsAndFontsTest() override {
    engine::Preferences::DeleteAll();
    engine::Application::SetPersistentDataPath(previous);
    engine::Preferences::Reload();
    std::filesystem::remove_all(folder);
  }
  // Builds a label the way a scene would have it: the text component with its authored font and
  // size comes first, then the label with its id, all before EndBuild lets anything wake. The
  // label records the authored look, so setting the font later would give it the wrong one to
  // return to. TextKind also decides the font type, Font for Text and FontAsset for rich text.
  template <class Label, class TextKind>
  Label* Make(const std::string& id, float size, const std::string& font) {
    engine.BeginBuild();
    engine::GameObject* go = scene->CreateObject("Label " + id);
    auto* text = go->AddComponent<TextKind>();
    if constexpr (std::is_same_v<TextKind, engine::Text>) {
      text->SetFontSize(static_cast<int>(size));
      text->SetFont(engine::Font::Create(font));
    } else {
      text->SetFontSize(size);
      text->SetFont(engine::FontAsset::Create(font));
    }
    text->SetText("authored");
    auto* label = go->AddComponent<Label>();
    label->TextID = id;
    engine.EndBuild();
    // The label shows its text when it starts, which takes a step. Until then it would still read
    // "authored".
    engine.Step();
    return label;
  }

  // Declared before the engine, so it captures from before the engine exists until after it is
  // destroyed.
  engine::LogCapture log;
  engine::Engine engine;
  std::filesystem::path folder;
  std::string previous;
  engine::Scene* scene = nullptr;
  LocalizationManager* loc = nullptr;
  FontManager* fonts = nullptr;
};

// SetText takes a text id and not the text to show, so an unknown id comes out as a visible
// placeholder.
TEST_F(LabelsAndFontsTest, ALabelShowsItsTextWhenItStartsAndVariationsPickANumberedId) {
  auto* label = Make<LocalizedLabel, engine::Text>("Hello", 30, "DejaVu Sans");
  EXPECT_EQ(label->text()->text(), "Bonjour");
  label->SetText("Missing");
  EXPECT_EQ(label->text()->text(), "[NOTXT: Missing]");

  // With a single variation the id is returned without a number. With two, a 1 or a 2 is appended.
  EXPECT_EQ(PickTextVariation("Greeting", 1), "Greeting");
  std::set<std::string> seen;
  // With an even choice between two, the chance that 64 draws miss one of them is 1 in 2^63. The
  // exact set comparison also rules out the numbers 0 and 3.
  for (int i = 0; i < 64; ++i) seen.insert(PickTextVariation("Greeting", 2));
  EXPECT_EQ(seen, (std::set<std::string>{"Greeting1", "Greeting2"}));

  // The label outlives the manager here. Asking for a text must then end in a log line and not in
  // a call on a destroyed object.
  engine::GameObject::DestroyImmediate(&loc->gameObject());
  label->SetText("Hello");
  EXPECT_TRUE(log.Contains("LocalizationManager is not been initialised."));
}

// Both labels exist before the mode changes, so this checks that a switch reaches labels already
// on screen and that the second switch brings back what they recorded.
TEST_F(LabelsAndFontsTest, TheDyslexicModeSwitchesEnabledLabelsOnAndOffFromTheirRecordedFonts) {
  auto* plain = Make<LocalizedLabel, engine::Text>("Hello", 40, "DejaVu Sans");
  auto* rich = Make<LocalizedLabelSkrivo, engine::RichTextLabel>("Hello", 50, "DejaVu Sans");
  EXPECT_FLOAT_EQ(rich->text()->fontSize(), 30) << "rich labels show at the scaling factor in both modes";

  fonts->EnableDyslexicFont();
  EXPECT_EQ(engine::Preferences::GetInt("dyslexicMode"), 1);
  EXPECT_TRUE(fonts->IsDyslexicMode());
  EXPECT_EQ(plain->text()->font()->name(), "OpenDyslexic");
  EXPECT_EQ(plain->text()->fontSize(), 32);
  // Lines at least as far apart as the dyslexic face is tall: its second line no longer overlaps
  // the first, as the configured 0.8 and -30 made it.
  const float faceHeight = engine::FontLibrary::Shared().LineHeightOf("OpenDyslexic");
  EXPECT_FLOAT_EQ(plain->text()->lineSpacing(), std::max(0.8f, faceHeight));
  EXPECT_EQ(rich->text()->font()->name(), "OpenDyslexic");
  // The two label kinds measure spacing differently: plain text uses a factor of the line, rich
  // text hundredths added to it. With a face height of 1.2, plain gets max(0.8, 1.2) = 1.2 and
  // rich gets max(-30, 20) = 20.
  EXPECT_FLOAT_EQ(rich->text()->lineSpacing(), std::max(-30.0f, (faceHeight - 1) * 100));
  // If the library resolves the name to a substitute family, its height says nothing about the
  // dyslexic face, so the check is left out.
  if (engine::FontLibrary::Shared().FamilyOf("OpenDyslexic") == "OpenDyslexic") {
    EXPECT_GT(faceHeight, 0.8f);
  }

  fonts->ToggleDyslexicFont();
  EXPECT_FALSE(fonts->IsDyslexicMode());
  EXPECT_EQ(plain->text()->font()->name(), "DejaVu Sans");
  EXPECT_EQ(plain->text()->fontSize(), 40);
  EXPECT_FLOAT_EQ(plain->text()->lineSpacing(), 1);
  EXPECT_EQ(rich->text()->font()->name(), "DejaVu Sans");
  EXPECT_FLOAT_EQ(rich->text()->fontSize(), 30);

  // A size without an entry keeps its size in both modes.
  EXPECT_EQ(fonts->GetFontSize(41), 41);
  fonts->EnableDyslexicFont();
  EXPECT_EQ(fonts->GetFontSize(41), 41);
}

// Taking the font name "Arial SDF" off "Arial SDF Outline" leaves " Outline", and the added
// material ends the same way. The label's material is set after it has started, so it has to be
// read at the time of the switch.
TEST_F(LabelsAndFontsTest, ARichLabelTakesTheMaterialOfTheOtherFontWithTheSameEnding) {
  auto outline = engine::Material::Create("OpenDyslexic-Regular SDF Outline");
  fonts->AddMaterial(outline);
  auto* rich = Make<LocalizedLabelSkrivo, engine::RichTextLabel>("Hello", 50, "Arial SDF");
  rich->text()->SetFontSharedMaterial(engine::Material::Create("Arial SDF Outline"));
  fonts->EnableDyslexicFont();
  EXPECT_EQ(rich->text()->fontSharedMaterial(), outline) << "the name has no '_': the suffix starts after the font name";
}

TEST_F(LabelsAndFontsTest, TheToggleSwitchesTheModeOnAndOffAgain) {
  engine.BeginBuild();
  engine::GameObject* go = scene->CreateObject("DyslexicToggle");
  auto* toggle = go->AddComponent<engine::Toggle>();
  engine::GameObject* onText = scene->CreateObject("On", go);
  engine::GameObject* offText = scene->CreateObject("Off", go);
  auto* handler = go->AddComponent<DyslexicFontButtonHandler>();
  handler->_DyslexicToggle = toggle;
  handler->_OnText = onText;
  handler->_OffText = offText;
  // The listener holds a handle instead of the raw pointer, so a toggle event after the handler is
  // gone does nothing.
  engine::Handle<DyslexicFontButtonHandler> self(handler);
  toggle->onValueChanged.AddListener([self](bool on) {
    if (auto* h = self.Get()) h->OnClickDyslexicButton(on);
  });
  engine.EndBuild();
  engine.Step();
  EXPECT_FALSE(onText->activeSelf());
  EXPECT_TRUE(offText->activeSelf());

  toggle->SetIsOn(true);
  EXPECT_TRUE(fonts->IsDyslexicMode());
  EXPECT_TRUE(onText->activeSelf());
  // Even while the manager's own listener is detached, switching off stays off.
  fonts->gameObject().SetActive(false);
  toggle->SetIsOn(false);
  EXPECT_FALSE(fonts->IsDyslexicMode());
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(engine::Preferences::GetInt("dyslexicMode"), 0);
  EXPECT_TRUE(offText->activeSelf());
}

// The manager was created before the preference was written, so it has to read it again. No
// listener is attached here: the toggle's state comes from the handler's start alone.
TEST_F(LabelsAndFontsTest, WithTheModeOnAtStartTheToggleIsSwitchedOn) {
  engine::Preferences::SetInt("dyslexicMode", 1);
  fonts->ReadPlayerPreference();
  engine.BeginBuild();
  engine::GameObject* go = scene->CreateObject("DyslexicToggle");
  auto* toggle = go->AddComponent<engine::Toggle>();
  auto* handler = go->AddComponent<DyslexicFontButtonHandler>();
  handler->_DyslexicToggle = toggle;
  engine.EndBuild();
  engine.Step();
  EXPECT_TRUE(toggle->isOn());
  // Switching the toggle on to match the mode must not flip the mode back off.
  EXPECT_TRUE(fonts->IsDyslexicMode());
}

}  // namespace
