/*
 * Pairs a unit with its life number at capture and yields it only while both still match; null
 * stores life 0.
 */
#include "game/battle/units/unit_ref.h"

#include "game/battle/units/base_character.h"

namespace Games {

UnitRef::UnitRef(BaseCharacter* unit) : _unit(unit), _life(unit ? unit->LifeNumber() : 0) {}

BaseCharacter* UnitRef::Get() const {
  BaseCharacter* unit = _unit.Get();
  return unit && unit->LifeNumber() == _life ? unit : nullptr;
}

void UnitRef::Reset() {
  _unit.Reset();
  _life = 0;
}

}  // namespace Games
