/*
 * Runs the store front panel from download to store page against a local HTTP server. The fixture
 * serves an app list and an icon bundle from memory, and links are recorded instead of opened.
 * Tests replace the served data, announce the internet by hand with Up(), and step the engine
 * until the slots fill. Time is engine time, so an hourly refresh is reached by stepping. The
 * served data is shared with the server's handlers and is changed under the mutex once a request
 * may be running.
 */
#include "frontend/storefront/StoreFront.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/BundlePacker.h"
#include "engine/io/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Sprite.h"
#include "engine/core/Screen.h"
#include "frame/popups/GamePopUps.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "frame/popups/PopupCanvas.h"
#include "frame/popups/PopupTemplates.h"
#include "frontend/popups/AgeVerification.h"
#include "frontend/popups/FrontEndPopups.h"
#include "services/localization/LocalizationManager.h"
#include "services/network/InternetMonitor.h"
#include "services/storefront/StoreFrontAssetBundleDownloader.h"
#include "services/storefront/StoreFrontDownloader.h"
#include "support/LoopbackServer.h"

using namespace OmrikVault;
namespace fs = std::filesystem;

namespace {

// Only the iOS link varies between items. The fixture runs as LinuxPlayer, and the tests expect
// that platform to open this link, not the Android one.
std::string Item(const std::string& ios, const std::string& icon, const std::string& name, const std::string& banner) {
  return "<StoreItem><URLfor_iOS>" + ios + "</URLfor_iOS><URLfor_Android>https://play.example/" + icon +
         "</URLfor_Android><URLfor_Amazon>Invalid Link</URLfor_Amazon><AppTextureName>" + icon +
         "</AppTextureName><AppName>" + name + "</AppName><BannerText>" + banner + "</BannerText></StoreItem>";
}

// The text begins with a UTF-8 byte order mark, so the list reader has to accept one ahead of the
// XML declaration.
std::string List(const std::string& items) {
  return "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ArrayOfStoreItem "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">" +
         items + "</ArrayOfStoreItem>";
}

// Each app has its own role: the fox is the plain case, the owl has the banner word that means no
// banner, and the bee has a real banner text but no usable link.
const std::string kThreeApps = List(Item("https://apps.example/fox", "icon_fox", "Reading Fox", "NEW") +
                                    Item("https://apps.example/owl", "icon_owl", "Counting Owl", "EMPTY") +
                                    Item("invalid link", "icon_bee", "Busy Bee", "SOON"));

class StoreFrontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    root = fs::temp_directory_path() / ("zorbel-storefront-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    engine::Application::SetPersistentDataPath((root / "data").string());
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    engine::UrlOpener::SetMode(engine::UrlOpener::Mode::Record);
    engine::UrlOpener::ClearRecorded();
    // The handlers below capture the fixture and read list and bundle at each request, so a test
    // can change either one after the server has started.
    bundle = Pack("store_front_icons", engine::Color32(200, 40, 40, 255));
    list = kThreeApps;
    server.server.Get("/Tandrelo/store_front/store_front_en.xml", [this](const httplib::Request&, httplib::Response& res) {
      // httplib answers on its own threads, while the test body may be replacing the text.
      std::lock_guard lock(mutex);
      res.set_content(list, "application/xml");
    });
    server.server.Get(std::string("/Tandrelo/store_front/") + std::string(StoreFrontAssetBundleDownloader::cBundleFileName),
                      [this](const httplib::Request&, httplib::Response& res) {
                        std::lock_guard lock(mutex);
                        ++bundleRequests;
                        res.set_content(bundle, "application/octet-stream");
                      });
    server.Start();
    // Set before the downloaders are created, so that they find the local server and not a real
    // address.
    engine::Settings::Set("store_front.url", server.Url("/Tandrelo/store_front/"));

    engine::Screen::SetResolution(1920, 1080);
    engine::TemplateCatalog::Clear();
    PopupTemplates::RegisterPopupTemplates();
    RegisterFrontEndPopupTemplates();
    scene = &engine.CreateScene("07_MainMenu");
    scene->CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
    PopupCanvas::Build(*scene, [](engine::GameObject& h) { h.AddComponent<GameSpecificPopUps>(); });
    engine.BeginBuild();
    monitor = scene->CreateObject("InternetMonitor")->AddComponent<InternetMonitor>();
    // The monitor is switched off so that its status is what Up() makes it, whatever connection
    // the test machine has.
    monitor->SetEnabled(false);
    scene->CreateObject("StoreFrontDownloader")->AddComponent<StoreFrontDownloader>();
    scene->CreateObject("StoreFrontAssetBundleDownloader")->AddComponent<StoreFrontAssetBundleDownloader>();
    auto* panelRoot = engine::RectTransform::CreateObject("StoreFrontRoot");
    store = &BuildStoreFrontPanel(panelRoot->gameObject());
    engine.EndBuild();
  }
  void TearDown() override {
    // The server goes first: its handlers use members of this fixture, which must outlive the last
    // request.
    server.Stop();
    engine::TemplateCatalog::Clear();
    engine::Screen::Reset();
    engine::Settings::Clear();
    engine::UrlOpener::ClearRecorded();
    fs::remove_all(root);
  }

