// The gem shop: gem packs, one of them free a limited number of times a day, and a progress bar of
// rewarded ads whose steps each give their own number of gems. The day's free claims and bar are read
// once per run; on the day's first start they begin again and are stored during that start.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/scriptable_object_singleton.h"
#include "game/data/shop/player_gem_progress.h"
#include "platform/base/math.h"

namespace Games {

struct GemShopPackInfo {
  // The free pack.
  bool isByAds = false;
  int rewardCount = 0;
};
BOOST_DESCRIBE_STRUCT(GemShopPackInfo, (), (isByAds, rewardCount))

struct GemShopData : Korvex::Core::ScriptableObjectSingleton<GemShopData> {
  static constexpr std::string_view KEY_FREE_GEM = "free_gem";

  std::vector<GemShopPackInfo> packInfos;
  // The gems of each step of the progress bar, by step.
  std::vector<int> rewardGems;
  int maxFree = 1;

  // The free claims made today.
  int PlayerFreeGemCount();
  bool CanGetFreeGem() { return PlayerFreeGemCount() < maxFree; }
  // Adds the pack's gems with the fly-in from `posVfx` (screen space), then calls `onBuySuccess`. The free
  // pack counts and stores one claim before the call, and grants nothing once the day's claims are used.
  void BuyPack(const GemShopPackInfo& packInfo, const std::function<void()>& onBuySuccess,
               engine::Vec2 posVfx);
  // The free pack shows no ad: the claim is counted, then `onComplete` runs at once.
  void ShowRwAds(const std::function<void()>& onComplete);
  void GetGemFree();

  Games::PlayerGemProgress& playerGemProgress();
  // A rewarded ad for the bar's current step. Once it is earned, the step's gems are added, the bar moves
  // one step and is stored, and `onBuySuccess` gets the gems. A complete bar, or a step without an amount in
  // `rewardGems`, grants nothing and leaves the bar as it is.
  void WatchAdsInProgressBar(const std::function<void(float)>& onBuySuccess);

 private:
  void GrantProgressStep(const std::function<void(float)>& onBuySuccess);

  std::optional<int> playerFreeGemCount_;
  std::optional<Games::PlayerGemProgress> playerGemProgress_;
};
BOOST_DESCRIBE_STRUCT(GemShopData, (), (packInfos, rewardGems, maxFree))

}  // namespace Games
