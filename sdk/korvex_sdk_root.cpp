#include "sdk/korvex_sdk_root.h"

#include "platform/scene/ref.h"
#include "platform/services/attribution_startup.h"
#include "platform/services/banner_strip.h"
#include "sdk/ad_capping_manager.h"
#include "sdk/admob_network.h"
#include "sdk/ads_manager.h"
#include "sdk/apps_flyer_utils.h"
#include "sdk/firebase_utils.h"
#include "sdk/main_thread_dispatcher.h"
#include "sdk/privacy_manager.h"
#include "sdk/timer_helper.h"

namespace Korvex::SDK {

engine::Object& BuildKorvexSdkRoot() {
  static engine::Ref<engine::Object> built;
  if (engine::Object* root = built.Get(); root && !root->IsDestroying()) return *root;
  MainThreadDispatcher::InstallRunner();
  engine::BannerStrip::Reserve();

  engine::Object& root = engine::Object::Create(KorvexSdkRootName);
  // Children first: the ad manager collects its networks, and the AppsFlyer wrapper its start-up, in their
  // set-up, which runs at once outside a scene build.
  engine::Object::Create("AdmobNetwork", &root).Add<AdmobNetwork>();
  engine::Object::Create("AppsFlyer", &root).Add<engine::AttributionStartup>();
  // The ad manager comes first: the components after it may ask for it in their own set-up.
  root.Add<AdsManager>();
  root.Add<AdCappingManager>();
  root.Add<PrivacyManager>();
  root.Add<TimerHelper>();
  root.Add<FirebaseUtils>();
  root.Add<AppsFlyerUtils>();
  built = root;
  return root;
}

}  // namespace Korvex::SDK
