// The frame budget: 2,000 objects, of which 150 update and 500 sprites and texts are visible. Measures the
// frame's own work (update and building the draw list, without a device), counts its draw calls, and counts
// the allocations of a steady frame, which must be none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "app/paths.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/content/content.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/render/text/fonts.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/sdl/sdl_rasterizer.h"

namespace {
std::atomic<int64_t> allocations{0};
}  // namespace

void* operator new(size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
// Every other plain form pairs with these, so that no block is freed by a different allocator's delete.
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {
using namespace engine;

// Walks in a small circle: one of the 150 updating objects.
class Wanderer : public Component {
 public:
  explicit Wanderer(float phase) : phase_(phase) {}
  void Update() override {
    phase_ += Time::DeltaTime();
    GetTransform().SetLocalPosition(
        Vec2{std::cos(phase_) * 2.0f + base_.x, std::sin(phase_) * 2.0f + base_.y});
  }
  void Start() override { base_ = Vec2(GetTransform().LocalPosition()); }

 private:
  float phase_;
  Vec2 base_{0, 0};
};

struct Scene {
  int visibleSprites = 0;
  int visibleTexts = 0;
};

Scene& BuildScene() {
  static Scene scene;
  static bool built = false;
  if (built) return scene;
  built = true;

  static sdl::SdlRasterizer rasterizer;
  render::Graphics::SetRasterizer(&rasterizer);
  Content::Initialize(app::ContentDir(), app::BakedDir());
  render::Sprites::AddSearchFolder((app::ContentDir() / "art").string());
  render::Sprites::AddSearchFolder((app::BakedDir() / "art").string());
  render::Fonts::Add("Baloo", (app::BakedDir() / "fonts" / "baloo2-extrabold.ttf").string());

  Object& cameraObject = Object::Create("Camera");
  cameraObject.GetTransform().SetLocalPosition(Vec3(0, 0, -10));
  cameraObject.Add<Camera>().SetSize(10);

  // The world: 350 visible sprites (150 of them moving), 1,150 sprites far out of view.
  const render::Sprite* sprite = render::Sprites::SoftCircle();
  Object& world = Object::Create("World");
  for (int i = 0; i < 1500; ++i) {
    Object& o = Object::Create("unit", &world);
    bool visible = i < 350;
    float x = visible ? (i % 25) * 0.7f - 8.5f : 1000.0f + i;
    float y = visible ? (i / 25) * 1.2f - 8.0f : 1000.0f;
    o.GetTransform().SetLocalPosition(Vec2{x, y});
    auto& r = o.Add<SpriteRenderer>();
    r.SetSprite(sprite);
    if (visible) ++scene.visibleSprites;
    if (i < 150) o.Add<Wanderer>(static_cast<float>(i));
  }

  // The canvas: 150 texts and 150 images shown; 200 more objects hidden.
  Object& canvasObject = Object::CreateUI("Canvas");
  canvasObject.Add<Canvas>();
  canvasObject.Add<CanvasScaler>();
  for (int i = 0; i < 150; ++i) {
    Object& cell = Object::CreateUI("cell", &canvasObject);
    cell.Rect()->SetSizeDelta({120, 60});
    cell.Rect()->SetAnchoredPosition({(i % 8) * 130.0f - 460, (i / 8) * 70.0f - 600});
    cell.Add<Image>().SetSprite(render::Sprites::White());
    Object& label = Object::CreateUI("label", &cell);
    label.Rect()->Stretch();
    auto& text = label.Add<Text>();
    text.SetValue("Lv." + std::to_string(i + 1));
    text.SetFontSize(32);
    ++scene.visibleTexts;
  }
  for (int i = 0; i < 200; ++i) Object::CreateUI("hidden", &canvasObject).SetActive(false);

  for (int i = 0; i < 10; ++i) World::Tick(1 / 60.0f);  // warm caches, glyphs and buffers
  return scene;
}

void BM_Frame(benchmark::State& state) {
  Scene& scene = BuildScene();
  for (auto _ : state) World::Tick(1 / 60.0f);
  const render::DrawList& list = render::Graphics::FrameList();
  state.counters["objects"] = static_cast<double>(World::ObjectCount());
  state.counters["updating"] = static_cast<double>(World::UpdatingCount());
  state.counters["visible"] = scene.visibleSprites + scene.visibleTexts;
  state.counters["draw_calls"] = static_cast<double>(list.batches.size());
  int64_t before = allocations.load();
  World::Tick(1 / 60.0f);
  state.counters["allocations_per_frame"] = static_cast<double>(allocations.load() - before);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
