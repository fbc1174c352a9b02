// The sound definitions the audio manager loads ahead of use, as a configuration asset:
//   {"identityReferences": ["ButtonClick", "BGR_MUSIC", ...]}
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "core/audio_identity.h"

namespace Korvex::Core {

struct AudioDatabase {
  std::vector<AudioIdentityReference> identityReferences;
};
BOOST_DESCRIBE_STRUCT(AudioDatabase, (), (identityReferences))

}  // namespace Korvex::Core
