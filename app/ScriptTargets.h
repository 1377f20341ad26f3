#pragma once
// Where a script's step points: a screen pixel "X Y", or an object by name, "NAME" (the first
// active object of that name in hierarchy order) or "NAME#K" (the K-th, from 1), resolved when
// the step runs. An interface object points at the centre of its rectangle through its canvas's
// camera; a collider or a renderer at the centre of its bounds, seen through the camera that
// draws its layer. Steps of other files read their points with these too.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"

namespace zorbel {

struct ScriptTarget {
  std::optional<engine::Vector2> point;  // a pixel, or
  std::string name;                      // an object's name
  int index = 1;                         // the K of NAME#K
  std::string written;                   // as the script wrote it, for messages
};

// Reads one target from args[at] (two numbers or one name) and moves `at` past it; what is wrong
// otherwise.
std::string ReadTarget(const std::vector<std::string>& args, std::size_t& at, ScriptTarget& out);
// Splits "NAME#K"; false when K is not a whole number from 1.
bool ReadObjectName(const std::string& text, std::string& name, int& index);

// The K-th active object of that name, or null.
engine::GameObject* FindScriptObject(const std::string& name, int index);
// The object's point on the screen; what is wrong (nothing to point at, off the screen) otherwise.
std::string ScreenPointOf(engine::GameObject& object, engine::Vector2& point);
// A target's screen point now; the error names the object.
std::string ResolveTarget(const ScriptTarget& target, engine::Vector2& point);

// World bounds of kinds the engine's own colliders and renderers do not cover (2D bodies, say),
// asked after them; a source answers nothing for objects not its own.
using WorldBoundsSource = std::function<std::optional<engine::Bounds>(engine::GameObject&)>;
void AddWorldBoundsSource(WorldBoundsSource source);

}  // namespace zorbel
