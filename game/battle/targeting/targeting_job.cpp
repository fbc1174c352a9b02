/*
 * Chooses one target for one request by a single scan over the candidates. The strict comparisons
 * are what gives a tie to the earlier candidate. The result entry is set to no target before
 * anything else, so an early return still leaves it valid.
 */
#include "game/battle/targeting/targeting_job.h"

#include <limits>

namespace Games {

void TargetingJob::Execute(int index) const {
  const TargetRequestData& request = requests[index];
  TargetResultData& result = results[index];
  result.requesterId = request.requesterId;
  result.targetId = -1;
  // The result then carries requesterId -1 too, which tells the caller to skip it.
  if (request.requesterId == -1) return;
  const auto type = static_cast<TargetSearchType>(request.searchType);
  if (type != TargetSearchType::Nearest && type != TargetSearchType::HighestHP &&
      type != TargetSearchType::HighestAttack)
    return;
  // The first candidate has to beat the start value. The lowest float is used because the type's
  // min is a small positive number, which an hp or atk of 0 would not exceed.
  float best = type == TargetSearchType::Nearest ? std::numeric_limits<float>::max()
                                                 : std::numeric_limits<float>::lowest();
  int32_t bestId = -1;
  for (int i = 0; i < candidateCount; ++i) {
    const TargetUnitData& candidate = candidates[i];
    float value = 0;
    bool taken = false;
    switch (type) {
      case TargetSearchType::Nearest: {
        const float dx = candidate.position[0] - request.requesterPos[0];
        const float dy = candidate.position[1] - request.requesterPos[1];
        const float dz = candidate.position[2] - request.requesterPos[2];
        // The squared distance ranks like the distance and needs no root: an offset of (3, 4, 0)
        // gives 25 and beats (6, 0, 0) with 36.
        value = dx * dx + dy * dy + dz * dz;
        taken = value < best;
        break;
      }
      case TargetSearchType::HighestHP:
        value = candidate.hp;
        taken = value > best;
        break;
      case TargetSearchType::HighestAttack:
        value = candidate.atk;
        taken = value > best;
        break;
    }
    if (taken) {
      best = value;
      bestId = candidate.id;
    }
  }
  result.targetId = bestId;
}

}  // namespace Games
