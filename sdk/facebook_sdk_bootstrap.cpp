/*
 * Runs a one-time start-up with three outcomes: an invalid app id ends it with a warning, a client
 * already initialised is activated directly, and otherwise activation waits for the initialisation
 * callback.
 */
#include "sdk/facebook_sdk_bootstrap.h"

#include "platform/base/log.h"
#include "platform/services/social_client.h"

namespace Korvex::SDK {

using engine::SocialClient;

void FacebookSdkBootstrap::TryInitialize() {
  static bool ran = false;
  if (ran) return;
  // Set before the checks, so an invalid app id also uses up the single attempt.
  ran = true;
  SocialClient& client = SocialClient::Current();
  if (!client.IsAppIdValid()) {
    engine::Log::Warning("[KorvexSDK][Facebook] Bỏ qua khởi tạo Facebook SDK vì App ID không hợp lệ.");
    return;
  }
  if (client.IsInitialized()) {
    client.ActivateApp();
    return;
  }
  client.Initialize([] {
    // The callback alone does not prove success, so the state is asked again before activation.
    SocialClient& initialized = SocialClient::Current();
    if (!initialized.IsInitialized()) {
      engine::Log::Warning("[KorvexSDK][Facebook] Facebook SDK chưa được khởi tạo.");
      return;
    }
    initialized.ActivateApp();
    engine::Log::Info(
        "[KorvexSDK][Facebook] Facebook SDK đã khởi tạo. Kích hoạt ứng dụng và các sự kiện có thể mất vài "
        "phút mới hiện trên Facebook.");
  });
}

bool FacebookSdkBootstrap::IsInitialized() { return SocialClient::Current().IsInitialized(); }

}  // namespace Korvex::SDK
