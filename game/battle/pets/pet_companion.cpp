/*
 * Carries a pooled pet through one fight. Initialize binds it to a hero, feeds its level numbers
 * to the skill behaviour and registers the battle skill; Tick then steers it toward the hero.
 * Cleanup, OnDespawn and OnDestroy all end in Release, where _isFighting makes a second call
 * return at once. WarpTo and Tick share a pending warp, which holds a position until the follower
 * agent can take it.
 */
#include "game/battle/pets/pet_companion.h"

#include <string>
#include <utility>

#include "core/kx_logger.h"
#include "core/kx_pool.h"
#include "game/battle/feedback/follower_destination_target.h"
#include "game/battle/pets/pet_battle_flow.h"
#include "game/battle/pets/pet_battle_skill.h"
#include "game/battle/pets/pet_behaviour.h"
#include "game/battle/skills/battle_skill_controller.h"
#include "game/battle/units/base_character.h"
#include "game/data/pets/pet_data_save.h"
#include "game/data/pets/so_base_pet_data.h"
#include "platform/base/random.h"
#include "platform/navigation/follower_agent.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace Games {

namespace {

// Pets stand within a unit of the hero but clear of the hero's body, so they are seen beside it.
constexpr float kClearOfHero = 0.65f;

// Draws again while the point is too close: (0.3, 0.4) has a squared length of 0.25, under 0.4225,
// and is redrawn, while (0.6, 0.4) gives 0.52 and stays. After 16 redraws the last point is taken
// as it is, so the loop always ends.
engine::Vec2 FollowOffset() {
  engine::Vec2 offset = engine::Random::InsideUnitCircle();
  for (int tries = 0; tries < 16 && offset.x * offset.x + offset.y * offset.y < kClearOfHero * kClearOfHero;
       ++tries)
    offset = engine::Random::InsideUnitCircle();
  return offset;
}

}  // namespace

// Defined here because the header only forward-declares PetBattleSkill, and the unique_ptr members
// need the full type to destroy it.
PetCompanion::PetCompanion() = default;
PetCompanion::~PetCompanion() = default;

// Is -1 before Initialize and again after Release, which drops the configuration.
int PetCompanion::PetId() const { return _config ? _config->Id : -1; }

IBattleSkill* PetCompanion::BattleSkill() const { return _battleSkill.get(); }

void PetCompanion::Initialize(BaseCharacter* owner, const SOBasePetData* config,
                              const PetInfoDataSave& saveData, int orbitIndex, int totalPets) {
  // A pet reused without a clean-up first gives up its old skill registration and hero.
  if (_isFighting) Release();
  _owner = UnitRef(owner);
  _config = config;
  _orbitIndex = orbitIndex;
  _totalPets = totalPets;
  _offset = FollowOffset();
  // Set before the behaviour check, so a pet without a behaviour still follows the hero and is
  // still released; it just has no skill.
  _isFighting = true;
  PetBehaviour* behaviour = Owner().Get<PetBehaviour>();
  _behaviour = behaviour;
  if (!behaviour) {
    Korvex::Core::KXLogger::Error("PetCompanion",
                                  "[PetCompanion] Missing PetBehaviour on " + Owner().Name() + ".");
    return;
  }
  const int level = saveData.Level;
  behaviour->Initialize(
      this, config, config ? config->GetDamageAtLevel(level) : 0, config ? config->GetHealAtLevel(level) : 0,
      config ? config->GetDamagePerTickAtLevel(level) : 0, config ? config->GetHealPerTickAtLevel(level) : 0);
  _battleSkill = std::make_unique<PetBattleSkill>(this, behaviour, config, saveData.EquippedSlot);
  _battleSkill->ResetCooldown(config ? config->Cooldown : -1);
  // The controller gets a raw pointer while this pet keeps ownership, so Release has to unregister
  // the skill before letting go of it.
  if (BattleSkillController* skills = BattleSkillController::Instance())
    skills->RegisterSkill(_battleSkill.get());
}

bool PetCompanion::IsAgentUsable() const {
  const engine::FollowerAgent* agent = followerEntity.Get();
  return agent && agent->IsActiveAndEnabled();
}

FollowerDestinationTarget* PetCompanion::Destination() {
  if (!destinationTarget) destinationTarget = &FollowerDestinationTarget::GetOrAdd(Owner());
  return destinationTarget.Get();
}

void PetCompanion::Tick() {
  const BaseCharacter* owner = _owner.Get();
  if (!owner || owner->IsDie()) return;
  if (_hasPendingWarp) {
    // Without a usable agent the transform is put back on the warp position at each tick; the
    // first tick with one teleports it and ends the wait.
    if (IsAgentUsable()) {
      followerEntity->Teleport(_pendingWarpPosition);
      _hasPendingWarp = false;
    } else {
      GetTransform().SetPosition(_pendingWarpPosition);
    }
  }
  if (!IsAgentUsable()) return;
  if (FollowerDestinationTarget* destination = Destination())
    destination->SetDestination(owner->Position() + engine::Vec3(_offset.x, _offset.y, 0));
}

void PetCompanion::WarpTo(engine::Vec3 position) {
  if (IsAgentUsable()) {
    followerEntity->Teleport(position);
    return;
  }
  _hasPendingWarp = true;
  _pendingWarpPosition = position;
  GetTransform().SetPosition(position);
}

void PetCompanion::Release() {
  if (!_isFighting) return;
  _hasPendingWarp = false;
  // Cleared before the calls below, so one that leads back into Release or OnDespawn returns at
  // once.
  _isFighting = false;
  if (_battleSkill) {
    if (BattleSkillController* skills = BattleSkillController::Existing())
      skills->UnregisterSkill(_battleSkill.get());
    _battleSkill->Detach();
    // The skill may be casting further up the stack: it is dropped once that call has returned.
    if (PetBattleFlow* flow = PetBattleFlow::Existing())
      flow->RetireSkill(std::move(_battleSkill));
    else
      _retiredSkill = std::move(_battleSkill);
  }
  // Reads the reference directly instead of calling Destination(), which would add a target to a
  // pet that is leaving.
  if (FollowerDestinationTarget* destination = destinationTarget.Get()) destination->ClearDestination();
  // Runs before _owner and _config are cleared, so skill clean-up that asks this pet for its hero
  // still finds it.
  if (PetBehaviour* behaviour = _behaviour.Get()) behaviour->CancelSkill();
  _owner.Reset();
  _config = nullptr;
  _behaviour.Reset();
}

void PetCompanion::Cleanup() {
  // Releasing first means an OnDespawn during the return to the pool finds the fight over and does
  // not call Forget.
  Release();
  if (Owner().ActiveInHierarchy()) Korvex::Core::KXPool::DeSpawn(&Owner());
}

void PetCompanion::OnDespawn() {
  if (!_isFighting) return;
  Release();
  if (PetBattleFlow* flow = PetBattleFlow::Existing()) flow->Forget(*this);
}

}  // namespace Games
