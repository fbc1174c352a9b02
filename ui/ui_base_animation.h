// Base of the animation kinds a view may name: they move or scale `content` and drive the alpha and the
// raycast blocking of `canvasGroup`. Left unset, `content` is the object's own rect transform and
// `canvasGroup` the object's own canvas group, added when it has none.
#pragma once

#include "platform/canvas/canvas_group.h"
#include "platform/scene/object.h"
#include "ui/ui_default_animation.h"

namespace engine {
class RectTransform;
}

namespace Korvex::Core::UI {

class UIBaseAnimation : public UIDefaultAnimation {
 public:
  ~UIBaseAnimation() override = 0;

  // The canvas element that moves or scales.
  engine::Ref<engine::Object> content;

  // Start blocking raycasts, then play as the instant animation; the kinds replace these whole.
  IAnimation& OnStart() override;
  IAnimation& OnReverse() override;
  IAnimation& OnStop() override;
  // Fills `canvasGroup` and `content` when they are unset.
  virtual void OnValidate();

  engine::CanvasGroup* Group();
  engine::RectTransform* ContentRect();
  engine::Transform* ContentTransform();

  void SetCanvasGroup(engine::CanvasGroup* group) { canvasGroup = group; }

 protected:
  void Awake() override { OnValidate(); }

  engine::Ref<engine::CanvasGroup> canvasGroup;
};

}  // namespace Korvex::Core::UI
