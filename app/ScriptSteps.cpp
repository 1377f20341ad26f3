#include "app/ScriptSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <new>
#include <string>

#include "app/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/io/Files.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/ScreenRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/core/Screen.h"
#include "base/DebugUtils.h"
#include "frame/popups/GenericOmrikPopup.h"
#include "frame/popups/PopupBasicPrefab.h"
#include "frame/popups/PopupCanvas.h"
#include "frame/popups/PopupChooser.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupWithImageOnLeftTextOnRightPrefab.h"
#include "engine/net/HttpClient.h"
#include "services/downloads/AssetBundleDownloader.h"
#include "services/network/InternetMonitor.h"

namespace zorbel {
namespace {

constexpr float kSwipeLength = 300;

std::optional<float> Num(const std::string& text) {
  try {
    std::size_t used = 0;
    float v = std::stof(text, &used);
    if (used != text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

// Screen coordinates and distances beyond this are refused as typing errors.
constexpr float kMaxCoordinate = 1e6f;

// A validator for steps that take `count` numbers; with `lastIsSeconds` the last one is the
// gesture's length, 0 to kMaxGestureSeconds.
ScriptRunner::StepHandler Numbers(std::size_t count, std::string usage, bool lastIsSeconds = false) {
  return [count, usage, lastIsSeconds](const ScriptStep& step) -> std::string {
    if (step.args.size() != count) return usage;
    for (std::size_t i = 0; i < count; ++i) {
      const std::string& a = step.args[i];
      std::optional<float> value = Num(a);
      if (!value) return usage + " (\"" + a + "\" is not a number)";
      if (lastIsSeconds && i + 1 == count) {
        if (*value < 0 || *value > kMaxGestureSeconds)
          return usage + " (a gesture lasts 0 to " + std::to_string(static_cast<int>(kMaxGestureSeconds)) +
                 " seconds, not " + a + ")";
      } else if (std::fabs(*value) > kMaxCoordinate) {
        return usage + " (" + a + " is beyond the limit of " + std::to_string(static_cast<int>(kMaxCoordinate)) + ")";
      }
    }
    return {};
  };
}

float Arg(const ScriptStep& step, std::size_t i) { return *Num(step.args[i]); }

// Steps the frames until the queued input has been played, and one more so that what it set
// off has been seen by the per-frame code. The gesture plays whole or the step fails: it may
// take the frames up to its last change plus one frame per change that had to wait.
std::string PlayQueued(std::int64_t lastFrame) {
  engine::InputSystem* input = engine::InputSystem::Current();
  engine::Engine* engine = engine::Engine::Current();
  if (!input || !engine) return "no input system is running";
  const std::int64_t budget = std::max<std::int64_t>(0, lastFrame - engine->time().frameCount) +
                              static_cast<std::int64_t>(input->pendingEventCount()) + 2;
  for (std::int64_t step = 0; !input->injector().Idle() && step < budget; ++step) engine->Step();
  if (!input->injector().Idle()) {
    input->injector().Clear();
    return "the gesture did not finish playing";
  }
  engine->Step();
  return {};
}

// The kinds of generic popup a script can open, and the template of each.
std::optional<OmrikVault::PopupChooser::PopupType> ScriptPopupKind(const std::string& name) {
  using Type = OmrikVault::PopupChooser::PopupType;
  auto kind = engine::EnumParse<Type>(name);
  if (!kind || *kind == Type::PopupEmpty || *kind == Type::PopupWildCard) return std::nullopt;
  return kind;
}

// Queues a generic popup of the kind with that many buttons and the header and body text ids
// (by default the script's own); each button logs its press.
std::string QueueScriptPopup(OmrikVault::PopupChooser::PopupType kind, int buttons,
                             const std::string& header = "Script_Popup_Header",
                             const std::string& body = "Script_Popup_Body") {
  using namespace OmrikVault;
  PopupManager* manager = PopupManager::Get();
  if (!manager) return "no popup manager is running";
  std::vector<std::string> labels;
  for (int i = 0; i < buttons; ++i) labels.push_back("Script_Popup_Button" + std::to_string(i));
  PopupTypes::PopupWithImageOnLeftTextOnRight options;
  static_cast<PopupTypes::PopupBasic&>(options) = PopupCanvas::BasicDescriptor(header, body, labels);
  for (int i = 0; i < buttons; ++i)
    options.Buttons[static_cast<std::size_t>(i)].Callback.AddPersistentListener(
        [i] { DebugUtils::LogMessage(MessageFilter::Gui, "Script popup button {0} pressed", i); }, "LogPress");
  GenericOmrikPopup* popup = nullptr;
  if (kind == PopupChooser::PopupType::PopupWithImageOnLeftTextOnRight)
    popup = manager->LoadPopUp<PopupWithImageOnLeftTextOnRightPrefab>("PopupGeneric_ImageOnLeftTextOnRight", options, false);
  else
    popup = manager->LoadPopUp<PopupBasicPrefab>("PopupGeneric", options, false);
  if (!popup) return "the popup could not be loaded";
  manager->ReadyUpPopUp(popup);
  engine::Engine::Current()->Step();
  return {};
}

// The names of the popups that are open and on screen.
// The first active button whose object has that name, or null (also without an engine).
engine::Button* ActiveButtonNamed(const std::string& name) {
  engine::Engine* e = engine::Engine::Current();
  if (!e) return nullptr;
  std::vector<engine::Button*> buttons;
  e->FindObjectsOfType(buttons, false);
  for (engine::Button* b : buttons)
    if (b->gameObject().name() == name && b->isActiveAndEnabled()) return b;
  return nullptr;
}

std::vector<std::string> OpenPopups() {
  std::vector<std::string> names;
  std::vector<OmrikVault::GenericOmrikPopup*> popups;
  if (engine::Engine* e = engine::Engine::Current()) e->FindObjectsOfType(popups, false);
  for (auto* p : popups)
    if (p->IsOpen()) names.push_back(p->gameObject().name());
  return names;
}

engine::InputInjector* Injector() {
  engine::InputSystem* input = engine::InputSystem::Current();
  return input ? &input->injector() : nullptr;
}

// Writes the screen as it looks after the last frame as a PNG; a relative name is taken from the
// current working directory.
std::string WriteScreenshot(const std::string& file) {
  std::error_code ec;
  std::filesystem::path path(file);
  if (path.is_relative()) path = std::filesystem::current_path(ec) / path;
  if (ec) return "cannot find the working directory: " + ec.message();
  if (!engine::ScreenRenderer::available()) return engine::GraphicsDevice::failure();
  std::string error;
  std::string bytes;
  // A large screen's picture may not fit in memory: the step fails and the run goes on to save.
  try {
    const engine::FrameBuffer& frame = engine::ScreenRenderer::Frame();
    engine::Texture2D picture(frame.width(), frame.height(), engine::TextureFormat::RGB24, false);
    picture.SetName("Screenshot");
    if (!picture.SetPixels32(frame.pixels())) return "the screen has no picture";
    bytes = engine::ImageConversion::EncodeToPNG(picture, &error);
  } catch (const std::bad_alloc&) {
    engine::ScreenRenderer::Release();
    return "cannot take the screenshot: no memory for a picture of " + std::to_string(engine::Screen::width()) + "x" +
           std::to_string(engine::Screen::height());
  }
  if (bytes.empty()) return "cannot encode the screen: " + error;
  if (engine::FileResult written = engine::WriteFileAtomic(path.string(), bytes); !written)
    return "cannot write " + path.string() + ": " + written.error;
  engine::Log::Info("Screenshot written to " + path.string());
  return {};
}

// Steps frames until the condition holds; between frames it waits briefly for network activity
// rather than spinning. False when it still does not hold after that many frames.
template <class F>
bool StepUntilNetwork(F&& done, int maxFrames) {
  engine::Engine* e = engine::Engine::Current();
  for (int i = 0; e && i < maxFrames && !done(); ++i) {
    e->Step();
    if (auto* http = engine::HttpClient::Current(); http && http->inFlight() && !done()) http->Pump(10);
  }
  return done();
}

std::string BookUsage(const ScriptStep& s, const std::string& verb) {
  if (s.args.size() != 1 || !engine::EnumParse<StoryBookID>(s.args[0]))
    return verb + " takes a StoryBookID member name, such as Sabrae_TheLostLantern";
  return {};
}

// Asks the downloader for a book as the download popup does, and waits for its answer.
std::string DownloadBook(StoryBookID id) {
  using namespace OmrikVault;
  AssetBundleDownloader* downloader = AssetBundleDownloader::Get();
  if (!downloader) return "no bundle downloader is running";
  // A player waits for the connectivity probe to decide before the first download.
  if (InternetMonitor* monitor = InternetMonitor::Get())
    StepUntilNetwork([&] { return monitor->InternetStatus != eInternetStatus::INTERNET_UNKNOWN; }, 25 * 60);
  std::optional<AssetBundleDownloader::Response> result;
  downloader->DownloadAssetBundle(id, [&](const AssetBundleDownloader::Response& r) { result = r; });
  if (!StepUntilNetwork([&] { return result.has_value(); }, 200000)) return "the download did not finish";
  if (!result->Data)
    return "the download failed: Error Code: " + result->ErrorMessage.value_or("") + ". " + result->Error.value_or("");
  engine::Log::Info("Downloaded " + std::string(engine::EnumName(id)));
  return {};
}

}  // namespace

void RegisterScriptSteps() {
  ScriptRunner::RegisterStep(
      "download", [](const ScriptStep& s) { return BookUsage(s, "download"); },
      [](const ScriptStep& s) { return DownloadBook(*engine::EnumParse<StoryBookID>(s.args[0])); });
  ScriptRunner::RegisterStep(
      "expect-cached", [](const ScriptStep& s) { return BookUsage(s, "expect cached"); },
      [](const ScriptStep& s) -> std::string {
        auto* downloader = OmrikVault::AssetBundleDownloader::Get();
        if (!downloader) return "no bundle downloader is running";
        StoryBookID id = *engine::EnumParse<StoryBookID>(s.args[0]);
        if (!downloader->IsAssetBundleDownloaded(id)) return "expected " + s.args[0] + " in the cache, found no file";
        if (!downloader->GetAssetBundle(id)) return "expected " + s.args[0] + "'s cached bundle to open, it does not";
        return {};
      });
  ScriptRunner::RegisterStep("tap", Numbers(2, "tap takes X Y"), [](const ScriptStep& s) -> std::string {
    if (!Injector()) return "no input system is running";
    return PlayQueued(Injector()->Tap({Arg(s, 0), Arg(s, 1)}));
  });
  ScriptRunner::RegisterStep("hold", Numbers(3, "hold takes X Y SECONDS", true), [](const ScriptStep& s) -> std::string {
    if (!Injector()) return "no input system is running";
    return PlayQueued(Injector()->Hold({Arg(s, 0), Arg(s, 1)}, Arg(s, 2)));
  });
  ScriptRunner::RegisterStep("drag", Numbers(5, "drag takes X1 Y1 X2 Y2 SECONDS", true), [](const ScriptStep& s) -> std::string {
    if (!Injector()) return "no input system is running";
    return PlayQueued(Injector()->Drag({Arg(s, 0), Arg(s, 1)}, {Arg(s, 2), Arg(s, 3)}, Arg(s, 4)));
  });
  ScriptRunner::RegisterStep(
      "swipe",
      [](const ScriptStep& s) -> std::string {
        if (s.args.size() != 1 || !engine::InputInjector::DirectionNamed(s.args[0]))
          return "swipe takes a direction: Up, UpRight, Right, DownRight, Down, DownLeft, Left or UpLeft";
        return {};
      },
      [](const ScriptStep& s) -> std::string {
        if (!Injector()) return "no input system is running";
        engine::Vector2 centre(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
        return PlayQueued(Injector()->Swipe(centre, *engine::InputInjector::DirectionNamed(s.args[0]) * kSwipeLength));
      });
  ScriptRunner::RegisterStep("pinch", Numbers(5, "pinch takes CX CY FROM TO SECONDS", true), [](const ScriptStep& s) -> std::string {
    if (!Injector()) return "no input system is running";
    return PlayQueued(Injector()->Pinch({Arg(s, 0), Arg(s, 1)}, Arg(s, 2), Arg(s, 3), Arg(s, 4)));
  });
  ScriptRunner::RegisterStep(
      "screenshot",
      [](const ScriptStep& s) -> std::string {
        return s.rest.empty() ? "screenshot takes the name of the PNG file to write" : "";
      },
      [](const ScriptStep& s) -> std::string { return WriteScreenshot(s.rest); });
  ScriptRunner::RegisterStep(
      "press",
      [](const ScriptStep& s) -> std::string { return s.args.size() == 1 ? "" : "press takes the name of a button's object"; },
      [](const ScriptStep& s) -> std::string {
        engine::Button* b = ActiveButtonNamed(s.args[0]);
        if (!b) return "expected an active button named " + s.args[0] + ", found none";
        b->Press();
        engine::Engine::Current()->Step();
        return {};
      });
  ScriptRunner::RegisterStep(
      "locate",
      [](const ScriptStep& s) -> std::string { return s.args.size() == 1 ? "" : "locate takes the name of a button's object"; },
      [](const ScriptStep& s) -> std::string {
        engine::Button* b = ActiveButtonNamed(s.args[0]);
        engine::RectTransform* rt = b ? engine::RectTransform::Of(b->gameObject()) : nullptr;
        if (!rt) return "expected an active button named " + s.args[0] + ", found none";
        engine::Vector3 corners[4];
        rt->GetWorldCorners(corners);
        const float x = (corners[0].x + corners[2].x) * 0.5f, y = (corners[0].y + corners[2].y) * 0.5f;
        engine::Log::Info("Script locate " + s.args[0] + " at " + std::to_string(static_cast<int>(std::lround(x))) + " " +
                          std::to_string(static_cast<int>(std::lround(y))));
        return {};
      });
  ScriptRunner::RegisterStep(
      "popup",
      [](const ScriptStep& s) -> std::string {
        const std::string usage =
            "popup takes a kind (PopupBasic, PopupWithInsideImage or PopupWithImageOnLeftTextOnRight), an optional "
            "number of buttons, 1 to 4, and optional text ids of the header and the body";
        if (s.args.empty() || s.args.size() > 4 || !ScriptPopupKind(s.args[0])) return usage;
        if (s.args.size() >= 2) {
          auto n = Num(s.args[1]);
          if (!n || *n != std::floor(*n) || *n < 1 || *n > 4) return usage;
        }
        return {};
      },
      [](const ScriptStep& s) -> std::string {
        int buttons = s.args.size() >= 2 ? static_cast<int>(Arg(s, 1)) : 1;
        if (s.args.size() <= 2) return QueueScriptPopup(*ScriptPopupKind(s.args[0]), buttons);
        return QueueScriptPopup(*ScriptPopupKind(s.args[0]), buttons, s.args[2],
                                s.args.size() == 4 ? s.args[3] : std::string("Script_Popup_Body"));
      });
  ScriptRunner::RegisterStep(
      "expect-popup",
      [](const ScriptStep& s) -> std::string {
        return s.args.size() == 1 ? "" : "expect-popup takes the name of a popup's object, or none";
      },
      [](const ScriptStep& s) -> std::string {
        std::vector<std::string> open = OpenPopups();
        std::string found;
        for (const auto& name : open) found += (found.empty() ? "" : ", ") + name;
        if (s.args[0] == "none") return open.empty() ? std::string() : "expected no open popup, found " + found;
        for (const auto& name : open)
          if (name == s.args[0]) return {};
        return "expected an open popup named " + s.args[0] + ", found " + (found.empty() ? "none" : found);
      });
}

}  // namespace zorbel
