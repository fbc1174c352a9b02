// One toast on screen: it rises 100 units into place while fading in, rests, then rises 50 more while
// fading out and goes back to its pool. Every enabled item is listed, so that a new toast can remove the
// others at once.
#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/object.h"

namespace Korvex::Core::UI {

class ToastItem : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> group;
  // Rich text: icons in the message show.
  engine::Ref<engine::Text> toastTxt;
  // The canvas element moved on its anchored Y.
  engine::Ref<engine::Object> rectTrs;

  ToastItem& SetTimeShow(float t);
  ToastItem& SetStartPosY(float pos);
  ToastItem& SetText(std::string_view str);
  // Starts 100 units below the resting height with alpha 0 and plays the whole motion.
  void ShowToast();
  // Gives every toast back to its pool at once.
  static void RemoveOtherToast();

  static const std::vector<engine::Ref<ToastItem>>& Instances() { return _Instances; }
  float ShowPosY() const { return _showPosY; }
  float TimeShow() const { return _timeShow; }

 protected:
  // An unset `group` or `rectTrs` is the item's own.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlayAnim();

  static inline std::vector<engine::Ref<ToastItem>> _Instances;
  engine::Sequence _moveSeq;
  float _showPosY = 0;
  float _timeShow = 1.3f;
};

}  // namespace Korvex::Core::UI
