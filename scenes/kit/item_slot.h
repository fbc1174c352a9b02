// An item cell: the item's icon in a frame coloured by its rarity, with its level ("Lv.5") along the
// bottom, or the empty frame when the cell holds nothing. The cell is a button.
//
//   ItemSlot& slot = ItemCell(inventory, "slot0", TopLeft({24, 24}));
//   slot.Show(Sprites::Get("weapon_katana"), 3, 12);
#pragma once

#include <string>

#include "game/screens/tabs/custom_button.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "scenes/kit/placement.h"

namespace scenes::kit {

inline constexpr Vec2 kItemCellSize{160, 160};

class ItemSlot : public engine::Component {
 public:
  // A level of 0 or less shows no level.
  void Show(const engine::render::Sprite* icon, int rarity, int level);
  void ShowEmpty();
  bool IsEmpty() const { return empty_; }
  int Rarity() const { return rarity_; }

  Games::CustomButton* GetButton() const { return Get<Games::CustomButton>(); }
  engine::Image* Frame() const { return Get<engine::Image>(); }
  engine::Image* IconImage() const { return icon_.Get(); }
  engine::Text* LevelText() const { return level_.Get(); }

 private:
  friend ItemSlot& ItemCell(engine::Object&, std::string, const Placement&);
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Text> level_;
  bool empty_ = true;
  int rarity_ = 0;
};

// An empty cell.
ItemSlot& ItemCell(engine::Object& parent, std::string name, const Placement& at);

}  // namespace scenes::kit
