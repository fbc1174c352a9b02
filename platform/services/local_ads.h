// The local ads client: it opens no connection. Loads answer on the next frame; a full-screen ad shows the
// placeholder card AdCard (opened, paid 10,000 micros, the reward of a rewarded ad after 3 s, closed), and a
// banner draws in the banner strip, paid once per load when it first shows.
//
// Steering (the playtest driver's `services ads fill|nofill|showfail`): `fill` answers loads with ads,
// `nofill` answers them with an error, `showfail` answers them with ads that fail when shown. A unit may be
// steered on its own, over the general setting.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ads_client.h"

namespace engine {

enum class AdFill { Fill, NoFill, ShowFail };

class LocalAds final : public AdsClient {
 public:
  static constexpr int64_t kPaidMicros = 10000;
  static constexpr const char* kNoFillError = "No fill.";
  static constexpr const char* kShowFailError = "The ad failed to show.";
  static constexpr const char* kUsedAdError = "The ad was already shown.";
  static constexpr const char* kNoInspectorError = "The local ads client has no ad inspector.";

  static LocalAds& Instance();

  static void SetFill(AdFill fill);
  // "fill", "nofill" or "showfail"; false (and nothing changed) for any other name.
  static bool SetFill(std::string_view name);
  static AdFill Fill();
  static void SetUnitFill(const std::string& unitId, AdFill fill);
  static void ClearUnitFills();
  static AdFill FillOf(const std::string& unitId);

  static bool IsStarted();
  static const AdRequestConfiguration& RequestConfiguration();
  // The units asked for, full-screen and banner, oldest first (the last 256).
  static const std::vector<std::string>& Requests();
  // The extras of the last request.
  static const AdRequest& LastRequest();

  void SetRequestConfiguration(const AdRequestConfiguration& configuration) override;
  void Initialize(std::function<void()> onInitialized) override;
  void RunOnMainThread(std::function<void()> work) override;
  void LoadFullScreenAd(FullScreenAdKind kind, const std::string& unitId, const AdRequest& request,
                        LoadCallback onLoaded) override;
  std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                               AdPosition position) override;
  void OpenAdInspector(std::function<void(std::optional<AdError>)> onClosed) override;

 private:
  LocalAds() = default;
};

}  // namespace engine