  // Builds a bundle of three 8 by 8 icons in a single colour and returns its bytes as the server
  // will send them. The folder is emptied first, so packing the same name again, as the refresh
  // test does, leaves nothing from the earlier pack.
  std::string Pack(const std::string& name, engine::Color32 colour) {
    const fs::path folder = root / "src" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* icon : {"icon_fox", "icon_owl", "icon_bee"}) {
      // The stream is a temporary, so the file is flushed and closed at the end of this statement,
      // before the folder is packed.
      std::ofstream(folder / (std::string(icon) + ".png"), std::ios::binary)
          << engine::Texture2D::CreateFilled(icon, 8, 8, colour)->EncodeToPNG();
    }
    auto packed = engine::PackBundleFolder(folder.string(), name);
    EXPECT_TRUE(packed) << packed.Message();
    return std::string(packed.value.bytes.begin(), packed.value.bytes.end());
  }

  void Up() {
    // The status is set before the event is raised, so a listener that reads it already sees the
    // connection up.
    monitor->InternetStatus = eInternetStatus::INTERNET_UP;
    monitor->InternetIsUp.Invoke(*monitor);
  }
  // The panel has four slots even though the list has three apps, so four items mean that the list
  // has arrived and been laid out.
  bool Filled() {
    return testsupport::StepUntil(engine, [&] { return store->SlotItems().size() == 4; });
  }
  // Gives null for a slot without a sprite, which lets a test assert on the icon before using it.
  engine::Texture2DPtr IconOf(std::size_t slot) {
    const auto& sprite = store->AppIconImages[slot]->sprite();
    return sprite ? sprite->texture() : nullptr;
  }

  fs::path root;
  engine::Engine engine;
  // Holds a reference to the engine, so it is declared after it: members are destroyed in reverse
  // order.
  engine::HttpClient http{engine};
  testsupport::LoopbackServer<> server;
  // Guards list and bundle, which the server's threads read.
  std::mutex mutex;
  std::string list, bundle;
  // Atomic because the handler counts on a server thread while the tests read it without the lock.
  std::atomic<int> bundleRequests{0};
  engine::Scene* scene = nullptr;
  InternetMonitor* monitor = nullptr;
  StoreFront* store = nullptr;
};

TEST_F(StoreFrontTest, NothingIsFetchedUntilTheInternetIsUpThenTheSlotsFillFromTheListAndTheBundle) {
  // Half a minute of engine time with no Up(): neither a timer nor the start of the scene may
  // cause a request.
  engine.StepSeconds(30);
  EXPECT_EQ(bundleRequests, 0);
  EXPECT_TRUE(store->SlotItems().empty());
  Up();
  ASSERT_TRUE(Filled());
  // Three apps fill four slots, so the first one appears twice, in slots 0 and 1.
  const char* names[] = {"Reading Fox", "Reading Fox", "Counting Owl", "Busy Bee"};
  const char* icons[] = {"icon_fox", "icon_fox", "icon_owl", "icon_bee"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(store->AppNames[i]->text(), names[i]);
    ASSERT_TRUE(IconOf(i)) << i;
    EXPECT_EQ(IconOf(i)->name(), icons[i]);
    EXPECT_TRUE(store->SlotHolders[i]->activeSelf());
  }
  // Banners: shown with their text, but not for "EMPTY" nor for an app whose link is marked
  // "Invalid Link" in whatever case.
  const bool banners[] = {true, true, false, false};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(store->BannerTexts[i]->gameObject().activeSelf(), banners[i]) << i;
  EXPECT_EQ(store->BannerTexts[0]->text(), "NEW");
}

TEST_F(StoreFrontTest, ASlotPressOpensTheGateAndOnlyAPassedGateOpensTheStorePage) {
  Up();
  ASSERT_TRUE(Filled());
  store->Show();
  store->OnPressedButton01();
  AgeVerification* gate = AgeVerification::Get();
  ASSERT_TRUE(gate) << "the press loads the gate";
  EXPECT_TRUE(gate->gameObject().activeSelf());
  EXPECT_TRUE(engine::UrlOpener::Recorded().empty()) << "nothing opens before the gate is passed";
  gate->OnGatePassed();
  EXPECT_EQ(engine::UrlOpener::Recorded(), std::vector<std::string>{"https://apps.example/fox"});

  // The gate's exit key: no link.
  store->OnPressedButton02();
  gate->OnPressExit();
  EXPECT_EQ(engine::UrlOpener::Recorded().size(), 1u);

  // An app without a page on this platform: the gate passes, nothing opens.
  engine::LogCapture log;
  // The buttons count apps in the list from 1, not slots from 0, so button 3 is the bee with the
  // invalid link.
  store->OnPressedButton03();
  gate->OnGatePassed();
  EXPECT_EQ(engine::UrlOpener::Recorded().size(), 1u);

  // Button 4 with three apps: the list is too small.
  store->OnPressedButton04();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "StoreFrontList is too small (4)"));
}

