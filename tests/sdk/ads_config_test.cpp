/*
 * Checks how a placement name and a price floor are turned into an ad unit id, how an older flat
 * id list is moved into placements, and what the shipped configuration assets contain. The
 * resolution tests build their configurations in memory, with ids that tell which source won. The
 * asset tests read the real content folder through a cached instance. They have to clear that
 * cache whenever the content location changes.
 */
#include <string>
#include <vector>

#include "sdk/ad_unit_config.h"
#include "sdk/korvex_ads_config.h"
#include "sdk/korvex_sdk_config.h"
#include "tests/sdk/ads_fixture.h"

using namespace Korvex::SDK;
using Korvex::SDK::tests::AdsTest;

namespace {
// Each floor has a different id, so the id returned shows which floor was used. The iOS id differs
// too and would show up if the wrong platform were read.
AdUnitConfig Defaults() {
  AdUnitConfig config;
  config.defaultIdAndroid_High = "d-high";
  config.defaultIdAndroid_Medium = "d-medium";
  config.defaultIdAndroid_All = "d-all";
  config.defaultIdIOS_All = "ios-all";
  config.defaultBannerFormat = BannerFormatType::StandardBanner;
  return config;
}
}  // namespace

TEST(AdUnitConfigTest, UnitsResolveByFloorPlacementAndWaterfall) {
  AdUnitConfig config = Defaults();
  // Without multi-id every placement uses the defaults; without the waterfall only All.
  AdUnitIdEntry entry =
      config.GetEntry(AdUnitType::Interstitial, "inter_exit_dungeon_dragon", EcpmFloor::High);
  // High was asked for, but with the waterfall off the All floor answers, and the entry reports
  // the floor really used.
  EXPECT_EQ(entry.Id, "d-all");
  EXPECT_EQ(entry.NameId, "inter_exit_dungeon_dragon");
  EXPECT_EQ(entry.Floor, EcpmFloor::All);
  // Without per-placement ids there is a single name to preload, not one for each placement.
  EXPECT_EQ(config.GetAllPlacements(), std::vector<std::string>{"default"});
  config.enableWaterfallFloor = true;
  EXPECT_EQ(config.GetEntry(AdUnitType::Interstitial, "x", EcpmFloor::High).Id, "d-high");
  EXPECT_EQ(config.GetActiveFloors(),
            (std::vector<EcpmFloor>{EcpmFloor::High, EcpmFloor::Medium, EcpmFloor::All}));

  config.useMultiAdUnitIds = true;
  AdPlacementIds chest;
  // The padding and mixed case are deliberate: matching ignores both. The id is returned trimmed,
  // while NameId keeps the name as it was written in the configuration.
  chest.where = "  Reward_Chest_ADS ";
  chest.idHigh = " p-high ";
  AdPlacementIds empty;
  empty.where = "nothing_here";
  AdPlacementIds twin;
  // The same name as the first placement once case and padding are ignored, so only the order in
  // the list decides between them.
  twin.where = "reward_chest_ads";
  twin.idAll = "twin-all";
  config.placementsAndroid = {chest, empty, twin};

  entry = config.GetEntry(AdUnitType::RewardedVideo, "reward_chest_ads", EcpmFloor::High);
  EXPECT_EQ(entry.Id, "p-high");
  EXPECT_EQ(entry.NameId, "  Reward_Chest_ADS ");
  // The first match wins even where it has no id: the missing floors fall back to the defaults.
  entry = config.GetEntry(AdUnitType::RewardedVideo, "reward_chest_ads", EcpmFloor::All);
  // The twin's "twin-all" is not used, although the first match has no All id. An entry taken from
  // the defaults carries the name that was asked for, not the configured one.
  EXPECT_EQ(entry.Id, "d-all");
  EXPECT_EQ(entry.NameId, "reward_chest_ads");
  // Names come back trimmed and placements without any id are left out. Spellings that differ only
  // in case are both kept.
  EXPECT_EQ(config.GetAllPlacements(), (std::vector<std::string>{"Reward_Chest_ADS", "reward_chest_ads"}));
  // The reverse lookup also ignores case and padding, so "P-HIGH" finds " p-high ". An unknown or
  // blank id gives "default".
  EXPECT_EQ(config.WhereByKey(AdUnitType::Banner, "P-HIGH"), "  Reward_Chest_ADS ");
  EXPECT_EQ(config.WhereByKey(AdUnitType::Banner, "unknown"), "default");
  EXPECT_EQ(config.WhereByKey(AdUnitType::Banner, "  "), "default");
  EXPECT_EQ(config.FindPlacement(""), nullptr);

  // Per-placement ids with none set preload nothing.
  config.placementsAndroid = {empty};
  EXPECT_TRUE(config.GetAllPlacements().empty());
}

