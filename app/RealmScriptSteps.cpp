/*
 * Lets a script move the player and check where the player and the realm camera are. A walk either
 * taps the ground through the input system or sets the destination directly, and both then step
 * the engine until the movement handler reports arrival or the time runs out. The checks step no
 * frames; they compare the present state with the arguments. The validators parse each number
 * while the script is read, which is why the handlers dereference parsed numbers without testing
 * them.
 */
#include "app/RealmScriptSteps.h"

#include <cmath>
#include <string>

#include "app/ScriptRunner.h"
#include "app/ScriptTargets.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/vcam/StateDrivenCamera.h"
#include "realms/cameras/StateDrivenCameraManager.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/player/PlayerGlobals.h"

namespace zorbel {
namespace {

using OmrikVault::CharacterMoveHandler;
using OmrikVault::PlayerGlobals;

// Used when a walk names no time-out; a walk to an object gets twice as long.
constexpr float kDefaultWalkSeconds = 30;
constexpr float kMaxCoordinate = 1e5f;

std::optional<float> Num(const std::string& text) { return ParseScriptNumber(text); }

// Gives null both when there are no player globals and when they hold no movement handler, so
// callers need a single test.
CharacterMoveHandler* Player() {
  PlayerGlobals* player = PlayerGlobals::Get();
  return player ? player->MoveHandler : nullptr;
}

std::string Format(float v) {
  char buffer[32];
  // The size passed to snprintf bounds the write: a number too long for the buffer is cut short,
  // not written past its end.
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
  return buffer;
}

// Shows X and Z only, the same two values a script writes for a ground point, so a reported
// position can be copied into a step.
std::string Where(const engine::Vector3& p) { return "(" + Format(p.x) + ", " + Format(p.z) + ")"; }

// Takes copies so that the heights can be levelled: (0, 5, 0) and (3, 1, 4) are 5 apart, whatever
// their Y values.
float Horizontal(engine::Vector3 a, engine::Vector3 b) {
  a.y = b.y = 0;
  return engine::Vector3::Distance(a, b);
}

// Steps frames until the walk the last step began has ended: its path searched and the player
// arrived (or stopped where the mesh ends). What is wrong on a time-out.
std::string WaitForWalk(CharacterMoveHandler& move, float seconds) {
  engine::Engine* e = engine::Engine::Current();
  // Turns simulated seconds into whole frames, rounded up so that a short time-out still gets one
  // frame: 30 s at 1/60 s a frame is 1800 frames.
  const int frames = static_cast<int>(std::ceil(seconds / e->frameStep()));
  e->Step();  // the path is searched in the frame's navigation step
  for (int f = 0; f < frames; ++f) {
    // Tested before each step, so a walk that has ended costs no further frame. Arrival in the
    // frame of the very last step is not looked at again and counts as a time-out.
    if (move.HasReachedDestination()) return {};
    e->Step();
  }
  return "the walk did not end within " + Format(seconds) + " s; the player is at " + Where(move.transform().position());
}

// Checks the words by position: the first two are coordinates and may be negative, the third is
// the time-out and has to be above zero.
std::string WalkUsage(const ScriptStep& s) {
  const std::string usage = "walk takes X Z and an optional time-out in seconds";
  if (s.args.size() < 2 || s.args.size() > 3) return usage;
  for (std::size_t i = 0; i < s.args.size(); ++i) {
    auto v = Num(s.args[i]);
    if (!v) return usage + " (\"" + s.args[i] + "\" is not a number)";
    if (i < 2 && std::fabs(*v) > kMaxCoordinate) return usage + " (" + s.args[i] + " is beyond the limit)";
    if (i == 2 && (*v <= 0 || *v > kMaxGestureSeconds)) return usage + " (the time-out is above 0 and at most 3600)";
  }
  return {};
}

// A tap on the ground where (X, 0, Z) shows, as a child's finger steers.
std::string Walk(const ScriptStep& s) {
  CharacterMoveHandler* move = Player();
  if (!move) return "no player is in the scene";
  engine::InputSystem* input = engine::InputSystem::Current();
  engine::Camera* camera = engine::Camera::main();
  if (!input || !camera) return "no input system or main camera is running";
  // The ground point is always taken at height 0, since the script gives no Y.
  const engine::Vector3 ground(*Num(s.args[0]), 0, *Num(s.args[1]));
  const engine::Vector3 screen = camera->WorldToScreenPoint(ground);
  // A depth of zero or less means the point is not in front of the camera, where its X and Y would
  // mean nothing. The upper bounds are exclusive: on a screen 1024 wide, 1023.5 passes and 1024
  // does not.
  if (screen.z <= 0 || screen.x < 0 || screen.y < 0 || screen.x >= static_cast<float>(engine::Screen::width()) ||
      screen.y >= static_cast<float>(engine::Screen::height()))
    return "the point " + Where(ground) + " is not on the screen";
  engine::Engine* e = engine::Engine::Current();
  // Tap only queues the touch and returns a frame number. The loop below steps until that frame
  // has passed or the queue is empty, whichever comes first, so that the wait for the walk begins
  // after the tap has been played.
  const std::int64_t last = input->injector().Tap(engine::Vector2(screen.x, screen.y));
  while (e->time().frameCount <= last && !input->injector().Idle()) e->Step();
  return WaitForWalk(*move, s.args.size() == 3 ? *Num(s.args[2]) : kDefaultWalkSeconds);
}

std::string NameUsage(const ScriptStep& s, std::size_t names, const std::string& usage) {
  if (s.args.size() != names) return usage;
  return {};
}

// Finds the object a script names and writes the reason into problem when it returns null. On
// success problem is left untouched, so callers test the pointer.
engine::GameObject* Named(const std::string& written, std::string& problem) {
  std::string name;
  int index = 1;
  if (!ReadObjectName(written, name, index)) {
    problem = "\"" + written + "\" is not NAME or NAME#K";
    return nullptr;
  }
  engine::GameObject* go = FindScriptObject(name, index);
  if (!go) problem = "expected an active object named " + written + ", found none";
  return go;
}

// A distance equal to the radius passes. The player is fetched again without a null test for the
// failure text, so call this only after the player has been found.
std::string RadiusCheck(float distance, float radius, const std::string& what) {
  if (distance <= radius) return {};
  CharacterMoveHandler* move = Player();
  return "expected the player within " + Format(radius) + " of " + what + ", found it " + Format(distance) + " away at " +
         Where(move->transform().position());
}

}  // namespace

void RegisterRealmScriptSteps() {
  ScriptRunner::RegisterStep("walk", WalkUsage, Walk);
  ScriptRunner::RegisterStep(
      "walk-to", [](const ScriptStep& s) { return NameUsage(s, 1, "walk-to takes the name of an object"); },
      [](const ScriptStep& s) -> std::string {
        CharacterMoveHandler* move = Player();
        if (!move) return "no player is in the scene";
        std::string problem;
        engine::GameObject* target = Named(s.args[0], problem);
        if (!target) return problem;
        // A scripted walk, as the realm's own scripted destinations go: far points need no screen.
        move->SetNavMeshAgentDestination(target->transform().position());
        // Far targets get 60 simulated seconds, as the step has no argument for a time-out.
        return WaitForWalk(*move, 2 * kDefaultWalkSeconds);
      });
  ScriptRunner::RegisterStep(
      "expect-player",
      [](const ScriptStep& s) -> std::string {
        const std::string usage = "expect player takes X Z R, or near NAME R";
        // This form has to be tested first: its second word is an object's name, which the number
        // check below would refuse.
        if (s.args.size() == 3 && s.args[0] == "near") return Num(s.args[2]) && *Num(s.args[2]) >= 0 ? "" : usage;
        if (s.args.size() != 3) return usage;
        for (const auto& a : s.args)
          if (!Num(a)) return usage + " (\"" + a + "\" is not a number)";
        return *Num(s.args[2]) >= 0 ? "" : usage;
      },
      [](const ScriptStep& s) -> std::string {
        CharacterMoveHandler* move = Player();
        if (!move) return "no player is in the scene";
        const engine::Vector3 at = move->transform().position();
        if (s.args[0] == "near") {
          std::string problem;
          engine::GameObject* target = Named(s.args[1], problem);
          if (!target) return problem;
          // Height is ignored, so an object on a ledge right above the player counts as near.
          return RadiusCheck(Horizontal(at, target->transform().position()), *Num(s.args[2]), s.args[1]);
        }
        const engine::Vector3 point(*Num(s.args[0]), 0, *Num(s.args[1]));
        return RadiusCheck(Horizontal(at, point), *Num(s.args[2]), Where(point));
      });
  ScriptRunner::RegisterStep(
      "expect-camera", [](const ScriptStep& s) { return NameUsage(s, 1, "expect camera takes the name of a child camera"); },
      [](const ScriptStep& s) -> std::string {
        auto* cameras = OmrikVault::StateDrivenCameraManager::Get();
        engine::StateDrivenCamera* rig = cameras ? cameras->_StateDrivenCamera : nullptr;
        if (!rig) return "no realm camera rig is running";
        engine::VirtualCamera* live = rig->liveChild();
        // With no live child the name reads "none", which a script may also expect on purpose.
        const std::string found = live ? live->gameObject().name() : "none";
        return found == s.args[0] ? std::string() : "expected the live camera " + s.args[0] + ", found " + found;
      });
}

}  // namespace zorbel
