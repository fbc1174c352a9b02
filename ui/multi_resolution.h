// Makes the canvas follow the screen's height when the screen is at least as wide, for its height, as
// the reference resolution, and its width otherwise. Acts on its first frame and again whenever the
// screen's size changes: a desktop window is resized or maximised by the player at any time.
#pragma once

#include "platform/canvas/canvas_scaler.h"

namespace Korvex::Core::UI {

class MultiResolution : public engine::Component {
 public:
  // The canvas scaler of the same object, when left unset.
  engine::Ref<engine::CanvasScaler> canvasScaler;

  // The match value for a screen of this pixel size: 1 (height) or 0 (width).
  static float MatchFor(engine::Vec2 reference, int width, int height);

 protected:
  void Start() override { Fit(); }
  void Update() override;

 private:
  void Fit();

  int fittedWidth_ = 0;
  int fittedHeight_ = 0;
};

}  // namespace Korvex::Core::UI
