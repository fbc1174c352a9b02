/*
 * Decides move, attack or idle for many units at once, then applies the answers one by one.
 * Positions, ranges and target flags are first copied into plain records, the parallel pass reads
 * those records alone, and the results are then handed to the machines through TrySetState, which
 * may still refuse them.
 */
#include "game/battle/fsm/character_decision_job_manager.h"

#include <cmath>

#include "game/battle/fsm/base_character_state_machine.h"
#include "game/battle/units/base_character.h"
#include "platform/jobs/job_system.h"

namespace Games {

namespace {

bool IsDecidable(const BaseCharacter* unit) {
  return unit && !unit->IsDie() && unit->Fsm() && unit->Fsm()->IsUpdateTick();
}

}  // namespace

// With the target at (3, 4, 0) from the unit the distance is 5, so range 5 attacks and range 4
// moves. A living unit without a target also gets move.
uint8_t BattleDecisionJob::Decide(const CharacterJobData& data) {
  if (data.isDie) return 3;
  if (data.hasTarget) {
    float dx = data.targetPosition[0] - data.position[0];
    float dy = data.targetPosition[1] - data.position[1];
    float dz = data.targetPosition[2] - data.position[2];
    if (data.range >= std::sqrt(dx * dx + dy * dy + dz * dz)) return 2;
  }
  return 1;
}

void CharacterDecisionJobManager::Execute(const std::vector<BaseCharacter*>& units) {
  std::size_t count = 0;
  for (BaseCharacter* unit : units)
    if (IsDecidable(unit)) ++count;
  if (count == 0) return;
  // The buffers grow but do not shrink here, so entries past count may be left from an earlier,
  // larger call; the loops below stop at count.
  if (_data.size() < count) {
    _data.assign(count, {});
    _results.assign(count, {});
  }
  _units.clear();
  std::size_t index = 0;
  for (BaseCharacter* unit : units) {
    if (!IsDecidable(unit)) continue;
    CharacterJobData& data = _data[index++];
    data = {};
    data.id = unit->RuntimeId();
    engine::Vec3 position = unit->Position();
    data.position[0] = position.x;
    data.position[1] = position.y;
    data.position[2] = position.z;
    data.hasTarget = unit->HasLivingTarget();
    if (data.hasTarget) {
      engine::Vec3 target = unit->Target()->Position();
      data.targetPosition[0] = target.x;
      data.targetPosition[1] = target.y;
      data.targetPosition[2] = target.z;
    }
    data.range = unit->GetRange();
    data.isDie = unit->IsDie();
    _units[data.id] = UnitRef(unit);
  }
  engine::JobSystem::ParallelFor(static_cast<int>(count), BattleDecisionJob::BatchSize,
                                 [this](int begin, int end) {
                                   // Each index writes its own result slot, so the batches share
                                   // no written data and need no lock.
                                   for (int i = begin; i < end; ++i)
                                     _results[i] = {_data[i].id, BattleDecisionJob::Decide(_data[i])};
                                 });
  for (std::size_t i = 0; i < count; ++i) {
    auto found = _units.find(_results[i].id);
    if (found == _units.end()) continue;
    BaseCharacter* unit = found->second.Get();
    // Asked again because a state change applied earlier in this loop may have altered this unit.
    if (!IsDecidable(unit)) continue;
    switch (_results[i].decision) {
      case 1: unit->Fsm()->TrySetState(StateID::Move); break;
      case 2: unit->Fsm()->TrySetState(StateID::Attack); break;
      case 3: unit->Fsm()->TrySetState(StateID::Idle); break;
      default: break;
    }
  }
}

void CharacterDecisionJobManager::Dispose() {
  _data.clear();
  _data.shrink_to_fit();
  _results.clear();
  _results.shrink_to_fit();
  _units.clear();
}

}  // namespace Games
