/*
 * Exercises small helpers for paths, random numbers, lists, colours, vectors, object hierarchies
 * and animators. The plain helpers get literal values and exact comparisons, while the random ones
 * are judged over many draws. The hierarchy and animator tests need a live Engine, which owns the
 * scenes they create objects in. They step it by hand, because an ordinary destroy takes effect at
 * the end of a frame while the immediate form needs no step.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "base/Extensions.h"

using namespace OmrikVault;
using namespace engine;

namespace {

TEST(OmrikPath, CombineDoesNotNormalise) {
  EXPECT_EQ(OmrikPath::Combine("a", "b.xml"), "a/b.xml");
  EXPECT_EQ(OmrikPath::Combine("a/", "b.xml"), "a//b.xml");
}

TEST(OmrikRandom, IntRangeExcludesTheMaximum) {
  OmrikRandom::Seed(1);
  // An equal minimum and maximum leaves an exclusive range empty; the call then returns the
  // minimum.
  EXPECT_EQ(OmrikRandom::IntInRange(1, 1), 1);
  bool sawZero = false, sawOne = false;
  for (int i = 0; i < 1000; ++i) {
    int v = OmrikRandom::IntInRange(0, 2);
    ASSERT_TRUE(v == 0 || v == 1);
    (v == 0 ? sawZero : sawOne) = true;
    float f = OmrikRandom::Float();
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
  }
  EXPECT_TRUE(sawZero && sawOne);
}

TEST(ListExtensions, Shuffle) {
  std::vector<int> one{5};
  ListExtensions::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{5});
  int swapped = 0;
  for (int i = 0; i < 2000; ++i) {
    std::vector<int> two{1, 2};
    ListExtensions::Shuffle(two);
    if (two[0] == 2) ++swapped;
  }
  // A fair shuffle swaps about 1000 of 2000 pairs, with a standard deviation near 22, so a margin
  // of 150 practically never fails by chance.
  EXPECT_GT(swapped, 850);
  EXPECT_LT(swapped, 1150);
}

TEST(ColorExtensions, ArgbPacking) {
  // Alpha fills the top byte, then red, green and blue: opaque red is FF FF 00 00. The cast to
  // unsigned keeps the set top bit from reading as a minus sign.
  EXPECT_EQ(static_cast<std::uint32_t>(ColorExtensions::GetArgb(Color32(255, 0, 0, 255))), 0xFFFF0000u);
  EXPECT_EQ(static_cast<std::uint32_t>(ColorExtensions::GetArgb(Color32(0, 0, 255, 255))), 0xFF0000FFu);
}

TEST(VectorExtensions, ClampPerComponent) {
  Vector3 v = VectorExtensions::Clamp(Vector3(-5, 5, 0.5f), Vector3(0, 0, 0), Vector3(1, 1, 1));
  EXPECT_EQ(v.x, 0);
  EXPECT_EQ(v.y, 1);
  EXPECT_EQ(v.z, 0.5f);
}

TEST(HierarchyExtensions, LayersAndChildClearing) {
  Engine engine;
  Scene& s = engine.CreateScene("S");
  GameObject* root = s.CreateObject("Root");
  GameObject* child = s.CreateObject("Child", root);
  GameObject* grandchild = s.CreateObject("Grandchild", child);
  PlexonExtensions::SetLayerRecursively(root, 5);
  EXPECT_EQ(grandchild->layer(), 5);
  // A null root must be accepted and do nothing.
  PlexonExtensions::SetLayerRecursively(nullptr, 5);

  TransformExtentions::ClearChildObjects(root->transform());
  EXPECT_EQ(root->transform().childCount(), 1);  // at the end of the frame
  engine.Step();
  EXPECT_EQ(root->transform().childCount(), 0);

  s.CreateObject("A", root);
  s.CreateObject("B", root);
  TransformExtentions::ClearChildObjectsImmidiate(root->transform());
  EXPECT_EQ(root->transform().childCount(), 0);

  std::map<int, GameObject*> held{{1, s.CreateObject("X")}, {2, s.CreateObject("Y")}};
  DictionaryExtensions::DestroyPlexonsAndClear(held);
  EXPECT_TRUE(held.empty());
  // The map is emptied at once, but the objects it held leave the scene in this step.
  engine.Step();
  EXPECT_EQ(GameObject::Find("X"), nullptr);
}

}  // namespace

namespace {

TEST(AnimatorExtensions, ContainsParameterMatchesTheExactName) {
  engine::Engine engine;
  auto controller = std::make_shared<engine::AnimatorController>("C");
  controller->AddTrigger("Open");
  controller->AddState("Idle");
  auto* animator = engine.CreateScene("S").CreateObject("A")->AddComponent<engine::Animator>(controller);
  EXPECT_TRUE(OmrikVault::AnimatorExtensions::ContainsParameter(*animator, "Open"));
  EXPECT_FALSE(OmrikVault::AnimatorExtensions::ContainsParameter(*animator, "open"));
  EXPECT_FALSE(OmrikVault::AnimatorExtensions::ContainsParameter(*animator, "Close"));
}

}  // namespace
