/*
 * Fills the public fields in stages and announces once that they are settled. Awake applies the
 * configuration and subscribes its own listener; Start waits for Firebase if needed and leads to
 * SetupAndFetch, which hands the current field values to the client as defaults, fetches, and
 * binds the client's keys back to the fields by name. The failure paths that follow Firebase's
 * answer go through ApplyDefaultValues instead, and both end in Complete. The conversion helpers
 * at the top serve the defaults, while BindingFields reads fetched values through the client's own
 * typed accessors.
 */
#include "sdk/firebase_remote_config_utils.h"

#include <cmath>
#include <exception>
#include <limits>

#include "core/config_assets.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/content/content.h"
#include "platform/services/analytics_client.h"
#include "platform/text/ascii_text.h"
#include "platform/text/number_format.h"
#include "platform/text/number_parse.h"
#include "sdk/ad_conditions.h"
#include "sdk/ads_manager.h"
#include "sdk/firebase_utils.h"
#include "sdk/korvex_sdk_config.h"

namespace Korvex::SDK {

KX_CONFIG_ASSET(RemoteExtraData);

using engine::AnalyticsClient;
using engine::FetchResult;
using engine::RemoteConfigClient;
using engine::RemoteDefault;
using engine::RemoteDefaults;
using engine::RemoteValue;

namespace {
// IEEE narrowing: beyond the float range a value becomes an infinity of its sign.
float NarrowToFloat(double value) {
  // The cast of a double beyond the float range is undefined in C++, so 1e39 is turned into
  // infinity by hand. NaN fails both comparisons and passes through the cast as NaN.
  constexpr double kMax = std::numeric_limits<float>::max();
  if (value > kMax) return std::numeric_limits<float>::infinity();
  if (value < -kMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

// A whole number of the integer's range, rounded half to even; nothing beyond the range or for NaN.
template <typename Int>
std::optional<Int> ToInteger(double value) {
  // NaN must go first: it compares false with both bounds below and would reach the integer cast,
  // which is undefined for it.
  if (std::isnan(value)) return std::nullopt;
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  const double rounded = std::nearbyint(value);
  // The upper bound is the negated minimum, a power of two that a double holds exactly. The
  // int64_t maximum would itself round up to 2^63 as a double, and a test against it would let
  // 2^63 through to an overflowing cast.
  if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
      rounded >= -static_cast<double>(std::numeric_limits<Int>::min()))
    return std::nullopt;
  return static_cast<Int>(rounded);
}

// Text is parsed and may give nothing; a bool counts as 1 or 0, and the other kinds are widened to
// double.
std::optional<double> AsNumber(const RemoteFieldValue& value) {
  return std::visit(
      [](const auto& v) -> std::optional<double> {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::string>)
          return engine::ParseNumber<double>(v);
        else
          return static_cast<double>(v);
      },
      value);
}

// Floating values use their round-trip text, so parsing the result gives the same number back.
std::string AsText(const RemoteFieldValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::string>)
          return v;
        else if constexpr (std::is_same_v<V, bool>)
          return v ? "true" : "false";
        else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>)
          return engine::NumberFormat::RoundTrip(v);
        else
          return std::to_string(v);
      },
      value);
}

// Narrows the six field kinds to the four used for client defaults: bool, text, double and 64-bit
// integer.
RemoteDefault ToClientDefault(const RemoteFieldValue& value) {
  return std::visit(
      [](const auto& v) -> RemoteDefault {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::string> || std::is_same_v<V, double>)
          return v;
        else if constexpr (std::is_same_v<V, float>)
          // Through its shortest text, so that 0.3 stays 0.3 and not 0.30000001192092896.
          return engine::ParseNumber<double>(engine::NumberFormat::RoundTrip(v)).value_or(0.0);
        else
          return static_cast<int64_t>(v);
      },
      value);
}

// Writes only when the value holds exactly the field's type; any other kind is dropped silently,
// so callers convert first with ConvertDefaultValue.
void Write(const RemoteField& field, const RemoteFieldValue& value) {
  std::visit(
      [&value](auto place) {
        using P = decltype(place);
        if constexpr (!std::is_same_v<P, std::monostate>) {
          using F = std::remove_pointer_t<P>;
          if (const F* typed = std::get_if<F>(&value)) *place = *typed;
        }
      },
      field.place);
}
}  // namespace

