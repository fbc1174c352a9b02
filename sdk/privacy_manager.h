// The consent flow, run once per run before any ad network starts: the consent information is refreshed,
// the consent form is shown when one is required, and the consent client then answers whether ads may be
// requested. Whoever asks gets the result when the flow ends, at once when it already has. There is no
// time-out: a client that never answers keeps every network unstarted. Survives scene loads.
#pragma once

#include <functional>
#include <vector>

#include "core/mono_singleton.h"

namespace Korvex::SDK {

struct PrivacyResult {
  bool CanRequestAds = false;
  bool TrackingAllowed = false;
};

class PrivacyManager : public Core::MonoSingleton<PrivacyManager> {
 public:
  using Completion = std::function<void(const PrivacyResult&)>;

  bool IsPersistent() const override { return true; }

  bool IsCompleted() const { return completed_; }
  bool CanRequestAds() const { return canRequestAds_; }
  bool TrackingAllowed() const { return attAuthorized_ && canRequestAds_; }
  bool ConsentGranted() const { return attAuthorized_ && canRequestAds_; }
  PrivacyResult Result() const { return {CanRequestAds(), TrackingAllowed()}; }
  bool PrivacyOptionsRequired() const;

  void BeginPrivacyFlow(Completion onCompleted);
  // The privacy-options form; `onError` gets the form's error message.
  void ShowPrivacyOptionsForm(std::function<void(const std::string&)> onError);
  // The next BeginPrivacyFlow runs the flow again; waiting callbacks stay.
  void ResetConsent();

 private:
  friend engine::Routine RunPrivacyFlow(engine::Ref<PrivacyManager> manager);
  void Complete();

  bool started_ = false;
  bool completed_ = false;
  bool canRequestAds_ = true;
  bool attAuthorized_ = true;
  std::vector<Completion> onCompleted_;
};

}  // namespace Korvex::SDK
