/*
 * Turns the words of a script step into a screen pixel in two stages. Reading checks only the form
 * of the words and fills a ScriptTarget; resolving finds the object and projects it, so an object
 * that has moved in between is pointed at where it is now. The functions that return a string
 * report success by an empty one and a problem by its text. Bounds sources added by other files go
 * into one list shared by the whole process.
 */
#include "app/ScriptTargets.h"

#include <charconv>
#include <cmath>

#include "app/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace zorbel {
namespace {

// Below 2^24 a float still holds every whole number exactly, so pixels up to this limit lose
// nothing.
constexpr float kMaxCoordinate = 1e6f;

std::optional<float> Coordinate(const std::string& text) { return ParseScriptNumber(text); }

// Looks at the first character only, so "-5" and ".5" are read as numbers, and so is "2ndDoor": a
// name given to ReadTarget has to begin with something else. The cast matters because isdigit is
// undefined for negative char values.
bool LooksNumeric(const std::string& text) {
  return !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '+' ||
                           text[0] == '.');
}

// A local static is built on first use, so a source added during another file's static
// initialisation still finds a constructed list.
std::vector<WorldBoundsSource>& BoundsSources() {
  static std::vector<WorldBoundsSource> sources;
  return sources;
}

// The first kind that fits wins: an enabled collider, an enabled renderer, then the added sources
// in the order they were added. A disabled collider is passed over, so the object's renderer can
// still answer.
std::optional<engine::Bounds> WorldBoundsOf(engine::GameObject& go) {
  if (auto* collider = go.GetComponent<engine::Collider>(); collider && collider->enabled()) return collider->bounds();
  if (auto* renderer = go.GetComponent<engine::Renderer>(); renderer && renderer->enabled()) {
    auto* filter = go.GetComponent<engine::MeshFilter>();
    if (filter && filter->sharedMesh()) {
      const engine::Bounds local = filter->sharedMesh()->bounds();
      // The box starts as a single point inside the mesh, so growing it never pulls in the world
      // origin.
      engine::Bounds world(go.transform().TransformPoint(local.center), engine::Vector3::zero);
      for (int c = 0; c < 8; ++c) {
        // Bits 0, 1 and 2 of c choose max over min for x, y and z: c = 5 takes max x, min y, max
        // z. All eight corners are needed, since a rotation can make any of them the outermost.
        const engine::Vector3 corner(c & 1 ? local.max().x : local.min().x, c & 2 ? local.max().y : local.min().y,
                                     c & 4 ? local.max().z : local.min().z);
        world.Encapsulate(go.transform().TransformPoint(corner));
      }
      return world;
    }
    // An enabled renderer without a mesh counts as a point at its transform, and the added sources
    // are not asked.
    return engine::Bounds(go.transform().position(), engine::Vector3::zero);
  }
  for (const WorldBoundsSource& source : BoundsSources())
    if (auto b = source(go)) return b;
  return std::nullopt;
}

// The camera that draws the layer: the main camera when it does, else the first that does.
engine::Camera* CameraFor(int layer) {
  // The mask keeps the shift below 32, beyond which it would be undefined.
  const std::uint32_t bit = 1u << (layer & 31);
  engine::Camera* main = engine::Camera::main();
  if (main && (main->cullingMask() & bit)) return main;
  for (engine::Camera* c : engine::Camera::allCameras())
    if (c->isActiveAndEnabled() && (c->cullingMask() & bit)) return c;
  return nullptr;
}

// The far edges are excluded: on a screen 800 wide, x = 799.5 is on it and x = 800 is off.
bool OnScreen(engine::Vector2 p) {
  return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(engine::Screen::width()) &&
         p.y < static_cast<float>(engine::Screen::height());
}

std::string Describe(engine::Vector2 p) {
  return std::to_string(static_cast<int>(std::lround(p.x))) + " " + std::to_string(static_cast<int>(std::lround(p.y)));
}

}  // namespace

