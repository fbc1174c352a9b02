/*
 * Resolves which ad unit id serves a placement at a price floor, and converts the older flat id
 * lists into per-placement records. GetEntry looks for a matching placement first and falls back
 * to the default unit of the floor. WhereByKey goes the other way, from an id to its placement.
 * Migration merges legacy entries by placement name through the same Matches test that lookups
 * use, so a migrated name is found just as its legacy spelling would be.
 */
#include "sdk/ad_unit_config.h"

#include <algorithm>

#include "platform/json/json_fields.h"
#include "platform/text/ascii_text.h"

namespace Korvex::SDK {

namespace AsciiText = engine::AsciiText;

const std::string& AdPlacementIds::GetId(EcpmFloor floor) const {
  switch (floor) {
    case EcpmFloor::Medium: return idMedium;
    case EcpmFloor::High: return idHigh;
    default: return idAll;
  }
}

void AdPlacementIds::SetId(EcpmFloor floor, std::string value) {
  switch (floor) {
    case EcpmFloor::Medium: idMedium = std::move(value); break;
    case EcpmFloor::High: idHigh = std::move(value); break;
    default: idAll = std::move(value); break;
  }
}

bool AdPlacementIds::HasId(EcpmFloor floor) const { return !AsciiText::IsBlank(GetId(floor)); }

bool AdPlacementIds::HasAnyId() const {
  return HasId(EcpmFloor::High) || HasId(EcpmFloor::Medium) || HasId(EcpmFloor::All);
}

bool AdPlacementIds::Matches(std::string_view placementName) const {
  // Blank names are turned away first, as two of them would otherwise trim to equal empty strings
  // and match.
  if (AsciiText::IsBlank(where) || AsciiText::IsBlank(placementName)) return false;
  return AsciiText::EqualsIgnoreCase(AsciiText::Trim(where), AsciiText::Trim(placementName));
}

std::vector<EcpmFloor> AdUnitConfig::GetActiveFloors() const {
  if (enableWaterfallFloor) return {AllFloors.begin(), AllFloors.end()};
  return {EcpmFloor::All};
}

const AdPlacementIds* AdUnitConfig::FindPlacement(std::string_view where) const {
  if (!useMultiAdUnitIds || AsciiText::IsBlank(where)) return nullptr;
  for (const AdPlacementIds& placement : GetPlacements())
    if (placement.Matches(where)) return &placement;
  return nullptr;
}

AdUnitIdEntry AdUnitConfig::GetEntry(AdUnitType type, std::string_view where, EcpmFloor floor) const {
  // With the waterfall off, a request for High is served from the All ids, and the entry's Floor
  // says All.
  if (!enableWaterfallFloor) floor = EcpmFloor::All;
  AdUnitIdEntry entry;
  entry.AdType = type;
  entry.Floor = floor;
  // A placement without an id for this floor is passed over whole, banner settings included. With
  // the waterfall on, one that has only idAll yields the default High id when asked for High, not
  // its own idAll.
  if (const AdPlacementIds* placement = FindPlacement(where); placement && placement->HasId(floor)) {
    entry.Id = std::string(AsciiText::Trim(placement->GetId(floor)));
    entry.NameId = placement->where;
    entry.BannerFormat = placement->bannerFormat;
    entry.BannerSize = placement->bannerSize;
    entry.CollapsiblePlacement = placement->collapsible;
    return entry;
  }
  entry.Id = GetDefaultId(IsAndroidTarget(), floor);
  entry.NameId = std::string(where);
  entry.BannerFormat = defaultBannerFormat;
  entry.BannerSize = defaultBannerSize;
  entry.CollapsiblePlacement = defaultCollapsible;
  return entry;
}

const std::string& AdUnitConfig::GetDefaultId(bool isAndroid, EcpmFloor floor) const {
  switch (floor) {
    case EcpmFloor::Medium: return isAndroid ? defaultIdAndroid_Medium : defaultIdIOS_Medium;
    case EcpmFloor::High: return isAndroid ? defaultIdAndroid_High : defaultIdIOS_High;
    default: return isAndroid ? defaultIdAndroid_All : defaultIdIOS_All;
  }
}

std::string AdUnitConfig::WhereByKey(AdUnitType, std::string_view key) const {
  if (!useMultiAdUnitIds || AsciiText::IsBlank(key)) return "default";
  const std::string_view wanted = AsciiText::Trim(key);
  for (const AdPlacementIds& placement : GetPlacements())
    for (EcpmFloor floor : AllFloors) {
      // Placements are searched in list order and floors from High to All, so an id shared by two
      // placements gives the earlier one.
      const std::string& id = placement.GetId(floor);
      if (!AsciiText::IsBlank(id) && AsciiText::EqualsIgnoreCase(AsciiText::Trim(id), wanted))
        return placement.where;
    }
  return "default";
}

std::vector<std::string> AdUnitConfig::GetAllPlacements() const {
  if (!useMultiAdUnitIds) return {"default"};
  std::vector<std::string> names;
  for (const AdPlacementIds& placement : GetPlacements()) {
    if (!placement.HasAnyId() || AsciiText::IsBlank(placement.where)) continue;
    std::string name(AsciiText::Trim(placement.where));
    // Names are compared after trimming, so "Shop " and "Shop" give one entry, and the order of
    // the placement list is kept.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
  }
  return names;
}

AdUnitConfig AdUnitConfig::CloneMigrated() const {
  AdUnitConfig copy;
  try {
    engine::JsonFields::ReadInto(engine::JsonFields::Write(*this), copy);
  } catch (const std::exception&) {
    // A throw partway may leave some fields already read, so the copy starts over from the
    // defaults and the caller gets a whole config instead of an exception.
    copy = AdUnitConfig();
  }
  copy.MigrateLegacyEntries();
  return copy;
}

bool AdUnitConfig::MigrateLegacyEntries() {
  // Both results are taken before the `||`, whose short circuit would skip the iOS list once the
  // Android one had changed.
  const bool android = MigrateLegacyList(multiIdsAndroid, placementsAndroid);
  const bool ios = MigrateLegacyList(multiIdsIOS, placementsIOS);
  // The lists are emptied even when nothing changed, so a second call has nothing to move and
  // returns false.
  multiIdsAndroid = {};
  multiIdsIOS = {};
  return android || ios;
}

bool AdUnitConfig::MigrateLegacyList(const std::vector<AdUnitIdEntry>& legacy,
                                     std::vector<AdPlacementIds>& target) {
  bool changed = false;
  for (const AdUnitIdEntry& entry : legacy) {
    if (AsciiText::IsBlank(entry.NameId)) continue;
    auto found = std::find_if(target.begin(), target.end(),
                              [&](const AdPlacementIds& p) { return p.Matches(entry.NameId); });
    if (found == target.end()) {
      AdPlacementIds placement;
      placement.where = std::string(AsciiText::Trim(entry.NameId));
      target.push_back(std::move(placement));
      // push_back may reallocate the vector and invalidate `found`, so the iterator is taken anew.
      found = target.end() - 1;
      changed = true;
    }
    // An id already present wins. Legacy entries "Shop" with High id "a" and then " shop " with
    // High id "b" end as one placement that keeps "a".
    if (!found->HasId(entry.Floor) && !AsciiText::IsBlank(entry.Id)) {
      found->SetId(entry.Floor, std::string(AsciiText::Trim(entry.Id)));
      changed = true;
    }
    // Banner settings, unlike ids, are overwritten each time, so the last banner entry of a
    // placement decides them.
    if (entry.AdType == AdUnitType::Banner) {
      found->bannerFormat = entry.BannerFormat;
      found->bannerSize = entry.BannerSize;
      found->collapsible = entry.CollapsiblePlacement;
    }
  }
  return changed;
}

}  // namespace Korvex::SDK
