// A bar: a sunken track and a coloured fill that covers the filled amount, with an optional label over it
// ("Lv.3  7/10").
//
//   ProgressBar& bar = Bar(forge, "levelBar", BarColor::Gold, Top(30).Size({700, 56}), "Lv.3");
//   bar.SetValue(0.7f);
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "scenes/kit/placement.h"

namespace scenes::kit {

enum class BarColor { Green, Gold, Red, Blue };

class ProgressBar : public engine::Component {
 public:
  // The filled amount, 0 to 1 (values outside are clamped; NaN is 0).
  float Value() const { return value_; }
  void SetValue(float value);
  // The text over the bar; empty hides it.
  void SetLabel(std::string_view text);
  engine::Text* Label() const { return label_.Get(); }

 private:
  friend ProgressBar& Bar(engine::Object&, std::string, BarColor, const Placement&, std::string_view);
  engine::Ref<engine::Object> fill_;
  engine::Ref<engine::Text> label_;
  float value_ = 0;
};

ProgressBar& Bar(engine::Object& parent, std::string name, BarColor color, const Placement& at,
                 std::string_view label = {});

}  // namespace scenes::kit