void FirebaseRemoteConfigUtils::Awake() {
  MonoSingleton::Awake();
  // A duplicate component stops here, so it neither adds a second banner rule nor listens for the
  // fetch.
  if (Registered() != this) return;
  ApplyConfigDefaults();
  TryAddBannerCondition();
  // Subscribed here rather than in Start, because Start can complete at once when Firebase has
  // already failed, and the signal is not raised a second time.
  OnFetchCompleted.Add(this, &FirebaseRemoteConfigUtils::OnRemoteConfigFetched);
}

void FirebaseRemoteConfigUtils::ApplyConfigDefaults() {
  const KorvexSdkConfig* config = KorvexSdkConfig::Resolve(configOverride);
  // Without a configuration the code defaults of the fields stay.
  if (!config) return;
  const RemoteConfigDefaults& defaults = config->remoteConfig;
  inter_capping_time = defaults.inter_capping_time;
  inter_start_level = defaults.inter_start_level;
  enable_rate_app = defaults.enable_rate_app;
  level_start_show_rate_app = defaults.level_start_show_rate_app;
  no_internet_popup_enable = defaults.no_internet_popup_enable;
  enable_banner = defaults.enable_banner;
  native_cta_click_rate = defaults.native_cta_click_rate;
  // Extra data assigned beforehand wins over the configured one, and a blank name loads nothing.
  if (!remoteConfigExtraData && !engine::AsciiText::IsBlank(defaults.extraData))
    remoteConfigExtraData = engine::Resources::Load<RemoteExtraData>(defaults.extraData);
}

void FirebaseRemoteConfigUtils::TryAddBannerCondition() {
  if (_bannerConditionAdded) return;
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  // Set only once the manager exists, so an attempt without one does not count as done.
  _bannerConditionAdded = true;
  engine::Ref<FirebaseRemoteConfigUtils> self(this);
  // Read afresh at every check; without the component banners are not hidden by this rule.
  ads->AddCondition(std::make_shared<HideBannerFromRemote>([self] {
    const FirebaseRemoteConfigUtils* live = self.Get();
    return live && !live->enable_banner;
  }));
}

void FirebaseRemoteConfigUtils::Start() {
  FirebaseUtils* firebase = FirebaseUtils::Instance();
  if (!firebase) return;
  // Firebase may have finished before this component starts, and its signal would then not come
  // again; both finished states are therefore asked before subscribing.
  if (firebase->IsInitialized()) {
    InitRemoteConfig();
  } else if (firebase->HasInitFailed()) {
    // The start has already answered; waiting for it would never end.
    ApplyDefaultValues();
    Complete(false);
  } else {
    firebase->onInitialized.Add(this, &FirebaseRemoteConfigUtils::OnFirebaseInitialized);
  }
}

void FirebaseRemoteConfigUtils::OnFirebaseInitialized(bool success) {
  // Unsubscribed first, so that the set-up cannot be started twice from this signal.
  if (FirebaseUtils* firebase = FirebaseUtils::Instance())
    firebase->onInitialized.Remove(this, &FirebaseRemoteConfigUtils::OnFirebaseInitialized);
  if (success) {
    InitRemoteConfig();
    return;
  }
  ApplyDefaultValues();
  Complete(false);
}

void FirebaseRemoteConfigUtils::InitRemoteConfig() {
  if (!AnalyticsClient::Current().HasDefaultApp()) {
    ApplyDefaultValues();
    Complete(false);
    return;
  }
  SetupAndFetch();
}

