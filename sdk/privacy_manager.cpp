/*
 * Runs the consent flow as a routine that waits on the consent client, then stores its answer and
 * hands one result to the waiting callbacks. BeginPrivacyFlow queues the callback and starts the
 * routine at most once until ResetConsent; Complete empties the queue.
 */
#include "sdk/privacy_manager.h"

#include <atomic>
#include <memory>

#include "platform/services/consent_client.h"
#include "sdk/korvex_ads_config.h"

namespace Korvex::SDK {

namespace {
engine::ConsentRequestParameters RequestParameters() {
  engine::ConsentRequestParameters parameters;
#ifndef NDEBUG
  // Only a debug build may pretend to be in the EEA.
  if (KorvexAdsConfig* config = KorvexAdsConfig::Instance(); config && config->admob.umpDebugForceEea)
    parameters.debugSettings = engine::ConsentDebugSettings{engine::ConsentDebugGeography::Eea,
                                                            config->admob.umpTestDeviceHashedIds};
#endif
  return parameters;
}
}  // namespace

// The client's answers may come on any thread: they only raise the shared flag, polled once a frame here.
engine::Routine RunPrivacyFlow(engine::Ref<PrivacyManager> manager) {
  // Shared with the client's callbacks by copy, so the flag stays valid even if the routine's
  // frame goes first.
  auto done = std::make_shared<std::atomic<bool>>(false);
  engine::ConsentClient& client = engine::ConsentClient::Current();
  client.RequestConsentInfoUpdate(RequestParameters(), [done](std::optional<engine::ConsentFormError> error) {
    // A failed refresh skips the form but still ends the wait; the client is then asked as usual.
    if (error) {
      done->store(true);
      return;
    }
    engine::ConsentClient::Current().LoadAndShowConsentFormIfRequired(
        [done](std::optional<engine::ConsentFormError>) { done->store(true); });
  });
  while (!done->load()) co_await engine::NextFrame();
  PrivacyManager* self = manager.Get();
  if (!self) co_return;
  // Set before Complete, whose Result reads it.
  self->canRequestAds_ = engine::ConsentClient::Current().CanRequestAds();
  self->Complete();
}

void PrivacyManager::BeginPrivacyFlow(Completion onCompleted) {
  // Queued before the check, so a late caller is answered by the same Complete path.
  if (onCompleted) onCompleted_.push_back(std::move(onCompleted));
  if (completed_) {
    Complete();
    return;
  }
  // The flow is already running: the callback just queued is answered when it ends.
  if (started_) return;
  started_ = true;
  StartRoutine(RunPrivacyFlow(engine::Ref<PrivacyManager>(this)));
}

void PrivacyManager::Complete() {
  completed_ = true;
  std::vector<Completion> waiting;
  // Swapped out first, so a callback that calls BeginPrivacyFlow again appends to the empty member
  // list, not the one being walked.
  waiting.swap(onCompleted_);
  const PrivacyResult result = Result();
  for (Completion& callback : waiting) callback(result);
}

bool PrivacyManager::PrivacyOptionsRequired() const {
  return engine::ConsentClient::Current().PrivacyOptionsRequirementStatus() ==
         engine::PrivacyOptionsRequirement::Required;
}

void PrivacyManager::ShowPrivacyOptionsForm(std::function<void(const std::string&)> onError) {
  engine::Ref<PrivacyManager> self(this);
  engine::ConsentClient::Current().ShowPrivacyOptionsForm(
      [self, onError](std::optional<engine::ConsentFormError> error) {
        if (error) {
          if (onError) onError(error->message);
          return;
        }
        // Only the stored answer changes; callbacks already answered are not called again.
        if (PrivacyManager* manager = self.Get())
          manager->canRequestAds_ = engine::ConsentClient::Current().CanRequestAds();
      });
}

void PrivacyManager::ResetConsent() {
  engine::ConsentClient::Current().Reset();
  started_ = false;
  completed_ = false;
  canRequestAds_ = true;
}

}  // namespace Korvex::SDK
