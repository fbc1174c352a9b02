// Picks a target for every unit of one side against the other side's units, in one parallel pass, and keeps
// the choices until the next pass. Units are known here by the slot of their scene object; the cached choice
// is handed out only while the chosen unit lives the same life it had when it was chosen, so a unit that
// went back to the pool and came out again as someone else is never answered.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "game/battle/targeting/targeting_job.h"
#include "game/battle/units/unit_ref.h"

namespace Games {

class BaseCharacter;

class TargetingJobSystem {
 public:
  static constexpr int BatchSize = 32;
  static constexpr int MinCapacity = 64;

  TargetingJobSystem();
  ~TargetingJobSystem() { Dispose(); }
  TargetingJobSystem(const TargetingJobSystem&) = delete;
  TargetingJobSystem& operator=(const TargetingJobSystem&) = delete;

  // The living candidates of the next lookups.
  void UpdateCharacterMap(const std::vector<BaseCharacter*>& units);
  void Execute(const std::vector<BaseCharacter*>& requesters, const std::vector<BaseCharacter*>& candidates,
               TargetSearchType searchType);
  BaseCharacter* GetTargetFor(BaseCharacter* requester);
  void EnsureCapacity(int requestCount, int candidateCount);
  // Forgets every choice and candidate; the battle calls it when it clears a level's units.
  void ClearCache();
  void Dispose();

  static int32_t IdOf(const BaseCharacter& unit);

  int RequestCapacity() const { return static_cast<int>(_requests.size()); }
  int CandidateCapacity() const { return static_cast<int>(_candidates.size()); }
  std::size_t CachedCount() const { return _targetCache.size(); }

 private:
  std::vector<TargetUnitData> _candidates;
  std::vector<TargetRequestData> _requests;
  std::vector<TargetResultData> _results;
  std::unordered_map<int32_t, int32_t> _targetCache;
  std::unordered_map<int32_t, UnitRef> _characterMap;
};

}  // namespace Games