TEST(AdUnitConfigTest, ANativeOverlayPlacementWithoutAnAllIdTakesTheDefaultBanner) {
  AdUnitConfig config = Defaults();
  config.useMultiAdUnitIds = true;
  AdPlacementIds overlay;
  overlay.where = "main";
  // Only the High floor is set. With the waterfall off the All floor is needed, and this placement
  // has none.
  overlay.idHigh = "native-high";
  overlay.bannerFormat = BannerFormatType::NativeOverlay;
  config.placementsAndroid = {overlay};
  const AdUnitIdEntry entry = config.GetEntry(AdUnitType::Banner, "main", EcpmFloor::All);
  EXPECT_EQ(entry.Id, "d-all");
  // The format has to change together with the id; otherwise the default standard unit would be
  // requested as a native overlay.
  EXPECT_EQ(entry.BannerFormat, BannerFormatType::StandardBanner);

  AdPlacementIds ids;
  // A floor outside the enum is written to and read from the All slot.
  ids.SetId(static_cast<EcpmFloor>(7), "x");
  EXPECT_EQ(ids.idAll, "x");
  EXPECT_EQ(ids.GetId(static_cast<EcpmFloor>(7)), "x");
  ids.where = "  ";
  // A blank name matches nothing, not even the same blank text.
  EXPECT_FALSE(ids.Matches("  "));
}

TEST(AdUnitConfigTest, TheFlatListMigratesOnceKeepingTheFirstIdOfAFloor) {
  AdUnitConfig config;
  AdUnitIdEntry first{AdUnitType::Banner,
                      " main ",
                      " first ",
                      0,
                      BannerFormatType::NativeOverlay,
                      BannerSize::Large,
                      CollapsibleBannerPlacement::Top,
                      EcpmFloor::High};
  // The same name and floor as the first entry, to see which id survives.
  AdUnitIdEntry second = first;
  second.Id = "second";
  // An entry without a usable name has no placement to go to and is dropped.
  AdUnitIdEntry blankName = first;
  blankName.NameId = " ";
  config.multiIdsAndroid = {first, second, blankName};
  EXPECT_TRUE(config.HasLegacyData());

  const AdUnitConfig copy = config.CloneMigrated();
  // The clone is migrated while the original keeps its flat list.
  EXPECT_TRUE(config.HasLegacyData());
  ASSERT_EQ(copy.placementsAndroid.size(), 1u);
  EXPECT_FALSE(copy.HasLegacyData());

  EXPECT_TRUE(config.MigrateLegacyEntries());
  ASSERT_EQ(config.placementsAndroid.size(), 1u);
  const AdPlacementIds& main = config.placementsAndroid[0];
  EXPECT_EQ(main.where, "main");
  // The first id wins over "second", and the padding around the name and the id is gone.
  EXPECT_EQ(main.idHigh, "first");
  EXPECT_EQ(main.bannerFormat, BannerFormatType::NativeOverlay);
  EXPECT_EQ(main.collapsible, CollapsibleBannerPlacement::Top);
  EXPECT_FALSE(config.HasLegacyData());
  // The placement already has its High id, so running the same list over it again reports no
  // change.
  EXPECT_FALSE(AdUnitConfig::MigrateLegacyList({first, second}, config.placementsAndroid));
}

