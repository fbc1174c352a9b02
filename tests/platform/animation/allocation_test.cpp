// Counts heap allocations made while frames run, with and without tweens and animators.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/animation/tweens.h"
#include "platform/scene/world.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* Allocate(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace engine;

namespace {
long AllocationsIn(int frames) {
  allocations = 0;
  counting = true;
  for (int i = 0; i < frames; ++i) World::Tick(1 / 60.0f);
  counting = false;
  return allocations;
}
}  // namespace

TEST(TweenAllocation, IdleAndRunningFramesAllocateNothing) {
  counting = true;
  Object& probe = Object::Create("probe");
  counting = false;
  ASSERT_GT(allocations, 0);  // the counter sees the scene's allocations
  World::DestroyImmediate(probe);

  Tweens::Install();
  World::Tick(1 / 60.0f);
  EXPECT_EQ(AllocationsIn(10), 0);

  Object& o = Object::Create("o");
  Transform& t = o.GetTransform();
  int updates = 0;
  Sequence seq = Tweens::NewSequence().SetLoops(-1, LoopType::Yoyo);
  seq.Append(Tweens::MoveLocalX(t, 10, 0.1f))
      .Join(Tweens::ShakeRotation(t, 0.1f, 20))
      .AppendCallback([&] { ++updates; })
      .Append(Tweens::PunchScale(t, Vec3(0.2f), 0.1f))
      .OnUpdate([&] { ++updates; });
  Tweens::Jump(t, Vec3(5, 0, 0), 1, 2, 10);
  World::Tick(1 / 60.0f);
  EXPECT_EQ(AllocationsIn(60), 0);
  EXPECT_GT(updates, 60);

  // Once everything is killed the frames are idle again.
  Tweens::KillAll();
  World::Tick(1 / 60.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
  EXPECT_EQ(AllocationsIn(5), 0);
}
