// The compare popup: a freshly forged item beside the item worn in its slot, with arrows on the stronger
// and weaker main stat. Equip swaps the two and keeps the popup open; Sell sells the item on offer.
#pragma once

#include <functional>

#include "game/data/equipment/equipment_model_data.h"
#include "game/screens/forge/item_forge_element_ui.h"
#include "platform/canvas/button.h"
#include "ui/ui_popup.h"

namespace Games {

class NewForgePopup : public Korvex::Core::UI::UIPopup<NewForgePopup> {
 public:
  // The key that finds the pending entry, the item now on offer and the item now worn.
  using EquipCallback =
      std::function<void(const EquipmentModelData&, const EquipmentModelData&, const EquipmentModelData&)>;
  using SellCallback = std::function<void(const EquipmentModelData&)>;

  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> equipButton;
  engine::Ref<engine::Button> sellButton;
  // The worn side and the offered side.
  engine::Ref<ItemForgeElementUI> itemEquipUI;
  engine::Ref<ItemForgeElementUI> itemNewUI;

  void Init(const EquipmentModelData& newModel, const EquipmentModelData& equippedModel,
            EquipCallback onEquip, SellCallback onSell);
  void Show();
  static StatComparisonResult CompareEquip(const EquipmentModelData* selfModel,
                                           const SOBaseEquipData* selfData,
                                           const EquipmentModelData* otherModel,
                                           const SOBaseEquipData* otherData);
  void OnClickEquipButton();
  void OnClickSellButton();

  const EquipmentModelData& NewModel() const { return _newModel; }
  const EquipmentModelData& EquippedModel() const { return _equippedModel; }

 protected:
  void Start() override;

 private:
  void OnClickCloseButton() { Close(); }

  EquipmentModelData _equippedModel;
  EquipmentModelData _newModel;
  EquipmentModelData _modelKey;
  EquipCallback _onEquip;
  SellCallback _onSell;
};

}  // namespace Games