bool ReadObjectName(const std::string& text, std::string& name, int& index) {
  // The last # splits the text, so "Door#2#3" is the third "Door#2". A # at the very start belongs
  // to the name.
  const auto hash = text.rfind('#');
  name = text;
  index = 1;
  if (hash == std::string::npos || hash == 0) return !text.empty();
  name = text.substr(0, hash);
  const char* first = text.data() + hash + 1;
  const char* last = text.data() + text.size();
  auto [end, ec] = std::from_chars(first, last, index);
  // The number must reach the end of the text: "Door#", "Door#2x" and "Door#0" all fail. The
  // outputs may already have changed by then.
  return ec == std::errc() && end == last && index >= 1;
}

// On an error `at` stays where it was, while `out` has already been cleared of any earlier target.
std::string ReadTarget(const std::vector<std::string>& args, std::size_t& at, ScriptTarget& out) {
  out = {};
  if (at >= args.size()) return "a point (X Y) or an object's NAME is missing";
  const std::string& first = args[at];
  if (LooksNumeric(first)) {
    if (at + 1 >= args.size()) return "X " + first + " has no Y";
    auto x = Coordinate(first), y = Coordinate(args[at + 1]);
    if (!x) return "\"" + first + "\" is not a number";
    if (!y) return "\"" + args[at + 1] + "\" is not a number";
    const std::string limit = " is beyond the limit of " + std::to_string(static_cast<int>(kMaxCoordinate));
    if (std::fabs(*x) > kMaxCoordinate) return first + limit;
    if (std::fabs(*y) > kMaxCoordinate) return args[at + 1] + limit;
    out.point = engine::Vector2(*x, *y);
    out.written = first + " " + args[at + 1];
    at += 2;
    return {};
  }
  if (!ReadObjectName(first, out.name, out.index)) return "\"" + first + "\" is not NAME or NAME#K (K from 1)";
  out.written = first;
  ++at;
  return {};
}

engine::GameObject* FindScriptObject(const std::string& name, int index) {
  engine::Engine* e = engine::Engine::Current();
  if (!e || index < 1) return nullptr;
  static std::vector<engine::GameObject*> found;
  e->FindActiveObjectsNamed(name, found);
  // K counts from 1, so K = 2 reads found[1], and a K above the count gives null.
  return static_cast<std::size_t>(index) <= found.size() ? found[static_cast<std::size_t>(index) - 1] : nullptr;
}

std::string ScreenPointOf(engine::GameObject& go, engine::Vector2& point) {
  if (auto* rt = go.GetComponent<engine::RectTransform>()) {
    engine::Canvas* canvas = go.GetComponentInParent<engine::Canvas>();
    // A rectangle with no canvas above it falls through to the world bounds below.
    if (canvas) {
      engine::Vector3 corners[4];
      rt->GetWorldCorners(corners);
      // The midpoint of two opposite corners is the centre wherever the pivot lies.
      const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
      point = engine::RectTransformUtility::WorldToScreenPoint(canvas->rootCanvas().EventCamera(), centre);
      return OnScreen(point) ? std::string() : "is off the screen, at " + Describe(point);
    }
  }
  std::optional<engine::Bounds> bounds = WorldBoundsOf(go);
  if (!bounds) return "has no interface rectangle in a canvas, collider or renderer to point at";
  engine::Camera* camera = CameraFor(go.layer());
  if (!camera) return "is on a layer no camera draws";
  const engine::Vector3 p = camera->WorldToScreenPoint(bounds->center);
  point = engine::Vector2(p.x, p.y);
  // Tested before the screen edges, because a point behind the camera can still project to a pixel
  // inside them.
  if (p.z <= 0) return "is behind the camera " + camera->gameObject().name();
  return OnScreen(point) ? std::string() : "is off the screen, at " + Describe(point);
}

std::string ResolveTarget(const ScriptTarget& target, engine::Vector2& point) {
  // A pixel written in the script is passed on without a check against the screen size.
  if (target.point) {
    point = *target.point;
    return {};
  }
  engine::GameObject* go = FindScriptObject(target.name, target.index);
  if (!go) return "found no active object " + target.written;
  std::string problem = ScreenPointOf(*go, point);
  return problem.empty() ? problem : target.written + " " + problem;
}

// Sources cannot be removed again, so whatever one captures has to stay valid for as long as
// targets are resolved.
void AddWorldBoundsSource(WorldBoundsSource source) { BoundsSources().push_back(std::move(source)); }

}  // namespace zorbel
