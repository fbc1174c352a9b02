/*
 * Connects the three tool buttons and the labels to MiningController. The data and tool signals
 * both lead to Refresh, which reads the state anew from the controller, while the countdown event
 * touches just the time label. A press goes through the tool's ads-mode test, which either selects
 * the tool or starts an ad whose callback calls the same press handler again. No game state is
 * kept here apart from the flag that pairs the countdown's subscription with its removal.
 */
#include "game/mining/views/mine_world_frame_ui.h"

#include <cmath>

#include <fmt/format.h>

#include "game/data/signals/game_signal.h"
#include "game/mining/mining_controller.h"
#include "game/mining/so_mining_game_data.h"

namespace Games {

namespace {
// An unset label is skipped, so a layout may leave out some of the texts.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetValue(value);
}
}  // namespace

// Clicks are bound here and OnDisable leaves them alone; the signal and countdown subscriptions
// follow enable and disable instead.
void MineWorldFrameUI::Start() {
  if (pickaxeButton) pickaxeButton->onClick.Add(this, &MineWorldFrameUI::OnClickPickaxeButton);
  if (goldenPickaxeButton)
    goldenPickaxeButton->onClick.Add(this, &MineWorldFrameUI::OnClickGoldenPickaxeButton);
  if (drillButton) drillButton->onClick.Add(this, &MineWorldFrameUI::OnClickDrillButton);
}

void MineWorldFrameUI::OnEnable() {
  GameSignal::Game::Mining::OnMiningDataChanged.Add(this, &MineWorldFrameUI::Refresh);
  GameSignal::Game::Mining::OnToolStateChanged.Add(this, &MineWorldFrameUI::Refresh);
  if (MiningController* controller = MiningController::Instance()) {
    controller->OnPickaxeCountdownChanged.Add(this, &MineWorldFrameUI::HandlePickaxeCountdownChanged);
    // Set only after a real Add, so OnDisable attempts the countdown's removal only when there was
    // one.
    _countdownSubscribed = true;
  }
}

void MineWorldFrameUI::OnDisable() {
  GameSignal::Game::Mining::OnMiningDataChanged.Remove(this, &MineWorldFrameUI::Refresh);
  GameSignal::Game::Mining::OnToolStateChanged.Remove(this, &MineWorldFrameUI::Refresh);
  // The controller is looked up again, because the one present at enable time may be gone by now.
  if (_countdownSubscribed)
    if (MiningController* controller = MiningController::Instance())
      controller->OnPickaxeCountdownChanged.Remove(this, &MineWorldFrameUI::HandlePickaxeCountdownChanged);
  _countdownSubscribed = false;
}

// Without a controller this is false, so a missing controller does not read as a spent tool.
bool MineWorldFrameUI::IsPickaxeAdsMode() const {
  MiningController* controller = MiningController::Instance();
  return controller && controller->GetPickaxeCharges() <= 0;
}

// Tests the total uses, not the free count that Refresh prints: with 0 free and 1 in total the
// label starts with 0, yet the drill can still be selected.
bool MineWorldFrameUI::IsDrillAdsMode() const {
  MiningController* controller = MiningController::Instance();
  return controller && controller->GetDrillTotalUsesRemaining() <= 0;
}

// Same rule as the drill: the total decides, not the free count.
bool MineWorldFrameUI::IsGoldenPickaxeAdsMode() const {
  MiningController* controller = MiningController::Instance();
  return controller && controller->GetGoldPickaxeTotalUsesRemaining() <= 0;
}

