#pragma once
// The names of the 32 object layers. The engine fixes a few (0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water", 5 "UI"); the app names the others ("Interactable", "Terrain")
// once at start. Lookups by name are what screen and world code use to test an object's layer.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int Default = 0;
  static constexpr int TransparentFX = 1;
  static constexpr int IgnoreRaycast = 2;
  static constexpr int Water = 4;
  static constexpr int UI = 5;

  // The layer of that name, or -1 when no layer carries it.
  static int NameToLayer(std::string_view name);
  // The name of a layer; empty for an unnamed layer or one outside 0..31.
  static const std::string& LayerToName(int layer);
  // Names a user layer (8..31, and the unnamed built-in slots 3, 6, 7). The built-in names cannot
  // be changed: false, and nothing changes. An empty name clears the slot.
  static bool SetLayerName(int layer, std::string_view name);
  // Restores the built-in table (tests).
  static void ResetToDefaults();

  // A bit mask of the named layers; unknown names add nothing.
  template <class... Names>
  static std::uint32_t GetMask(Names... names) {
    std::uint32_t mask = 0;
    ((mask |= MaskOf(NameToLayer(names))), ...);
    return mask;
  }

 private:
  static std::uint32_t MaskOf(int layer) {
    return layer < 0 || layer >= kCount ? 0u : (1u << layer);
  }
};

}  // namespace engine
