#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "platform/render/bitmaps.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

// Counts heap allocations while asked to, for the idle-frame check. The replacement holds for this whole
// executable, which is why these tests live apart from those that load a video driver.
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

using namespace engine;
using namespace engine::render;

namespace {
constexpr float kFrame = 1 / 60.f;

// Moves its object along a small circle: one of the scene's updating components.
class Bob : public Component {
 public:
  void Update() override {
    phase_ += Time::DeltaTime();
    GetTransform().SetLocalPosition(
        Vec2(origin_.x + 0.1f * std::cos(phase_), origin_.y + 0.1f * std::sin(phase_)));
  }
  void Start() override {
    Vec3 p = GetTransform().LocalPosition();
    origin_ = {p.x, p.y};
  }

 private:
  Vec2 origin_{0, 0};
  float phase_ = 0;
};

// The battle screen at its busiest, roughly: 2,000 objects, 500 sprites in view in three sorting layers,
// 150 updating components (movers, particle systems, trails) and a few units flashing.
struct BusyScene : ::testing::Test {
  void SetUp() override {
    Graphics::SetHeadlessScreenSize(1080, 1920);
    const Sprite* parts[4] = {
        Sprites::Add("body", Bitmaps::Solid(64, 64, Color::White())),
        Sprites::Add("head", Bitmaps::SoftCircle(48)),
        Sprites::Add("bar", Bitmaps::Gradient(80, 12, Color::Hex("#EF5350"), Color::Hex("#5BCB4A"), false)),
        Sprites::White(),
    };
    Object::Create("Camera").Add<Camera>().SetSize(9.6f);  // 10.8 x 19.2 units in view
    for (int i = 0; i < 2000; ++i) {
      bool visible = i < 500;
      Object& o = Object::Create("Unit");
      float x = visible ? -5 + (i % 25) * 0.4f : 100 + i;
      float y = visible ? -9 + (i / 25) * 0.9f : 0;
      o.GetTransform().SetPosition(Vec2(x, y));
      auto& r = o.Add<SpriteRenderer>();
      r.SetSprite(parts[i % 4]);
      r.SetSortingLayer(i % 3);
      if (i < 5) r.SetFlashColor(Color(1, 1, 1, 0.5f));
      if (i % 40 == 0 && i < 1600) {
        auto& clipped = Object::Create("Fill", &o).Add<SpriteRenderer>();
        clipped.SetSprite(parts[2]);
        clipped.SetSortingLayer(3);
        clipped.SetClipRect({-0.4f, -1, 0.5f, 2}, ClipSpace::Local);
      }
      if (i % 20 == 0) o.Add<Bob>();  // 100
      if (i % 50 == 1) {              // 40
        o.Add<ParticleSystem>().Settings().rateOverTime = 20;
      }
      if (i % 200 == 2) o.Add<TrailRenderer>();  // 10
    }
  }
};
}  // namespace

TEST_F(BusyScene, ABusyFrameStaysInBudgetAndAnIdleFrameAllocatesNothing) {
  ASSERT_GE(World::ObjectCount(), 2000u);
  for (int i = 0; i < 120; ++i) World::Tick(kFrame);  // warm up: particle stores and draw buffers reach size
  EXPECT_EQ(World::UpdatingCount(), 140u);  // and the 10 trails, which follow their objects in late update

  const DrawList& list = Graphics::FrameList();
  EXPECT_LE(list.batches.size(), 40u);
  size_t quads = list.indices.size() / 6;
  EXPECT_GE(quads, 500u);

  allocations = 0;
  counting = true;
  World::Tick(kFrame);
  counting = false;
  EXPECT_EQ(allocations.load(), 0);

  auto start = std::chrono::steady_clock::now();
  const int frames = 200;
  for (int i = 0; i < frames; ++i) World::Tick(kFrame);
  double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
  std::printf("frame: %.3f ms, %zu batches, %zu triangles\n", ms, Graphics::FrameList().batches.size(),
              Graphics::FrameList().indices.size() / 3);
}