void MineWorldFrameUI::Refresh() {
  MiningController* controller = MiningController::Instance();
  if (!controller) return;
  SOMiningGameData* config = controller->Config();
  // A missing config turns the limits into 0, so the label reads for example 3/0 instead of the
  // refresh being skipped.
  const int maxCharges = config ? config->PickaxeMaxCharges : 0;
  const int pickaxeAds = config ? config->PickaxeAdPerDay : 0;
  const MiningDailyToolConfig drill = config ? config->DrillConfig : MiningDailyToolConfig{};
  const MiningDailyToolConfig gold = config ? config->GoldPickaxeConfig : MiningDailyToolConfig{};
  SetText(pickaxeDefaultCounText, fmt::format("{}/{}", controller->GetPickaxeCharges(), maxCharges));
  SetText(drillDefaultCountText, fmt::format("{}/{}", controller->GetDrillFreeRemaining(), drill.FreePerDay));
  SetText(goldenPickaxeDefaultCountText,
          fmt::format("{}/{}", controller->GetGoldPickaxeFreeRemaining(), gold.FreePerDay));
  SetText(pickaxeAdsCountText, fmt::format("{}/{}", controller->GetPickaxeAdRemaining(), pickaxeAds));
  SetText(drillAdsCountText,
          fmt::format("<sprite index=0> {}/{}", controller->GetDrillAdRemaining(), drill.AdPerDay));
  SetText(goldenPickaxeAdsCountText,
          fmt::format("<sprite index=0> {}/{}", controller->GetGoldPickaxeAdRemaining(), gold.AdPerDay));
  SetText(maxGeneratedDepthText, fmt::format("Depth {}", controller->MiningDataSave().MaxGeneratedDepth));

  // Two separate states are shown: the buttons tell whether a tool has uses left, the custom
  // select views below follow controller->Check for that tool.
  if (pickaxeButton) pickaxeButton->SetIsSelect(!IsPickaxeAdsMode());
  if (drillButton) drillButton->SetIsSelect(!IsDrillAdsMode());
  if (goldenPickaxeButton) goldenPickaxeButton->SetIsSelect(!IsGoldenPickaxeAdsMode());
  if (pickaxeCustomSelectView)
    pickaxeCustomSelectView->SetIsSelect(controller->Check(MiningToolType::Pickaxe));
  if (drillCustomSelectView) drillCustomSelectView->SetIsSelect(controller->Check(MiningToolType::Drill));
  if (goldenPickaxeCustomSelectView)
    goldenPickaxeCustomSelectView->SetIsSelect(controller->Check(MiningToolType::GoldPickaxe));
  // Sets the time label at once, without waiting for the next countdown event.
  HandlePickaxeCountdownChanged(GetPickaxeRegenSeconds());
}

// The raw count is passed on as seconds with no conversion, so the controller's duration has to be
// in seconds. Negative values become 0, which blanks the label.
int MineWorldFrameUI::GetPickaxeRegenSeconds() const {
  MiningController* controller = MiningController::Instance();
  if (!controller) return 0;
  const auto remaining = controller->GetNextPickaxeRegenRemaining().count();
  return remaining > 0 ? static_cast<int>(remaining) : 0;
}

// 3725 seconds gives 62 minutes, 62 % 60 = 2, and 5 seconds left over: 02:05.
std::string MineWorldFrameUI::FormatCountdown(int remainingSeconds) {
  if (remainingSeconds <= 0) return {};
  return fmt::format("{:02}:{:02}", (remainingSeconds / 60) % 60, remainingSeconds % 60);
}

// Shared by the controller's event and Refresh. Zero or less writes an empty string, which clears
// an old time.
void MineWorldFrameUI::HandlePickaxeCountdownChanged(int remainingSeconds) {
  if (!nextPickaxeTimeText) return;
  nextPickaxeTimeText->SetValue(FormatCountdown(remainingSeconds));
}

void MineWorldFrameUI::OnClickPickaxeButton() {
  MiningController* controller = MiningController::Instance();
  if (!controller) return;
  if (IsPickaxeAdsMode()) {
    // The callback may run after this call has returned, so it holds a Ref and checks Get() rather
    // than using a bare this.
    engine::Ref<MineWorldFrameUI> self = this;
    controller->TryWatchAdForPickaxe(
        [self] {
          if (MineWorldFrameUI* bar = self.Get()) bar->OnClickPickaxeButton();
        },
        {});
    // Nothing is selected yet. After the ad the handler starts from the top and reads the charges
    // again: with 0 now 1, it falls through to the selection below.
    return;
  }
  controller->SetSelectedTool(MiningToolType::Pickaxe);
  // Called directly, so the selection shows without depending on a signal.
  Refresh();
}

// Same flow as the pickaxe, with the drill's total uses as the test.
void MineWorldFrameUI::OnClickDrillButton() {
  MiningController* controller = MiningController::Instance();
  if (!controller) return;
  if (IsDrillAdsMode()) {
    engine::Ref<MineWorldFrameUI> self = this;
    controller->TryWatchAdForDrill(
        [self] {
          if (MineWorldFrameUI* bar = self.Get()) bar->OnClickDrillButton();
        },
        {});
    return;
  }
  controller->SetSelectedTool(MiningToolType::Drill);
  Refresh();
}

// Same flow again for the gold pickaxe; the ad callback re-enters here, so the uses are tested
// anew before the tool is selected.
void MineWorldFrameUI::OnClickGoldenPickaxeButton() {
  MiningController* controller = MiningController::Instance();
  if (!controller) return;
  if (IsGoldenPickaxeAdsMode()) {
    engine::Ref<MineWorldFrameUI> self = this;
    controller->TryWatchAdForGoldPickaxe(
        [self] {
          if (MineWorldFrameUI* bar = self.Get()) bar->OnClickGoldenPickaxeButton();
        },
        {});
    return;
  }
  controller->SetSelectedTool(MiningToolType::GoldPickaxe);
  Refresh();
}

}  // namespace Games
