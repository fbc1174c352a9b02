// The remotely tunable values of the SDK layer, as public fields named after their remote keys. Each key
// takes the code default, then the SDK configuration's value, then the value that the one fetch-and-activate
// of the process brings. A second object (RemoteExtraData) adds further keys the same way. The component
// also registers the banner rule that hides banners while "enable_banner" is false, and after the fetch
// refreshes the banners and hands the native click rate to the ad manager.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/mono_singleton.h"
#include "platform/scene/signal.h"
#include "platform/services/remote_config_client.h"
#include "sdk/remote_config_target.h"
#include "sdk/remote_extra_data.h"

namespace Korvex::SDK {

class KorvexSdkConfig;

using RemoteDefaultValues = std::vector<std::pair<std::string, RemoteFieldValue>>;

class FirebaseRemoteConfigUtils : public Core::MonoSingleton<FirebaseRemoteConfigUtils> {
 public:
  int32_t inter_capping_time = 120;
  int32_t inter_start_level = 3;
  bool enable_rate_app = false;
  int32_t level_start_show_rate_app = 5;
  bool no_internet_popup_enable = true;
  bool enable_banner = true;
  float native_cta_click_rate = 0.3f;
  std::shared_ptr<RemoteExtraData> remoteConfigExtraData;
  KorvexSdkConfig* configOverride = nullptr;
  // Raised once per process with whether the fetch succeeded, when the values are final.
  engine::Signal<bool> OnFetchCompleted;

  bool IsPersistent() const override { return true; }
  bool IsRemoteConfigReady() const { return _remoteConfigReady; }
  // A further fetch-and-activate; `onDone` gets whether it succeeded.
  void FetchAndActivate(std::function<void(bool)> onDone);

  virtual RemoteDefaultValues GetDefaultValues();
  // This component, then the extra data when present.
  virtual std::vector<RemoteConfigTarget> GetRemoteConfigTargets();
  virtual bool ShouldIncludeFieldAsDefault(const RemoteField& field);
  // Each qualifying field of each target; a name an earlier target took keeps the earlier value.
  virtual RemoteDefaultValues BuildDefaultsFromTargets();

  // The value converted to the field's type, or nothing when it does not convert.
  static std::optional<RemoteFieldValue> ConvertDefaultValue(const RemoteFieldValue& value,
                                                             const RemoteField& field);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ApplyConfigDefaults();
  void TryAddBannerCondition();
  void OnFirebaseInitialized(bool success);
  void InitRemoteConfig();
  void SetupAndFetch();
  void UpdateKeysFromRemote();
  static void BindingFields(const std::string& key, const engine::RemoteValue& value,
                            const RemoteConfigTarget& target);
  void ApplyDefaultValues();
  // Every path ends here once: the values are final.
  void Complete(bool success);
  void OnRemoteConfigFetched(bool success);

  bool _remoteConfigReady = false;
  bool _bannerConditionAdded = false;
  engine::RemoteConfigClient* _remoteConfig = nullptr;

  BOOST_DESCRIBE_CLASS(FirebaseRemoteConfigUtils, (),
                       (inter_capping_time, inter_start_level, enable_rate_app, level_start_show_rate_app,
                        no_internet_popup_enable, enable_banner, native_cta_click_rate, remoteConfigExtraData,
                        configOverride, OnFetchCompleted),
                       (), ())
};

}  // namespace Korvex::SDK
