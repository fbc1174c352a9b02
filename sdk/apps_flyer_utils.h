// The wrapper of the attribution client (AppsFlyer): when created it copies the AppsFlyer settings of the
// SDK configuration onto the client's start-up component, which then starts the client; it turns the
// facade's calls into the client's events and ad revenue.
#pragma once

#include <string>
#include <string_view>

#include "core/mono_singleton.h"
#include "platform/services/attribution_client.h"

namespace Korvex::SDK {

class KorvexSdkConfig;

class AppsFlyerUtils : public Core::MonoSingleton<AppsFlyerUtils> {
 public:
  // The component's own configuration; the resources asset when null.
  KorvexSdkConfig* configOverride = nullptr;

  bool IsPersistent() const override { return true; }

  static void LogEvents(std::string_view eventName, const engine::AttributionValues& eventValues);
  // A blank id is ignored.
  static void SetCustomerUserId(std::string_view userId);
  // A missing record is ignored; `additionalParameters` may be null.
  static void LogAdRevenue(const engine::AdRevenueData* adRevenueData,
                           const engine::AttributionValues* additionalParameters);
  static void LogAdRevenue(std::string monetizationNetwork, engine::MediationNetwork mediationNetwork,
                           double eventRevenue, std::string revenueCurrency,
                           const engine::AttributionValues* additionalParameters);

 protected:
  void Awake() override;

 private:
  void ApplyConfigToAppsFlyerObject();
};

}  // namespace Korvex::SDK
