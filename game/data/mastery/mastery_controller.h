// Two values derived from the masteries, for callers without a mastery manager of their own.
#pragma once

#include "core/mono_singleton.h"
#include "game/data/mastery/mastery_type.h"

namespace Games {

class MasteryController : public Korvex::Core::MonoSingleton<MasteryController> {
 public:
  float GetEffectValue(MasteryType type) const;
  // The auto-forge batch: the auto-loot effect rounded half to even, at least 1.
  int GetAutoLootConcurrentCount() const;
};

}  // namespace Games
