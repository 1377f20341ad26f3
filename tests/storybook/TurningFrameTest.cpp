// A frame of a page turn allocates nothing: following the finger, the corner move, the restacked
// masks and shadows, and the engine's own frame around them.
#include <gtest/gtest.h>

#include "BookWorld.h"
#include "engine/core/CountingAllocator.h"

using namespace OmrikVault;

namespace {

class TurningFrame : public booktest::BookWorld, public ::testing::WithParamInterface<bool> {
 protected:
  TurningFrame() : BookWorld(GetParam()) {}
};

TEST_P(TurningFrame, AllocatesNothing) {
  reader().InitialiseBook(booktest::RealmBook(96), RealmID::Sabrae);
  book().SetCurrentPaper(20);
  book().DragRightPageToPoint({390, -290, 0});
  const engine::Vector3 targets[] = {{200, -100, 0}, {-150, 50, 0}, {300, 200, 0}};
  for (int i = 0; i < 30; ++i) {  // warm up
    book().FollowPointer(targets[i % 3], 1.0f / 60.0f);
    engine.Step();
  }
  const long before = engine::counting::Allocations();
  for (int i = 0; i < 120; ++i) {
    book().FollowPointer(targets[i % 3], 1.0f / 60.0f);
    engine.Step();
  }
  EXPECT_EQ(engine::counting::Allocations() - before, 0);
  EXPECT_TRUE(book().pageDragging);
}

INSTANTIATE_TEST_SUITE_P(TransparentPages, TurningFrame, ::testing::Bool());

}  // namespace
