// The resources mined from the cells; also the currency of wing costs.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games {

enum class MiningResourceType { Bronze = 0, Silver = 1, Gold = 2 };
BOOST_DESCRIBE_ENUM(MiningResourceType, Bronze, Silver, Gold)

}  // namespace Games
