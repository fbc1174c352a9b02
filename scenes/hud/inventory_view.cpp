/*
 * Builds the equipment grid and connects its cells to the inventory component. For each slot in
 * the list a framed cell is made with a faded placeholder behind its icon, given its component,
 * and recorded in the inventory beside its slot type. The wing cell then gets a lock on top. The
 * panel is inactive during this work, so its components first become active with their fields and
 * the slot list complete.
 */
#include "scenes/hud/inventory_view.h"

#include <string>

#include <boost/describe/enum_to_string.hpp>

#include "game/data/wings/so_wing_game_data.h"
#include "game/screens/red_dot/feature_unlock_item.h"
#include "platform/canvas/grid_layout_group.h"
#include "platform/render/sprites.h"
#include "scenes/hud/hud_layout.h"
#include "scenes/kit/kit.h"

namespace scenes::hud {

using engine::Object;
using Games::EquipSlotType;
using namespace scenes::kit;

namespace {

// Five columns take 5 * 170 + 4 * 18 = 922 units of width. Two rows take 170 + 14 + 170 = 354 of
// the 358 units that the insets leave in the band (404 - 46), so a taller cell or wider gap soon
// overflows.
constexpr Vec2 kCellSize{170, 170};

// The slots in the order of the two rows.
constexpr EquipSlotType kSlots[] = {
    EquipSlotType::Helmet,   EquipSlotType::Necklace, EquipSlotType::Ring,   EquipSlotType::Wing,
    EquipSlotType::Backpack, EquipSlotType::Gloves,   EquipSlotType::Weapon, EquipSlotType::Armor,
    EquipSlotType::Belt,     EquipSlotType::Shoe,
};

// A faded outline of the slot's plainest item shows what goes there.
std::string_view PlaceholderSprite(EquipSlotType slot) {
  switch (slot) {
    case EquipSlotType::Helmet: return "helmet_leather_cap";
    case EquipSlotType::Necklace: return "necklace_cord";
    case EquipSlotType::Ring: return "ring_band";
    case EquipSlotType::Wing: return "wing_feather";
    case EquipSlotType::Backpack: return "backpack_bindle";
    case EquipSlotType::Gloves: return "gloves_wool";
    case EquipSlotType::Weapon: return "weapon_broadsword";
    case EquipSlotType::Armor: return "armor_leather";
    case EquipSlotType::Belt: return "belt_leather";
    case EquipSlotType::Shoe: return "shoe_sandal";
  }
  // Reached only by a value without a case above, which then shows an empty frame.
  return "frame_empty";
}

Games::ItemElementUI& Cell(Object& parent, EquipSlotType slot) {
  // Names the object after the enumerator, such as "slotHelmet"; a value without a described name
  // gives plain "slot".
  ItemSlot& look = ItemCell(parent, std::string("slot") + boost::describe::enum_to_string(slot, ""),
                            Center().Size(kCellSize));
  Object& o = look.Owner();
  Object& placeholder = Object::CreateUI("placeholder", &o);
  // The inset is 170 * 0.2 = 34 units on each side, leaving a placeholder 102 units square.
  Fill(kCellSize.x * 0.2f).Apply(*placeholder.Rect(), {0, 0});
  auto& image = placeholder.Add<engine::Image>();
  image.SetSprite(engine::render::Sprites::Get(PlaceholderSprite(slot)));
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(false);
  image.SetColor(palette::Outline.WithAlpha(0.55f));
  // Moves the placeholder behind the children that ItemCell made earlier, so an item's icon draws
  // over it.
  placeholder.SetSiblingIndex(0);

  auto& cell = o.Add<Games::ItemElementUI>();
  cell.bgRarityImage = look.Frame();
  cell.itemImage = look.IconImage();
  cell.levelText = look.LevelText();
  cell.placeholderImage = &image;
  cell.myButton = look.GetButton();
  return cell;
}

// The wing cell is covered by the kit's lock until the forge reaches the wing level; the cell itself says
// what unlocks it.
void LockUntilWings(Object& cell) {
  Object& lock = Lock(cell);
  auto& item = cell.Add<Games::FeatureUnlockItem>();
  // The amount starts as the default of a freshly made data object. The loaded wing data replaces
  // it when an instance exists; otherwise the default stands.
  item.type = {Games::FeatureUnlockByType::ByChapter, Games::SOWingGameData().LevelUnlock};
  if (Games::SOWingGameData* wings = Games::SOWingGameData::Instance()) item.type.amount = wings->LevelUnlock;
  item.lockGo = &lock;
}

}  // namespace

Games::InventoryUI& BuildInventoryPanel(Object& parent) {
  Object& panel =
      Panel(parent, "Inventory", BottomBand(kInventoryHeight, kit::kTabBarHeight + kForgeHeight - 12, 8));
  Object& cells = Object::CreateUI("cells", &panel);
  Fill({20, 20, 20, 26}).Apply(*cells.Rect(), {0, 0});
  auto& grid = cells.Add<engine::GridLayoutGroup>();
  grid.SetCellSize(kCellSize);
  grid.SetSpacing({18, 14});
  grid.SetConstraint(engine::GridConstraint::FixedColumnCount, 5);
  grid.SetChildAlignment(engine::ChildAlignment::MiddleCenter);

  panel.SetActive(false);
  auto& inventory = panel.Add<Games::InventoryUI>();
  // The grid places its children in creation order, so the order of kSlots decides where each slot
  // appears.
  for (EquipSlotType slot : kSlots) {
    Games::ItemElementUI& cell = Cell(cells, slot);
    inventory.slotsElementUI.push_back({slot, &cell});
    // Done after the cell is complete, so the lock is added above the cell's existing children.
    if (slot == EquipSlotType::Wing) LockUntilWings(cell.Owner());
  }
  panel.SetActive(true);
  return inventory;
}

}  // namespace scenes::hud