void FirebaseRemoteConfigUtils::SetupAndFetch() {
  // From here on FetchAndActivate can work; before this point it answers false at once.
  _remoteConfig = &RemoteConfigClient::Current();
  RemoteDefaults defaults;
  for (const auto& [name, value] : GetDefaultValues()) defaults.emplace_back(name, ToClientDefault(value));
  // Each of the nested callbacks may run after the component is gone, so every step tests the
  // reference before touching a member.
  engine::Ref<FirebaseRemoteConfigUtils> self(this);
  _remoteConfig->SetDefaults(defaults, [self] {
    if (!self) return;
    // A failed initialisation of the client changes nothing: the fetch says what holds.
    self->_remoteConfig->EnsureInitialized([self](bool) {
      if (!self) return;
      self->_remoteConfig->FetchAndActivate([self](const FetchResult& result) {
        FirebaseRemoteConfigUtils* live = self.Get();
        if (!live) return;
        if (result.error) {
          engine::Log::Error("[Korvex] FirebaseRemoteConfig init error: " + *result.error);
          live->ApplyDefaultValues();
          live->Complete(false);
          return;
        }
        // Also without activation: the active values are then the earlier ones or the defaults.
        live->UpdateKeysFromRemote();
        // Listeners get false when a fetch without error activated nothing, even though the fields
        // have just been bound.
        live->Complete(result.activated);
      });
    });
  });
}

void FirebaseRemoteConfigUtils::FetchAndActivate(std::function<void(bool)> onDone) {
  if (!_remoteConfig) {
    if (onDone) onDone(false);
    return;
  }
  engine::Ref<FirebaseRemoteConfigUtils> self(this);
  // This path does not go through Complete, so OnFetchCompleted is not raised for it. The fields
  // are rebound only if the fetch activated values, and the callback is answered even when the
  // component is gone.
  _remoteConfig->FetchAndActivate([self, onDone = std::move(onDone)](const FetchResult& result) {
    const bool success = !result.error && result.activated;
    if (success && self) self->UpdateKeysFromRemote();
    if (onDone) onDone(success);
  });
}

void FirebaseRemoteConfigUtils::UpdateKeysFromRemote() {
  const std::vector<RemoteConfigTarget> targets = GetRemoteConfigTargets();
  // The loop follows the client's keys, not the fields: a field whose name the client does not
  // list keeps its value.
  for (const std::string& key : _remoteConfig->Keys()) {
    try {
      const RemoteValue value = _remoteConfig->GetValue(key);
      // A key is bound in each target that has a field of that name, not just in the first.
      for (const RemoteConfigTarget& target : targets) BindingFields(key, value, target);
    } catch (const std::exception&) {
      // One key that cannot be bound leaves the others to bind.
    }
  }
}

void FirebaseRemoteConfigUtils::BindingFields(const std::string& key, const RemoteValue& value,
                                              const RemoteConfigTarget& target) {
  // A key without a matching field is ignored, and for numbers and bools a value that does not
  // convert leaves the field as it was.
  const RemoteField* field = target.Find(key);
  if (!field) return;
  std::visit(
      [&value](auto place) {
        using P = decltype(place);
        if constexpr (std::is_same_v<P, bool*>) {
          if (auto v = value.BooleanValue()) *place = *v;
        } else if constexpr (std::is_same_v<P, int32_t*>) {
          // A value beyond the int range saturates rather than wrapping round.
          if (auto v = value.LongValue()) *place = engine::RoundToInt<int32_t>(static_cast<double>(*v));
        } else if constexpr (std::is_same_v<P, int64_t*>) {
          if (auto v = value.LongValue()) *place = *v;
        } else if constexpr (std::is_same_v<P, float*>) {
          if (auto v = value.DoubleValue()) *place = NarrowToFloat(*v);
        } else if constexpr (std::is_same_v<P, double*>) {
          if (auto v = value.DoubleValue()) *place = *v;
        } else if constexpr (std::is_same_v<P, std::string*>) {
          *place = value.StringValue();
        }
      },
      field->place);
}

