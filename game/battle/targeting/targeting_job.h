// One selection pass over flat arrays, one request per index, safe to run on worker threads: it reads the
// candidates and requests and writes only its own result entry.
#pragma once

#include <cstdint>

#include "game/battle/targeting/target_search_type.h"

namespace Games {

struct TargetRequestData {
  int32_t requesterId = -1;
  float requesterPos[3] = {0, 0, 0};
  uint8_t searchType = 0;
};

struct TargetUnitData {
  int32_t id = -1;
  float position[3] = {0, 0, 0};
  float hp = 0;
  float atk = 0;
  uint8_t isAlive = 0;
};

struct TargetResultData {
  int32_t requesterId = -1;
  int32_t targetId = -1;
};

struct TargetingJob {
  const TargetUnitData* candidates = nullptr;
  const TargetRequestData* requests = nullptr;
  int candidateCount = 0;
  TargetResultData* results = nullptr;

  // Ties go to the candidate listed first; an unknown search type takes nobody.
  void Execute(int index) const;
};

}  // namespace Games
