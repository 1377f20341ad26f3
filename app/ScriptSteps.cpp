/*
 * Registers the general script steps: pointer, keyboard and wheel input, interface controls found
 * by name, popups, downloads, the clock, network state, random seed, permissions, screenshots and
 * checks of what is shown. Arguments are checked while the script is read, but names become
 * objects and screen points only when the step runs, as the screen changes in between. Input steps
 * queue events on the injector and then step the engine until the queue has played, so a step
 * returns with its effects already seen by the game. The only state kept here between steps is
 * whether a drag left the pointer down.
 */
#include "app/ScriptSteps.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <future>
#include <fstream>
#include <new>
#include <string>

#include "app/ScriptRunner.h"
#include "app/ScriptTargets.h"
#include "engine/core/Engine.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/io/Files.h"
#include "engine/render/GameWindow.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/ScreenRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/PhotoPermission.h"
#include "engine/platform/WallClock.h"
#include "engine/core/Screen.h"
#include "base/DebugUtils.h"
#include "frame/popups/GenericOmrikPopup.h"
#include "frame/popups/PopupBasicPrefab.h"
#include "frame/popups/PopupCanvas.h"
#include "frame/popups/PopupChooser.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupWithImageOnLeftTextOnRightPrefab.h"
#include "engine/core/WorkerPool.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AnalyticsService.h"
#include "services/downloads/AssetBundleDownloader.h"
#include "services/network/InternetMonitor.h"

