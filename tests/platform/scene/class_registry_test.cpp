/*
 * Registers an abstract component and a class derived from it, finds them by short and dotted
 * name, and uses their records to compare descent, add a component and find it on an object.
 */
#include <gtest/gtest.h>

#include "platform/scene/class_registry.h"
#include "platform/scene/world.h"

namespace demo {
class Shape : public engine::Component {
 public:
  virtual float Area() const = 0;
};
class Square : public Shape {
 public:
  float Area() const override { return 4; }
};
}  // namespace demo

// The second argument names the base class, which gives DerivesFrom its chain from Square to
// Shape.
ENGINE_REGISTER_CLASS(demo::Shape, Component);
ENGINE_REGISTER_CLASS(demo::Square, Shape);

using namespace engine;

TEST(ClassRegistry, FindsClassesByNameAndKnowsWhatCanBeAdded) {
  const ClassInfo* shape = ClassRegistry::Find("Shape");
  const ClassInfo* square = ClassRegistry::Find("demo.Square");
  ASSERT_NE(shape, nullptr);
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square->name, "Square");
  EXPECT_EQ(square->fullName, "demo.Square");
  EXPECT_TRUE(square->DerivesFrom(*shape));
  EXPECT_FALSE(shape->DerivesFrom(*square));
  EXPECT_FALSE(shape->add);  // abstract

  Object& o = Object::Create("o");
  EXPECT_EQ(shape->findOn(o), nullptr);
  Component& added = square->add(o);
  // Searching by the base class finds the derived component.
  EXPECT_EQ(shape->findOn(o), &added);
  EXPECT_EQ(ClassRegistry::Find("Circle"), nullptr);
}
