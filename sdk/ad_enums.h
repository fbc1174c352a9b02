// The enumerations of the ad layer, with the values its configuration assets store.
#pragma once

#include <string>

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace Korvex::SDK {

enum class AdUnitType { Banner = 0, Interstitial = 1, RewardedVideo = 2, AppOpen = 3, NativeAd = 4 };
BOOST_DESCRIBE_ENUM(AdUnitType, Banner, Interstitial, RewardedVideo, AppOpen, NativeAd)

// The price floors of one placement's ad units, tried in this order when the waterfall is on.
enum class EcpmFloor { High = 0, Medium = 1, All = 2 };
BOOST_DESCRIBE_ENUM(EcpmFloor, High, Medium, All)

enum class MediationProvider { None = 0, Admob = 1, Max = 2, IronSource = 3 };
BOOST_DESCRIBE_ENUM(MediationProvider, None, Admob, Max, IronSource)

enum class BannerSize { Banner = 0, Large = 1, Adaptive = 2, MediumRectangle = 3, Leaderboard = 4 };
BOOST_DESCRIBE_ENUM(BannerSize, Banner, Large, Adaptive, MediumRectangle, Leaderboard)

enum class BannerFormatType { StandardBanner = 0, NativeOverlay = 1 };
BOOST_DESCRIBE_ENUM(BannerFormatType, StandardBanner, NativeOverlay)

enum class CollapsibleBannerPlacement { None = 0, Top = 1, Bottom = 2 };
BOOST_DESCRIBE_ENUM(CollapsibleBannerPlacement, None, Top, Bottom)

enum class ChildDirectedTreatment { Unspecified = 0, False = 1, True = 2 };
BOOST_DESCRIBE_ENUM(ChildDirectedTreatment, Unspecified, False, True)

enum class UnderAgeOfConsent { Unspecified = 0, False = 1, True = 2 };
BOOST_DESCRIBE_ENUM(UnderAgeOfConsent, Unspecified, False, True)

enum class AdContentRating { Unspecified = 0, G = 1, PG = 2, T = 3, MA = 4 };
BOOST_DESCRIBE_ENUM(AdContentRating, Unspecified, G, PG, T, MA)

// The enumerator's name ("RewardedVideo", "High"); the number as text for a value without one.
template <typename E>
std::string EnumName(E value) {
  const char* name = boost::describe::enum_to_string(value, nullptr);
  return name ? std::string(name) : std::to_string(static_cast<int>(value));
}

}  // namespace Korvex::SDK
