/*
 * Draws the world through each enabled camera and converts between world, viewport and screen
 * positions. The first camera to awake registers RenderAll as a draw step; it runs the cameras by
 * depth, and each one culls, sorts and draws the renderers it sees. World and viewport y point up
 * while pixel y points down, so the flip happens in the conversions to and from pixels.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/render/graphics.h"
#include "platform/scene/object.h"

namespace engine {

namespace {
// The sort keys are copied here once per renderer, so sorting does not ask for them again.
struct DrawEntry {
  int layer;
  int order;
  float y;
  uint64_t serial;
  Renderer* renderer;
};

struct CameraState {
  std::vector<Camera*> enabled;
  std::vector<std::pair<Camera*, size_t>> sorted;
  std::vector<DrawEntry> entries;
  bool stepAdded = false;
};

CameraState& S() {
  static CameraState* s = new CameraState;
  return *s;
}

// At equal layer and order the higher y draws first, so things lower in the view cover those
// behind them. The serial settles ties, which keeps the order steady from frame to frame.
bool DrawsBefore(const DrawEntry& a, const DrawEntry& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.y != b.y) return a.y > b.y;
  return a.serial < b.serial;
}
}  // namespace

int Camera::PixelWidth() const { return target_ ? target_->Width() : render::Graphics::ScreenWidth(); }
int Camera::PixelHeight() const { return target_ ? target_->Height() : render::Graphics::ScreenHeight(); }

Vec2 Camera::Position() const {
  Vec3 p = GetTransform().Position();
  return {p.x, p.y};
}

engine::Rect Camera::ViewRect() const {
  Vec2 p = Position();
  // `size_` is half the view's height: size 5 at aspect 2 shows 20 by 10 units.
  float halfW = size_ * Aspect();
  return {p.x - halfW, p.y - size_, 2 * halfW, 2 * size_};
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
  engine::Rect view = ViewRect();
  return {view.x + viewport.x * view.width, view.y + viewport.y * view.height};
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
  engine::Rect view = ViewRect();
  return {(world.x - view.x) / view.width, (world.y - view.y) / view.height};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
  Vec2 v = WorldToViewport(world);
  return {v.x * PixelWidth(), (1 - v.y) * PixelHeight()};
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
  return ViewportToWorld({screen.x / PixelWidth(), 1 - screen.y / PixelHeight()});
}

// The same mapping as WorldToScreen, as one transform. For a view from y -5 to 5 on 1000 pixels,
// `d` is -100 and `ty` is 500, so world y 5 lands on row 0 and -5 on row 1000.
Affine2 Camera::WorldToPixels() const {
  engine::Rect view = ViewRect();
  float w = static_cast<float>(PixelWidth()), h = static_cast<float>(PixelHeight());
  Affine2 m;
  m.a = w / view.width;
  m.d = -h / view.height;
  m.tx = -view.x * m.a;
  m.ty = h + view.y * (h / view.height);
  return m;
}

void Camera::Render(render::Painter& painter) const {
  render::TextureId target = 0;
  if (target_) {
    target = target_->Texture();
    // A target the device refused is not drawn, rather than drawn over the window.
    if (target == 0) return;
  }
  painter.BeginPass(target, PixelWidth(), PixelHeight(), background_, clear_ == CameraClear::SolidColor);
  painter.SetTransform(WorldToPixels());

  engine::Rect view = ViewRect();
  auto& entries = S().entries;
  entries.clear();
  for (Renderer* r : Renderer::All()) {
    if (!r->IsActiveAndEnabled()) continue;
    // The range check comes first because shifting by a negative or too large layer is undefined.
    if (r->Layer() < 0 || r->Layer() > 31 || !((cullingMask_ >> r->Layer()) & 1u)) continue;
    engine::Rect bounds = r->Bounds();
    // A renderer whose bounds have no size skips the view test and is always drawn.
    bool always = bounds.width <= 0 && bounds.height <= 0;
    if (!always && !(bounds.x <= view.XMax() && view.x <= bounds.XMax() && bounds.y <= view.YMax() &&
                     view.y <= bounds.YMax()))
      continue;
    entries.push_back({r->SortingLayer(), r->SortingOrder(), r->GetTransform().Position().y, r->Serial(), r});
  }
  std::sort(entries.begin(), entries.end(), DrawsBefore);
  for (const DrawEntry& e : entries) e.renderer->Draw(painter, *this);
}

void Camera::RenderAll(render::Painter& painter) {
  auto& s = S();
  s.sorted.clear();
  // The position in the enabled list breaks depth ties, since std::sort does not keep equal
  // elements in order: the camera enabled earlier draws first.
  for (size_t i = 0; i < s.enabled.size(); ++i) s.sorted.emplace_back(s.enabled[i], i);
  std::sort(s.sorted.begin(), s.sorted.end(), [](const auto& a, const auto& b) {
    if (a.first->depth_ != b.first->depth_) return a.first->depth_ < b.first->depth_;
    return a.second < b.second;
  });
  for (auto& [camera, index] : s.sorted) camera->Render(painter);
}

const std::vector<Camera*>& Camera::Enabled() { return S().enabled; }

void Camera::Awake() {
  auto& s = S();
  // Registers the step once, however many cameras awake.
  if (s.stepAdded) return;
  s.stepAdded = true;
  render::Graphics::AddDrawStep(render::Graphics::kCameraStep, RenderAll);
}

void Camera::OnEnable() { S().enabled.push_back(this); }
void Camera::OnDisable() { std::erase(S().enabled, this); }

}  // namespace engine