namespace zorbel {
namespace {

// The distance in screen pixels for each swipe, scaled along the named direction.
constexpr float kSwipeLength = 300;

std::optional<float> Num(const std::string& text) { return ParseScriptNumber(text); }

// Screen coordinates and distances beyond this are refused as typing errors.
constexpr float kMaxCoordinate = 1e6f;

// For handlers only: the validator must have parsed the same argument, as the result is
// dereferenced untested.
float ArgNumber(const ScriptStep& step, std::size_t i) { return *Num(step.args[i]); }

// Steps the frames until the queued input has been played, and one more so that what it set
// off has been seen by the per-frame code. The gesture plays whole or the step fails: it may
// take the frames up to its last change plus one frame per change that had to wait.
std::string PlayQueued(std::int64_t lastFrame) {
  engine::InputSystem* input = engine::InputSystem::Current();
  engine::Engine* engine = engine::Engine::Current();
  if (!input || !engine) return "no input system is running";
  // With the last change due at frame 120, the present frame 100 and 3 events pending, the budget
  // is 20 + 3 + 2 = 25 frames. The maximum with 0 keeps a last frame already in the past from
  // shrinking it.
  const std::int64_t budget = std::max<std::int64_t>(0, lastFrame - engine->time().frameCount) +
                              static_cast<std::int64_t>(input->pendingEventCount()) + 2;
  for (std::int64_t step = 0; !input->injector().Idle() && step < budget; ++step) engine->Step();
  if (!input->injector().Idle()) {
    // The rest of the gesture is dropped, so that it cannot play into the steps of whatever runs
    // next.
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
  // These two enum members parse as names but are refused, so a script cannot ask for them.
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
  // The labels are text ids numbered from 0, so three buttons use the ids ending in Button0,
  // Button1 and Button2.
  for (int i = 0; i < buttons; ++i) labels.push_back("Script_Popup_Button" + std::to_string(i));
  PopupTypes::PopupWithImageOnLeftTextOnRight options;
  // Only the base part is assigned through the reference; the fields that the image-and-text type
  // adds keep their default values. The same object can then serve both templates below.
  static_cast<PopupTypes::PopupBasic&>(options) = PopupCanvas::BasicDescriptor(header, body, labels);
  for (int i = 0; i < buttons; ++i)
    options.Buttons[static_cast<std::size_t>(i)].Callback.AddPersistentListener(
        [i] { DebugUtils::LogMessage(MessageFilter::Gui, "Script popup button {0} pressed", i); }, "LogPress");
  GenericOmrikPopup* popup = nullptr;
  // Only the image-left kind has a template of its own here; the other accepted kinds share the
  // generic one.
  if (kind == PopupChooser::PopupType::PopupWithImageOnLeftTextOnRight)
    popup = manager->LoadPopUp<PopupWithImageOnLeftTextOnRightPrefab>("PopupGeneric_ImageOnLeftTextOnRight", options, false);
  else
    popup = manager->LoadPopUp<PopupBasicPrefab>("PopupGeneric", options, false);
  if (!popup) return "the popup could not be loaded";
  // Loading and showing are separate calls, and the frame stepped afterwards lets the popup's
  // per-frame code run before the next script step looks for it.
  manager->ReadyUpPopUp(popup);
  engine::Engine::Current()->Step();
  return {};
}

// The component T on the object a step names (NAME or NAME#K); the error says what is missing.
template <class T>
T* NamedComponent(const std::string& written, const char* what, std::string& problem) {
  std::string name;
  int index = 1;
  // The result is ignored because the step's validator has already read the same word with
  // success.
  ReadObjectName(written, name, index);
  engine::GameObject* go = FindScriptObject(name, index);
  // Takes the component from the named object itself, not from its children. One that is disabled
  // or on an inactive object is treated like a missing one, so a script cannot work a control that
  // the game has switched off.
  T* found = go ? go->GetComponent<T>() : nullptr;
  if (!found || !found->isActiveAndEnabled()) problem = "expected an active " + std::string(what) + " named " + written + ", found none";
  return found && found->isActiveAndEnabled() ? found : nullptr;
}

// Checks for at least the given number of words and a well-formed first one. More words pass,
// because free text may follow the name; steps with a fixed count test that themselves.
std::string NameUsage(const ScriptStep& s, const std::string& usage, std::size_t words) {
  if (s.args.size() < words) return usage;
  std::string name;
  int index = 1;
  if (!ReadObjectName(s.args[0], name, index)) return usage + " (\"" + s.args[0] + "\" is not NAME or NAME#K, K from 1)";
  return {};
}

// What a step wrote after its first word, spaces kept (the TEXT of "expect text NAME TEXT").
std::string AfterFirstWord(const ScriptStep& s) {
  // Cuts the stored text instead of joining the words again, so inner runs of spaces survive:
  // "Title  Big  news" gives "Big  news".
  const auto space = s.rest.find(' ');
  if (space == std::string::npos) return {};
  const auto begin = s.rest.find_first_not_of(' ', space);
  return begin == std::string::npos ? std::string() : s.rest.substr(begin);
}

// The popups that are open and on screen.
std::vector<std::string> OpenPopups() {
  std::vector<std::string> names;
  std::vector<OmrikVault::GenericOmrikPopup*> popups;
  if (engine::Engine* e = engine::Engine::Current()) e->FindObjectsOfType(popups, false);
  for (auto* p : popups)
    if (p->IsOpen()) names.push_back(p->gameObject().name());
  return names;
}

// Null while no input system runs. The steps test this once up front and then call it again
// freely.
engine::InputInjector* Injector() {
  engine::InputSystem* input = engine::InputSystem::Current();
  return input ? &input->injector() : nullptr;
}

// Writes the screen as it looks after the last frame as a PNG; a relative name is taken from the
// current working directory.
std::string WriteScreenshot(const std::string& file) {
  std::error_code ec;
  std::filesystem::path path(file);
  // Only relative names are joined to the working directory; if that directory cannot be read, the
  // error code stops the step before anything is drawn.
  if (path.is_relative()) path = std::filesystem::current_path(ec) / path;
  if (ec) return "cannot find the working directory: " + ec.message();
  // Without a renderer the graphics device's own reason becomes the step's failure text.
  if (!engine::ScreenRenderer::available()) return engine::GraphicsDevice::failure();
  std::string error;
  // A large screen's picture may not fit in memory: the step fails and the run goes on to save.
  try {
    const engine::FrameBuffer& frame = engine::ScreenRenderer::Frame();
    // Made into a picture, encoded and written off the game thread, which only copies the
    // screen's pixels; the step waits for the file, and a window goes on showing frames meanwhile.
    std::future<std::string> written =
        engine::ImageConversion::WritePNGInBackground(frame.width(), frame.height(), frame.pixels(), path.string());
    // A zero wait only polls. With a window attached each round steps the engine, so the game
    // moves on by some frames during a screenshot; without one the thread blocks and no simulated
    // time passes.
    while (written.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      if (engine::GameWindow::anyAttached() && engine::Engine::Current()) engine::Engine::Current()->Step();
      else written.wait();
    }
    // Also rethrows an exception carried by the future, so running out of memory in the background
    // task ends in the same handler as running out here.
    error = written.get();
  } catch (const std::bad_alloc&) {
    // Gives the renderer's resources back first, which leaves memory for building the message and
    // for the rest of the run.
    engine::ScreenRenderer::Release();
    return "cannot take the screenshot: no memory for a picture of " + std::to_string(engine::Screen::width()) + "x" +
           std::to_string(engine::Screen::height());
  }
  if (!error.empty()) return error;
  engine::Log::Info("Screenshot written to " + path.string());
  return {};
}

// Steps frames until the condition holds; between frames it waits briefly for network activity
// or a worker's job (a download being checked) rather than spinning. False when it still does not
// hold after that many frames.
template <class F>
bool StepUntilNetwork(F&& done, int maxFrames) {
  engine::Engine* e = engine::Engine::Current();
  // The condition is tested before the first step, so one that already holds costs no frame. It
  // may be called several times per frame and must therefore have no side effects.
  for (int i = 0; e && i < maxFrames && !done(); ++i) {
    e->Step();
    if (done()) break;
    // Waiting on the network comes first; the worker pool is pumped only when no request is in
    // flight. With neither busy the loop goes straight to the next frame.
    if (auto* http = engine::HttpClient::Current(); http && http->inFlight()) {
      http->Pump(10);
    } else if (auto* workers = engine::WorkerPool::Current(); workers && workers->pending() > 0) {
      workers->Pump(10);
    }
  }
  // Asks once more instead of remembering the loop's end, which also gives the right answer when
  // no engine is running.
  return done();
}

std::string BookUsage(const ScriptStep& s, const std::string& verb) {
  // Parsing the member name here lets both book steps dereference the same lookup when they run.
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
  // Tells "no answer yet" from "answered without data": the callback may fire at once or in a
  // later frame, and the optional is empty until then.
  std::optional<AssetBundleDownloader::Response> result;
  downloader->DownloadAssetBundle(id, [&](const AssetBundleDownloader::Response& r) { result = r; });
  // The limit is counted in frames, not seconds, as each frame may also wait a little for the
  // network.
  if (!StepUntilNetwork([&] { return result.has_value(); }, 200000)) return "the download did not finish";
  // An answer without data is a failed download; the code and the message are both optional, and a
  // missing one is shown as empty text.
  if (!result->Data)
    return "the download failed: Error Code: " + result->ErrorMessage.value_or("") + ". " + result->Error.value_or("");
  engine::Log::Info("Downloaded " + std::string(engine::EnumName(id)));
  return {};
}

// The arguments of the pointer steps, in order: a point (X Y or NAME), an object's name only, a
// gesture's seconds, a distance, and an optional trailing word "keep".
enum class Arg { Point, Name, Seconds, Distance, Keep };

// What a pointer step's words were read into. Targets, points and numbers keep the order in which
// they were written, so a pinch finds its two distances at 0 and 1 and its seconds at 2.
struct GestureArgs {
  std::vector<ScriptTarget> targets;
  std::vector<engine::Vector2> points;  // filled when resolved
  std::vector<float> numbers;
  bool keep = false;
};

std::string ReadGesture(const ScriptStep& step, const std::vector<Arg>& argKinds, GestureArgs& out) {
  // Index of the next unread word. A point may take one word or two, so arguments cannot be found
  // by a fixed position: "drag 10 20 Button 0.5" has its seconds at index 3, but "drag Here There
  // 0.5" at index 2.
  std::size_t at = 0;
  for (Arg kind : argKinds) {
    if (kind == Arg::Keep) {
      // An absent "keep" is no error; a different word in its place stays unread and is caught by
      // the check for extra words at the end.
      if (at < step.args.size() && step.args[at] == "keep") {
        out.keep = true;
        ++at;
      }
      continue;
    }
    if (kind == Arg::Point || kind == Arg::Name) {
      ScriptTarget t;
      if (std::string problem = ReadTarget(step.args, at, t); !problem.empty()) return problem;
      // Needed by steps that mean an object, where coordinates would parse well but have nothing
      // to name.
      if (kind == Arg::Name && t.point) return "it takes a NAME, not a point";
      out.targets.push_back(std::move(t));
      continue;
    }
    if (at >= step.args.size()) return "a number is missing";
    std::optional<float> v = Num(step.args[at]);
    if (!v) return "\"" + step.args[at] + "\" is not a number";
    // Zero is allowed, so a gesture may be asked for without any duration.
    if (kind == Arg::Seconds && (*v < 0 || *v > kMaxGestureSeconds))
      return "a gesture lasts 0 to " + std::to_string(static_cast<int>(kMaxGestureSeconds)) + " seconds, not " + step.args[at];
    if (kind == Arg::Distance && std::fabs(*v) > kMaxCoordinate)
      return step.args[at] + " is beyond the limit of " + std::to_string(static_cast<int>(kMaxCoordinate));
    out.numbers.push_back(*v);
    ++at;
  }
  // Words left over mean a typo or a wrong order, so they fail here and are not dropped in
  // silence.
  if (at != step.args.size()) return "\"" + step.args[at] + "\" is one word too many";
  return {};
}

// Builds a validator from the usage text and the expected kinds. Both are captured by copy because
// the returned function is stored in the step table for the rest of the program.
ScriptRunner::StepHandler Gesture(std::string usage, std::vector<Arg> argKinds) {
  return [usage, argKinds](const ScriptStep& step) -> std::string {
    GestureArgs g;
    std::string problem = ReadGesture(step, argKinds, g);
    // An empty problem means success and is passed on as it is; otherwise the usage comes first
    // and the detail follows in brackets.
    return problem.empty() ? problem : usage + " (" + problem + ")";
  };
}

// Reads the step again and resolves its points on the screen as it is now.
std::string ResolveGesture(const ScriptStep& step, const std::vector<Arg>& argKinds, GestureArgs& out) {
  if (!Injector()) return "no input system is running";
  if (std::string problem = ReadGesture(step, argKinds, out); !problem.empty()) return problem;
  // Each target gives one point in the same order, so points[0] is the first one written. The
  // first that cannot be resolved ends the step before any input is queued.
  for (const ScriptTarget& t : out.targets) {
    engine::Vector2 p;
    if (std::string problem = ResolveTarget(t, p); !problem.empty()) return problem;
    out.points.push_back(p);
  }
  return {};
}

// Whether a "drag ... keep" left the pointer down.
bool& PointerKept() {
  // Shared by the drag and release steps, so that a release without a finger down is refused. Kept
  // in a function so that it exists from first use on.
  static bool kept = false;
  return kept;
}


// The screen pixel of a point in an interface object's local units, through its canvas's camera.
engine::Vector2 ScreenPointOfLocal(engine::RectTransform& rt, engine::Vector2 local) {
  engine::Canvas* canvas = rt.gameObject().GetComponentInParent<engine::Canvas>();
  const engine::Vector3 world = rt.transform().TransformPoint(engine::Vector3(local.x, local.y, 0));
  // A null camera is passed when the object has no canvas above it; otherwise the root canvas
  // decides, as nested canvases do not set their own camera here.
  return engine::RectTransformUtility::WorldToScreenPoint(canvas ? canvas->rootCanvas().EventCamera() : nullptr, world);
}

// The text a label shows: its text with the rich-text tags taken out.
std::optional<std::string> ShownText(engine::GameObject& go) {
  const std::string* raw = nullptr;
  bool rich = false;
  // A plain text component wins when an object has both kinds; the rich label is asked only if
  // there is no active plain one.
  if (auto* t = go.GetComponent<engine::Text>(); t && t->isActiveAndEnabled()) {
    raw = &t->text();
    rich = t->supportRichText();
  } else if (auto* l = go.GetComponent<engine::RichTextLabel>(); l && l->isActiveAndEnabled()) {
    raw = &l->text();
    rich = true;
  }
  if (!raw) return std::nullopt;
  // With rich text off, tags are ordinary characters on the screen, so the text is returned as it
  // stands, angle brackets included.
  if (!rich) return *raw;
  std::string shown;
  engine::TextLayout::StripTags(*raw, shown);
  return shown;
}

std::optional<std::uint64_t> WholeNumber(const std::string& text) {
  std::uint64_t v = 0;
  // from_chars takes neither leading spaces nor a sign and reports overflow. Comparing the end
  // pointer also refuses "12a", and an empty word fails as no number.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// The limit keeps the value well inside what a 64-bit count of nanoseconds can hold when it is
// converted for the clock: about 3.2e18 against 9.2e18.
constexpr double kMaxClockAdvance = 100.0 * 366 * 86400;  // a century

// Maps the script's three words to the platform answers; anything else gives nothing, which the
// validator reports as a usage error.
std::optional<engine::PermissionStatus> PermissionAnswer(const std::string& word) {
  if (word == "granted") return engine::PermissionStatus::Granted;
  if (word == "denied") return engine::PermissionStatus::Denied;
  if (word == "never") return engine::PermissionStatus::DeniedForever;
  return std::nullopt;
}

std::optional<engine::KeyCode> KeyNamed(const std::string& name) {
  auto key = engine::EnumParse<engine::KeyCode>(name);
  // None and Count are enum members without a key behind them, so they are refused although they
  // parse.
  if (!key || *key == engine::KeyCode::None || *key == engine::KeyCode::Count) return std::nullopt;
  return key;
}

// Opens a registered popup template as the popup manager does ("PopUps/NAME").
std::string OpenPopupTemplate(const std::string& path) {
  auto* manager = OmrikVault::PopupManager::Get();
  if (!manager) return "no popup manager is running";
  // Drops the seven characters of "PopUps/", so "PopUps/PopupGeneric" is asked for as
  // "PopupGeneric". The validator guarantees the prefix and at least one character after it.
  OmrikVault::GenericOmrikPopup* popup = manager->ReadyUpPopUp(std::string_view(path).substr(7));
  if (!popup) return "the template " + path + " holds no popup";
  engine::Engine::Current()->Step();
  return {};
}

}  // namespace

// Has to run before scripts that use these steps are parsed, as the parser refuses verbs it does
// not find in the table.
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
        // Two separate checks, as a file may be present and still not open as a bundle; the two
        // messages tell a script's reader which one failed.
        if (!downloader->IsAssetBundleDownloaded(id)) return "expected " + s.args[0] + " in the cache, found no file";
        if (!downloader->GetAssetBundle(id)) return "expected " + s.args[0] + "'s cached bundle to open, it does not";
        return {};
      });
  ScriptRunner::RegisterStep("tap", Gesture("tap takes X Y or NAME", {Arg::Point}),
                             [](const ScriptStep& s) -> std::string {
                               GestureArgs g;
                               if (std::string problem = ResolveGesture(s, {Arg::Point}, g); !problem.empty()) return problem;
                               // The argument is evaluated first: the tap is queued and gives the
                               // frame of its last change, which then sets how long the playback
                               // may take.
                               return PlayQueued(Injector()->Tap(g.points[0]));
                             });
  ScriptRunner::RegisterStep("hold", Gesture("hold takes X Y (or NAME) SECONDS", {Arg::Point, Arg::Seconds}),
                             [](const ScriptStep& s) -> std::string {
                               GestureArgs g;
                               if (std::string problem = ResolveGesture(s, {Arg::Point, Arg::Seconds}, g); !problem.empty())
                                 return problem;
                               return PlayQueued(Injector()->Hold(g.points[0], g.numbers[0]));
                             });
  ScriptRunner::RegisterStep(
      "drag", Gesture("drag takes FROM TO SECONDS [keep], each point X Y or NAME", {Arg::Point, Arg::Point, Arg::Seconds, Arg::Keep}),
      [](const ScriptStep& s) -> std::string {
        GestureArgs g;
        if (std::string problem = ResolveGesture(s, {Arg::Point, Arg::Point, Arg::Seconds, Arg::Keep}, g); !problem.empty())
          return problem;
        // Without "keep" the pointer is lifted at the end of the drag, so nothing has to be
        // remembered for a later step.
        if (!g.keep) return PlayQueued(Injector()->Drag(g.points[0], g.points[1], g.numbers[0]));
        std::string problem = PlayQueued(Injector()->DragAndHold(g.points[0], g.points[1], g.numbers[0]));
        // Set only after the whole gesture has played, since a failed one had its remaining events
        // cleared.
        if (problem.empty()) PointerKept() = true;
        return problem;
      });
  ScriptRunner::RegisterStep(
      "release", [](const ScriptStep& s) -> std::string { return s.args.empty() ? "" : "release takes no arguments"; },
      [](const ScriptStep&) -> std::string {
        if (!Injector()) return "no input system is running";
        if (!PointerKept()) return "no finger is down (a drag ... keep leaves one down)";
        // Cleared before the release is played, so one kept drag allows exactly one release step.
        PointerKept() = false;
        return PlayQueued(Injector()->Release());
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
        // Swipes start at the centre of the present screen, which leaves the most room in every
        // direction.
        engine::Vector2 centre(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
        return PlayQueued(Injector()->Swipe(centre, *engine::InputInjector::DirectionNamed(s.args[0]) * kSwipeLength));
      });
  ScriptRunner::RegisterStep(
      "pinch", Gesture("pinch takes CENTRE FROM TO SECONDS, the centre X Y or NAME", {Arg::Point, Arg::Distance, Arg::Distance, Arg::Seconds}),
      [](const ScriptStep& s) -> std::string {
        GestureArgs g;
        if (std::string problem = ResolveGesture(s, {Arg::Point, Arg::Distance, Arg::Distance, Arg::Seconds}, g);
            !problem.empty())
          return problem;
        // The first distance is where the two fingers start and the second where they end, so a
        // larger second number spreads them.
        return PlayQueued(Injector()->Pinch(g.points[0], g.numbers[0], g.numbers[1], g.numbers[2]));
      });
  ScriptRunner::RegisterStep(
      "screenshot",
      [](const ScriptStep& s) -> std::string {
        // Uses the rest of the line, not a single word, so file names with spaces work without
        // quotes.
        return s.rest.empty() ? "screenshot takes the name of the PNG file to write" : "";
      },
      [](const ScriptStep& s) -> std::string { return WriteScreenshot(s.rest); });
  ScriptRunner::RegisterStep(
      "press", [](const ScriptStep& s) { return s.args.size() == 1 ? NameUsage(s, "press takes the name of a button's object", 1) : "press takes the name of a button's object"; },
      [](const ScriptStep& s) -> std::string {
        std::string problem;
        engine::Button* b = NamedComponent<engine::Button>(s.args[0], "button", problem);
        if (!b) return problem;
        // Presses the button directly instead of tapping its place, so it also works for a button
        // that lies off the screen or under something else. The frame after it lets the effects
        // show.
        b->Press();
        engine::Engine::Current()->Step();
        return {};
      });
  ScriptRunner::RegisterStep(
      "locate", Gesture("locate takes the name of an object", {Arg::Name}),
      [](const ScriptStep& s) -> std::string {
        GestureArgs g;
        if (std::string problem = ResolveGesture(s, {Arg::Name}, g); !problem.empty()) return problem;
        // Writes whole pixels into the log, rounded to the nearest, where a later "expect log" or
        // an outside tool can read them: 100.6 and 49.4 become "101 49".
        engine::Log::Info("Script locate " + s.args[0] + " at " + std::to_string(static_cast<int>(std::lround(g.points[0].x))) +
                          " " + std::to_string(static_cast<int>(std::lround(g.points[0].y))));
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
          // The number is parsed as a float, so whole values are forced by comparing with the
          // floor: "2.5" is refused, "2" passes.
          if (!n || *n != std::floor(*n) || *n < 1 || *n > 4) return usage;
        }
        return {};
      },
      [](const ScriptStep& s) -> std::string {
        int buttons = s.args.size() >= 2 ? static_cast<int>(ArgNumber(s, 1)) : 1;
        // With no text ids the defaults of the queueing function apply; with a header only, the
        // body keeps the script's own id.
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
        // The word "none" is reserved here and is never looked for as an object's name.
        if (s.args[0] == "none") return open.empty() ? std::string() : "expected no open popup, found " + found;
        // Other popups may be open at the same time; one match is enough.
        for (const auto& name : open)
          if (name == s.args[0]) return {};
        return "expected an open popup named " + s.args[0] + ", found " + (found.empty() ? "none" : found);
      });
  ScriptRunner::RegisterStep(
      "expect-object",
      [](const ScriptStep& s) { return s.args.size() == 1 ? NameUsage(s, "expect object takes NAME or NAME#K", 1) : "expect object takes NAME or NAME#K"; },
      [](const ScriptStep& s) -> std::string {
        std::string name;
        int index = 1;
        ReadObjectName(s.args[0], name, index);
        if (FindScriptObject(name, index)) return {};
        std::vector<engine::GameObject*> found;
        // Looks again by bare name to explain the failure: asking for Star#3 with two active stars
        // reports "2 of that name", not just that it is missing.
        engine::Engine::Current()->FindActiveObjectsNamed(name, found);
        return "expected an active object " + s.args[0] + ", found " +
               (found.empty() ? std::string("none of that name") : std::to_string(found.size()) + " of that name");
      });
  ScriptRunner::RegisterStep(
      "expect-text",
      [](const ScriptStep& s) { return s.args.size() >= 2 ? NameUsage(s, "expect text takes NAME and TEXT", 2) : "expect text takes NAME and TEXT"; },
      [](const ScriptStep& s) -> std::string {
        std::string name;
        int index = 1;
        ReadObjectName(s.args[0], name, index);
        engine::GameObject* go = FindScriptObject(name, index);
        if (!go) return "expected an active label named " + s.args[0] + ", found none";
        // Tells an object without a label from a wrong text, so a step that names a parent object
        // by mistake is easy to spot.
        std::optional<std::string> shown = ShownText(*go);
        if (!shown) return "expected " + s.args[0] + " to be a label, it has no active text";
        const std::string wanted = AfterFirstWord(s);
        // The match is exact, in case, spaces and punctuation, and is made after tags are removed:
        // a rich label holding "<b>Go</b>" is expected as "Go".
        return *shown == wanted ? std::string() : "expected " + s.args[0] + " to show \"" + wanted + "\", it shows \"" + *shown + "\"";
      });
  ScriptRunner::RegisterStep(
      "clock",
      [](const ScriptStep& s) -> std::string {
        const std::string usage = "clock takes set YYYY-MM-DD[THH:MM:SS] or advance SECONDS";
        if (s.args.size() != 2) return usage;
        // Parsed here only to test it; the handler parses the same word again, so nothing is
        // carried over from reading the script.
        if (s.args[0] == "set") return engine::WallClock::ParseLocal(s.args[1]) ? "" : usage + " (\"" + s.args[1] + "\" is not a date and time)";
        if (s.args[0] == "advance") {
          auto v = Num(s.args[1]);
          if (!v || *v < 0 || *v > kMaxClockAdvance) return usage + " (0 to a century of seconds)";
          return {};
        }
        return usage;
      },
      [](const ScriptStep& s) -> std::string {
        // Moves the wall clock alone. No frames are stepped, so simulated time stays where it was,
        // and code that polls the date notices only in later frames.
        if (s.args[0] == "set") engine::WallClock::Set(*engine::WallClock::ParseLocal(s.args[1]));
        else engine::WallClock::Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
                 std::chrono::duration<double>(*Num(s.args[1]))));
        return {};
      });
  ScriptRunner::RegisterStep(
      "network",
      [](const ScriptStep& s) -> std::string {
        return s.args.size() == 1 && (s.args[0] == "up" || s.args[0] == "down" || s.args[0] == "probe")
                   ? ""
                   : "network takes up, down or probe";
      },
      [](const ScriptStep& s) -> std::string {
        using OmrikVault::eInternetStatus;
        using OmrikVault::InternetMonitor;
        // An empty optional lifts the forced state and hands the decision back to the monitor,
        // while up and down override it until the next network step.
        if (s.args[0] == "probe") InternetMonitor::SetForcedStatus(std::nullopt);
        else InternetMonitor::SetForcedStatus(s.args[0] == "up" ? eInternetStatus::INTERNET_UP : eInternetStatus::INTERNET_DOWN);
        // One frame lets code that follows the connection see the new state before the next step.
        engine::Engine::Current()->Step();
        return {};
      });
  ScriptRunner::RegisterStep(
      "seed", [](const ScriptStep& s) -> std::string {
        return s.args.size() == 1 && WholeNumber(s.args[0]) ? "" : "seed takes one whole number, 0 to 18446744073709551615";
      },
      [](const ScriptStep& s) -> std::string {
        // Seeds when the step runs, not when the script is read, so the random numbers drawn by
        // earlier steps do not depend on it.
        engine::Random::SeedAll(*WholeNumber(s.args[0]));
        return {};
      });
  ScriptRunner::RegisterStep(
      "permission",
      [](const ScriptStep& s) -> std::string {
        return s.args.size() == 2 && s.args[0] == "photos" && PermissionAnswer(s.args[1]) ? "" : "permission takes photos granted, denied or never";
      },
      [](const ScriptStep& s) -> std::string {
        // Only sets the answer for later requests; nothing is asked or shown by this step.
        engine::PhotoPermission::SetAnswer(*PermissionAnswer(s.args[1]));
        return {};
      });
  ScriptRunner::RegisterStep(
      "type", [](const ScriptStep& s) { return s.args.size() >= 2 ? NameUsage(s, "type takes NAME and TEXT", 2) : "type takes NAME and TEXT"; },
      [](const ScriptStep& s) -> std::string {
        if (!Injector()) return "no input system is running";
        std::string problem;
        engine::InputField* field = NamedComponent<engine::InputField>(s.args[0], "text input", problem);
        if (!field) return problem;
        // Found and active is not enough, as a field can be shown while input to it is switched
        // off.
        if (!field->IsInteractable()) return s.args[0] + " cannot be typed into now";
        // Frames are stepped from here on, and the game may destroy the field in one of them. The
        // handle gives null in that case, where the raw pointer would dangle.
        const engine::Handle<engine::InputField> handle(field);
        field->ActivateInputField();
        // Gives the activation a frame to take effect before any characters are queued.
        engine::Engine::Current()->Step();
        Injector()->TypeText(AfterFirstWord(s));
        // The text is queued first and Return after it, so a single playback covers both, and its
        // time budget includes the pending characters.
        problem = PlayQueued(Injector()->PressKey(engine::KeyCode::Return));
        if (!problem.empty()) return problem;
        // Return is meant to end the editing, so a field still focused is reported as a failure. A
        // field that is gone counts as success, as submitting may close its whole screen.
        if (engine::InputField* f = handle.Get(); f && f->isFocused()) return s.args[0] + " did not take the text";
        return {};
      });
  ScriptRunner::RegisterStep(
      "key",
      [](const ScriptStep& s) -> std::string {
        const std::string usage = "key takes a key's name (A, Return, Escape, Space, LeftArrow, ...) and optionally down or up";
        if (s.args.empty() || s.args.size() > 2 || !KeyNamed(s.args[0])) return usage;
        if (s.args.size() == 2 && s.args[1] != "down" && s.args[1] != "up") return usage;
        return {};
      },
      [](const ScriptStep& s) -> std::string {
        if (!Injector()) return "no input system is running";
        const engine::KeyCode key = *KeyNamed(s.args[0]);
        // Without a second word the key is pressed and let go in one step; "down" leaves it held
        // until a later "up", which makes key combinations possible.
        if (s.args.size() == 1) return PlayQueued(Injector()->PressKey(key));
        if (s.args[1] == "down") Injector()->KeyDown(key);
        else Injector()->KeyUp(key);
        // A single key change gives no end frame of its own, so the next free frame is used as the
        // limit for the playback.
        return PlayQueued(Injector()->NextFreeFrame());
      });
  ScriptRunner::RegisterStep(
      "choose", [](const ScriptStep& s) { return s.args.size() >= 2 ? NameUsage(s, "choose takes NAME and TEXT", 2) : "choose takes NAME and TEXT"; },
      [](const ScriptStep& s) -> std::string {
        std::string problem;
        engine::Dropdown* dropdown = NamedComponent<engine::Dropdown>(s.args[0], "drop-down", problem);
        if (!dropdown) return problem;
        const std::string wanted = AfterFirstWord(s);
        int index = -1;
        std::string offered;
        for (std::size_t i = 0; i < dropdown->options().size(); ++i) {
          // The first of several equal labels wins. The loop still goes on to the end, because the
          // list of offers is needed for the failure text.
          if (dropdown->options()[i].text == wanted && index < 0) index = static_cast<int>(i);
          offered += (offered.empty() ? "\"" : ", \"") + dropdown->options()[i].text + "\"";
        }
        // Checked before the list is opened, so a wrong label leaves the drop-down closed and its
        // value unchanged.
        if (index < 0) return s.args[0] + " offers no \"" + wanted + "\" (it offers " + (offered.empty() ? "nothing" : offered) + ")";
        // As a child does it: the list opens and the item is picked; without a list, the value is set.
        dropdown->Show();
        if (engine::Toggle* item = dropdown->GetItem(index)) {
          // The item already chosen is not switched again, as setting it on would be no change and
          // might not close the list; hiding it does the same job.
          if (item->isOn()) dropdown->Hide();
          else item->SetIsOn(true);
        } else {
          // No item for this index means no usable list came up, so the attempt to open it is
          // undone and the value is set directly.
          dropdown->Hide();
          dropdown->SetValue(index);
        }
        engine::Engine::Current()->Step();
        // Compares after the frame, so a listener that puts the old value back makes the step
        // fail.
        return dropdown->value() == index ? std::string() : s.args[0] + " did not take \"" + wanted + "\"";
      });
  ScriptRunner::RegisterStep(
      "slide",
      [](const ScriptStep& s) -> std::string {
        const std::string usage = "slide takes NAME and VALUE";
        if (s.args.size() != 2 || !Num(s.args[1])) return usage;
        return NameUsage(s, usage, 2);
      },
      [](const ScriptStep& s) -> std::string {
        if (!Injector()) return "no input system is running";
        std::string problem;
        engine::Slider* slider = NamedComponent<engine::Slider>(s.args[0], "slider", problem);
        if (!slider) return problem;
        const float wanted = ArgNumber(s, 1);
        // Refused up front, because a drag past the end of the track would stop at the limit and
        // give a less clear message.
        if (wanted < slider->minValue() || wanted > slider->maxValue())
          return s.args[0] + " goes from " + std::to_string(slider->minValue()) + " to " + std::to_string(slider->maxValue());
        engine::RectTransform* track = slider->track();
        if (!track) return s.args[0] + " has no track to drag along";
        const float span = slider->maxValue() - slider->minValue();
        // The wanted value as a share of the range: 30 on a slider from 20 to 40 gives (30 - 20) /
        // 20 = 0.5. A slider with an empty range uses 0 and avoids dividing by zero.
        const float target = span > 0 ? (wanted - slider->minValue()) / span : 0;
        // The drag starts at the present handle position, worked out from the current value, so
        // the press lands on the handle and not elsewhere on the track.
        const engine::Vector2 from = ScreenPointOfLocal(*track, slider->TrackPointFor(slider->normalizedValue()));
        const engine::Vector2 to = ScreenPointOfLocal(*track, slider->TrackPointFor(target));
        const engine::Handle<engine::Slider> handle(slider);
        problem = PlayQueued(Injector()->Drag(from, to, 0.25f));
        if (!problem.empty()) return problem;
        // Looked up again after the playback, as the game may have destroyed the slider while
        // frames were stepped.
        slider = handle.Get();
        if (!slider) return s.args[0] + " went away during the drag";
        // A drag lands within a pixel of the point; more than that off is a slider that did not follow.
        const float pixels = std::max(1.0f, std::fabs((to - from).magnitude()));
        // Whole-number sliders may be off by 0.5. Otherwise the tolerance is twice the range
        // divided by the drag length in pixels, with at least 100 pixels assumed: a range of 1
        // gives 0.02 for a drag of 50 pixels and 0.005 for one of 400.
        const float tolerance = slider->wholeNumbers() ? 0.5f : std::max(span / std::max(pixels, 100.0f) * 2, 1e-4f);
        if (std::fabs(slider->value() - wanted) > tolerance)
          return s.args[0] + " ended at " + std::to_string(slider->value()) + ", not " + s.args[1];
        return {};
      });
  ScriptRunner::RegisterStep(
      "scroll",
      [](const ScriptStep& s) -> std::string {
        // A wrong number of arguments becomes an empty value, so the count, the parse and the
        // limit are all judged in the line below.
        auto v = s.args.size() == 1 ? Num(s.args[0]) : std::nullopt;
        return v && std::fabs(*v) <= kMaxCoordinate ? "" : "scroll takes DY, the wheel's turn (positive: up)";
      },
      [](const ScriptStep& s) -> std::string {
        if (!Injector()) return "no input system is running";
        // Only the vertical wheel is turned; the horizontal part is fixed at 0.
        Injector()->MouseScroll({0, ArgNumber(s, 0)});
        return PlayQueued(Injector()->NextFreeFrame());
      });
  ScriptRunner::RegisterStep(
      "open-popup",
      [](const ScriptStep& s) -> std::string {
        // The prefix has to stand at position 0 and something has to follow its seven characters,
        // which the handler relies on when it cuts them off.
        if (s.args.size() != 1 || s.args[0].rfind("PopUps/", 0) != 0 || s.args[0].size() <= 7)
          return "open-popup takes a popup template's path, PopUps/NAME";
        return {};
      },
      [](const ScriptStep& s) -> std::string {
        // Looked up when the step runs, not when the script is read, so templates registered in
        // between are found.
        if (!engine::TemplateCatalog::Contains(s.args[0])) return "no template " + s.args[0] + " is registered";
        return OpenPopupTemplate(s.args[0]);
      });
  ScriptRunner::RegisterStep(
      "expect-layout", [](const ScriptStep& s) -> std::string { return s.args.empty() ? "" : "expect layout takes nothing more"; },
      [](const ScriptStep&) -> std::string {
        // Looks at the interface as it stands, without stepping a frame first, so give an
        // animation its time with a wait before this step.
        std::vector<engine::LayoutProblem> problems = engine::CheckLayout();
        if (problems.empty()) return {};
        std::string found = std::to_string(problems.size()) + " layout problem" + (problems.size() == 1 ? "" : "s") + ":";
        // Lists each problem on a line of its own, so one run shows them all and not just the
        // first.
        for (const engine::LayoutProblem& p : problems) found += "\n  " + p.Describe();
        return found;
      });
  // The analytics file holds the event (and, when given, a parameter of that value).
  ScriptRunner::RegisterStep(
      "expect-analytics",
      [](const ScriptStep& s) -> std::string {
        return s.args.size() == 1 || s.args.size() == 2 ? "" : "expect analytics takes an event name and an optional parameter value";
      },
      [](const ScriptStep& s) -> std::string {
        engine::AnalyticsService* analytics = engine::AnalyticsService::Current();
        if (!analytics) return "no analytics service is running";
        std::ifstream in(analytics->path());
        // Matches the exact text the name has in a JSON line, quotes included, so an event "start"
        // is not found inside "restart" or "started".
        const std::string event = "\"event\":\"" + s.args[0] + "\"";
        // A text parameter is quoted, a number is not: ":"V"", or ":V" followed by "," or "}".
        const bool wanted = s.args.size() == 2;
        auto hasValue = [&](const std::string& line) {
          if (line.find(":\"" + s.args[1] + "\"") != std::string::npos) return true;
          // The character after the value closes it: looking for 3 matches ":3," and ":3}" but not
          // ":30,". The parameter's name is not compared.
          for (const char* end : {",", "}"})
            if (line.find(":" + s.args[1] + end) != std::string::npos) return true;
          return false;
        };
        // The event and the value have to stand on the same line, one line being one record. A
        // file that cannot be opened yields no lines and ends as "found none".
        for (std::string line; std::getline(in, line);)
          if (line.find(event) != std::string::npos && (!wanted || hasValue(line))) return {};
        return "expected the analytics event " + s.args[0] + (wanted ? " with " + s.args[1] : std::string()) + ", found none";
      });
}

}  // namespace zorbel
