// The contracts between the ad manager and the ad formats of its networks. A format raises its five events
// on the main thread, each with the placement ("where") and, for failures, the network's error text. On a
// close or a display failure it raises the event first and only then calls the caller's callback that
// belongs to it, so that the manager's bookkeeping is done by the time the callback runs. Interstitial and
// app-open ads call onSuccess when they close; a rewarded ad calls onSuccess as soon as the reward is earned
// and onFail when it cannot be shown or closes without the reward.
#pragma once

#include <functional>
#include <string>

#include "sdk/ad_event.h"

namespace Korvex::SDK {

using AdCallback = std::function<void()>;
using WhereEvent = AdEvent<const std::string&>;
using WhereErrorEvent = AdEvent<const std::string&, const std::string&>;

class IAdFormat {
 public:
  virtual ~IAdFormat() = default;
  virtual WhereEvent& OnAdLoaded() = 0;
  virtual WhereErrorEvent& OnAdLoadFailed() = 0;
  virtual WhereEvent& OnAdDisplayed() = 0;
  virtual WhereErrorEvent& OnAdDisplayFailed() = 0;
  virtual WhereEvent& OnAdClosed() = 0;
  virtual void Load(const std::string& where) = 0;
  virtual void LoadAll() = 0;
  virtual bool IsAvailable(const std::string& where) = 0;
};

// The three full-screen formats share one show.
class IFullScreenAd : public virtual IAdFormat {
 public:
  virtual void Show(const std::string& where, AdCallback onSuccess, AdCallback onFail) = 0;
};

class IInterstitialAd : public virtual IFullScreenAd {};
class IRewardedAd : public virtual IFullScreenAd {};
class IAppOpenAd : public virtual IFullScreenAd {};

class IBannerAd : public virtual IAdFormat {
 public:
  virtual void Show(const std::string& where) = 0;
  virtual void Hide(const std::string& where) = 0;
  // Shows again a banner that was hidden for a full-screen ad.
  virtual void Restore(const std::string& where) = 0;
};

class INativeFullScreenAd : public virtual IAdFormat {
 public:
  virtual void Show(const std::string& where, AdCallback onSuccess, AdCallback onFail) = 0;
  virtual void Hide() = 0;
};

}  // namespace Korvex::SDK
