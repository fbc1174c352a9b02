// The names of the build switches that say which outside-service clients a build holds.
#pragma once

#include <string_view>

namespace Korvex::SDK {

// Plain text constants, not macros: the preprocessor cannot test them, and changing one here
// switches nothing on or off by itself. The text has to match, letter for letter, the switch name
// that the build uses.
struct KXDefinetion {
  static constexpr std::string_view DepsReadyDefine = "KORVEX_SDK_DEPS_READY";
  static constexpr std::string_view FirebaseDepsInstalled = "FIREBASE_DEPENDENCIES_INSTALLED";
  static constexpr std::string_view AppsFlyerDepsInstalled = "APPSFLYER_DEPENDENCIES_INSTALLED";
  static constexpr std::string_view GameAnalyticsDepsInstalled = "GAMEANALYTICS_DEPENDENCIES_INSTALLED";
  static constexpr std::string_view AdMobDepsInstalled = "ADMOB_DEPENDENCIES_INSTALLED";
  static constexpr std::string_view LevelPlayDepsInstalled = "LEVELPLAY_DEPENDENCIES_INSTALLED";
  static constexpr std::string_view FacebookDepsInstalled = "FACEBOOK_DEPENDENCIES_INSTALLED";
  static constexpr std::string_view MaxDepsInstalled = "MAXSDK_DEPENDENCIES_INSTALLED";
  static constexpr std::string_view AppMetricaDepsInstalled = "APPMETRICA_DEPENDENCIES_INSTALLED";
  // These three are separate from the installed switches above: LevelPlay, AdMob and MAX each have
  // one name of either kind, so neither implies the other.
  static constexpr std::string_view PrimaryMediationLevelPlay = "KORVEX_PRIMARY_MEDIATION_LEVELPLAY";
  static constexpr std::string_view PrimaryMediationAdMob = "KORVEX_PRIMARY_MEDIATION_ADMOB";
  static constexpr std::string_view PrimaryMediationMax = "KORVEX_PRIMARY_MEDIATION_MAX";
};

}  // namespace Korvex::SDK
