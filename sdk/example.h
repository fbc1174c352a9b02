// A sample set-up of show rules, placed in no shipped scene: after each remote-configuration fetch it
// registers an interstitial capping and minimum level from the remote values, two app-open cooldowns and a
// banner switch; and it asks for an app-open ad whenever the game returns from the background with no
// full-screen ad on screen. The level is the plain preference "Level", 1 when absent, which nothing writes:
// with the remote defaults every interstitial is refused.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace Korvex::SDK {

class Example : public engine::Component {
 public:
  static int GetLevel();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnFetchCompleted(bool success);
  void OnPause(bool paused);

  engine::ListenerId pauseListener_ = 0;
};

}  // namespace Korvex::SDK
