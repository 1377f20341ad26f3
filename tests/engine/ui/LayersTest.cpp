/*
 * Checks the two-way mapping between layer names and numbers, and the bit masks built from names.
 */
#include <gtest/gtest.h>

#include "engine/ui/Layers.h"

using namespace engine;

namespace {

TEST(LayersTest, BuiltInNamesAreFixedAndUserLayersCanBeNamed) {
  // The name table is static and outlives a test, so it is reset before and after.
  Layers::ResetToDefaults();
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(Layers::NameToLayer("UI"), 5);
  EXPECT_EQ(Layers::NameToLayer("Interactable"), -1);
  EXPECT_EQ(Layers::NameToLayer(""), -1);

  EXPECT_TRUE(Layers::SetLayerName(8, "Interactable"));
  EXPECT_TRUE(Layers::SetLayerName(12, "Terrain"));
  EXPECT_EQ(Layers::NameToLayer("Interactable"), 8);
  EXPECT_EQ(Layers::LayerToName(12), "Terrain");
  // An unknown name adds no bit: layers 5 and 12 give 32 + 4096.
  EXPECT_EQ(Layers::GetMask("UI", "Terrain", "Nope"), (1u << 5) | (1u << 12));

  EXPECT_FALSE(Layers::SetLayerName(5, "Menus"));
  EXPECT_FALSE(Layers::SetLayerName(32, "Beyond"));
  EXPECT_EQ(Layers::LayerToName(5), "UI");
  EXPECT_EQ(Layers::LayerToName(-1), "");
  Layers::ResetToDefaults();
  EXPECT_EQ(Layers::NameToLayer("Terrain"), -1);
}

}  // namespace
