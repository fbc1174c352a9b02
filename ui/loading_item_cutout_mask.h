// The iris overlay: a cover whose hole shrinks from fully open to a point, closing towards a start point
// (a canvas point, a canvas element's centre or a world object seen by a camera), holds the centre black
// for a moment and reports "opened"; closing opens the hole again from where it closed.
#pragma once

#include <optional>

#include "platform/canvas/iris_cutout.h"
#include "platform/render/camera.h"
#include "ui/loading_overlay_base.h"

namespace Korvex::Core::UI {

class LoadingItemCutoutMask : public LoadingOverlayBase {
 public:
  static constexpr engine::Vec2 DefaultCutoutLocalPosition{0, 0};

  // The cover; its hole is the cut-out.
  engine::Ref<engine::IrisCutout> cutoutMask;
  // The canvas element whose diagonal is the size of the fully open hole.
  engine::Ref<engine::Object> boundsParent;
  float maskAnimationDuration = 1;
  float centerBlackHoldDuration = 0.1f;
  // A black cover over the centre, shown while the hole is closed.
  engine::Ref<engine::CanvasGroup> centerBlack;

  // Where the next intro closes the hole: a point in the cover's local space, else the centre of a
  // canvas element or the screen point of a world object, else the cover's origin.
  void ApplyCutoutStartForOpen(std::optional<engine::Vec2> localPositionInMaskParent = std::nullopt,
                               engine::Object* startReference = nullptr,
                               engine::Camera* worldObjectCamera = nullptr);
  void ClearPendingStart();
  // The start point the pending values give now.
  engine::Vec2 ResolveStartPoint() const;

  void Close() override;

 protected:
  void PlayIntro() override;
  void StopIntroTweens() override;
  void ResetVisualStateForPool() override;

 private:
  float OpenSize() const;
  void SetOverlayAlpha(float alpha);
  engine::Tween HoleTween(float size);

  engine::Tween _maskTween;
  engine::Tween _centerHoldTween;
  engine::Tween _closeMaskTween;
  std::optional<engine::Vec2> _pendingLocalPosition;
  engine::Ref<engine::Object> _pendingStartReference;
  engine::Ref<engine::Camera> _pendingWorldObjectCamera;
};

}  // namespace Korvex::Core::UI
