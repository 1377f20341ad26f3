/*
 * Registers one script step as a pair of lambdas: the first checks the words of the step, the
 * second plays the gesture, and in both an empty string means success and text names the problem.
 * The playing lambda gathers screen points from a line or from the named objects, hands them to
 * the input injector and then steps the engine itself until the injector is idle. It dereferences
 * the parsed seconds without a test, so the words must have passed the check first.
 */
#include "app/ActionScriptSteps.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "app/ScriptTargets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace zorbel {

namespace {

// A gesture is at most this long, as every other step's.
constexpr float kMaxDragSeconds = 600;

// The points of a line on the screen: through its canvas's camera inside the interface (none
// for an overlay, whose world units are pixels), else through the main camera.
std::string LinePoints(const engine::LineRenderer& line, std::vector<engine::Vector2>& out) {
  const engine::Transform& t = line.gameObject().transform();
  const engine::Canvas* canvas = line.gameObject().GetComponentInParent<engine::Canvas>();
  const engine::Camera* camera = canvas ? nullptr : engine::Camera::main();
  // The returned text is the error; an empty string means that the points were appended to out.
  if (!canvas && !camera) return "no camera shows the line " + line.gameObject().name();
  for (engine::Vector3 p : line.positions()) {
    // Positions that are not in world space are local to the line's object and need its transform
    // first.
    const engine::Vector3 world = line.useWorldSpace() ? p : t.TransformPoint(p);
    if (canvas) {
      out.push_back(engine::RectTransformUtility::WorldToScreenPoint(canvas->EventCamera(), world));
    } else {
      const engine::Vector3 s = camera->WorldToScreenPoint(world);
      out.emplace_back(s.x, s.y);
    }
  }
  return {};
}

}  // namespace

void RegisterActionScriptSteps() {
  ScriptRunner::RegisterStep(
      "drag-through",
      [](const ScriptStep& s) -> std::string {
        if (s.args.size() != 2) return "drag-through takes NAME SECONDS";
        const std::optional<float> seconds = ParseScriptNumber(s.args[1]);
        if (!seconds || *seconds <= 0 || *seconds > kMaxDragSeconds)
          return "drag-through takes the seconds of the drag, above 0 and at most 600";
        return {};
      },
      [](const ScriptStep& s) -> std::string {
        engine::InputSystem* input = engine::InputSystem::Current();
        engine::Engine* engine = engine::Engine::Current();
        if (!input || !engine) return "no input system is running";
        std::vector<engine::GameObject*> objects;
        // Asks for match 1, 2, 3 and so on until none is found, so three matches take four calls.
        for (int k = 1; engine::GameObject* o = FindScriptObject(s.args[0], k); ++k) objects.push_back(o);
        if (objects.empty()) return "no active object is named " + s.args[0];
        std::vector<engine::Vector2> points;
        // A line is followed only when the name has a single match. With two matches, or a line
        // without points, the objects' own screen points are used.
        const engine::LineRenderer* line = objects.size() == 1 ? objects[0]->GetComponent<engine::LineRenderer>() : nullptr;
        if (line && line->positionCount() > 0) {
          if (std::string problem = LinePoints(*line, points); !problem.empty()) return problem;
        } else {
          for (engine::GameObject* o : objects) {
            engine::Vector2 p;
            if (std::string problem = ScreenPointOf(*o, p); !problem.empty()) return problem;
            points.push_back(p);
          }
        }
        // The result is compared with the frame counter: with last at 130 and frameCount at 100
        // the budget is 34 steps, and with last already passed it is 4.
        const std::int64_t last = input->injector().DragThrough(points, *ParseScriptNumber(s.args[1]));
        // Played whole, with a frame after it for what it set off.
        const std::int64_t budget = std::max<std::int64_t>(0, last - engine->time().frameCount) + 4;
        // The budget keeps this loop finite should the injector never become idle.
        for (std::int64_t i = 0; !input->injector().Idle() && i < budget; ++i) engine->Step();
        if (!input->injector().Idle()) {
          // What is left of the gesture must not play on into the steps that follow.
          input->injector().Clear();
          return "the drag did not finish playing";
        }
        engine->Step();
        return {};
      });
}

}  // namespace zorbel
