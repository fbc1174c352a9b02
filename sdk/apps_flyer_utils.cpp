/*
 * Copies the AppsFlyer settings onto the start-up component once, when the registered instance
 * wakes, and afterwards forwards events, user id and ad revenue to the current attribution client.
 * The sending methods use no state of this object.
 */
#include "sdk/apps_flyer_utils.h"

#include <utility>

#include "platform/scene/world.h"
#include "platform/services/attribution_startup.h"
#include "platform/text/ascii_text.h"
#include "sdk/korvex_sdk_config.h"

namespace Korvex::SDK {

using engine::AttributionClient;
using engine::AttributionStartup;

namespace {
// Among this object and its children first, then anywhere in the loaded scenes; inactive ones count.
AttributionStartup* FindStartup(const engine::Object& owner) {
  if (auto* own = owner.GetInChildren<AttributionStartup>(true)) return own;
  // The active scene is searched before the persistent one, so its component wins if both have
  // one.
  for (engine::Scene* scene : {&engine::World::ActiveScene(), &engine::World::PersistentScene()})
    for (engine::Object* root : scene->Roots())
      if (auto* found = root->GetInChildren<AttributionStartup>(true)) return found;
  return nullptr;
}
}  // namespace

void AppsFlyerUtils::Awake() {
  MonoSingleton::Awake();
  // An instance that is not the registered one leaves the start-up component alone.
  if (Registered() == this) ApplyConfigToAppsFlyerObject();
}

void AppsFlyerUtils::ApplyConfigToAppsFlyerObject() {
  const KorvexSdkConfig* config = KorvexSdkConfig::Resolve(configOverride);
  if (!config) return;
  AttributionStartup* startup = FindStartup(Owner());
  if (!startup) return;
  const AppsFlyerSettings& settings = config->appsFlyer;
  // A blank key or app id keeps what the component already holds, whereas the two flags below are
  // overwritten every time, even with false.
  if (!engine::AsciiText::IsBlank(settings.devKey)) startup->devKey = settings.devKey;
  if (!engine::AsciiText::IsBlank(settings.appIdIOS)) startup->appId = settings.appIdIOS;
  startup->isDebug = settings.isDebug;
  startup->getConversionData = settings.getConversionData;
}

void AppsFlyerUtils::LogEvents(std::string_view eventName, const engine::AttributionValues& eventValues) {
  AttributionClient::Current().SendEvent(eventName, eventValues);
}

void AppsFlyerUtils::SetCustomerUserId(std::string_view userId) {
  // A blank id is ignored, so this cannot be used to clear an id set earlier.
  if (engine::AsciiText::IsBlank(userId)) return;
  AttributionClient::Current().SetCustomerUserId(userId);
}

void AppsFlyerUtils::LogAdRevenue(const engine::AdRevenueData* adRevenueData,
                                  const engine::AttributionValues* additionalParameters) {
  // Null revenue data means nothing is sent; the additional parameters are passed on as they are,
  // null included.
  if (!adRevenueData) return;
  AttributionClient::Current().LogAdRevenue(*adRevenueData, additionalParameters);
}

void AppsFlyerUtils::LogAdRevenue(std::string monetizationNetwork, engine::MediationNetwork mediationNetwork,
                                  double eventRevenue, std::string revenueCurrency,
                                  const engine::AttributionValues* additionalParameters) {
  // The fields are filled by position, with the currency before the amount, the reverse of this
  // method's parameter order.
  const engine::AdRevenueData data{std::move(monetizationNetwork), mediationNetwork,
                                   std::move(revenueCurrency), eventRevenue};
  LogAdRevenue(&data, additionalParameters);
}

}  // namespace Korvex::SDK
