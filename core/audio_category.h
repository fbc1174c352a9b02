// The kind of a sound, which picks the switch and volume of the audio settings that apply to it:
// music has its own, effects and interface sounds share the sound ones.
#pragma once

#include <boost/describe/enum.hpp>

namespace Korvex::Core {

enum class AudioCategory { Sfx = 0, Ui = 1, Music = 2 };
BOOST_DESCRIBE_ENUM(AudioCategory, Sfx, Ui, Music)

}  // namespace Korvex::Core
