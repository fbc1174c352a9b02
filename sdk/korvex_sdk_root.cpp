#include "sdk/korvex_sdk_root.h"

#include "platform/scene/ref.h"
#include "platform/services/banner_strip.h"
#include "sdk/ad_capping_manager.h"
#include "sdk/admob_network.h"
#include "sdk/ads_manager.h"
#include "sdk/analytics_services.h"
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
  // The network first: the ad manager collects its networks in its set-up, which runs at once outside a
  // scene build. The ad manager before the rest: they may ask for it in their own set-up.
  engine::Object::Create("AdmobNetwork", &root).Add<AdmobNetwork>();
  root.Add<AdsManager>();
  root.Add<AdCappingManager>();
  root.Add<PrivacyManager>();
  root.Add<TimerHelper>();
  AnalyticsServices::Place(root);
  built = root;
  return root;
}

}  // namespace Korvex::SDK
