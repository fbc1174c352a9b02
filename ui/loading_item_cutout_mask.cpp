/*
 * Drives the iris by tweening the size of the hole in a cover. A start given through
 * ApplyCutoutStartForOpen waits until PlayIntro turns it into the hole's centre; the hole then
 * shrinks to 0, the black centre is held and "opened" is reported. Close replaces the base's fade
 * with the hole growing from 0 around the same centre. Without a cover or a bounds element, both
 * skip the motion and report at once.
 */
#include "ui/loading_item_cutout_mask.h"

#include <cmath>

#include "platform/animation/tweens.h"
#include "platform/canvas/canvas.h"

namespace Korvex::Core::UI {

void LoadingItemCutoutMask::ApplyCutoutStartForOpen(std::optional<engine::Vec2> localPositionInMaskParent,
                                                    engine::Object* startReference,
                                                    engine::Camera* worldObjectCamera) {
  _pendingLocalPosition = localPositionInMaskParent;
  _pendingStartReference = startReference;
  _pendingWorldObjectCamera = worldObjectCamera;
}

void LoadingItemCutoutMask::ClearPendingStart() { ApplyCutoutStartForOpen(); }

engine::Vec2 LoadingItemCutoutMask::ResolveStartPoint() const {
  // An explicit point wins, even when a reference is given as well.
  if (_pendingLocalPosition) return *_pendingLocalPosition;
  engine::Object* reference = _pendingStartReference.Get();
  engine::IrisCutout* cover = cutoutMask.Get();
  engine::RectTransform* space = cover ? cover->Rect() : nullptr;
  if (!reference || !space) return DefaultCutoutLocalPosition;
  if (engine::RectTransform* element = reference->Rect()) {
    engine::Rect r = element->WorldRect();
    // The middle of the element: x 100 and width 40 give 120, which is then brought into the
    // cover's space.
    return engine::Canvas::CanvasToLocal(*space, {r.x + r.width / 2, r.y + r.height / 2});
  }
  // A world object: its point on the screen, through the given camera or else the first one drawn.
  engine::Vec2 world = reference->GetTransform().Position();
  engine::Camera* camera = _pendingWorldObjectCamera.Get();
  if (!camera && !engine::Camera::Enabled().empty()) camera = engine::Camera::Enabled().front();
  // Without a camera, or when the screen point cannot be converted below, the world position
  // itself is brought into the cover's space.
  if (!camera) return space->InverseTransformPoint(world);
  engine::Vec2 local;
  if (engine::Canvas::ScreenToLocal(*space, camera->WorldToScreen(world), local)) return local;
  return space->InverseTransformPoint(world);
}

float LoadingItemCutoutMask::OpenSize() const {
  engine::RectTransform* bounds = boundsParent ? boundsParent->Rect() : nullptr;
  if (!bounds) return 0;
  engine::Vec2 size = bounds->Size();
  // The diagonal of the bounds: 300 by 400 gives 500, used for both axes of the hole.
  return std::sqrt(size.x * size.x + size.y * size.y);
}

void LoadingItemCutoutMask::SetOverlayAlpha(float alpha) {
  if (engine::CanvasGroup* group = OverlayGroup()) group->SetAlpha(alpha);
}

// Runs from the size the hole has at the time to a square of `size`, so callers set the starting
// size first. They must also have found `cutoutMask` set, because the link dereferences it.
engine::Tween LoadingItemCutoutMask::HoleTween(float size) {
  engine::Ref<engine::IrisCutout> cover = cutoutMask;
  return engine::Tweens::To<engine::Vec2>([cover] { return cover ? cover->HoleSize() : engine::Vec2(0, 0); },
                                          [cover](engine::Vec2 v) {
                                            if (cover) cover->SetHoleSize(v);
                                          },
                                          engine::Vec2(size, size), maskAnimationDuration)
      .SetEase(engine::Ease::Linear)
      .SetUnscaled()
      .SetLink(*cutoutMask);
}

void LoadingItemCutoutMask::PlayIntro() {
  engine::IrisCutout* cover = cutoutMask.Get();
  if (!cover || !boundsParent || !boundsParent->Rect()) {
    // The overlay still shows and "opened" is still reported, so a caller waiting for it can go
    // on.
    SetOverlayAlpha(1);
    InvokeOpened();
    return;
  }
  StopIntroTweens();
  cover->SetHoleCenter(ResolveStartPoint());
  // The start serves this one intro. Cleared only after it has been resolved; an intro without a
  // new start closes on the default point.
  ClearPendingStart();
  SetOverlayAlpha(1);
  if (centerBlack) centerBlack->SetAlpha(0);
  const float open = OpenSize();
  cover->SetHoleSize({open, open});
  // With the default durations the hole closes in 1 s and the centre stays black for 0.1 s, so
  // "opened" comes after about 1.1 s. A hold of 0 or less reports as soon as the hole is shut.
  _maskTween = HoleTween(0).OnComplete([self = engine::Ref<LoadingItemCutoutMask>(this)] {
    if (!self) return;
    if (self->centerBlackHoldDuration <= 0) {
      self->InvokeOpened();
      return;
    }
    if (self->centerBlack) self->centerBlack->SetAlpha(1);
    self->_centerHoldTween = engine::Tweens::DelayedCall(self->centerBlackHoldDuration,
                                                         [self] {
                                                           if (!self) return;
                                                           if (self->centerBlack)
                                                             self->centerBlack->SetAlpha(0);
                                                           self->InvokeOpened();
                                                         })
                                 .SetUnscaled()
                                 .SetLink(*self);
  });
}

void LoadingItemCutoutMask::StopIntroTweens() {
  _centerHoldTween.Kill();
  _maskTween.Kill();
  _closeMaskTween.Kill();
}

void LoadingItemCutoutMask::Close() {
  StopIntroTweens();
  _autoCloseTween.Kill();
  KillCloseTweens();
  engine::IrisCutout* cover = cutoutMask.Get();
  if (!cover || !boundsParent || !boundsParent->Rect()) {
    FinishClose();
    return;
  }
  if (centerBlack) centerBlack->SetAlpha(0);
  SetOverlayAlpha(1);
  // The outro starts from a shut hole even when the intro was cut off half way, and its centre is
  // the one the intro set.
  cover->SetHoleSize({0, 0});
  _closeMaskTween = HoleTween(OpenSize()).OnComplete([self = engine::Ref<LoadingItemCutoutMask>(this)] {
    if (!self) return;
    // FinishClose gives the object back only on the next frame, so the cover is made invisible
    // first.
    self->SetOverlayAlpha(0);
    self->FinishClose();
  });
}

void LoadingItemCutoutMask::ResetVisualStateForPool() {
  LoadingOverlayBase::ResetVisualStateForPool();
  if (engine::IrisCutout* cover = cutoutMask.Get()) {
    cover->SetHoleSize({0, 0});
    cover->SetHoleCenter({0, 0});
  }
  if (centerBlack) centerBlack->SetAlpha(0);
  // Close ends with the alpha at 0, so it is put back to 1 for the next use.
  SetOverlayAlpha(1);
}

}  // namespace Korvex::Core::UI
