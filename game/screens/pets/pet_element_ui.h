// One pet cell: the pet's icon on a frame tinted by its rarity, its level and shard bar, and, by the cell's
// use, the locked cover, the equipped mark with its remove button, the add button, or the empty slot's plus.
// The same cell shows the pet in the detail popup.
#pragma once

#include <functional>

#include "game/data/pets/pet_data_save.h"
#include "game/data/pets/pet_rarity_type.h"
#include "game/data/pets/so_base_pet_data.h"
#include "platform/base/math.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"

namespace Games {

// The tint of a pet's rarity frame, also of the summon cards; white above Legendary.
engine::Color PetRarityTint(PetRarityType rarity);

// The first slot without a pet; slot 0 when every slot is taken; -1 only when there are no slots.
int FirstFreePetSlot();

class PetElementUI : public engine::Component {
 public:
  enum class PetElementMode { Inventory = 0, EquippedSlot = 1, Detail = 2 };
  using OnSelected = std::function<void(const SOBasePetData*, PetInfoDataSave*)>;

  engine::Ref<engine::Button> myButton;
  engine::Ref<engine::Button> removeButton;
  engine::Ref<engine::Button> addButton;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Image> rarityImage;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Object> equippedArea;
  engine::Ref<engine::Object> addPetArea;
  engine::Ref<engine::Object> lockedPetArea;
  engine::Ref<engine::Object> fillParent;
  engine::Ref<engine::Image> fillImage;
  engine::Ref<engine::Text> fillText;

  void Init(const SOBasePetData* petData, PetInfoDataSave* saveData, PetElementMode mode, int equippedSlot,
            OnSelected onSelected);
  void InitEmptyEquippedSlot(int slot, OnSelected onSelected);
  void RefreshView();

  const SOBasePetData* PetData() const { return _petData; }
  PetInfoDataSave* SaveData() const { return _saveData; }
  PetElementMode Mode() const { return _mode; }
  int EquippedSlot() const { return _equippedSlot; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void RefreshShardProgress(bool unlocked);
  void OnClickMyButton();
  void OnClickRemoveButton();
  void OnClickAddButton();

  // Both live as long as the pet catalogue and the pet record, which outlive every view.
  const SOBasePetData* _petData = nullptr;
  PetInfoDataSave* _saveData = nullptr;
  PetElementMode _mode = PetElementMode::Inventory;
  int _equippedSlot = -1;
  OnSelected _onSelected;
};

using PetElementMode = PetElementUI::PetElementMode;

}  // namespace Games
