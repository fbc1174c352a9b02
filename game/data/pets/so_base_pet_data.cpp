/*
 * Supplies the zero damage and zero heal that kinds without such a skill inherit.
 */
#include "game/data/pets/so_base_pet_data.h"

namespace Games {

float SOBasePetData::GetDamageAtLevel(int level) const {
  (void)level;
  return 0;
}

float SOBasePetData::GetHealAtLevel(int level) const {
  (void)level;
  return 0;
}

}  // namespace Games
