// Frames the fight inside the battle field: every frame it sizes and moves the gameplay camera so that the
// arena's rectangle fits whole in the field's canvas rectangle, centred, whatever the window's shape. The
// bands around the field (top bar, inventory, forge, tab bar) then never hide a unit.
#pragma once

#include "platform/base/math.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace Games {

class FieldCamera : public engine::Component {
 public:
  engine::Ref<engine::Camera> camera;
  // The field: a canvas object whose rectangle the arena fits into.
  engine::Ref<engine::Object> field;
  // The world rectangle that must show.
  engine::Rect arena;

  // Applies the framing now; false, changing nothing, without camera, field, canvas or a field of any size.
  bool Fit();

 protected:
  void LateUpdate() override { Fit(); }
};

}  // namespace Games
