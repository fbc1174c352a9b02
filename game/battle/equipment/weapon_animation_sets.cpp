/*
 * Holds one process-wide registry from id to shared animation set; registering an id again
 * replaces its entry.
 */
#include "game/battle/equipment/weapon_animation_sets.h"

#include <map>

#include "platform/animation/animator_controller.h"

namespace Games {

namespace {
// Built at the first call, so even static initialisers can register. The transparent comparison
// lets Find search by string_view without a temporary string.
std::map<std::string, std::shared_ptr<const engine::AnimatorOverride>, std::less<>>& Sets() {
  static std::map<std::string, std::shared_ptr<const engine::AnimatorOverride>, std::less<>> sets;
  return sets;
}
}  // namespace

void WeaponAnimationSets::Register(std::string id, std::shared_ptr<const engine::AnimatorOverride> set) {
  Sets()[std::move(id)] = std::move(set);
}

std::shared_ptr<const engine::AnimatorOverride> WeaponAnimationSets::Find(std::string_view id) {
  if (id.empty()) return nullptr;
  const auto found = Sets().find(id);
  return found == Sets().end() ? nullptr : found->second;
}

}  // namespace Games
