// Further remote values of the game, as a configuration asset of the resources folder that the SDK
// configuration names (by default "KorvexSDK/RemoteExtraData"). Nothing reads its value yet.
#pragma once

#include <cstdint>

#include <boost/describe/class.hpp>

namespace Korvex::SDK {

struct RemoteExtraData {
  int32_t wave_start_show_inters = 3;
};
BOOST_DESCRIBE_STRUCT(RemoteExtraData, (), (wave_start_show_inters))

}  // namespace Korvex::SDK
