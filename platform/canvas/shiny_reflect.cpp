/*
 * Runs an endless tween that carries the band across the face and then rests. Enabling shows the
 * band and starts the sequence; disabling kills it and hides the band.
 */
#include "platform/canvas/shiny_reflect.h"

#include "platform/animation/tweens.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"

namespace engine {

void ShinyReflect::OnEnable() {
  if (!band) return;
  band->SetActive(true);
  PlaceBand(0);
  // A sweep left from before must not move the same band as the new one.
  sweep_.Kill();
  sweep_ = Tweens::NewSequence();
  // The face's width is read at every step, so a layout that runs after enabling is followed.
  sweep_
      .Append(Tweens::Float(0, 1, sweepSeconds,
                            [self = Ref<ShinyReflect>(this)](float t) {
                              if (self) self->PlaceBand(t);
                            })
                  .SetEase(Ease::InOutSine))
      .AppendInterval(restSeconds)
      .SetLoops(-1)
      .SetUnscaled()
      .SetLink(Owner());
}

void ShinyReflect::OnDisable() {
  sweep_.Kill();
  sweep_ = {};
  if (band) band->SetActive(false);
}

void ShinyReflect::PlaceBand(float t) {
  RectTransform* face = Owner().Rect();
  RectTransform* rect = band ? band->Rect() : nullptr;
  if (!face || !rect) return;
  // Half of both widths puts the band just outside the face: with a face of 200 and a band of 40
  // it travels from -120 to 120.
  const float reach = (face->Size().x + rect->Size().x) / 2;
  rect->SetAnchoredX(-reach + 2 * reach * t);
}

}  // namespace engine
