/*
 * Keeps one list of plain skill pointers and derives the bar's slots from it. Registering or
 * removing a skill runs RebuildVisibleSlots, which sorts, limits and pads the slots and then
 * signals the new layout. The signals subscribed in OnEnable drive the life cycle: fight start and
 * battle end clear the list, and a completed unit spawn registers the hero's skill. Update ticks
 * cooldowns before it auto-casts, so a skill that becomes ready in a frame can be cast in that
 * same frame.
 */
#include "game/battle/skills/battle_skill_controller.h"

#include <algorithm>
#include <map>

#include "core/time_manager.h"
#include "game/battle/controller/battle_controller.h"
#include "game/battle/skills/i_battle_skill.h"
#include "game/battle/skills/player_battle_skill.h"
#include "game/data/pets/so_battle_skill_game_data.h"
#include "game/data/signals/game_signal.h"
#include "platform/scene/time.h"

namespace Games {

const BattleSkillConfig& BattleSkillController::Config() const {
  // The table is looked up on each call, so once it is loaded the next rebuild uses it in place of
  // the fallback.
  if (const SOBattleSkillGameData* data = SOBattleSkillGameData::Instance()) return data->Config;
  return _fallbackConfig;
}

BattleSkillDataSave& BattleSkillController::BattleSkillDataSave() {
  // The record is created on first use; later calls return the same object, so reads and changes
  // of the switch share it.
  if (!_record) _record = BattleSkillDataSave::Create();
  return *_record;
}

bool BattleSkillController::IsAutoSkill() { return BattleSkillDataSave().IsAutoSkill; }

void BattleSkillController::SetAutoSkill(bool value) { BattleSkillDataSave().SetIsAutoSkill(value); }

void BattleSkillController::OnEnable() {
  GameSignal::Mode::OnStartFight.Add(this, &BattleSkillController::ClearSkills);
  GameSignal::Mode::OnEndBattle.Add(this, &BattleSkillController::ClearSkills);
  GameSignal::Game::Battle::OnCompleteSpawnUnit.Add(this, &BattleSkillController::RegisterPlayerSkill);
}

void BattleSkillController::OnDisable() {
  GameSignal::Mode::OnStartFight.Remove(this, &BattleSkillController::ClearSkills);
  GameSignal::Mode::OnEndBattle.Remove(this, &BattleSkillController::ClearSkills);
  GameSignal::Game::Battle::OnCompleteSpawnUnit.Remove(this, &BattleSkillController::RegisterPlayerSkill);
  // With the signals gone nothing else would clear the list, so no skill pointer is kept while the
  // controller is disabled.
  ClearSkills();
}

void BattleSkillController::RegisterSkill(IBattleSkill* skill) {
  // A skill listed twice would tick twice per frame and could take two slots.
  if (!skill || std::ranges::find(_registeredSkills, skill) != _registeredSkills.end()) return;
  _registeredSkills.push_back(skill);
  RebuildVisibleSlots();
}

void BattleSkillController::UnregisterSkill(IBattleSkill* skill) {
  const auto found = std::ranges::find(_registeredSkills, skill);
  if (!skill || found == _registeredSkills.end()) return;
  _registeredSkills.erase(found);
  RebuildVisibleSlots();
}

const BattleSkillSlotData* BattleSkillController::GetVisibleSlot(int index) const {
  if (index < 0 || index >= static_cast<int>(_visibleSlots.size())) return nullptr;
  // The pointer leads into _visibleSlots, so it holds only until the next rebuild or clear.
  return &_visibleSlots[index];
}

void BattleSkillController::ClearSkills() {
  if (_registeredSkills.empty() && _visibleSlots.empty()) return;
  _registeredSkills.clear();
  _visibleSlots.clear();
  // A clear may come from inside the hero skill's own cast; it is dropped at the next registration.
  _retiredPlayerSkill = std::move(_playerSkill);
  GameSignal::Game::BattleSkill::OnSlotLayoutChanged.Dispatch();
}

void BattleSkillController::RegisterPlayerSkill() {
  const std::vector<BaseCharacter*>& players = BattleController::PlayerUnits();
  const SOPlayerSkillData* config = SOPlayerSkillData::Instance();
  if (players.empty() || !players.front() || !config) return;
  // A repeated spawn signal replaces the hero's skill. The old one must leave the list before the
  // assignment below destroys it, because the list does not own what it points to.
  if (_playerSkill) UnregisterSkill(_playerSkill.get());
  _retiredPlayerSkill.reset();
  _playerSkill = std::make_unique<PlayerBattleSkill>(players.front(), config, BattleSkillType::Player,
                                                     BattleSkillPriority::Player, 0);
  RegisterSkill(_playerSkill.get());
}

void BattleSkillController::RebuildVisibleSlots() {
  _visibleSlots.clear();
  const BattleSkillConfig& config = Config();
  // A copy is sorted so that _registeredSkills keeps its registration order, whose indexes Update
  // sends with OnSkillCast.
  std::vector<IBattleSkill*> sorted = _registeredSkills;
  std::ranges::stable_sort(sorted, [](const IBattleSkill* a, const IBattleSkill* b) {
    if (a->Priority() != b->Priority()) return a->Priority() < b->Priority();
    return a->SlotIndex() < b->SlotIndex();
  });
  const auto limit = [&config](BattleSkillType type) {
    switch (type) {
      case BattleSkillType::Player: return config.MaxPlayerSkill;
      case BattleSkillType::Ultimate: return config.MaxUltimateSkill;
      case BattleSkillType::Pet: return config.MaxPetSkill;
      default: return config.MaxSkillSlot;
    }
  };
  std::map<BattleSkillType, int> shown;
  for (IBattleSkill* skill : sorted) {
    // A full bar ends the loop, while a type at its limit only skips that skill, so later types
    // still get slots. With MaxSkillSlot 5, MaxPlayerSkill 1 and MaxPetSkill 3, one hero skill and
    // four pet skills fill four slots; the fourth pet skill stays registered and ticking but is
    // not shown.
    if (static_cast<int>(_visibleSlots.size()) >= config.MaxSkillSlot) break;
    int& count = shown[skill->SkillType()];
    if (count >= limit(skill->SkillType())) continue;
    _visibleSlots.push_back({skill, skill->SkillType()});
    ++count;
  }
  int petSlots = static_cast<int>(std::ranges::count_if(
      _visibleSlots, [](const BattleSkillSlotData& slot) { return slot.SlotType == BattleSkillType::Pet; }));
  const bool anyPetSkill = std::ranges::any_of(_visibleSlots, [](const BattleSkillSlotData& slot) {
    return slot.HasSkill() && slot.SlotType == BattleSkillType::Pet;
  });
  // Pads the bar to MaxSkillSlot. With a hero skill alone and limits of 5 and 3, the bar becomes
  // Player, Pet, Pet, Pet, None; as soon as one pet skill is shown, the padding is None
  // throughout.
  while (static_cast<int>(_visibleSlots.size()) < config.MaxSkillSlot) {
    const bool petSlot = !anyPetSkill && petSlots < config.MaxPetSkill;
    _visibleSlots.push_back({nullptr, petSlot ? BattleSkillType::Pet : BattleSkillType::None});
    if (petSlot) ++petSlots;
  }
  GameSignal::Game::BattleSkill::OnSlotLayoutChanged.Dispatch();
}

void BattleSkillController::Update() {
  if (BattleController::StateBattle() != BattleState::StartFight || _registeredSkills.empty()) return;
  // Cooldowns follow the game speed: at speed 2, a frame of 0.02 seconds takes 0.04 off each
  // running timer.
  const float delta = engine::Time::DeltaTime() * Korvex::Core::TimeManager::GameSpeed();
  bool ticked = false;
  for (size_t i = 0; i < _registeredSkills.size(); ++i) {
    // Ready skills are passed over, so OnCooldownUpdated falls silent once nothing is cooling
    // down.
    if (_registeredSkills[i]->IsReady()) continue;
    _registeredSkills[i]->Tick(delta);
    ticked = true;
  }
  if (ticked) GameSignal::Game::BattleSkill::OnCooldownUpdated.Dispatch();
  if (!IsAutoSkill()) return;
  // The list is read anew at every step: a cast may end the fight and clear it.
  for (size_t i = 0; i < _registeredSkills.size(); ++i) {
    IBattleSkill* skill = _registeredSkills[i];
    // The index sent is the place the skill had in the registration list before its cast, not its
    // slot in the bar.
    if (skill->IsReady() && skill->CanCast() && skill->Cast())
      GameSignal::Game::BattleSkill::OnSkillCast.Dispatch(static_cast<int>(i));
  }
}

}  // namespace Games