std::optional<RemoteFieldValue> FirebaseRemoteConfigUtils::ConvertDefaultValue(const RemoteFieldValue& value,
                                                                               const RemoteField& field) {
  if (!field.IsSettable()) return std::nullopt;
  // The same kind passes unchanged.
  if (value.index() + 1 == field.place.index()) return value;
  // The cases are positions in the field's pointer variant: 1 int32, 2 bool, 3 text, 4 float, 5
  // double, 6 int64, with 0 for no place. The value variant has the same order without the empty
  // entry, hence the plus one above; reordering either variant breaks both the test and this
  // switch.
  switch (field.place.index()) {
    case 1:
      if (auto n = AsNumber(value)) {
        // 2.5 becomes 2, while 3000000000 lies beyond int32 and gives nothing; unlike a fetched
        // value, a default does not saturate.
        if (auto i = ToInteger<int32_t>(*n)) return RemoteFieldValue(std::in_place_type<int32_t>, *i);
      }
      return std::nullopt;
    case 2: {
      if (const auto* text = std::get_if<std::string>(&value)) {
        // Case and surrounding blanks do not matter for the two words. Other text must parse as a
        // whole number, so "2" is true, "0" is false and "yes" gives nothing.
        const std::string lower = engine::AsciiText::Lower(engine::AsciiText::Trim(*text));
        if (lower == "true") return RemoteFieldValue(true);
        if (lower == "false") return RemoteFieldValue(false);
        if (auto i = engine::ParseNumber<int64_t>(*text)) return RemoteFieldValue(*i != 0);
        return std::nullopt;
      }
      // Any number other than zero is true, 0.5 included.
      if (auto n = AsNumber(value)) return RemoteFieldValue(*n != 0);
      return std::nullopt;
    }
    case 3: return RemoteFieldValue(AsText(value));
    case 4:
      if (auto n = AsNumber(value)) return RemoteFieldValue(std::in_place_type<float>, NarrowToFloat(*n));
      return std::nullopt;
    case 5:
      if (auto n = AsNumber(value)) return RemoteFieldValue(std::in_place_type<double>, *n);
      return std::nullopt;
    case 6:
      if (auto n = AsNumber(value)) {
        if (auto i = ToInteger<int64_t>(*n)) return RemoteFieldValue(std::in_place_type<int64_t>, *i);
      }
      return std::nullopt;
  }
  return std::nullopt;
}

// The defaults are built from the fields' present values, so without an override most writes put
// back what is there. A name shared by both targets is the exception: if the component holds 3 and
// the extra data 9, both end with 3.
void FirebaseRemoteConfigUtils::ApplyDefaultValues() {
  const RemoteDefaultValues defaults = GetDefaultValues();
  const std::vector<RemoteConfigTarget> targets = GetRemoteConfigTargets();
  for (const auto& [name, value] : defaults)
    for (const RemoteConfigTarget& target : targets)
      if (const RemoteField* field = target.Find(name))
        if (std::optional<RemoteFieldValue> converted = ConvertDefaultValue(value, *field))
          Write(*field, *converted);
}

RemoteDefaultValues FirebaseRemoteConfigUtils::GetDefaultValues() { return BuildDefaultsFromTargets(); }

std::vector<RemoteConfigTarget> FirebaseRemoteConfigUtils::GetRemoteConfigTargets() {
  // The component comes first, which gives its values precedence over the extra data in
  // BuildDefaultsFromTargets.
  std::vector<RemoteConfigTarget> targets{RemoteConfigTarget::Of(*this)};
  if (remoteConfigExtraData) targets.push_back(RemoteConfigTarget::Of(*remoteConfigExtraData));
  return targets;
}

bool FirebaseRemoteConfigUtils::ShouldIncludeFieldAsDefault(const RemoteField& field) {
  return field.IsSettable();
}

RemoteDefaultValues FirebaseRemoteConfigUtils::BuildDefaultsFromTargets() {
  RemoteDefaultValues defaults;
  for (const RemoteConfigTarget& target : GetRemoteConfigTargets())
    for (const RemoteField& field : target.Fields()) {
      if (!ShouldIncludeFieldAsDefault(field)) continue;
      bool taken = false;
      for (const auto& entry : defaults) taken = taken || entry.first == field.name;
      if (taken) continue;
      // A field that yields no value is left out and does not reserve its name for later targets.
      if (std::optional<RemoteFieldValue> value = field.Value()) defaults.emplace_back(field.name, *value);
    }
  return defaults;
}

void FirebaseRemoteConfigUtils::Complete(bool success) {
  if (_remoteConfigReady) return;
  // Set before the dispatch, so a listener that asks IsRemoteConfigReady already gets true.
  _remoteConfigReady = true;
  OnFetchCompleted.Dispatch(success);
}

// The result does not matter here: configured defaults may also hide banners or change the click
// rate, so both are passed on after a failure too.
void FirebaseRemoteConfigUtils::OnRemoteConfigFetched(bool) {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  ads->RefreshBannerVisibility();
  ads->UpdateNativeCtaClickRate(native_cta_click_rate);
}

}  // namespace Korvex::SDK
