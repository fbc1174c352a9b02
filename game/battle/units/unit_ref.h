// Holds one unit for one of its lives. Units are pooled and reused, so a plain reference would follow the
// scene object into its next life as somebody else; a UnitRef remembers the life number the unit had when it
// was taken and reads as empty once that life has ended (the unit disappeared, or was created again from the
// pool) or its object was destroyed. Hold targets and attackers across frames only through this.
#pragma once

#include <cstdint>

#include "platform/scene/ref.h"

namespace Games {

class BaseCharacter;

class UnitRef {
 public:
  UnitRef() = default;
  UnitRef(std::nullptr_t) {}
  UnitRef(BaseCharacter* unit);
  UnitRef(BaseCharacter& unit) : UnitRef(&unit) {}

  // The unit while it lives the life it had when it was taken, else null.
  BaseCharacter* Get() const;
  BaseCharacter* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset();
  // The same unit in the same life, whether or not that life still runs.
  bool operator==(const UnitRef& other) const { return _unit == other._unit && _life == other._life; }
  uint32_t Life() const { return _life; }

 private:
  engine::Ref<BaseCharacter> _unit;
  uint32_t _life = 0;
};

}  // namespace Games