class ConfigAssetTest : public AdsTest {};

TEST_F(ConfigAssetTest, TheShippedAssetsHoldAllFloorUnitsWithTheWaterfallAndMultiIdOff) {
  KorvexAdsConfig* ads = KorvexAdsConfig::Instance();
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->mediationPriority,
            (std::vector<MediationProvider>{MediationProvider::Admob, MediationProvider::Max,
                                            MediationProvider::IronSource}));
  EXPECT_EQ(ads->nativeCtaClickRate, 30);
  EXPECT_FALSE(ads->appOpenOnColdStart);
  const AdUnitConfigSet& units = ads->admob.units;
  for (const AdUnitConfig* config : {&units.rewarded, &units.interstitial, &units.appOpen, &units.banner}) {
    EXPECT_FALSE(config->enableWaterfallFloor);
    EXPECT_FALSE(config->useMultiAdUnitIds);
    EXPECT_FALSE(config->defaultIdAndroid_All.empty());
    // With the waterfall off a High id would go unused; the assets leave it empty.
    EXPECT_TRUE(config->defaultIdAndroid_High.empty());
  }
  // Every rewarded placement of the game resolves to a unit.
  for (const char* where :
       {"boost_x2_within_5_minutes", "claim_x2_offline_earning_by_ads", "reward_chest_ads", "pet_summon_ads",
        "gem_shop_pack", "mining_pickaxe_ad", "mining_drill_ads", "mining_gold_pickaxe_ads",
        "key_dungoen_dragon", "key_dungeon_zombie"})
    EXPECT_FALSE(units.rewarded.ResolveUnitId(AdUnitType::RewardedVideo, where, EcpmFloor::High).empty())
        << where;

  KorvexSdkConfig* sdk = KorvexSdkConfig::Instance();
  ASSERT_NE(sdk, nullptr);
  EXPECT_EQ(sdk->remoteConfig.inter_capping_time, 120);
  EXPECT_EQ(sdk->remoteConfig.inter_start_level, 3);
  EXPECT_TRUE(sdk->remoteConfig.enable_banner);
  // The rate is a fraction here, whereas the ads asset holds it as a percentage: 0.3 against 30.
  EXPECT_FLOAT_EQ(sdk->remoteConfig.native_cta_click_rate, 0.3f);
  EXPECT_EQ(sdk->remoteConfig.extraData, "KorvexSDK/RemoteExtraData");
  // The setting holds a resource path without folder prefix or extension, so both are added before
  // the file is located.
  EXPECT_TRUE(engine::Content::Locate("resources/" + sdk->remoteConfig.extraData + ".json").string().size() >
              0);
  EXPECT_TRUE(Logged(engine::LogKind::Error).empty());
}

TEST_F(ConfigAssetTest, AMissingAssetIsReportedOnceAndReadAsNullUntilTheCacheIsCleared) {
  engine::Content::Initialize(std::filesystem::temp_directory_path() / "bb-ads-no-content");
  // Without this, an instance cached earlier would be returned and the missing asset would go
  // unnoticed.
  KorvexAdsConfig::ClearCache();
  EXPECT_EQ(KorvexAdsConfig::Instance(), nullptr);
  // The failure is cached as well: the second call returns null without another search, so only
  // one error is logged.
  EXPECT_EQ(KorvexAdsConfig::Instance(), nullptr);
  ASSERT_EQ(Logged(engine::LogKind::Error).size(), 1u);
  EXPECT_NE(Logged(engine::LogKind::Error)[0].find("Không tìm thấy KorvexAdsConfig"), std::string::npos);

  engine::Content::Initialize(Korvex::SDK::tests::RepoContentDir());
  // Restoring the content is not enough, as the cached null still answers until ClearCache makes
  // the next call read the asset again.
  EXPECT_EQ(KorvexAdsConfig::Instance(), nullptr);
  KorvexAdsConfig::ClearCache();
  EXPECT_NE(KorvexAdsConfig::Instance(), nullptr);
}
