/*
 * Keeps one tab of a row selected and repaints the row when that changes. A tap runs the handler
 * TabButton registered, which calls Select with the tab's index; Select stores it, repaints
 * through ShowSelection and then tells the OnSelected listeners. TabBar must come first, since
 * tabs are added to the component it returns.
 */
#include "scenes/kit/tabs.h"

#include "platform/canvas/box_layout_group.h"
#include "platform/canvas/image.h"
#include "platform/render/sprites.h"
#include "scenes/kit/kit_button.h"
#include "scenes/kit/widgets.h"

namespace scenes::kit {

using engine::Object;

void Tabs::Select(int index) {
  if (index < 0 || index >= Count() || index == selected_) return;
  // Stored and shown before the dispatch, so a listener that reads Selected() or selects another
  // tab sees the new state.
  selected_ = index;
  ShowSelection();
  onSelected_.Dispatch(index);
}

void Tabs::ShowSelection() {
  for (int i = 0; i < Count(); ++i) {
    KitButton* button = buttons_[i].Get();
    if (!button) continue;
    bool selected = i == selected_;
    button->SetColor(selected ? ButtonColor::Gold : ButtonColor::Neutral);
    // The selected tab's icon grows a little and rises, as if lifted out of the bar.
    if (Object* icon = button->Owner().Find("face/icon")) {
      float scale = selected ? 1.12f : 1;
      icon->GetTransform().SetLocalScale(scale);
    }
  }
}

Tabs& TabBar(Object& parent, const Placement& at) {
  Object& o = Panel(parent, "Tabs", at);
  auto& row = o.Add<engine::HorizontalLayoutGroup>();
  row.SetPadding({14, 14, 16, 12});
  row.SetSpacing(8);
  row.SetChildControlWidth(true);
  row.SetChildControlHeight(true);
  row.SetChildForceExpandWidth(true);
  row.SetChildForceExpandHeight(true);
  return o.Add<Tabs>();
}

engine::Button& TabButton(Tabs& tabs, std::string screenType, std::string_view icon, std::string_view label) {
  // The bar's layout gives the tab its size.
  KitButton& button =
      IconButton(tabs.Owner(), std::move(screenType), icon, Center().Size({200, 140}), ButtonColor::Neutral);
  Object& face = button.Face()->Owner();
  if (Object* image = face.Find("icon"))
    Placement::Between({0, 0}, {1, 1}, {14, 38, 14, 10}).Apply(*image->Rect(), {0, 0});
  // The band runs from 4 below the face's bottom edge to 36 above it, just under the icon, whose
  // bottom inset is 38.
  Label(face, "label", label, BottomBand(40, -4, 2), 30);

  int index = tabs.Count();
  tabs.buttons_.emplace_back(&button);
  button.OnClick().Add(&tabs, [tabs = engine::Ref<Tabs>(&tabs), index] {
    if (tabs) tabs->Select(index);
  });
  // The first tab moves the selection from -1 to 0, which raises OnSelected at once, so only
  // listeners added earlier hear it; later tabs only need painting.
  if (index == 0)
    tabs.Select(0);
  else
    tabs.ShowSelection();
  return button;
}

}  // namespace scenes::kit
