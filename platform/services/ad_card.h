// The placeholder of a full-screen ad: the card "AdCard" on a canvas above everything, marked as a
// placeholder and showing its kind, with "closeButton". It takes every tap from the moment it opens. A
// rewarded card counts down three seconds of real time and then rewards; closing it earlier gives no reward.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {

class Text;

enum class AdCardKind { Interstitial, Rewarded, AppOpen, Native };

class AdCard : public Component {
 public:
  static constexpr const char* kName = "AdCard";
  static constexpr int kSortingOrder = 32700;
  static constexpr float kRewardSeconds = 3;

  // Builds the card now. `onReward` runs once when a rewarded card's countdown ends; `onClose` once when the
  // player closes it. Neither runs when the card is destroyed otherwise.
  static AdCard& Open(AdCardKind kind, std::function<void()> onReward, std::function<void()> onClose);
  static std::string KindText(AdCardKind kind);

  AdCardKind Kind() const { return kind_; }
  bool Rewarded() const { return rewarded_; }
  // Seconds left before the reward.
  float Remaining() const { return remaining_; }
  // What the close button does.
  void Close();
  // Takes the card away without calling back.
  void Dismiss();

 protected:
  void Update() override;

 private:
  void ShowCountdown();

  AdCardKind kind_ = AdCardKind::Interstitial;
  float remaining_ = kRewardSeconds;
  int shownSeconds_ = -1;
  bool rewarded_ = false;
  bool closed_ = false;
  Ref<Text> countdown_;
  std::function<void()> onReward_;
  std::function<void()> onClose_;
};

}  // namespace engine