TEST_F(StoreFrontTest, LinksOfOtherSchemesAreRefusedAfterTheGate) {
  // The third link starts as a good https address but has a second address after a line break. It
  // must be refused whole, not cut at the break and opened.
  list = List(Item("javascript:alert(1)", "icon_fox", "Script", "X") + Item("file:///etc/passwd", "icon_owl", "File", "X") +
              Item("https://apps.example/ok\nfile:///etc/passwd", "icon_bee", "Split", "X"));
  Up();
  ASSERT_TRUE(Filled());
  store->Show();
  engine::LogCapture log;
  for (int button = 1; button <= 3; ++button) {
    store->SetSelectedStoreItem(button);
    store->FollowLink(store->SelectedStoreItem());
    ASSERT_TRUE(AgeVerification::Get());
    AgeVerification::Get()->OnGatePassed();
  }
  EXPECT_TRUE(engine::UrlOpener::Recorded().empty());
  // One refusal for each button shows that the links got as far as the opener and were not dropped
  // earlier for another reason.
  EXPECT_EQ(log.Count("UrlOpener: refused"), 3);
}

TEST_F(StoreFrontTest, TheBundleIsNotFetchedEveryFifteenSecondsAndOldIconsAreFreedWhenReplaced) {
  Up();
  ASSERT_TRUE(Filled());
  EXPECT_EQ(bundleRequests, 1);
  // A weak pointer, so that the test itself does not keep the icon alive and spoil the expiry
  // check at the end.
  std::weak_ptr<engine::Texture2D> oldIcon = IconOf(0);
  // 120 seconds cover eight spans of fifteen, so a repeating fetch would show in the count.
  engine.StepSeconds(120);
  EXPECT_EQ(bundleRequests, 1) << "once in, the bundle is not asked for again within the hour";

  // The same bundle an hour later: the icons in use stay.
  engine.StepSeconds(3600);
  // The server counts a request before its answer has arrived, so the count alone is too early.
  // Waiting for nothing in flight as well means that the client has finished with it.
  ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return bundleRequests == 2 && http.inFlight() == 0; }));
  engine.Step();
  // Pointer equality: an identical bundle must leave the very same texture in the slot, not an
  // equal copy.
  EXPECT_EQ(IconOf(0), oldIcon.lock());

  // A new bundle: the slots show its icons and the old ones are gone.
  {
    std::lock_guard lock(mutex);
    bundle = Pack("store_front_icons", engine::Color32(40, 200, 40, 255));
  }
  engine.StepSeconds(3600);
  ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return bundleRequests == 3 && http.inFlight() == 0; }));
  engine.Step();
  engine.Step();
  ASSERT_TRUE(IconOf(0));
  // The first bundle's icons have green 40 and the new one's have 200, so this tells which bundle
  // the slot shows.
  EXPECT_EQ(IconOf(0)->GetPixel32(0, 0).g, 200);
  EXPECT_TRUE(oldIcon.expired()) << "no one keeps the old bundle's icon";
}

TEST_F(StoreFrontTest, ABundleThatFailsItsHashesIsRefusedAndTheOldIconsStay) {
  Up();
  ASSERT_TRUE(Filled());
  // A strong reference this time. It keeps the old texture's address from being reused, so the
  // pointer comparisons below are conclusive.
  engine::Texture2DPtr before = IconOf(0);
  {
    std::lock_guard lock(mutex);
    // Same archive with one byte of a compressed icon changed: the bundle does not open.
    std::string damaged = bundle;
    // XOR with a value other than zero is certain to change the byte, whatever it was, and the
    // length stays the same.
    damaged[60] = static_cast<char>(damaged[60] ^ 0x5a);
    bundle = damaged;
  }
  engine::LogCapture log;
  engine.StepSeconds(3601);
  ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return bundleRequests == 2 && http.inFlight() == 0; }));
  engine.Step();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "StoreFrontAssetBundle - the download holds no usable asset bundle"));
  EXPECT_EQ(IconOf(0), before);
  // The downloader's own lookup must still give the old texture too, not only the slot that
  // already shows it.
  EXPECT_EQ(StoreFrontAssetBundleDownloader::Get()->Texture("icon_fox"), before);
}

}  // namespace
