// Counts heap allocations made while frames run, with and without tweens and animators.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/animation/tweens.h"
#include "platform/scene/world.h"

namespace {
// Off at first, so allocations made outside a measured stretch go uncounted. Both values are
// atomic because operator new can be called from any thread.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

// Backs the replaced operator new. A request for zero bytes becomes one byte, because malloc(0)
// may return null while operator new must return a real pointer or throw.
void* Allocate(std::size_t size) {
  // Relaxed order is enough: the number is all that matters and no other data depends on it.
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

// These replace the global operators for the whole program they are linked into. As new takes its
// memory from malloc, each delete below must hand it back to free.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace engine;

namespace {
// Resets the count, switches it on for the given frames alone and off again before the result is
// read.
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
  // Without this check a counter that is never reached would let the zero checks below pass.
  ASSERT_GT(allocations, 0);  // the counter sees the scene's allocations
  World::DestroyImmediate(probe);

  Tweens::Install();
  // One frame runs uncounted, so that first-time setup is not measured.
  World::Tick(1 / 60.0f);
  EXPECT_EQ(AllocationsIn(10), 0);

  Object& o = Object::Create("o");
  Transform& t = o.GetTransform();
  int updates = 0;
  // The sequence loops without end, so it is still running in the last measured frame.
  Sequence seq = Tweens::NewSequence().SetLoops(-1, LoopType::Yoyo);
  seq.Append(Tweens::MoveLocalX(t, 10, 0.1f))
      .Join(Tweens::ShakeRotation(t, 0.1f, 20))
      .AppendCallback([&] { ++updates; })
      .Append(Tweens::PunchScale(t, Vec3(0.2f), 0.1f))
      .OnUpdate([&] { ++updates; });
  Tweens::Jump(t, Vec3(5, 0, 0), 1, 2, 10);
  World::Tick(1 / 60.0f);
  EXPECT_EQ(AllocationsIn(60), 0);
  // The callbacks must really have run; otherwise a sequence that stood still would pass as free
  // of allocations.
  EXPECT_GT(updates, 60);

  // Once everything is killed the frames are idle again.
  Tweens::KillAll();
  World::Tick(1 / 60.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
  EXPECT_EQ(AllocationsIn(5), 0);
}

TEST(AnimatorAllocation, RunningAnimatorsAllocateNothing) {
  Object& unit = Object::Create("unit");
  Object::Create("body", &unit);
  auto walk = std::make_shared<AnimationClip>("Walk", 0.1f, true);
  walk->Key("body", "localPosition", 0, Vec3(0)).Key("body", "localPosition", 0.05f, Vec3(0, 1, 0));
  walk->Key("body", "active", 0, true).Event(0.02f, "Step");
  auto attack = std::make_shared<AnimationClip>("Attack", 0.05f, false);
  attack->Key("body", "localRotation", 0, 0.0f)
      .Key("body", "localRotation", 0.05f, 30.0f)
      .Event(0.03f, "Hit");
  auto controller = std::make_shared<AnimatorController>("unit");
  controller->AddBool("IsAttacking");
  controller->AddState("walk", walk).AddState("attack", attack);
  controller->AddTransition("walk", "attack", {{"IsAttacking", true}});
  controller->AddTransition("attack", "walk", {{"IsAttacking", false}}, 1.0f);
  Animator& animator = unit.Add<Animator>();
  animator.SetController(controller);
  int events = 0;
  // "Step" starts the attack and "Hit" ends it, so the measured frames include state changes and
  // event calls as well as plain playback.
  animator.Events().Add([&](const std::string& name) {
    ++events;
    animator.SetBool("IsAttacking", name == "Step");
  });
  World::Tick(1 / 60.0f);
  EXPECT_EQ(AllocationsIn(120), 0);
  EXPECT_GT(events, 20);
}
