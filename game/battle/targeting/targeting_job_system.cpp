/*
 * Finds targets for many units at once and remembers them by id between runs. Execute copies units
 * into flat arrays on the calling thread, runs TargetingJob over them in batches and stores the
 * winners in _targetCache. GetTargetFor turns a cached id back into a unit through _characterMap,
 * which only UpdateCharacterMap fills, so that map has to cover the candidates before targets are
 * asked for.
 */
#include "game/battle/targeting/targeting_job_system.h"

#include <algorithm>
#include <bit>

#include "game/battle/stats/base_stats.h"
#include "game/battle/units/base_character.h"
#include "platform/jobs/job_system.h"
#include "platform/scene/object.h"

namespace Games {

namespace {

constexpr std::size_t InitialMapCapacity = 512;

bool IsLiving(const BaseCharacter* unit) { return unit && !unit->IsDie(); }

// Rounds up to a power of two, so slowly growing counts do not reallocate on each run: 100 gives
// 128, unless MinCapacity is larger.
int SizeFor(int count) {
  return static_cast<int>(
      std::bit_ceil(static_cast<unsigned>(std::max(count, TargetingJobSystem::MinCapacity))));
}

void WritePosition(float (&out)[3], engine::Vec3 p) {
  out[0] = p.x;
  out[1] = p.y;
  out[2] = p.z;
}

}  // namespace

TargetingJobSystem::TargetingJobSystem() {
  _targetCache.reserve(InitialMapCapacity);
  _characterMap.reserve(InitialMapCapacity);
}

// The cache, the map and the job's arrays are all keyed by this id, so a unit must get the same
// one in each.
int32_t TargetingJobSystem::IdOf(const BaseCharacter& unit) {
  return static_cast<int32_t>(unit.Owner().SlotIndex());
}

void TargetingJobSystem::UpdateCharacterMap(const std::vector<BaseCharacter*>& units) {
  _characterMap.clear();
  for (BaseCharacter* unit : units)
    if (IsLiving(unit)) _characterMap.insert_or_assign(IdOf(*unit), UnitRef(unit));
}

void TargetingJobSystem::Execute(const std::vector<BaseCharacter*>& requesters,
                                 const std::vector<BaseCharacter*>& candidates, TargetSearchType searchType) {
  const int living = static_cast<int>(std::count_if(candidates.begin(), candidates.end(), IsLiving));
  if (requesters.empty()) return;
  // With nobody left to aim at, the requesters' earlier targets are forgotten; entries of units
  // not asking now stay.
  if (living == 0) {
    for (BaseCharacter* requester : requesters)
      if (requester) _targetCache.erase(IdOf(*requester));
    return;
  }
  const int requestCount = static_cast<int>(requesters.size());
  EnsureCapacity(requestCount, living);

  int c = 0;
  for (BaseCharacter* unit : candidates) {
    if (!IsLiving(unit)) continue;
    // Living units are packed without gaps, so c ends at living, the count the job receives.
    TargetUnitData& entry = _candidates[c++];
    entry.id = IdOf(*unit);
    WritePosition(entry.position, unit->MyTransform().Position());
    entry.hp = unit->Stats().GetStatValue(CharacterStatType::Hp);
    entry.atk = unit->Stats().GetStatValue(CharacterStatType::Atk);
    entry.isAlive = 1;
  }
  for (int i = 0; i < requestCount; ++i) {
    BaseCharacter* requester = requesters[i];
    TargetRequestData& request = _requests[i];
    if (IsLiving(requester)) {
      request.requesterId = IdOf(*requester);
      WritePosition(request.requesterPos, requester->MyTransform().Position());
    } else {
      // An absent or dead requester keeps its place, since request and result share an index. The
      // fields are overwritten because the arrays still hold entries of earlier runs.
      request.requesterId = -1;
      WritePosition(request.requesterPos, engine::Vec3(0));
    }
    request.searchType = static_cast<uint8_t>(searchType);
  }

  const TargetingJob job{_candidates.data(), _requests.data(), living, _results.data()};
  // The job is captured by reference and its results are read right below, so this relies on
  // ParallelFor returning only after the last batch. The arrays must not be resized meanwhile.
  engine::JobSystem::ParallelFor(requestCount, BatchSize, [&job](int begin, int end) {
    for (int i = begin; i < end; ++i) job.Execute(i);
  });

  // Workers write only their own result entries; the shared cache is changed here, on the calling
  // thread.
  for (int i = 0; i < requestCount; ++i) {
    const TargetResultData& result = _results[i];
    if (result.requesterId == -1) continue;
    if (result.targetId == -1)
      _targetCache.erase(result.requesterId);
    else
      _targetCache[result.requesterId] = result.targetId;
  }
}

BaseCharacter* TargetingJobSystem::GetTargetFor(BaseCharacter* requester) {
  if (!IsLiving(requester)) return nullptr;
  const auto cached = _targetCache.find(IdOf(*requester));
  if (cached == _targetCache.end()) return nullptr;
  const auto candidate = _characterMap.find(cached->second);
  BaseCharacter* target = candidate == _characterMap.end() ? nullptr : candidate->second.Get();
  if (IsLiving(target)) return target;
  // The target has died, is gone or is not in the map. Dropping the entry leaves the requester
  // without a target until a later Execute chooses again.
  _targetCache.erase(cached);
  return nullptr;
}

// Smaller runs reuse the arrays. When either count no longer fits, all three are sized anew from
// the present counts and lose their contents, so this has to run before Execute fills them.
void TargetingJobSystem::EnsureCapacity(int requestCount, int candidateCount) {
  if (!_requests.empty() && static_cast<int>(_requests.size()) >= requestCount && !_candidates.empty() &&
      static_cast<int>(_candidates.size()) >= std::max(candidateCount, 1))
    return;
  Dispose();
  _requests.assign(SizeFor(requestCount), TargetRequestData{});
  _results.assign(_requests.size(), TargetResultData{});
  _candidates.assign(SizeFor(candidateCount), TargetUnitData{});
}

void TargetingJobSystem::ClearCache() {
  _targetCache.clear();
  _characterMap.clear();
}

// Only the work arrays go; targets already cached can still be asked for.
void TargetingJobSystem::Dispose() {
  // Frees the memory, not only the entries.
  std::vector<TargetUnitData>().swap(_candidates);
  std::vector<TargetRequestData>().swap(_requests);
  std::vector<TargetResultData>().swap(_results);
}

}  // namespace Games
