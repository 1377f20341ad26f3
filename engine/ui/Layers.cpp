/*
 * Maps layer numbers to names and back through one shared table that starts as a copy of the
 * built-in names.
 */
#include "engine/ui/Layers.h"

#include <array>

namespace engine {

namespace {

constexpr std::array<std::string_view, Layers::kCount> kBuiltIn = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};

std::array<std::string, Layers::kCount>& Table() {
  static std::array<std::string, Layers::kCount> table = [] {
    std::array<std::string, Layers::kCount> t;
    for (int i = 0; i < Layers::kCount; ++i) t[i] = std::string(kBuiltIn[i]);
    return t;
  }();
  return table;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  const auto& table = Table();
  for (int i = 0; i < kCount; ++i)
    if (table[i] == name) return i;
  return -1;
}

const std::string& Layers::LayerToName(int layer) {
  static const std::string empty;
  if (layer < 0 || layer >= kCount) return empty;
  return Table()[layer];
}

bool Layers::SetLayerName(int layer, std::string_view name) {
  if (layer < 0 || layer >= kCount) return false;
  // Tests the built-in list, not the current table, so a user layer can be renamed. Duplicates are
  // accepted; NameToLayer then finds the lowest slot.
  if (!kBuiltIn[layer].empty()) return false;
  Table()[layer] = std::string(name);
  return true;
}

void Layers::ResetToDefaults() {
  auto& table = Table();
  for (int i = 0; i < kCount; ++i) table[i] = std::string(kBuiltIn[i]);
}

}  // namespace engine
