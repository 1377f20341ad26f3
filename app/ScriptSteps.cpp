#include "app/ScriptSteps.h"

#include <cmath>
#include <string>

#include "app/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"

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

// A validator for steps that take `count` numbers.
ScriptRunner::StepHandler Numbers(std::size_t count, std::string usage) {
  return [count, usage](const ScriptStep& step) -> std::string {
    if (step.args.size() != count) return usage;
    for (const auto& a : step.args)
      if (!Num(a)) return usage + " (\"" + a + "\" is not a number)";
    return {};
  };
}

float Arg(const ScriptStep& step, std::size_t i) { return *Num(step.args[i]); }

// Steps the frames until the queued input has been played, and one more so that what it set
// off has been seen by the per-frame code.
std::string PlayQueued() {
  engine::InputSystem* input = engine::InputSystem::Current();
  engine::Engine* engine = engine::Engine::Current();
  if (!input || !engine) return "no input system is running";
  for (int guard = 0; !input->injector().Idle() && guard < 100000; ++guard) engine->Step();
  engine->Step();
  return {};
}

engine::InputInjector* Injector() {
  engine::InputSystem* input = engine::InputSystem::Current();
  return input ? &input->injector() : nullptr;
}

}  // namespace

void RegisterScriptSteps() {
  ScriptRunner::RegisterStep("tap", Numbers(2, "tap takes X Y"), [](const ScriptStep& s) -> std::string {
    if (!Injector()) return "no input system is running";
    Injector()->Tap({Arg(s, 0), Arg(s, 1)});
    return PlayQueued();
  });
  ScriptRunner::RegisterStep("hold", Numbers(3, "hold takes X Y SECONDS"), [](const ScriptStep& s) -> std::string {
    if (!Injector()) return "no input system is running";
    Injector()->Hold({Arg(s, 0), Arg(s, 1)}, Arg(s, 2));
    return PlayQueued();
  });
  ScriptRunner::RegisterStep("drag", Numbers(5, "drag takes X1 Y1 X2 Y2 SECONDS"), [](const ScriptStep& s) -> std::string {
    if (!Injector()) return "no input system is running";
    Injector()->Drag({Arg(s, 0), Arg(s, 1)}, {Arg(s, 2), Arg(s, 3)}, Arg(s, 4));
    return PlayQueued();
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
        Injector()->Swipe(centre, *engine::InputInjector::DirectionNamed(s.args[0]) * kSwipeLength);
        return PlayQueued();
      });
  ScriptRunner::RegisterStep("pinch", Numbers(5, "pinch takes CX CY FROM TO SECONDS"), [](const ScriptStep& s) -> std::string {
    if (!Injector()) return "no input system is running";
    Injector()->Pinch({Arg(s, 0), Arg(s, 1)}, Arg(s, 2), Arg(s, 3), Arg(s, 4));
    return PlayQueued();
  });
  ScriptRunner::RegisterStep(
      "press",
      [](const ScriptStep& s) -> std::string { return s.args.size() == 1 ? "" : "press takes the name of a button's object"; },
      [](const ScriptStep& s) -> std::string {
        engine::Engine* e = engine::Engine::Current();
        if (!e) return "no engine";
        std::vector<engine::Button*> buttons;
        e->FindObjectsOfType(buttons, false);
        for (engine::Button* b : buttons) {
          if (b->gameObject().name() != s.args[0] || !b->isActiveAndEnabled()) continue;
          b->Press();
          e->Step();
          return {};
        }
        return "expected an active button named " + s.args[0] + ", found none";
      });
}

}  // namespace zorbel
