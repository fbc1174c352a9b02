// The social client (the Facebook stand-in): initialisation and app activation.
//
// The game runs on the local client (LocalSocial) unless another is installed.
#pragma once

#include <functional>
#include <string>

namespace engine {

class SocialClient {
 public:
  virtual ~SocialClient() = default;

  // Whether the client's settings hold a usable app id.
  virtual bool IsAppIdValid() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(std::function<void()> onInitComplete) = 0;
  virtual void ActivateApp() = 0;

  // The installed client; the local one unless another was installed.
  static SocialClient& Current();
  // Installs a client the caller keeps alive; null puts the local one back.
  static void Install(SocialClient* client);
};

}  // namespace engine
