// The pets on the battlefield: one companion template per pet kind (the pet's portrait hovering over a
// shadow, its follower agent and its skill), the projectiles and beams their skills use, and the bursts
// their hits leave. The pet catalogue names them by these identifiers.
#pragma once

namespace scenes::battle {

// Registers after the combat effects, whose poison the venom shot carries.
void RegisterPetTemplates();

}  // namespace scenes::battle
