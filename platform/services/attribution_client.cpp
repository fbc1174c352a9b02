/*
 * Maps each mediation network to the text of its enumerator.
 */
#include "platform/services/attribution_client.h"

namespace engine {

std::string_view MediationNetworkName(MediationNetwork network) {
  switch (network) {
    case MediationNetwork::GoogleAdMob: return "GoogleAdMob";
    case MediationNetwork::IronSource: return "IronSource";
    case MediationNetwork::ApplovinMax: return "ApplovinMax";
    case MediationNetwork::Fyber: return "Fyber";
    case MediationNetwork::Appodeal: return "Appodeal";
    case MediationNetwork::Admost: return "Admost";
    case MediationNetwork::Topon: return "Topon";
    case MediationNetwork::Tradplus: return "Tradplus";
    case MediationNetwork::Yandex: return "Yandex";
    case MediationNetwork::ChartBoost: return "ChartBoost";
    case MediationNetwork::Custom: return "Custom";
  }
  // Reached only by a number that is no enumerator, such as a cast 11 or 12, which the numbering
  // skips; it reads as Custom.
  return "Custom";
}

}  // namespace engine
