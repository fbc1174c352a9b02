// The showcase's item popup: the item in its rarity frame with its rarity under it, and Sell and Equip,
// which close the popup and say in a toast what was tapped.
#pragma once

#include "platform/canvas/text/text.h"
#include "platform/scene/object.h"
#include "scenes/kit/item_slot.h"
#include "scenes/kit/kit_item.h"
#include "ui/ui_popup.h"

namespace scenes::kit {

class KitItemPopup : public Korvex::Core::UI::UIPopup<KitItemPopup> {
 public:
  // Shows `item`; called after the popup has opened.
  void Init(const KitItem& item);

  engine::Ref<engine::Text> title;
  engine::Ref<ItemSlot> itemUI;
  engine::Ref<engine::Text> infoText;
};

// The template "KitItemPopup".
void BuildKitItemPopup(engine::Object& root);

}  // namespace scenes::kit
