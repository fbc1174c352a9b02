// Holds the camera that renders the fight and places a point of the game world on a canvas rectangle, so
// that canvas effects can start or end over a unit. The holder created last is the current one.
#pragma once

#include "platform/base/math.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/rect_transform.h"

namespace Games {

class CameraCtrl : public engine::Component {
 public:
  engine::Ref<engine::Camera> gameplayCamera;

  // The current holder, or null.
  static CameraCtrl* Current() { return _instance.Get(); }

  // `localPosition` becomes the world point's place in `rect`'s local space (z 0). False, with (0, 0, 0),
  // without a rectangle, without a camera (the holder's, else the first enabled one), or when the point
  // cannot be placed on the rectangle. The canvases render as screen overlays, so the screen-to-local
  // step uses no camera.
  static bool TryWorldToRectLocalPosition(engine::Vec3 worldPosition, const engine::RectTransform* rect,
                                          engine::Vec3& localPosition);

 protected:
  void Awake() override { _instance = this; }
  void OnDestroy() override {
    if (_instance.Get() == this) _instance.Reset();
  }

 private:
  static inline engine::Ref<CameraCtrl> _instance;
};

}  // namespace Games
