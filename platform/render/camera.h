// An orthographic camera: it shows Size() world units above and below its position and as much sideways as
// its target's aspect gives, and draws the renderers of its culling mask into the window or into a render
// texture. Cameras draw in the frame's Draw phase, lowest depth first.
// Viewport points run 0..1 from the bottom left; screen points are pixels of the target from the top left,
// y down, like pointer positions.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"

namespace engine {

enum class CameraClear { SolidColor, Nothing };

class Camera final : public Component {
 public:
  // Half the visible height, in world units.
  float Size() const { return size_; }
  void SetSize(float halfHeight) { size_ = halfHeight > 0 ? halfHeight : size_; }
  Color Background() const { return background_; }
  void SetBackground(Color color) { background_ = color; }
  CameraClear ClearFlags() const { return clear_; }
  void SetClearFlags(CameraClear clear) { clear_ = clear; }
  // One bit per renderer layer.
  uint32_t CullingMask() const { return cullingMask_; }
  void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  // Draws into this texture instead of the window when set.
  const std::shared_ptr<render::RenderTexture>& TargetTexture() const { return target_; }
  void SetTargetTexture(std::shared_ptr<render::RenderTexture> target) { target_ = std::move(target); }

  // Pixel size of the target: the render texture's, else the window's.
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }
  // The camera's position from its transform; rotation and scale do not apply.
  Vec2 Position() const;
  // The world rectangle the camera shows.
  engine::Rect ViewRect() const;

  Vec2 ViewportToWorld(Vec2 viewport) const;
  Vec2 WorldToViewport(Vec2 world) const;
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  // World units to pixels of the target.
  Affine2 WorldToPixels() const;

  // Draws one pass: the visible renderers of the mask, sorted by layer, order, then high y first.
  void Render(render::Painter& painter) const;
  // Every enabled camera, in depth order, each into its pass.
  static void RenderAll(render::Painter& painter);
  static const std::vector<Camera*>& Enabled();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float size_ = 5;
  Color background_ = Color::Black();
  CameraClear clear_ = CameraClear::SolidColor;
  uint32_t cullingMask_ = ~0u;
  float depth_ = 0;
  std::shared_ptr<render::RenderTexture> target_;
};

}  // namespace engine
