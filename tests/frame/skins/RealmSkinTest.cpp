// The realm interface skins: which bundle each realm wears, when the loader switches, the skin
// components taking sprites and text colour by name, damaged bundles, and the committed bundles
// matching their sources.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Bundle.h"
#include "engine/io/BundlePacker.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/render/ImageConversion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/skins/RealmUiButton.h"
#include "frame/skins/RealmUiImage.h"
#include "frame/skins/RealmUiLoader.h"
#include "frame/skins/RealmUiText.h"

using namespace OmrikVault;

namespace {

namespace fs = std::filesystem;

// Holds both sides the tests compare: the source pictures under UISets and the packed files under
// Bundles.
fs::path DataFolder() { return engine::Resources::root(); }

// The pixels of a skin source picture, decoded afresh.
std::vector<engine::Color32> SourcePixels(const std::string& realmFolder, const std::string& sprite) {
  auto bytes = engine::ReadWholeFile((DataFolder() / "UISets" / realmFolder / (sprite + ".png")).string());
  engine::Texture2D texture;
  // A picture that cannot be read or decoded gives an empty list instead of stopping the test.
  if (!bytes || !engine::ImageConversion::LoadImage(texture, *bytes)) return {};
  return texture.GetPixels32();
}

// A null sprite and a sprite without a texture both give an empty list, so the default look can be
// passed in without a check.
std::vector<engine::Color32> PixelsOf(const engine::SpritePtr& sprite) {
  return sprite && sprite->texture() ? sprite->texture()->GetPixels32() : std::vector<engine::Color32>{};
}

// OnChangeRealm is static but acts on the loader component created here, so the fixture makes one
// before any test body runs. The log is declared ahead of the engine: it is listening when the
// engine is built and is destroyed after it.
class RealmSkinTest : public ::testing::Test {
 protected:
  RealmSkinTest() {
    scene = &engine.CreateScene("05_GlobalManagers");
    loader = scene->CreateObject("RealmSpecificUiLoader")->AddComponent<RealmSpecificUiLoader>();
  }
  // The packed folder is shared by the whole process and DamagedSkinTest points it at a copy, so
  // it is set again here for the next test. This body runs after the derived destructor and before
  // the engine member is destroyed.
  ~RealmSkinTest() override { engine::Bundle::SetPackedFolder(""); }

  // An interface with one skinned picture, button and text, and one picture no skin names.
  struct Screen {
    engine::Image* panel;
    engine::Image* unskinned;
    engine::Button* button;
    engine::Text* label;
  };
  // Sprites are created with a name and a size but no texture, so a texture found later can only
  // have come from a skin. The realm must be chosen before the call, because the skins apply in
  // the Step at its end. A second call adds another set of objects and leaves the first in place.
  Screen MakeScreen() {
    engine.BeginBuild();
    Screen s{};
    engine::GameObject* panel = scene->CreateObject("Panel");
    s.panel = panel->AddComponent<engine::Image>();
    s.panel->SetSprite(engine::Sprite::Create("PopupPanel", {96, 96}));
    panel->AddComponent<RealmSpecificUiImage>();
    engine::GameObject* other = scene->CreateObject("Other");
    s.unskinned = other->AddComponent<engine::Image>();
    s.unskinned->SetSprite(engine::Sprite::Create("NoSkinHasThis", {10, 10}));
    other->AddComponent<RealmSpecificUiImage>();
    engine::GameObject* button = scene->CreateObject("Button");
    auto* image = button->AddComponent<engine::Image>();
    image->SetSprite(engine::Sprite::Create("PopupButton", {96, 40}));
    s.button = button->AddComponent<engine::Button>();
    s.button->SetTargetGraphic(image);
    engine::SpriteState state;
    // The pressed sprite has a name the skins carry and the disabled one does not, so one button
    // shows both a replaced and a kept state.
    state.pressedSprite = engine::Sprite::Create("PopupButton_Pressed", {96, 40});
    state.disabledSprite = engine::Sprite::Create("Disabled", {96, 40});
    s.button->SetSpriteState(state);
    button->AddComponent<RealmSpecificUiButton>();
    engine::GameObject* label = scene->CreateObject("Label");
    s.label = label->AddComponent<engine::Text>();
    // White is the colour the tests recognise as untouched by a skin.
    s.label->SetColor(engine::Color::white);
    label->AddComponent<RealmSpecificUiText>();
    engine.EndBuild();
    engine.Step();  // the skins apply when they start
    return s;
  }
  // Counts the loads of one bundle in the log. The word after the name closes it off, so
  // "uiset_ulvenne loaded" does not also count loads of uiset_ulvenne2.
  int Loads(std::string_view bundle) const { return log.Count(std::string("RealmSpecificUiLoader: ") + std::string(bundle) + " loaded"); }

