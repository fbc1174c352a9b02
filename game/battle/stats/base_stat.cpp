/*
 * Each operation changes the full and the present value alike: from 50 of 100, adding 10 gives 60
 * of 110 and doubling gives 100 of 200.
 */
#include "game/battle/stats/base_stat.h"

namespace Games {

void BaseStat::AdditionStat(float value) {
  initValue += value;
  currentValue += value;
}

void BaseStat::SubtractionStat(float value) {
  initValue -= value;
  currentValue -= value;
}

void BaseStat::MultiplicationStat(float value) {
  initValue *= value;
  currentValue *= value;
}

void BaseStat::DivisionStat(float value) {
  initValue /= value;
  currentValue /= value;
}

}  // namespace Games
