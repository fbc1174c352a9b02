// The ad manager on a root object like the loading scene's, over the local services: built as a scene
// builds it (set-up after the whole tree), with an optional configuration of the test's own.
#pragma once

#include <string>

#include "core/addressable_data_holder.h"
#include "core/resources_singleton.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/services/ad_card.h"
#include "sdk/ad_capping_manager.h"
#include "sdk/admob_network.h"
#include "sdk/ads_manager.h"
#include "sdk/firebase_utils.h"
#include "sdk/korvex_ads_config.h"
#include "sdk/main_thread_dispatcher.h"
#include "sdk/privacy_manager.h"
#include "sdk/timer_helper.h"
#include "tests/sdk/ads_fixture.h"

namespace Korvex::SDK::tests {

class AdsManagerTest : public AdsTest {
 protected:
  // Builds the root and runs until the network has started and preloaded (unless consent stops it).
  AdsManager& StartAds(KorvexAdsConfig* config = nullptr, int frames = 30) {
    MainThreadDispatcher::InstallRunner();
    engine::World::BeginBuild();
    engine::Object& root = engine::Object::Create("KorvexSDK");
    engine::Object::Create("AdmobNetwork", &root).Add<AdmobNetwork>().configOverride = config;
    AdsManager& manager = root.Add<AdsManager>();
    manager.configOverride = config;
    root.Add<AdCappingManager>();
    root.Add<PrivacyManager>();
    root.Add<TimerHelper>();
    root.Add<FirebaseUtils>();
    engine::World::EndBuild(nullptr);
    Frames(frames);
    return manager;
  }

  // Loads the shipped tables that the configuration-asset holder lists, on the ads' clock.
  static void LoadShippedTables() {
    auto* holder = Korvex::Core::ResourcesSingleton<Korvex::Core::AddressableDataHolder>::Instance();
    ASSERT_NE(holder, nullptr);
    holder->Initialize();
    for (int i = 0; i < 20 && !holder->Initialized(); ++i) Frames(1);
  }

  static engine::AdCard* Card() { return engine::World::FindFirst<engine::AdCard>(); }
  static AdCappingManager& Capping() { return *AdCappingManager::Instance(); }

  // Counts of the caller's callbacks.
  struct Outcome {
    int success = 0;
    int fail = 0;
    AdCallback Success() {
      return [this] { ++success; };
    }
    AdCallback Fail() {
      return [this] { ++fail; };
    }
  };
};

}  // namespace Korvex::SDK::tests
