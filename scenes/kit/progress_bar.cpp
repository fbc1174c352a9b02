/*
 * Builds a bar out of nested objects and keeps its fill and label in step with the values set. Bar
 * creates the track, the fill inside it and the text over both, then hands the fill and the text
 * to a ProgressBar component, whose setters change only those two.
 */
#include "scenes/kit/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/image.h"
#include "platform/render/sprites.h"
#include "scenes/kit/text_style.h"

namespace scenes::kit {

using engine::Object;

namespace {
constexpr Vec2 kBarSize{600, 56};
// The fill sits inside the track's dark rim.
constexpr float kRim = 6;

std::string_view FillSprite(BarColor color) {
  switch (color) {
    case BarColor::Green: return "bar_fill_green";
    case BarColor::Gold: return "bar_fill_gold";
    case BarColor::Red: return "bar_fill_red";
    case BarColor::Blue: return "bar_fill_blue";
  }
  return "bar_fill_green";
}

engine::Image& Sliced(Object& o, std::string_view sprite) {
  auto& image = o.Add<engine::Image>();
  image.SetSprite(engine::render::Sprites::Get(sprite));
  image.SetType(engine::ImageType::Sliced);
  image.SetRaycastTarget(false);
  return image;
}
}  // namespace

void ProgressBar::SetValue(float value) {
  // NaN is caught first because std::clamp would let it through: comparisons with NaN are false.
  value_ = std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f);
  if (!fill_) return;
  fill_->SetActive(value_ > 0);
  // The fill has no insets, so its right anchor alone sets its width: on the default 600 wide bar
  // the track is 588, and 0.7 fills 411.6.
  fill_->Rect()->SetAnchorMax({value_, 1});
}

void ProgressBar::SetLabel(std::string_view text) {
  if (!label_) return;
  label_->SetValue(text);
  label_->Owner().SetActive(!text.empty());
}

ProgressBar& Bar(Object& parent, std::string name, BarColor color, const Placement& at,
                 std::string_view label) {
  Object& o = Object::CreateUI(std::move(name), &parent);
  at.Apply(*o.Rect(), kBarSize);
  Sliced(o, "bar_back");
  Object& track = Object::CreateUI("track", &o);
  track.Rect()->Stretch(kRim, kRim, kRim, kRim);
  Object& fill = Object::CreateUI("fill", &track);
  fill.Rect()->Stretch();
  Sliced(fill, FillSprite(color));

  Object& text = Object::CreateUI("label", &o);
  text.Rect()->Stretch(12, 0, 12, 2);
  auto& t = text.Add<engine::Text>();
  // The rect is read after Apply, so the text follows the real height: 56 gives 34.72, and heights
  // under about 45 stay at 28.
  StyleText(t, std::max(kMinTextSize, o.Rect()->Size().y * 0.62f));
  t.SetWrap(false);

  auto& bar = o.Add<ProgressBar>();
  // Both references must be set before the two calls below, which skip the fill and the label
  // while these are empty.
  bar.fill_ = &fill;
  bar.label_ = &t;
  bar.SetValue(0);
  bar.SetLabel(label);
  return bar;
}

}  // namespace scenes::kit
