// The item panel of the result popups: the item's name in its rarity's colour, its main stat with an arrow
// when it is stronger or weaker than the item it is compared with, its sub-stats, its icon cell and the
// NEW mark while its Id has not been seen.
#pragma once

#include <optional>

#include "game/data/equipment/equipment_model_data.h"
#include "game/data/equipment/so_base_equip_data.h"
#include "game/screens/forge/item_loot_element_ui.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"

namespace Games {

enum class StatComparisonResult { Lower = 0, Equal = 1, Higher = 2 };

class ItemForgeElementUI : public engine::Component {
 public:
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> baseStatText;
  engine::Ref<engine::Text> subStatText;
  // May be absent.
  engine::Ref<engine::Image> RarityTypeImage;
  engine::Ref<ItemLootElementUI> itemEquipUI;
  // May be absent.
  engine::Ref<engine::Object> newForgeObject;

  // Does nothing without a configuration.
  void Init(const EquipmentModelData& model, const SOBaseEquipData* data,
            StatComparisonResult statComparisonResult);
  void Show();
  // An item is set and its Id has not been seen.
  bool isNewForge() const;
  const SOBaseEquipData* EquipData() const { return equipData; }
  StatComparisonResult Comparison() const { return _statComparisonResult; }

 private:
  int _level = 0;
  std::optional<EquipmentModelData> _model;
  const SOBaseEquipData* equipData = nullptr;
  StatComparisonResult _statComparisonResult = StatComparisonResult::Equal;
};

}  // namespace Games
