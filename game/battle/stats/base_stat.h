// One stat of a unit: the full value and the present value of one stat type. Readers of a stat's
// strength read the present value; for Hp it is the remaining health.
#pragma once

#include <boost/describe/class.hpp>

#include "game/data/equipment/character_stat_type.h"

namespace Games {

class BaseStat {
 public:
  CharacterStatType statType = CharacterStatType::Hp;
  float initValue = 0;
  float currentValue = 0;

  BaseStat() = default;
  BaseStat(CharacterStatType type, float init, float current)
      : statType(type), initValue(init), currentValue(current) {}

  void AdditionStat(float value);
  void SubtractionStat(float value);
  void MultiplicationStat(float value);
  void DivisionStat(float value);
  // The present value as a share of the full value.
  float GetPercent() const { return currentValue / initValue; }
  BaseStat Clone() const { return *this; }
  void Init() { currentValue = initValue; }
};
BOOST_DESCRIBE_STRUCT(BaseStat, (), (statType, initValue, currentValue))

}  // namespace Games