  engine::LogCapture log;
  engine::Engine engine;
  engine::Scene* scene = nullptr;
  RealmSpecificUiLoader* loader = nullptr;
};

TEST_F(RealmSkinTest, EveryRealmWearsItsOwnBundleOrTheHubsWithAnError) {
  // Realms absent from this table are expected to get the hub's bundle and an error. The hub is
  // listed, since it gets the same bundle without one, and the two Sarandor realms share theirs.
  const std::map<RealmID, std::string> own = {
      {RealmID::Hub, "uiset_easter"},           {RealmID::Sabrae, "uiset_sabrae"},
      {RealmID::Ulvenne, "uiset_ulvenne"},      {RealmID::Ulvenne2, "uiset_ulvenne2"},
      {RealmID::SarandorEvent, "uiset_sarandor"}, {RealmID::Sarandor, "uiset_sarandor"},
      {RealmID::Zintobo2, "uiset_zintobo"},     {RealmID::Maxovars, "uiset_maxovars"},
      {RealmID::Kestrow4, "uiset_kestrow"},     {RealmID::Orvessa, "uiset_orvessa"},
      {RealmID::Zamirel, "uiset_zamirel"}};
  // Walks the enum itself, so a realm added later is tested too, and fails here if it gets a
  // bundle of its own without an entry in the table.
  for (const auto& entry : engine::EnumTraits<RealmID>::kEntries) {
    // Without this an error logged for one realm would still be found when checking the next.
    log.Clear();
    auto it = own.find(entry.value);
    std::string_view name = RealmSpecificUiLoader::GetAssetBundleName(entry.value);
    EXPECT_EQ(name, it == own.end() ? "uiset_easter" : it->second) << entry.name;
    // Compares two truths, so it fails both when an expected error is missing and when a realm
    // with its own bundle logs one.
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Could not found asset bundle for given realm"), it == own.end())
        << entry.name;
    EXPECT_TRUE(fs::exists(DataFolder() / "Bundles" / (std::string(name) + ".bundle"))) << name;
  }
}

TEST_F(RealmSkinTest, TheSameRealmTwiceKeepsItsBundleAndSarandorAfterTheEventRealmReloadsTheShared) {
  RealmSpecificUiLoader::OnChangeRealm(RealmID::Ulvenne);
  // Keeping this pointer lets the test ask the old bundle whether it is still loaded after the
  // loader has moved on.
  auto first = loader->CurrentAssetBundle();
  ASSERT_NE(first, nullptr);
  RealmSpecificUiLoader::OnChangeRealm(RealmID::Ulvenne);
  // Compares the pointers: the same bundle object must still be there, not a fresh load of the
  // same file.
  EXPECT_EQ(loader->CurrentAssetBundle(), first);
  EXPECT_TRUE(log.Contains("mCurrentAssetBundleRealm == realmID "));
  EXPECT_EQ(Loads("uiset_ulvenne"), 1);

  RealmSpecificUiLoader::OnChangeRealm(RealmID::SarandorEvent);
  EXPECT_FALSE(first->IsLoaded());
  RealmSpecificUiLoader::OnChangeRealm(RealmID::Sarandor);
  // The loader decides by realm and not by bundle name, so moving from the event realm to Sarandor
  // loads the shared file a second time.
  EXPECT_EQ(Loads("uiset_sarandor"), 2);
  EXPECT_EQ(loader->CurrentAssetBundleRealm(), RealmID::Sarandor);
  // Each switch unloads the bundle before it, so one is left after three different realms.
  EXPECT_EQ(engine::Bundle::GetAllLoadedBundles().size(), 1u);
}

TEST_F(RealmSkinTest, ARealmWithoutABundleWearsTheHubLook) {
  RealmSpecificUiLoader::OnChangeRealm(RealmID::Pellomar);
  ASSERT_NE(loader->CurrentAssetBundle(), nullptr);
  EXPECT_EQ(loader->CurrentAssetBundle()->Name(), "uiset_easter");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not found asset bundle for given realm"));
}

TEST_F(RealmSkinTest, ASkinThatStartsBeforeAnyRealmWasEnteredWearsTheDefaultRealms) {
  Screen s = MakeScreen();
  // No realm was entered, so it was the skins starting inside MakeScreen that made the loader
  // fetch its default realm's bundle.
  EXPECT_EQ(loader->CurrentAssetBundle()->Name(), "uiset_sabrae");
  EXPECT_EQ(PixelsOf(s.panel->sprite()), SourcePixels("sabrae", "PopupPanel"));
}

TEST_F(RealmSkinTest, ASkinSwitchReplacesSpritesAndTextColourByNameFromTheRealmsBundle) {
  // The realm comes first because a skin takes its sprites once, when it starts.
  RealmSpecificUiLoader::OnChangeRealm(RealmID::Ulvenne);
  Screen ulvenne = MakeScreen();
  EXPECT_EQ(ulvenne.panel->sprite()->name(), "PopupPanel");
  EXPECT_EQ(PixelsOf(ulvenne.panel->sprite()), SourcePixels("ulvenne", "PopupPanel"));
  EXPECT_EQ(PixelsOf(ulvenne.button->GetComponent<engine::Image>()->sprite()), SourcePixels("ulvenne", "PopupButton"));
  EXPECT_EQ(PixelsOf(ulvenne.button->spriteState().pressedSprite), SourcePixels("ulvenne", "PopupButton_Pressed"));
  EXPECT_EQ(ulvenne.button->spriteState().disabledSprite->name(), "Disabled") << "the other states stay";
  EXPECT_EQ(ulvenne.unskinned->sprite()->name(), "NoSkinHasThis");
  EXPECT_FALSE(ulvenne.unskinned->sprite()->texture()) << "a picture no skin names keeps the default";
  // The expected colour is read from the loaded bundle, so repainting a skin does not break the
  // test.
  auto expectedColour = RealmSpecificUiText::TextExampleColor(*loader->CurrentAssetBundle());
  ASSERT_TRUE(expectedColour);
  EXPECT_EQ(ulvenne.label->color(), *expectedColour);
  // Guards the check above: if the bundle's colour were white, an untouched label would pass it as
  // well.
  EXPECT_NE(ulvenne.label->color(), engine::Color::white);

  RealmSpecificUiLoader::OnChangeRealm(RealmID::Zintobo2);
  Screen zintobo = MakeScreen();
  EXPECT_EQ(PixelsOf(zintobo.panel->sprite()), SourcePixels("zintobo", "PopupPanel"));
  // Shows that the two skins really differ, so a sprite left over from the first realm could not
  // pass for the second.
  EXPECT_NE(PixelsOf(zintobo.panel->sprite()), PixelsOf(ulvenne.panel->sprite()));
  EXPECT_NE(zintobo.label->color(), ulvenne.label->color());
  // What started earlier keeps its skin, whole, after its bundle went.
  EXPECT_EQ(PixelsOf(ulvenne.panel->sprite()), SourcePixels("ulvenne", "PopupPanel"));
}

// The code does double duty: it picks the way Damage spoils the file and is the error expected on
// opening it.
struct DamageCase {
  const char* name;
  engine::BundleErrorCode code;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DamageCase; a failure then names the case instead of dumping its bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedSkinTest : public RealmSkinTest, public ::testing::WithParamInterface<DamageCase> {
 protected:
  DamagedSkinTest() {
    folder_ = fs::temp_directory_path() / ("zorbel-skins-" + std::to_string(::getpid()) + "-" + GetParam().name);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // Every bundle is copied, so the committed files stay untouched and the realms that are not
    // damaged still load.
    for (const auto& file : fs::directory_iterator(DataFolder() / "Bundles")) fs::copy(file.path(), folder_ / file.path().filename());
    engine::Bundle::SetPackedFolder(folder_.string());
  }
  ~DamagedSkinTest() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // Spoils the copy of one bundle, and must run before the loader opens it. The tampered case
  // always packs the ulvenne sources, so there the name has to be uiset_ulvenne. An ASSERT that
  // fails in here leaves only this helper, not the test that called it.
  void Damage(const std::string& bundle) {
    const fs::path path = folder_ / (bundle + ".bundle");
    if (GetParam().code == engine::BundleErrorCode::HashMismatch) {
      // Rebuilt around the original manifest with one picture changed.
      auto packed = engine::PackBundleFolder((DataFolder() / "UISets" / "ulvenne").string(), bundle);
      ASSERT_TRUE(packed);
      std::string json = packed.value.manifest.ToJson();
      std::vector<engine::BundleArchiveEntry> entries{{"manifest.json", {json.begin(), json.end()}}};
      for (const auto& asset : packed.value.manifest.assets) {
        auto bytes = engine::ReadWholeFile((DataFolder() / "UISets" / "ulvenne" / asset.file).string());
        entries.push_back({asset.file, {bytes->begin(), bytes->end()}});
        // Flipping bits with a nonzero mask always changes the byte, and the size stays the same.
        // The archive is therefore well formed, and only the hash in the untouched manifest gives
        // the change away.
        if (asset.name == "PopupPanel") entries.back().bytes[entries.back().bytes.size() / 2] ^= 0x5a;
      }
      auto archive = engine::WriteBundleArchive(entries);
      ASSERT_TRUE(archive);
      engine::WriteFileAtomic(path.string(), {reinterpret_cast<const char*>(archive.value.data()), archive.value.size()});
    } else {
      std::string bytes = *engine::ReadWholeFile(path.string());
      // Keeps the first half only, so whatever an archive holds at its end is gone.
      engine::WriteFileAtomic(path.string(), bytes.substr(0, bytes.size() / 2));
    }
  }

 private:
  fs::path folder_;
};

TEST_P(DamagedSkinTest, FailsToOpenWithItsErrorAndTheInterfaceKeepsTheDefaultLook) {
  Damage("uiset_ulvenne");
  RealmSpecificUiLoader::OnChangeRealm(RealmID::Ulvenne);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load AssetBundle! uiset_ulvenne"));
  // Opens the file without the loader to get at the error code; the loader's log must contain the
  // same message.
  auto direct = engine::Bundle::LoadFromPacked("uiset_ulvenne");
  EXPECT_EQ(direct.Code(), GetParam().code) << direct.Message();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, direct.Message()));

