// The local social client: it opens no connection, answers its initialisation on a later frame, and
// records an app activation in the event log (service "facebook").
#pragma once

#include <string>

#include "platform/services/social_client.h"

namespace engine {

class LocalSocial final : public SocialClient {
 public:
  static LocalSocial& Instance();

  // A usable id is a non-empty run of digits.
  bool IsAppIdValid() const override;
  bool IsInitialized() const override { return initialized_; }
  void Initialize(std::function<void()> onInitComplete) override;
  void ActivateApp() override;

  // Steering: the app id of the client's settings, and whether an initialisation succeeds.
  void SetAppId(std::string id) { appId_ = std::move(id); }
  void SetInitializeSucceeds(bool succeeds) { initializeSucceeds_ = succeeds; }

 private:
  std::string appId_ = "100000000000001";
  bool initialized_ = false;
  bool initializeSucceeds_ = true;
};

}  // namespace engine
