#pragma once
// The sorting layers that world renderers draw in, bottom first. "Default" is always there at
// index 0; a name that is not listed sorts as "Default".
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  static int IndexOf(std::string_view name) {
    const auto& all = Names();
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i] == name) return static_cast<int>(i);
    return 0;
  }
  // Replaces the list; "Default" is put first when it is missing.
  static void Set(std::vector<std::string> names) {
    bool hasDefault = false;
    for (const auto& n : names) hasDefault |= n == "Default";
    if (!hasDefault) names.insert(names.begin(), "Default");
    Names() = std::move(names);
  }
  static const std::vector<std::string>& All() { return Names(); }

 private:
  static std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Default"};
    return names;
  }
};

}  // namespace engine
