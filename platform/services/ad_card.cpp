/*
 * Shows a placeholder card in place of an ad and reports its outcome through two callbacks. Open
 * builds the panel and attaches the card, Update counts down and grants the reward on a rewarded
 * card, and Close or Dismiss ends it. The `closed_` and `rewarded_` flags keep each callback from
 * running more than once.
 */
#include "platform/services/ad_card.h"

#include <cmath>
#include <utility>

#include "platform/canvas/button.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/services/placeholder_look.h"

namespace engine {

std::string AdCard::KindText(AdCardKind kind) {
  switch (kind) {
    case AdCardKind::Interstitial: return "Interstitial";
    case AdCardKind::Rewarded: return "Rewarded";
    case AdCardKind::AppOpen: return "App open";
    case AdCardKind::Native: return "Native";
  }
  // Reached only by a value that is none of the enumerators.
  return "Ad";
}

AdCard& AdCard::Open(AdCardKind kind, std::function<void()> onReward, std::function<void()> onClose) {
  Object& root = PlaceholderLook::Canvas(kName, kSortingOrder);
  PlaceholderLook::Backdrop(root);
  Object& panel = PlaceholderLook::Panel(root, "panel", {880, 980});
  PlaceholderLook::Label(panel, "title", "Placeholder ad", PlaceholderLook::kTitleSize, {0, 340}, {800, 100});
  PlaceholderLook::Label(panel, "kind", KindText(kind), 56, {0, 220}, {800, 90});
  Text& info = PlaceholderLook::Label(panel, "info", "", PlaceholderLook::kTextSize, {0, 40}, {800, 200});
  Button& close =
      PlaceholderLook::ActionButton(panel, "closeButton", "Close", "button_danger", {400, 150}, {0, -330});

  auto& card = root.Add<AdCard>();
  card.kind_ = kind;
  card.onReward_ = std::move(onReward);
  card.onClose_ = std::move(onClose);
  // Must be set before ShowCountdown, which writes through it.
  card.countdown_ = info;
  if (kind == AdCardKind::Rewarded)
    card.ShowCountdown();
  else
    info.SetValue("A real ad shows here");
  // The handler holds a Ref and tests it, so a click does nothing once the card is gone.
  Ref<AdCard> self(card);
  close.OnClick().Add(&card, [self] {
    if (self) self->Close();
  });
  return card;
}

// Closing a rewarded card before its countdown ends runs only `onClose_`; the reward is then never
// granted.
void AdCard::Close() {
  if (closed_) return;
  closed_ = true;
  Owner().Destroy();
  if (auto done = std::move(onClose_)) done();
}

// Ends the card silently: both callbacks are dropped unrun.
void AdCard::Dismiss() {
  if (closed_) return;
  closed_ = true;
  onReward_ = {};
  onClose_ = {};
  Owner().Destroy();
}

void AdCard::Update() {
  if (kind_ != AdCardKind::Rewarded || rewarded_ || closed_) return;
  remaining_ -= Time::UnscaledDeltaTime();
  if (remaining_ > 0) {
    ShowCountdown();
    return;
  }
  remaining_ = 0;
  // Set before the callback runs, so no later Update can grant the reward again.
  rewarded_ = true;
  if (Text* text = countdown_.Get()) text->SetValue("Reward earned");
  if (auto reward = std::move(onReward_)) reward();
}

void AdCard::ShowCountdown() {
  // Rounds up, so 4.2 seconds left reads 5 and 0.3 reads 1. The text changes only when the whole
  // number does.
  int seconds = static_cast<int>(std::ceil(remaining_));
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  if (Text* text = countdown_.Get()) text->SetValue("Reward in " + std::to_string(seconds));
}

}  // namespace engine
