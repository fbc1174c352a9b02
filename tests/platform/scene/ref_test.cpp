#include <gtest/gtest.h>

#include "platform/scene/world.h"

using namespace engine;

namespace {
class Marker : public Component {};
}  // namespace

TEST(Ref, StaleRefStaysEmptyWhenItsSlotIsReused) {
  Object& first = Object::Create("first");
  Ref<Marker> stale(first.Add<Marker>());
  Ref<Object> staleObject(first);
  World::DestroyImmediate(first);
  EXPECT_FALSE(stale);
  EXPECT_FALSE(staleObject);
  // New objects take the freed slots; the old references must not see them.
  Object& second = Object::Create("second");
  Marker& m = second.Add<Marker>();
  EXPECT_FALSE(stale);
  EXPECT_FALSE(staleObject);
  EXPECT_EQ(stale.Get(), nullptr);
  Ref<Marker> fresh(m);
  EXPECT_EQ(fresh.Get(), &m);
  EXPECT_FALSE(fresh == stale);
}

TEST(Ref, DestroyingOneComponentKeepsTheObject) {
  Object& o = Object::Create("o");
  Ref<Marker> marker(o.Add<Marker>());
  marker->Destroy();
  EXPECT_EQ(o.Get<Marker>(), nullptr);  // a component being destroyed is no longer found
  World::Tick(1 / 60.f);
  EXPECT_FALSE(marker);
  EXPECT_EQ(o.Components().size(), 0u);
}
