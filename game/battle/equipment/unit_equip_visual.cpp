/*
 * Groups the template's renderers by slot once, then turns item configurations into sprites on
 * them. Inventory items reach the same code through the equipment controller, which maps an item
 * to its configuration. An inventory signal triggers a pass over the known slots, equipping those
 * with an item and unequipping the others. The lookup is filled in Awake, so Equip finds no
 * renderers before that.
 */
#include "game/battle/equipment/unit_equip_visual.h"

#include "game/battle/units/base_character.h"
#include "game/data/equipment/equiment_controller.h"
#include "game/data/inventory/inventory_controller.h"
#include "game/data/signals/game_signal.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene/object.h"

namespace Games {

namespace {
void ShowRenderers(const std::vector<engine::Ref<engine::SpriteRenderer>>& renderers, bool shown) {
  for (const auto& renderer : renderers)
    if (engine::SpriteRenderer* r = renderer.Get()) r->Owner().SetActive(shown);
}
}  // namespace

void UnitEquipVisual::Awake() {
  // A later entry for the same slot replaces an earlier one.
  for (const EquipmentSpriteSlot& slot : slots) _bySlot[slot.SlotType] = slot.SpriteRenderers;
}

// Only a unit known to be an enemy opts out: an unset reference, or one to something other than a
// BaseCharacter, follows the inventory.
bool UnitEquipVisual::FollowsInventory() const {
  const auto* unit = dynamic_cast<const BaseCharacter*>(character.Get());
  return !(unit && unit->Team() == TeamId::Enemy);
}

void UnitEquipVisual::OnEnable() {
  if (!FollowsInventory()) return;
  GameSignal::Game::Inventory::OnAddEquip.Add(this, &UnitEquipVisual::OnInventoryChanged);
  GameSignal::Game::Inventory::OnRemoveEquip.Add(this, &UnitEquipVisual::OnInventoryChanged);
  _isListening = true;
  Refresh();
}

void UnitEquipVisual::OnDisable() {
  if (!_isListening) return;
  GameSignal::Game::Inventory::OnAddEquip.Remove(this, &UnitEquipVisual::OnInventoryChanged);
  GameSignal::Game::Inventory::OnRemoveEquip.Remove(this, &UnitEquipVisual::OnInventoryChanged);
  _isListening = false;
}

void UnitEquipVisual::Equip(const SOBaseEquipData* configuration) {
  if (!configuration) return;
  const auto found = _bySlot.find(configuration->SlotType);
  // A slot the template has no entry for is skipped, so a configuration list may hold more than
  // the unit can show.
  if (found == _bySlot.end()) return;
  if (!configuration->SpriteVisualUnit.empty())
    if (const auto* sprite = engine::render::Sprites::Get(configuration->SpriteVisualUnit))
      for (const auto& renderer : found->second)
        if (engine::SpriteRenderer* r = renderer.Get()) r->SetSprite(sprite);
  // Undoes an earlier Unequip, which switches off the objects of the wing's renderers; this
  // happens even when the configuration names no sprite.
  if (configuration->SlotType == EquipSlotType::Wing) ShowRenderers(found->second, true);
}

void UnitEquipVisual::Equip(const EquipmentModelData* item) {
  if (!item) return;
  EquimentController* controller = EquimentController::Instance();
  // Without a controller, or when it returns null for the item, the old sprite remains.
  if (controller) Equip(controller->GetBaseEquipData(item));
}

void UnitEquipVisual::Unequip(EquipSlotType slotType) {
  if (slotType != EquipSlotType::Wing) return;
  const auto found = _bySlot.find(slotType);
  if (found != _bySlot.end()) ShowRenderers(found->second, false);
}

void UnitEquipVisual::ApplyEquipments(const std::vector<const SOBaseEquipData*>& configurations) {
  for (const SOBaseEquipData* configuration : configurations) Equip(configuration);
}

void UnitEquipVisual::Refresh() {
  InventoryController* inventory = InventoryController::Instance();
  if (!inventory) return;
  for (const auto& [slot, renderers] : _bySlot) {
    const std::shared_ptr<EquipmentModelData> item = inventory->GetEquipment(slot);
    if (item)
      Equip(item.get());
    else
      Unequip(slot);
  }
}

}  // namespace Games
