// The local attribution client: it opens no connection and appends events and ad revenue to the event log
// (service "appsflyer").
#pragma once

#include "platform/services/attribution_client.h"

namespace engine {

class LocalAttribution final : public AttributionClient {
 public:
  static LocalAttribution& Instance();

  void Start(const AttributionSettings& settings) override;
  bool IsStarted() const override { return started_; }
  void SetCustomerUserId(std::string_view id) override { customerUserId_ = id; }
  void SendEvent(std::string_view name, const AttributionValues& values) override;
  void LogAdRevenue(const AdRevenueData& data, const AttributionValues* additional) override;

  const AttributionSettings& Settings() const { return settings_; }
  const std::string& CustomerUserId() const { return customerUserId_; }

 private:
  AttributionSettings settings_;
  std::string customerUserId_;
  bool started_ = false;
};

}  // namespace engine
