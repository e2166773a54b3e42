/*
 * Walks one container through adding, reordering and removing children, checking indices and
 * parent links.
 */
#include <gtest/gtest.h>

#include "engine/display/Container.h"
#include "engine/display/Quad.h"

using namespace engine;

TEST(Container, AddRemoveAndOrder) {
  auto root = std::make_shared<Container>();
  auto a = std::make_shared<Quad>(10, 10);
  auto b = std::make_shared<Quad>(10, 10);
  root->addChild(a);
  root->addChildAt(b, 0);
  EXPECT_EQ(root->childIndex(b.get()), 0);
  // Inserting at 0 gave b, a; this makes it a, b.
  root->setChildIndex(b.get(), 1);
  EXPECT_EQ(root->childAt(1), b.get());
  root->removeChild(a.get());
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(root->numChildren(), 1);
}
