// A panel along the bottom of the screen that keeps room for a native banner, with a toggle button on its
// top edge; made in code, above every canvas, surviving scene loads. Its height covers the bottom safe-area
// inset, a native banner (its width / 1.77 + 110 dp), 20 dp more and a 60-unit header for the button.
#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace Korvex::SDK {

class RuntimeCollapsibleUI : public engine::Component {
 public:
  static constexpr float HEADER_HEIGHT = 60;
  static constexpr float EXTRA_PADDING_DP = 20;
  static constexpr const char* RootName = "Korvex_NativeCollapsibleUI";

  static RuntimeCollapsibleUI& Create(std::function<void()> onToggle);
  void SetVisible(bool isVisible);
  // The panel's height in canvas units for a screen of this size, dpi (0: unknown) and bottom inset.
  static float PanelHeight(int screenWidth, float dpi, float bottomInset, float canvasScale);
  void RecomputeHeight();

 protected:
  void Update() override;

 private:
  void OnClicked();

  std::function<void()> _onToggleCallback;
  engine::Ref<engine::Object> _bgRect;
  engine::Ref<engine::Text> _arrowText;
  engine::Ref<engine::Canvas> _canvas;
};

}  // namespace Korvex::SDK
