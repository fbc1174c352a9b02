// A decision for many units in one parallel pass: move toward a target out of range, attack one in range,
// or stand when dead. The per-frame state machine tick is what decides the states in a fight; this pass is
// kept for tools and tests that want the same answer in bulk.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "game/battle/units/unit_ref.h"

namespace Games {

class BaseCharacter;

struct CharacterJobData {
  int id = 0;
  float position[3] = {0, 0, 0};
  float targetPosition[3] = {0, 0, 0};
  float range = 0;
  bool hasTarget = false;
  bool isDie = false;
};

struct CharacterJobResult {
  int id = 0;
  // 1 move, 2 attack, 3 idle.
  uint8_t decision = 0;
};

class BattleDecisionJob {
 public:
  static constexpr int BatchSize = 32;
  static uint8_t Decide(const CharacterJobData& data);
};

class CharacterDecisionJobManager {
 public:
  // Decides for the present, flagged, living units and asks their machines for the chosen state.
  void Execute(const std::vector<BaseCharacter*>& units);
  void Dispose();
  const std::vector<CharacterJobResult>& Results() const { return _results; }
  std::size_t Capacity() const { return _data.size(); }

 private:
  std::vector<CharacterJobData> _data;
  std::vector<CharacterJobResult> _results;
  std::unordered_map<int, UnitRef> _units;
};

}  // namespace Games
