// The tab bar along the bottom of the main screen: one tab button per screen, named after the screen's
// type so that scripts reach it as `Tabs/ShopScreen`. The selected tab stands out; tapping a tab selects it.
//
//   Tabs& tabs = TabBar(safeArea);
//   TabButton(tabs, "ShopScreen", "tab_shop", "Shop");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/button.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/signal.h"
#include "scenes/kit/placement.h"

namespace scenes::kit {

class KitButton;

inline constexpr float kTabBarHeight = 176;

class Tabs : public engine::Component {
 public:
  // The selected tab's index, or -1 before one is selected.
  int Selected() const { return selected_; }
  // Selects a tab and raises OnSelected when the selection changes; an index out of range does nothing.
  void Select(int index);
  engine::Signal<int>& OnSelected() { return onSelected_; }
  int Count() const { return static_cast<int>(buttons_.size()); }

 private:
  friend engine::Button& TabButton(Tabs&, std::string, std::string_view, std::string_view);
  void ShowSelection();

  std::vector<engine::Ref<KitButton>> buttons_;
  int selected_ = -1;
  engine::Signal<int> onSelected_;
};

// The bar, an object named "Tabs"; tabs share its width equally.
Tabs& TabBar(engine::Object& parent, const Placement& at = BottomBand(kTabBarHeight));
// A tab with an icon and a label under it; the first tab added is selected.
engine::Button& TabButton(Tabs& tabs, std::string screenType, std::string_view icon, std::string_view label);

}  // namespace scenes::kit
