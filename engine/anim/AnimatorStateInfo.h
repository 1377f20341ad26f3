#pragma once
// What an animator reports about a playing state: its name, clip length, speed and how far it
// has played. The normalised time counts whole loops before the point (1.25 is a quarter into the
// second loop) and keeps growing past 1 on a clip that does not loop.
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
  std::string_view name;  // the controller's state name; empty when nothing plays
  float normalizedTime = 0;
  float length = 0;
  float speed = 1;
  bool loop = false;

  bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

}  // namespace engine
