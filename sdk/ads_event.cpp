#include "sdk/ads_event.h"

namespace Korvex::SDK {

AdEvent<const AdImpressionData&>& AdsEvent::OnImpressionDataReady() {
  // Never destroyed: formats may raise it while other rows tear down at exit.
  static auto* event = new AdEvent<const AdImpressionData&>;
  return *event;
}

AdEvent<const std::string&, const std::string&>& AdsEvent::OnBannerSwap() {
  static auto* event = new AdEvent<const std::string&, const std::string&>;
  return *event;
}

void AdsEvent::RaiseImpressionDataReady(const AdImpressionData& data) { OnImpressionDataReady().Raise(data); }

void AdsEvent::RaiseBannerSwap(const std::string& lastWhere, const std::string& currentWhere) {
  OnBannerSwap().Raise(lastWhere, currentWhere);
}

}  // namespace Korvex::SDK
