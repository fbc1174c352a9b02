/*
 * Keeps the list of pet companions in step with the fight, driven by signals and by the frame
 * update. The spawn signal fills the list through SpawnPet, the fight's start and the battle's end
 * empty it through CleanupPets, and equip signals swap single entries. Update steps the listed
 * companions. Each path that removes a companion takes it off the list before cleaning it up,
 * because the clean-up can call back into this object and change the same list.
 */
#include "game/battle/pets/pet_battle_flow.h"

#include <algorithm>
#include <utility>

#include "core/kx_pool.h"
#include "game/battle/controller/battle_controller.h"
#include "game/battle/pets/pet_battle_skill.h"
#include "game/battle/pets/pet_companion.h"
#include "game/battle/scene/battle_setup.h"
#include "game/battle/units/base_character.h"
#include "game/data/pets/pet_controller.h"
#include "game/data/pets/so_pet_game_data.h"
#include "game/data/signals/game_signal.h"
#include "platform/base/random.h"
#include "platform/navigation/nav_grid.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"

namespace Games {

// Constructor and destructor are defined here because the header just declares PetBattleSkill, and
// destroying the vector of unique_ptr needs the complete type.
PetBattleFlow::PetBattleFlow() = default;
PetBattleFlow::~PetBattleFlow() = default;

void PetBattleFlow::OnEnable() {
  GameSignal::Mode::OnStartFight.Add(this, &PetBattleFlow::CleanupPets);
  GameSignal::Mode::OnEndBattle.Add(this, &PetBattleFlow::CleanupPets);
  GameSignal::Game::Battle::OnCompleteSpawnUnit.Add(this, &PetBattleFlow::SpawnEquippedPets);
  GameSignal::Game::Pet::OnPetEquipped.Add(this, &PetBattleFlow::OnPetEquipped);
  GameSignal::Game::Pet::OnPetUnequipped.Add(this, &PetBattleFlow::OnPetUnequipped);
}

// Each Add in OnEnable needs its Remove here, or a signal would still call this object while it is
// disabled. The direct clean-up at the end stands in for the signals that can no longer arrive.
void PetBattleFlow::OnDisable() {
  GameSignal::Mode::OnStartFight.Remove(this, &PetBattleFlow::CleanupPets);
  GameSignal::Mode::OnEndBattle.Remove(this, &PetBattleFlow::CleanupPets);
  GameSignal::Game::Battle::OnCompleteSpawnUnit.Remove(this, &PetBattleFlow::SpawnEquippedPets);
  GameSignal::Game::Pet::OnPetEquipped.Remove(this, &PetBattleFlow::OnPetEquipped);
  GameSignal::Game::Pet::OnPetUnequipped.Remove(this, &PetBattleFlow::OnPetUnequipped);
  CleanupPets();
}

void PetBattleFlow::Update() {
  // Stands before the state check, so that skills retired as a battle ends are freed too, although
  // no companion is stepped then.
  _retiredSkills.clear();
  const BattleState state = BattleController::StateBattle();
  // In StartBattle the companions may already be out, but they are not stepped until the fight
  // itself starts.
  if (state != BattleState::StartFight && state != BattleState::CompleteFight) return;
  // A companion's step cannot end the fight, but the list is read anew at each one all the same.
  for (size_t i = 0; i < _activePets.size(); ++i)
    if (PetCompanion* companion = _activePets[i].Get()) companion->Tick();
}

BaseCharacter* PetBattleFlow::GetPlayerOwner() const {
  const std::vector<BaseCharacter*>& players = BattleController::PlayerUnits();
  return players.empty() ? nullptr : players.front();
}

// Wider than the check in Update: StartBattle counts as well, so a pet equipped before the fight
// starts still changes the companions.
bool PetBattleFlow::IsPetBattleActive() const {
  const BattleState state = BattleController::StateBattle();
  return GetPlayerOwner() && (state == BattleState::StartBattle || state == BattleState::StartFight ||
                              state == BattleState::CompleteFight);
}

bool PetBattleFlow::IsPetActive(int petId) const {
  // A reference may have outlived its companion, so it is tested before the id is read.
  return std::ranges::any_of(_activePets, [petId](const engine::Ref<PetCompanion>& companion) {
    return companion && companion->PetId() == petId;
  });
}

void PetBattleFlow::SpawnEquippedPets() {
  if (!GetPlayerOwner()) return;
  PetController* pets = PetController::Instance();
  if (!pets) return;
  for (PetInfoDataSave* saveData : pets->GetEquippedPets()) SpawnPet(saveData);
}

void PetBattleFlow::SpawnPet(const PetInfoDataSave* saveData) {
  // The active check makes spawning repeatable: a second spawn signal in the same fight adds no
  // duplicates.
  if (!saveData || !saveData->IsEquipped() || IsPetActive(saveData->Id)) return;
  BaseCharacter* owner = GetPlayerOwner();
  PetController* pets = PetController::Instance();
  const SOBasePetData* config = pets ? pets->GetPetConfig(saveData->Id) : nullptr;
  const SOPetGameData* catalogue = SOPetGameData::Instance();
  if (!owner || !config || !catalogue) return;
  const std::string prefabId = catalogue->PetCompanionPrefab(saveData->Id);
  const engine::Template* prefab = prefabId.empty() ? nullptr : engine::Templates::Find(prefabId);
  BattleSetup* setup = BattleSetup::Existing();
  auto* companion =
      Korvex::Core::KXPool::Spawn<PetCompanion>(prefab, setup ? setup->PetHolder.Get() : nullptr);
  if (!companion) return;
  companion->Initialize(owner, config, *saveData, saveData->EquippedSlot,
                        static_cast<int>(pets->GetEquippedPets().size()));
  // Starts the pet within one unit of the hero, then moves it to walkable ground. A hero at (3, 2)
  // with an offset of (0.5, -0.5) gives (3.5, 1.5) before that move. Without a grid or a walkable
  // place nearby, the unmoved point is used.
  const engine::Vec2 around = engine::Random::InsideUnitCircle();
  engine::Vec3 start = owner->Position() + engine::Vec3(around.x, around.y, 0);
  if (engine::NavGrid* grid = engine::NavGrid::Active())
    if (const auto nearest = grid->NearestWalkable(engine::Vec2(start)))
      start = engine::Vec3(*nearest, start.z);
  companion->WarpTo(start);
  // Listed last, once the companion is initialized and in place, so Update does not step a
  // half-prepared one.
  _activePets.emplace_back(companion);
}

template <typename Match>
void PetBattleFlow::DespawnWhere(Match match) {
  // Walks from the back, so that an erase does not shift the entries still to be visited: with
  // three entries i takes 2, 1 and 0.
  for (size_t i = _activePets.size(); i-- > 0;) {
    // A clean-up in an earlier round may have shortened the list through Forget, leaving i beyond
    // its end.
    if (i >= _activePets.size()) continue;
    PetCompanion* companion = _activePets[i].Get();
    // An entry whose companion is gone passes this test and is erased along with the matches,
    // whatever the match asks for.
    if (companion && !match(*companion)) continue;
    _activePets.erase(_activePets.begin() + static_cast<std::ptrdiff_t>(i));
    if (companion) companion->Cleanup();
  }
}

void PetBattleFlow::DespawnPetById(int petId) {
  DespawnWhere([petId](const PetCompanion& companion) { return companion.PetId() == petId; });
}

void PetBattleFlow::DespawnPetInSlot(int slot) {
  DespawnWhere([slot](const PetCompanion& companion) { return companion.EquippedSlot() == slot; });
}

void PetBattleFlow::CleanupPets() {
  // The list is emptied first: a companion's clean-up reaches back here through its pool hook.
  std::vector<engine::Ref<PetCompanion>> leaving = std::move(_activePets);
  // A moved-from vector is valid but its content is unspecified; the clear makes it surely empty
  // before any clean-up calls back.
  _activePets.clear();
  for (const engine::Ref<PetCompanion>& held : leaving)
    if (PetCompanion* companion = held.Get()) companion->Cleanup();
}

// Takes over ownership, so the skill object outlives the call that hands it in.
void PetBattleFlow::RetireSkill(std::unique_ptr<PetBattleSkill> skill) {
  if (skill) _retiredSkills.push_back(std::move(skill));
}

// Takes the companion off the list without cleaning it up, and drops entries whose companion no
// longer exists. Finding nothing is normal, as the removals above have already erased theirs.
void PetBattleFlow::Forget(PetCompanion& companion) {
  std::erase_if(_activePets, [&companion](const engine::Ref<PetCompanion>& held) {
    return !held || held.Get() == &companion;
  });
}

void PetBattleFlow::OnPetEquipped(int petId) {
  if (!IsPetBattleActive()) return;
  PetController* pets = PetController::Instance();
  const PetInfoDataSave* saveData = pets ? pets->GetPetSave(petId) : nullptr;
  if (!saveData || !saveData->IsEquipped()) return;
  // Both removals are needed before the spawn. If pet 7 moves from slot 0 to slot 2, where pet 4
  // stands, the first removes pet 4 and the second removes pet 7 from its old slot; otherwise
  // SpawnPet would skip pet 7 as already active.
  DespawnPetInSlot(saveData->EquippedSlot);
  DespawnPetById(petId);
  SpawnPet(saveData);
}

void PetBattleFlow::OnPetUnequipped(int petId) {
  if (!IsPetBattleActive()) return;
  DespawnPetById(petId);
}

}  // namespace Games
