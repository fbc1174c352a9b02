// The game's setting variables: a named persisted value with a default. They behave exactly as the
// framework's family and store the same texts under their keys, so the game names that family in its own
// namespace instead of keeping a second copy of it.
#pragma once

#include "core/setting_var.h"

namespace Games::Scripts::Model {

template <typename T>
using SettingVar = Korvex::Core::SettingVar<T>;
using BooleanVar = Korvex::Core::BooleanVar;
using IntVar = Korvex::Core::IntVar;
using FloatVar = Korvex::Core::FloatVar;
using LongVar = Korvex::Core::LongVar;

}  // namespace Games::Scripts::Model
