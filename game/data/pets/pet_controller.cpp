/*
 * Changes the saved pet entries under the rules of the pet table. Each action validates first and
 * returns without a change if a check fails; otherwise it edits the entries in memory and calls
 * SaveAndAnnounce, which stores them and refreshes the listeners. Signals about a particular pet
 * come on top of that general announcement. Pet entries are shared by pointer across the methods,
 * and an EquippedSlot of -1 marks a pet that holds no slot.
 */
#include "game/data/pets/pet_controller.h"

#include <algorithm>
#include <utility>

#include "game/battle/skills/battle_skill_controller.h"
#include "game/data/signals/game_signal.h"
#include "game/screens/notify/notify_ui_handler.h"
#include "platform/base/numbers.h"

namespace Games {

namespace {

// An equipped pet fights with its skill, so auto-cast is switched on with it.
void TurnOnAutoSkill() {
  if (BattleSkillController* skills = BattleSkillController::Instance()) skills->SetAutoSkill(true);
}

}  // namespace

PetDataSave& PetController::PetDataSave() {
  if (!record_) record_.emplace(Korvex::Core::BaseDataSave<Games::PetDataSave>::Create());
  return *record_;
}

int PetController::MaxEquippedSlots() {
  const SOPetGameData* config = SOPetGameData::Instance();
  // Without a table the limit comes from a default-built one, so slot checks still have a bound.
  return config ? config->MaxEquippedSlots : SOPetGameData().MaxEquippedSlots;
}

const SOBasePetData* PetController::GetPetConfig(int petId) const {
  const SOPetGameData* config = SOPetGameData::Instance();
  return config ? config->GetById(petId) : nullptr;
}

PetInfoDataSave* PetController::GetPetSave(int petId) { return PetDataSave().GetById(petId); }

PetInfoDataSave& PetController::GetOrCreatePetSave(int petId) { return PetDataSave().GetOrCreate(petId); }

// Shared body of the stat getters, which differ only in the table function they pass in. A pet
// missing from either the table or the record gives 0; the unlock state is not looked at, so a
// locked pet with an entry is computed at its saved level.
float PetController::ComputedStat(int petId, float (*stat)(const SOBasePetData*, int)) {
  const SOBasePetData* config = GetPetConfig(petId);
  const PetInfoDataSave* save = GetPetSave(petId);
  return config && save ? stat(config, save->Level) : 0;
}

float PetController::GetComputedDamage(int petId) {
  return ComputedStat(petId, &SOPetGameData::GetDamageAtLevel);
}
float PetController::GetComputedHealth(int petId) {
  return ComputedStat(petId, &SOPetGameData::GetHealthAtLevel);
}
float PetController::GetComputedHeal(int petId) {
  return ComputedStat(petId, &SOPetGameData::GetHealAtLevel);
}
float PetController::GetComputedDamagePerTick(int petId) {
  return ComputedStat(petId, &SOPetGameData::GetDamagePerTickAtLevel);
}
float PetController::GetComputedHealPerTick(int petId) {
  return ComputedStat(petId, &SOPetGameData::GetHealPerTickAtLevel);
}

std::string PetController::GetSkillDescription(int petId, int level) const {
  return SOPetGameData::GetSkillDescriptionAtLevel(GetPetConfig(petId), level);
}

int PetController::GetRequiredShard(int petId) {
  const PetInfoDataSave* save = GetPetSave(petId);
  const SOPetGameData* config = SOPetGameData::Instance();
  // A pet without an entry is priced as level 0.
  const int level = save ? save->Level : 0;
  return config ? config->GetRequiredShard(level) : SOPetGameData().GetRequiredShard(level);
}

// Applies the same conditions as TryUpgrade without changing anything, so a button or badge can
// rely on it.
bool PetController::CanUpgrade(int petId) {
  const PetInfoDataSave* save = GetPetSave(petId);
  return save && save->IsUnlocked && save->CurrentShard >= GetRequiredShard(petId);
}

bool PetController::CanUpgradeAnyPet() {
  for (const auto& entry : PetDataSave().petInfoDataSaves)
    if (CanUpgrade(entry->Id)) return true;
  return false;
}

// True when a slot is open and some unlocked pet is not equipped. Swapping a weaker pet for a
// stronger one does not count: with every slot filled the answer is false.
bool PetController::CanQuickEquipPet() {
  if (!SOPetGameData::Instance()) return false;
  int equipped = 0;
  bool anyFree = false;
  for (const auto& entry : PetDataSave().petInfoDataSaves) {
    if (!entry->IsUnlocked) continue;
    if (entry->IsEquipped())
      ++equipped;
    else
      anyFree = true;
  }
  return equipped < MaxEquippedSlots() && anyFree;
}

// The record is stored before the signals go out, and the notify signal comes last, after the data
// and screen refreshes.
void PetController::SaveAndAnnounce() {
  PetDataSave().PublicSave();
  GameSignal::Game::Pet::OnPetDataChanged.Dispatch();
  GameSignal::UI::Pet::OnRefresh.Dispatch();
  NotifyUIHandler::Notify.Dispatch();
}

bool PetController::TryUnlock(int petId) {
  if (!GetPetConfig(petId)) return false;
  // The table check above comes first, so an unknown id never gets an entry. A locked pet may
  // already have one, with shards collected earlier, and those are kept.
  PetInfoDataSave& save = GetOrCreatePetSave(petId);
  if (save.IsUnlocked) return false;
  save.IsUnlocked = true;
  // Raises a level below 1 and leaves a higher one alone.
  save.Level = std::max(save.Level, 1);
  SaveAndAnnounce();
  GameSignal::Game::Pet::OnPetUnlocked.Dispatch(petId);
  return true;
}

bool PetController::TryUpgrade(int petId) {
  PetInfoDataSave* save = GetPetSave(petId);
  if (!save || !save->IsUnlocked) return false;
  // The cost is read before the level goes up, because GetRequiredShard looks at the saved level
  // and would otherwise return the next level's price.
  const int cost = GetRequiredShard(petId);
  if (save->CurrentShard < cost) return false;
  save->Level = engine::SaturatingAdd(save->Level, 1);
  save->CurrentShard -= cost;
  SaveAndAnnounce();
  GameSignal::Game::Pet::OnPetUpgraded.Dispatch(petId);
  return true;
}

bool PetController::TryEquip(int petId, int slot) {
  if (slot < 0 || slot >= MaxEquippedSlots()) return false;
  PetInfoDataSave* save = GetPetSave(petId);
  if (!save || !save->IsUnlocked) return false;
  // The slot is emptied before it is filled, so no two pets share it. A pet that was in another
  // slot simply moves: going from slot 0 to slot 2 leaves slot 0 empty.
  for (const auto& entry : PetDataSave().petInfoDataSaves)
    if (entry->EquippedSlot == slot) entry->EquippedSlot = -1;
  save->EquippedSlot = slot;
  SaveAndAnnounce();
  GameSignal::Game::Pet::OnPetEquipped.Dispatch(petId);
  TurnOnAutoSkill();
  return true;
}

bool PetController::TryUnequip(int petId) {
  PetInfoDataSave* save = GetPetSave(petId);
  if (!save || !save->IsEquipped()) return false;
  save->EquippedSlot = -1;
  SaveAndAnnounce();
  GameSignal::Game::Pet::OnPetUnequipped.Dispatch(petId);
  return true;
}

bool PetController::TryUnequipSlot(int slot) {
  const PetInfoDataSave* save = GetPetSaveBySlot(slot);
  return save && TryUnequip(save->Id);
}

// Passing -1 finds a pet that holds no slot, not an empty slot.
PetInfoDataSave* PetController::GetPetSaveBySlot(int slot) {
  for (const auto& entry : PetDataSave().petInfoDataSaves)
    if (entry->EquippedSlot == slot) return entry.get();
  return nullptr;
}

// The pointers lead to entries the record owns; adding more pets does not move them, but they must
// not outlive the record.
std::vector<PetInfoDataSave*> PetController::GetEquippedPets() {
  std::vector<PetInfoDataSave*> equipped;
  for (const auto& entry : PetDataSave().petInfoDataSaves)
    if (entry->IsEquipped()) equipped.push_back(entry.get());
  std::stable_sort(equipped.begin(), equipped.end(), [](const PetInfoDataSave* a, const PetInfoDataSave* b) {
    return a->EquippedSlot < b->EquippedSlot;
  });
  return equipped;
}

void PetController::AddShards(int petId, int amount) {
  if (amount <= 0) return;
  // Shards may arrive before the pet is unlocked; they then wait in a locked entry.
  PetInfoDataSave& save = GetOrCreatePetSave(petId);
  save.CurrentShard = engine::SaturatingAdd(save.CurrentShard, amount);
  SaveAndAnnounce();
}

// Rolls each card on its own, gathers the results in memory, and saves once at the end rather than
// once a card.
std::vector<PetSummonResult> PetController::SummonPetCards(int cardCount, int shardsPerCard) {
  std::vector<PetSummonResult> results;
  const SOPetGameData* config = SOPetGameData::Instance();
  if (cardCount <= 0 || shardsPerCard <= 0 || !config) return results;
  for (int card = 0; card < cardCount; ++card) {
    const SOBasePetData* pet = config->RollPet();
    if (!pet) continue;
    PetInfoDataSave& save = GetOrCreatePetSave(pet->Id);
    // Read before the unlock below changes it. If one batch rolls the same new pet twice, only the
    // first card is marked new.
    const bool isNew = !save.IsUnlocked;
    if (isNew) {
      save.IsUnlocked = true;
      save.Level = std::max(save.Level, 1);
      GameSignal::Game::Pet::OnPetUnlocked.Dispatch(pet->Id);
    }
    save.CurrentShard = engine::SaturatingAdd(save.CurrentShard, shardsPerCard);
    results.push_back({pet, isNew});
  }
  if (results.empty()) return results;
  // This adds the summon experience without saving, so it has to come before SaveAndAnnounce,
  // which stores it together with the shards.
  PetDataSave().ApplySummonCardExp(cardCount, config->MaxPetRarityLevelIndex(),
                                   [config](int level) { return config->GetCurrentPetExpLevelUp(level); });
  SaveAndAnnounce();
  return results;
}

// Spends each pet's shards until TryUpgrade refuses, at a price looked up afresh for every level.
// Each upgrade saves and announces by itself.
int PetController::UpgradeAllAvailable() {
  int upgrades = 0;
  // Upgrading adds no entry, so the list stands still while it is walked.
  for (size_t i = 0; i < PetDataSave().petInfoDataSaves.size(); ++i) {
    const int id = PetDataSave().petInfoDataSaves[i]->Id;
    while (TryUpgrade(id)) ++upgrades;
  }
  return upgrades;
}

void PetController::QuickEquipBestPets() {
  std::vector<PetInfoDataSave*> candidates;
  // The old slots are noted before they are cleared, since the signals at the end depend on what
  // really changed.
  std::vector<std::pair<int, int>> previousSlots;
  for (const auto& entry : PetDataSave().petInfoDataSaves) {
    if (!entry->IsUnlocked) continue;
    candidates.push_back(entry.get());
    if (entry->IsEquipped()) previousSlots.emplace_back(entry->Id, entry->EquippedSlot);
  }
  // Damage is computed once for each pet and kept beside it, so the sort compares fixed numbers.
  // Equal damage keeps the record's order.
  std::vector<std::pair<float, PetInfoDataSave*>> ranked;
  for (PetInfoDataSave* candidate : candidates)
    ranked.emplace_back(GetComputedDamage(candidate->Id), candidate);
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  // All slots are cleared first, so pets that fall out of the selection do not keep an old slot
  // next to a new holder.
  for (const auto& entry : PetDataSave().petInfoDataSaves) entry->EquippedSlot = -1;
  // Limited by the pets at hand: three slots and two unlocked pets fill slots 0 and 1.
  const int n = std::clamp(MaxEquippedSlots(), 0, static_cast<int>(ranked.size()));
  for (int slot = 0; slot < n; ++slot) ranked[slot].second->EquippedSlot = slot;
  SaveAndAnnounce();
  const auto previousSlot = [&](int id) {
    for (const auto& [petId, slot] : previousSlots)
      if (petId == id) return slot;
    return -1;
  };
  // Signals go only to pets whose place changed. If A and B held slots 0 and 1 and now C and A do,
  // B is announced as unequipped, then C and A as equipped; a pet that stays in its slot gets
  // none.
  for (const auto& [petId, slot] : previousSlots) {
    const bool kept = std::any_of(ranked.begin(), ranked.begin() + n,
                                  [id = petId](const auto& r) { return r.second->Id == id; });
    if (!kept) GameSignal::Game::Pet::OnPetUnequipped.Dispatch(petId);
  }
  for (int slot = 0; slot < n; ++slot) {
    const int id = ranked[slot].second->Id;
    if (previousSlot(id) != slot) GameSignal::Game::Pet::OnPetEquipped.Dispatch(id);
  }
  if (n > 0) TurnOnAutoSkill();
}

}  // namespace Games
