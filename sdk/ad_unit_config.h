// The ad unit ids of one ad format: a default unit per price floor and, when multi-id is on, the units of
// each placement. Placement names are compared ignoring case and surrounding blanks. Every lookup reads the
// Android fields (the iOS ones keep an iOS build's values).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "sdk/ad_enums.h"

namespace Korvex::SDK {

// The ad units of one placement.
struct AdPlacementIds {
  std::string where = "default";
  std::string idHigh;
  std::string idMedium;
  std::string idAll;
  BannerFormatType bannerFormat = BannerFormatType::StandardBanner;
  BannerSize bannerSize = BannerSize::Adaptive;
  CollapsibleBannerPlacement collapsible = CollapsibleBannerPlacement::None;

  // Medium and High address their own field; any other value addresses idAll.
  const std::string& GetId(EcpmFloor floor) const;
  void SetId(EcpmFloor floor, std::string value);
  // The floor's id is neither empty nor blank.
  bool HasId(EcpmFloor floor) const;
  bool HasAnyId() const;
  // False when either name is blank.
  bool Matches(std::string_view placementName) const;
};
BOOST_DESCRIBE_STRUCT(AdPlacementIds, (),
                      (where, idHigh, idMedium, idAll, bannerFormat, bannerSize, collapsible))

// A resolved unit, and the element of the older flat per-placement lists.
struct AdUnitIdEntry {
  AdUnitType AdType = AdUnitType::Banner;
  std::string NameId;
  std::string Id;
  int intId = 0;
  BannerFormatType BannerFormat = BannerFormatType::StandardBanner;
  Korvex::SDK::BannerSize BannerSize = Korvex::SDK::BannerSize::Adaptive;
  CollapsibleBannerPlacement CollapsiblePlacement = CollapsibleBannerPlacement::None;
  EcpmFloor Floor = EcpmFloor::All;

  bool IsValid() const { return !Id.empty(); }
};
BOOST_DESCRIBE_STRUCT(AdUnitIdEntry, (),
                      (AdType, NameId, Id, intId, BannerFormat, BannerSize, CollapsiblePlacement, Floor))

struct AdUnitConfig {
  static constexpr std::array<EcpmFloor, 3> AllFloors{EcpmFloor::High, EcpmFloor::Medium, EcpmFloor::All};

  bool enableWaterfallFloor = false;
  bool useMultiAdUnitIds = false;
  std::string defaultIdAndroid_High;
  std::string defaultIdAndroid_Medium;
  std::string defaultIdAndroid_All;
  std::string defaultIdIOS_High;
  std::string defaultIdIOS_Medium;
  std::string defaultIdIOS_All;
  BannerSize defaultBannerSize = BannerSize::Adaptive;
  BannerFormatType defaultBannerFormat = BannerFormatType::StandardBanner;
  CollapsibleBannerPlacement defaultCollapsible = CollapsibleBannerPlacement::None;
  std::vector<AdPlacementIds> placementsAndroid;
  std::vector<AdPlacementIds> placementsIOS;
  std::vector<AdUnitIdEntry> multiIdsAndroid;
  std::vector<AdUnitIdEntry> multiIdsIOS;

  // High, Medium, All with the waterfall, else All alone.
  std::vector<EcpmFloor> GetActiveFloors() const;
  static bool IsAndroidTarget() { return true; }
  std::vector<AdPlacementIds>& GetPlacements() { return GetPlacements(IsAndroidTarget()); }
  std::vector<AdPlacementIds>& GetPlacements(bool android) {
    return android ? placementsAndroid : placementsIOS;
  }
  const std::vector<AdPlacementIds>& GetPlacements() const { return placementsAndroid; }
  // Null without multi-id or for a blank name; else the first placement that matches.
  const AdPlacementIds* FindPlacement(std::string_view where) const;
  // Built anew on every call; an empty Id means the floor has no unit.
  AdUnitIdEntry GetEntry(AdUnitType type, std::string_view where, EcpmFloor floor) const;
  AdUnitIdEntry GetEntry(AdUnitType type, std::string_view where) const {
    return GetEntry(type, where, EcpmFloor::All);
  }
  std::string ResolveUnitId(AdUnitType type, std::string_view where, EcpmFloor floor) const {
    return GetEntry(type, where, floor).Id;
  }
  const std::string& GetDefaultId(bool isAndroid, EcpmFloor floor) const;
  // The placement whose unit id is `key` ("default" without multi-id, for a blank key or no match).
  std::string WhereByKey(AdUnitType type, std::string_view key) const;
  // The placements a format preloads: "default" alone without multi-id.
  std::vector<std::string> GetAllPlacements() const;
  std::vector<std::string> GetAllWhere() const { return GetAllPlacements(); }
  bool HasLegacyData() const { return !multiIdsAndroid.empty() || !multiIdsIOS.empty(); }
  // A migrated deep copy; this config is left as it is.
  AdUnitConfig CloneMigrated() const;
  // Moves the flat lists into the placement lists and empties them; true when a placement list changed.
  bool MigrateLegacyEntries();
  static bool MigrateLegacyList(const std::vector<AdUnitIdEntry>& legacy,
                                std::vector<AdPlacementIds>& target);
};
BOOST_DESCRIBE_STRUCT(AdUnitConfig, (),
                      (enableWaterfallFloor, useMultiAdUnitIds, defaultIdAndroid_High,
                       defaultIdAndroid_Medium, defaultIdAndroid_All, defaultIdIOS_High, defaultIdIOS_Medium,
                       defaultIdIOS_All, defaultBannerSize, defaultBannerFormat, defaultCollapsible,
                       placementsAndroid, placementsIOS, multiIdsAndroid, multiIdsIOS))

}  // namespace Korvex::SDK