  // Nothing is loaded, so a skin asks for the default realm's bundle; that one is whole.
  loader->defaultRealmID = RealmID::Ulvenne;
  // The default realm now points at the damaged bundle too, so the skins start with no bundle at
  // all to draw from.
  Screen s = MakeScreen();
  EXPECT_FALSE(s.panel->sprite()->texture()) << "the default picture";
  EXPECT_EQ(s.label->color(), engine::Color::white);

  // This bundle is a whole copy in the same folder, so a failed load must not keep the loader from
  // the next one.
  RealmSpecificUiLoader::OnChangeRealm(RealmID::Sabrae);
  ASSERT_NE(loader->CurrentAssetBundle(), nullptr) << "the app goes on, and the next realm wears its skin";
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedSkinTest,
                         ::testing::Values(DamageCase{"Truncated", engine::BundleErrorCode::NotAnArchive},
                                           DamageCase{"Tampered", engine::BundleErrorCode::HashMismatch}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommittedSkinBundles, EachEqualsAFreshPackOfItsFolder) {
  int folders = 0;
  for (const auto& folder : fs::directory_iterator(DataFolder() / "UISets")) {
    // Loose files beside the skin folders have no bundle of their own.
    if (!folder.is_directory()) continue;
    ++folders;
    const std::string name = "uiset_" + folder.path().filename().string();
    // The comparison below needs packing to be repeatable: the same folder must give the same
    // bytes each time.
    auto packed = engine::PackBundleFolder(folder.path().string(), name);
    ASSERT_TRUE(packed) << packed.Message();
    auto committed = engine::ReadWholeFile((DataFolder() / "Bundles" / (name + ".bundle")).string());
    ASSERT_TRUE(committed) << name << " is not committed";
    const std::string fresh(packed.value.bytes.begin(), packed.value.bytes.end());
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both binary files when they
    // differ.
    EXPECT_TRUE(fresh == *committed) << name << ".bundle differs from a fresh pack of " << folder.path() << "; run tools/uiset_gen/pack_uisets.sh";
  }
  // Keeps the loop from passing with folders missing. Ten is also the number of different bundles
  // in the realm table above, so a new skin folder means raising it.
  EXPECT_EQ(folders, 10);
}

}  // namespace
