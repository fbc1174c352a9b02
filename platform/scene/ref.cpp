/*
 * Hands out the slots behind Ref and LiveToken. An object takes one when constructed and returns
 * it when destroyed; the raised generation makes references to the earlier occupant read as dead,
 * so the index can be reused at once.
 */
#include "platform/scene/ref.h"

namespace engine::detail {

namespace {
std::vector<uint32_t>& FreeSlots() {
  static std::vector<uint32_t> free;
  return free;
}
}  // namespace

std::vector<Slot>& SlotTable::Slots() {
  static std::vector<Slot> slots(1);  // slot 0 stays empty so that a zeroed Ref is never alive
  return slots;
}

uint32_t SlotTable::Acquire(Live* target) {
  auto& slots = Slots();
  auto& free = FreeSlots();
  if (!free.empty()) {
    uint32_t index = free.back();
    free.pop_back();
    slots[index].target = target;
    return index;
  }
  slots.push_back({target, 1});
  return static_cast<uint32_t>(slots.size() - 1);
}

void SlotTable::Release(uint32_t index) {
  auto& slot = Slots()[index];
  slot.target = nullptr;
  ++slot.generation;
  // On wrap-around 0 is skipped, as it is the generation of an empty Ref.
  if (slot.generation == 0) slot.generation = 1;
  FreeSlots().push_back(index);
}

}  // namespace engine::detail
