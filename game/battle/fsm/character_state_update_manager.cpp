/*
 * Holds the registered units as UnitRefs and drives their machines, Tick in the update and
 * TickMovement in the late update. Both passes look each unit up before its turn and skip it
 * unless IsDriven holds. Entries whose unit is gone are pruned on registration and after each
 * update.
 */
#include "game/battle/fsm/character_state_update_manager.h"

#include <algorithm>

#include "game/battle/fsm/base_character_state_machine.h"
#include "game/battle/fsm/character_decision_job_manager.h"
#include "game/battle/units/base_character.h"

namespace Games {

CharacterStateUpdateManager::CharacterStateUpdateManager()
    : _jobManager(std::make_unique<CharacterDecisionJobManager>()) {}

// Defaulted here because the header only forward-declares the job manager, and unique_ptr needs
// the complete type to delete it.
CharacterStateUpdateManager::~CharacterStateUpdateManager() = default;

void CharacterStateUpdateManager::RegisterCharacter(BaseCharacter* unit) {
  if (!unit) return;
  Prune();
  UnitRef ref(unit);
  // A unit listed twice would tick twice a frame, so a repeated registration changes nothing.
  for (const UnitRef& listed : _activeCharacters)
    if (listed.Get() == unit) return;
  _activeCharacters.push_back(ref);
}

void CharacterStateUpdateManager::UnRegisterCharacter(BaseCharacter* unit) {
  if (!unit) return;
  // Entries whose unit is already gone leave in the same pass.
  std::erase_if(_activeCharacters, [unit](const UnitRef& listed) {
    BaseCharacter* present = listed.Get();
    return !present || present == unit;
  });
}

std::vector<BaseCharacter*> CharacterStateUpdateManager::ActiveCharacters() const {
  std::vector<BaseCharacter*> units;
  for (const UnitRef& listed : _activeCharacters)
    if (BaseCharacter* unit = listed.Get()) units.push_back(unit);
  return units;
}

void CharacterStateUpdateManager::Prune() {
  std::erase_if(_activeCharacters, [](const UnitRef& listed) { return !listed; });
}

bool CharacterStateUpdateManager::IsDriven(const BaseCharacter* unit) {
  if (!unit || unit->IsDie()) return false;
  BaseCharacterStateMachine* machine = unit->Fsm();
  return machine && machine->IsUpdateTick();
}

void CharacterStateUpdateManager::Update() {
  // Each unit is looked up again before its turn: a hit in one unit's tick may end another's life.
  std::vector<UnitRef> units = _activeCharacters;
  // Walking the copy also keeps the loop valid if a tick registers or removes units, which would
  // change the member list under the iterator.
  for (const UnitRef& listed : units) {
    BaseCharacter* unit = listed.Get();
    if (IsDriven(unit)) unit->Fsm()->Tick();
  }
  Prune();
}

void CharacterStateUpdateManager::LateUpdate() {
  std::vector<UnitRef> units = _activeCharacters;
  for (const UnitRef& listed : units) {
    BaseCharacter* unit = listed.Get();
    if (IsDriven(unit)) unit->Fsm()->TickMovement();
  }
}

void CharacterStateUpdateManager::OnDestroy() { _jobManager->Dispose(); }

}  // namespace Games
