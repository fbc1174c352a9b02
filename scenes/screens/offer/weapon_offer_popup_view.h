// The weapon offer popup: the weapon's card, rarity, name and stats, and the button that takes it.
#pragma once

namespace scenes::screens {

// Registers "WeaponOfferPackPopup".
void RegisterWeaponOfferTemplates();

}  // namespace scenes::screens
