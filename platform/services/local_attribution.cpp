/*
 * Writes attribution events and ad revenue to the event log under one service name, and hands out
 * the installed client or, when there is none, a local one. Start only keeps the settings and
 * raises a flag; the logging methods do not consult it.
 */
#include "platform/services/local_attribution.h"

#include "platform/services/event_log.h"

namespace engine {

namespace {
AttributionClient* installedAttributionClient = nullptr;
}  // namespace

AttributionClient& AttributionClient::Current() {
  return installedAttributionClient ? *installedAttributionClient : LocalAttribution::Instance();
}

void AttributionClient::Install(AttributionClient* client) { installedAttributionClient = client; }

LocalAttribution& LocalAttribution::Instance() {
  static LocalAttribution client;
  return client;
}

void LocalAttribution::Start(const AttributionSettings& settings) {
  settings_ = settings;
  started_ = true;
}

void LocalAttribution::SendEvent(std::string_view name, const AttributionValues& values) {
  EventParams params;
  for (const auto& [key, value] : values) params.push_back({key, value});
  EventLog::Append("appsflyer", name, params);
}

void LocalAttribution::LogAdRevenue(const AdRevenueData& data, const AttributionValues* additional) {
  EventParams params{{"monetization_network", data.monetizationNetwork},
                     {"mediation_network", std::string(MediationNetworkName(data.mediationNetwork))},
                     {"currency", data.currencyIso4217Code},
                     {"revenue", data.eventRevenue}};
  // Null means no extra values. They follow the four fixed parameters, and a key equal to one of
  // those is appended as a second entry, not merged.
  if (additional)
    for (const auto& [key, value] : *additional) params.push_back({key, value});
  EventLog::Append("appsflyer", "ad_revenue", params);
}

}  // namespace engine
