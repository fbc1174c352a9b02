// The attribution client (the AppsFlyer stand-in): start-up with its settings, the customer user id,
// in-app events and ad revenue.
//
// The game runs on the local client (LocalAttribution) unless another is installed.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct AttributionSettings {
  std::string devKey;
  std::string appId;
  bool isDebug = false;
  bool getConversionData = false;
};

// The mediation platform that served an ad, in the client's own numbering.
enum class MediationNetwork {
  GoogleAdMob = 1,
  IronSource = 2,
  ApplovinMax = 3,
  Fyber = 4,
  Appodeal = 5,
  Admost = 6,
  Topon = 7,
  Tradplus = 8,
  Yandex = 9,
  ChartBoost = 10,
  Custom = 13,
};
std::string_view MediationNetworkName(MediationNetwork network);

struct AdRevenueData {
  std::string monetizationNetwork;
  MediationNetwork mediationNetwork = MediationNetwork::Custom;
  std::string currencyIso4217Code;
  double eventRevenue = 0;
};

using AttributionValues = std::vector<std::pair<std::string, std::string>>;

class AttributionClient {
 public:
  virtual ~AttributionClient() = default;

  virtual void Start(const AttributionSettings& settings) = 0;
  virtual bool IsStarted() const = 0;
  virtual void SetCustomerUserId(std::string_view id) = 0;
  virtual void SendEvent(std::string_view name, const AttributionValues& values) = 0;
  // `additional` may be null: no further parameters.
  virtual void LogAdRevenue(const AdRevenueData& data, const AttributionValues* additional) = 0;

  // The installed client; the local one unless another was installed.
  static AttributionClient& Current();
  // Installs a client the caller keeps alive; null puts the local one back.
  static void Install(AttributionClient* client);
};

}  // namespace engine
