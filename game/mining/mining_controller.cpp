/*
 * Runs the mining session and its tools: pickaxe charges that refill over time, daily uses of the
 * drill and the gold pickaxe, extra uses from rewarded ads, and the spending of mined resources.
 * The counts live in one save record, and consuming or granting stores it before the signals go
 * out. The pickaxe's due time exists twice, as Unix seconds in the cooldown and as UTC ticks in
 * the save, so a change to one must be carried to the other. A per-second tick drives the refill
 * and is dropped once no charge is due.
 */
#include "game/mining/mining_controller.h"

#include <algorithm>
#include <limits>

#include "game/data/ads/ads_rule_custom_devar.h"
#include "game/data/signals/game_signal.h"
#include "game/data/time/game_time.h"
#include "game/data/time/time_manager_vell.h"
#include "game/mining/mining_map_service.h"
#include "game/mining/mining_ticks.h"
#include "game/screens/notify/notify_ui_handler.h"
#include "platform/base/numbers.h"
#include "ui/toast.h"

namespace Games {

using MiningSignal = GameSignal::Game::Mining;
using TimeCustom::GameTime;
using TimeCustom::TimeManagerVell;

namespace {

void ShowToast(const char* text) { Korvex::Core::UI::Toast::Show(text, 1.3f); }

void Run(const MiningController::Callback& callback) {
  if (callback) callback();
}

}  // namespace

Games::MiningDataSave& MiningController::MiningDataSave() {
  if (!_miningDataSave) _miningDataSave = Games::MiningDataSave::Create();
  return *_miningDataSave;
}

SOMiningGameData* MiningController::Config() {
  if (SOMiningGameData* loaded = SOMiningGameData::Instance()) return loaded;
  // Before the table is loaded the rules run on the built-in tuning.
  static SOMiningGameData fallback;
  return &fallback;
}

// ---- Life ----

void MiningController::Start() {
  EnsureDailyReset();
  // The cooldown must be loaded before the regeneration step, which looks only at the copy in
  // memory and would otherwise find nothing due.
  SyncPickaxeCooldownFromSave();
  ProcessPickaxeRegenIfNeeded();
  DispatchPickaxeCountdown();
  if (NeedsPickaxeRegen()) EnsureSecondTickSubscribed();
  NotifyUIHandler::Notify.Dispatch();
}

// Keeps the time manager from calling a controller that no longer exists.
void MiningController::OnDestroy() { UnsubscribeSecondTick(); }

void MiningController::BeginSession() {
  if (_isSessionActive) return;
  _isSessionActive = true;
  // The map comes first, because placing the digger gives up at once while no depth has been
  // generated.
  MiningMapService::EnsureInitialized(&MiningDataSave(), Config());
  EnsureDiggerOnFloor();
  EnsureDailyReset();
  // Runs before the sync because it may clear the stored due time when the charges are already
  // full; the sync then loads the cleared value.
  EnsurePickaxeStateInitialized();
  SyncPickaxeCooldownFromSave();
  ProcessPickaxeRegenIfNeeded();
  DispatchPickaxeCountdown();
  DispatchMiningChanged();
  if (NeedsPickaxeRegen()) EnsureSecondTickSubscribed();
  MiningSignal::OnSessionOpened.Dispatch();
}

void MiningController::EndSession() {
  if (!_isSessionActive) return;
  _isSessionActive = false;
  // The busy flag and the active cells are dropped too, so nothing of an unfinished action carries
  // over into the next session.
  _isBusy = false;
  _activeMinedCells.clear();
  MiningDataSave().PublicSave();
  MiningSignal::OnSessionClosed.Dispatch();
}

// A save written in the middle of an action (the game quit or was killed) can leave the digger on a cell
// that is no floor of the window any more; it is put on the nearest floor cell, or the cell is cleared.
void MiningController::EnsureDiggerOnFloor() {
  Games::MiningDataSave& save = MiningDataSave();
  const SOMiningGameData* config = Config();
  // Without a grid width the clamp below would get an upper bound of -1 under a lower bound of 0,
  // which std::clamp does not allow.
  if (save.MaxGeneratedDepth <= 0 || config->GridWidth <= 0) return;
  const int start = save.ViewportStartDepth;
  const int end = MiningMapService::GetViewportEndDepth(&save, config);
  save.PlayerGridX = std::clamp(save.PlayerGridX, 0, config->GridWidth - 1);
  // Taking the larger of start and end keeps the bounds in order even when the window's end lies
  // before its start.
  save.PlayerDepth = std::clamp(save.PlayerDepth, start, std::max(start, end));
  if (IsWalkable(save.PlayerGridX, save.PlayerDepth)) return;
  std::optional<MiningCoord> nearest;
  int bestDistance = std::numeric_limits<int>::max();
  for (int depth = start; depth <= end; ++depth)
    for (int x = 0; x < config->GridWidth; ++x) {
      // Distance counts columns plus rows and ignores blocks in between. The strict comparison
      // keeps the first of equally near cells, the shallower one and then the one further left:
      // from x 2, depth 5, with floor at depths 4 and 6 of the same column, the digger goes to
      // depth 4.
      const int distance = std::abs(x - save.PlayerGridX) + std::abs(depth - save.PlayerDepth);
      if (distance < bestDistance && IsWalkable(x, depth)) {
        nearest = MiningCoord{x, depth};
        bestDistance = distance;
      }
    }
  if (nearest) {
    save.PlayerGridX = nearest->X;
    save.PlayerDepth = nearest->Depth;
  } else if (MiningCellSave* cell = save.GetCell(save.PlayerGridX, save.PlayerDepth)) {
    cell->SetWalkable();
  }
  save.PublicSave();
}

// ---- Notifications ----

void MiningController::DispatchMiningChanged() {
  MiningSignal::OnMiningDataChanged.Dispatch();
  OnMiningStateChanged.Dispatch(true);
  NotifyUIHandler::Notify.Dispatch();
}

// Narrower than DispatchMiningChanged: tool listeners and red dots are told, while the mining data
// and state signals stay silent.
void MiningController::DispatchToolStateChanged() {
  MiningSignal::OnToolStateChanged.Dispatch();
  NotifyUIHandler::Notify.Dispatch();
}

void MiningController::DispatchPickaxeCountdown() {
  // Listeners get 0 both when the charges are full and when no due time is set, so 0 also serves
  // to clear the display.
  if (!NeedsPickaxeRegen()) {
    OnPickaxeCountdownChanged.Dispatch(0);
    return;
  }
  // A due time already past gives 0 instead of a negative count, and the 64-bit difference is
  // capped before it is narrowed to int.
  const int64_t left = std::max<int64_t>(0, _pickaxeRegenCooldown.EndTime - GameTime::Now());
  OnPickaxeCountdownChanged.Dispatch(
      static_cast<int>(std::min<int64_t>(left, std::numeric_limits<int>::max())));
}

// ---- Tool state ----

MiningToolType MiningController::GetSelectedTool() { return MiningDataSave().SelectedTool; }

void MiningController::SetSelectedTool(MiningToolType toolType) {
  // The choice of tool is ignored while no session is open.
  if (!_isSessionActive) return;
  MiningDataSave().SelectedTool = toolType;
  MiningDataSave().PublicSave();
  DispatchMiningChanged();
}

int MiningController::GetPickaxeCharges() { return MiningDataSave().PickaxeCurrentCharges; }

int MiningController::GetPickaxeMaxCharges() { return std::max(0, Config()->PickaxeMaxCharges); }

int MiningController::GetPickaxeAdRemaining() {
  return std::max(0, MiningDataSave().PickaxeDaily.AdRemaining);
}

std::chrono::seconds MiningController::GetNextPickaxeRegenRemaining() {
  // Looks only at the due time, not at whether the charges are full, unlike the dispatched
  // countdown.
  if (_pickaxeRegenCooldown.EndTime <= 0) return std::chrono::seconds(0);
  return std::chrono::seconds(std::max<int64_t>(0, _pickaxeRegenCooldown.EndTime - GameTime::Now()));
}

// Only tools with a daily allowance are known here. The pickaxe ends in the default case and gets
// false, as its charges have their own save fields and regenerate. On success daily points into
// the save record, so changes made through it land there directly; on false the outputs are left
// as they were.
bool MiningController::TryGetDailyToolState(MiningToolType toolType, MiningDailyToolSave*& daily,
                                            int& freePerDay, int& adPerDay, const char*& adPlacement) {
  const SOMiningGameData* config = Config();
  switch (toolType) {
    case MiningToolType::Drill:
      daily = &MiningDataSave().DrillDaily;
      freePerDay = config->DrillConfig.FreePerDay;
      adPerDay = config->DrillConfig.AdPerDay;
      adPlacement = DrillAdPlacement;
      return true;
    case MiningToolType::GoldPickaxe:
      daily = &MiningDataSave().GoldPickaxeDaily;
      freePerDay = config->GoldPickaxeConfig.FreePerDay;
      adPerDay = config->GoldPickaxeConfig.AdPerDay;
      adPlacement = GoldPickaxeAdPlacement;
      return true;
    default: return false;
  }
}

// Null marks a tool without a daily allowance: the use and ad queries then answer 0, and
// AddToolUses tops up the pickaxe instead.
MiningDailyToolSave* MiningController::DailyTool(MiningToolType toolType) {
  MiningDailyToolSave* daily = nullptr;
  int freePerDay = 0, adPerDay = 0;
  const char* placement = nullptr;
  return TryGetDailyToolState(toolType, daily, freePerDay, adPerDay, placement) ? daily : nullptr;
}

int MiningController::GetToolCurrentUses(MiningToolType toolType) {
  MiningDailyToolSave* daily = DailyTool(toolType);
  if (!daily) return 0;
  return std::max(0, daily->CurrentUses);
}

int MiningController::GetToolAdRemaining(MiningToolType toolType) {
  MiningDailyToolSave* daily = DailyTool(toolType);
  if (!daily) return 0;
  return std::max(0, daily->AdRemaining);
}

bool MiningController::CanMining() {
  return GetPickaxeCharges() > 0 || GetToolCurrentUses(MiningToolType::Drill) > 0 ||
         GetToolCurrentUses(MiningToolType::GoldPickaxe) > 0;
}

// ---- Daily reset ----

void MiningController::ResetDailyTool(MiningDailyToolSave& daily, const MiningDailyToolConfig& config,
                                      int64_t today) {
  // The allowance replaces what was left and is not added to it: 7 uses left with 2 free per day
  // become 2. Negative config values count as 0.
  daily.LastResetDate = today;
  daily.CurrentUses = std::max(0, config.FreePerDay);
  daily.AdRemaining = std::max(0, config.AdPerDay);
}

// Any other day than the stored one counts as new, a clock set back included.
void MiningController::EnsureDailyReset() {
  Games::MiningDataSave& save = MiningDataSave();
  const SOMiningGameData* config = Config();
  const int64_t today = MiningTicks::UtcToday();
  if (today == save.LastDailyResetUtcTicks) return;
  save.LastDailyResetUtcTicks = today;
  save.PickaxeDaily.AdRemaining = config->PickaxeAdPerDay;
  save.PickaxeDaily.LastResetDate = today;
  ResetDailyTool(save.DrillDaily, config->DrillConfig, today);
  ResetDailyTool(save.GoldPickaxeDaily, config->GoldPickaxeConfig, today);
  save.PickaxeCurrentCharges = config->PickaxeMaxCharges;
  save.PickaxeMaxCharges = config->PickaxeMaxCharges;
  // The pickaxe was just filled, so its due time, the tick subscription and the shown countdown
  // are all cleared along with it.
  StopPickaxeRegen();
  UnsubscribeSecondTick();
  save.PublicSave();
  OnPickaxeCountdownChanged.Dispatch(0);
  DispatchToolStateChanged();
}

// ---- Pickaxe regeneration ----

int MiningController::PickaxeRegenPeriodSeconds() { return std::max(0, Config()->PickaxeRegenMinutes) * 60; }

void MiningController::EnsurePickaxeStateInitialized() {
  Games::MiningDataSave& save = MiningDataSave();
  const int maximum = std::max(0, Config()->PickaxeMaxCharges);
  save.PickaxeMaxCharges = maximum;
  // If the configured maximum drops from 10 to 5, 8 saved charges become 5; that is full, so a
  // pending refill ends as well.
  save.PickaxeCurrentCharges = std::clamp(save.PickaxeCurrentCharges, 0, maximum);
  if (save.PickaxeCurrentCharges >= maximum) StopPickaxeRegen();
}

// Loads the saved due time into the cooldown, converting ticks to Unix seconds; 0 or less means
// that no charge is pending.
void MiningController::SyncPickaxeCooldownFromSave() {
  const int64_t ticks = MiningDataSave().PickaxeNextRegenUtcTicks;
  if (ticks <= 0)
    _pickaxeRegenCooldown.Stop();
  else
    _pickaxeRegenCooldown.EndTime = MiningTicks::ToUnixSeconds(ticks);
}

// The reverse of the sync: an end time of 0 or less is written as 0. Only the record in memory
// changes, and the caller stores it.
void MiningController::WritePickaxeCooldownToSave() {
  const int64_t end = _pickaxeRegenCooldown.EndTime;
  MiningDataSave().PickaxeNextRegenUtcTicks = end <= 0 ? 0 : MiningTicks::FromUnixSeconds(end);
}

// Clears both copies of the due time together, since a leftover value in the save would revive the
// cooldown at the next sync. The record is not stored here.
void MiningController::StopPickaxeRegen() {
  _pickaxeRegenCooldown.Stop();
  MiningDataSave().PickaxeNextRegenUtcTicks = 0;
}

// Needs both a due time and room for another charge; a due time alone does not count once the
// pickaxe is full.
bool MiningController::NeedsPickaxeRegen() {
  return _pickaxeRegenCooldown.EndTime > 0 && MiningDataSave().PickaxeCurrentCharges < GetPickaxeMaxCharges();
}

// Time away is caught up charge by charge: each next charge is due one period after the one before.
void MiningController::ProcessPickaxeRegenIfNeeded() {
  if (!NeedsPickaxeRegen()) return;
  Games::MiningDataSave& save = MiningDataSave();
  const int maximum = GetPickaxeMaxCharges();
  const int period = PickaxeRegenPeriodSeconds();
  bool added = false;
  // With 1 of 5 charges, a period of 600 seconds, a charge due at 1000 and the time now 2300, the
  // loop adds charges for 1000, 1600 and 2200, giving 4 charges with the next due at 2800.
  while (NeedsPickaxeRegen() && GameTime::Now() >= _pickaxeRegenCooldown.EndTime) {
    save.PickaxeCurrentCharges = std::min(maximum, save.PickaxeCurrentCharges + 1);
    added = true;
    // Adding the period to the old due time, not to the current time, keeps the part of a period
    // already waited. With a period of 0 the due time stands still and the loop fills up to the
    // maximum, where the stop ends it.
    if (save.PickaxeCurrentCharges < maximum && period > 0)
      _pickaxeRegenCooldown.EndTime += period;
    else if (save.PickaxeCurrentCharges >= maximum)
      _pickaxeRegenCooldown.Stop();
  }
  if (added) {
    // The moved due time is stored with the charges; otherwise the next load would see the old one
    // and grant the same charges again.
    WritePickaxeCooldownToSave();
    save.PublicSave();
    DispatchToolStateChanged();
  }
  if (!NeedsPickaxeRegen()) UnsubscribeSecondTick();
}

bool MiningController::TryConsumePickaxeCharge() {
  // Charges that have come due are credited first, so one earned since the last tick can be spent
  // right away.
  ProcessPickaxeRegenIfNeeded();
  Games::MiningDataSave& save = MiningDataSave();
  if (save.PickaxeCurrentCharges <= 0) return false;
  --save.PickaxeCurrentCharges;
  // A cooldown already running is left alone, so spending another charge does not delay the one
  // being earned.
  if (_pickaxeRegenCooldown.EndTime <= 0) {
    _pickaxeRegenCooldown.Trigger(PickaxeRegenPeriodSeconds());
    WritePickaxeCooldownToSave();
  }
  save.PublicSave();
  DispatchToolStateChanged();
  DispatchPickaxeCountdown();
  EnsureSecondTickSubscribed();
  return true;
}

void MiningController::HandleSecondTick() {
  if (!NeedsPickaxeRegen()) {
    UnsubscribeSecondTick();
    OnPickaxeCountdownChanged.Dispatch(0);
    return;
  }
  // On a new day this fills the pickaxe, clears the cooldown and unsubscribes; the two calls after
  // it then find nothing to refill and report 0.
  EnsureDailyReset();
  ProcessPickaxeRegenIfNeeded();
  DispatchPickaxeCountdown();
}

void MiningController::EnsureSecondTickSubscribed() {
  // The flag allows repeated calls from several places without a second subscription, which would
  // run the handler twice per second.
  if (_isSubscribedToSecondTick) return;
  TimeManagerVell::SubscribeSecondTick(this, &MiningController::HandleSecondTick);
  _isSubscribedToSecondTick = true;
}

void MiningController::UnsubscribeSecondTick() {
  if (!_isSubscribedToSecondTick) return;
  TimeManagerVell::UnsubscribeSecondTick(this, &MiningController::HandleSecondTick);
  _isSubscribedToSecondTick = false;
}

// ---- Daily uses ----

bool MiningController::TryConsumeDailyToolCharge(MiningToolType toolType) {
  // The reset precedes the lookup of remaining uses, so the first use on a new UTC day draws on
  // the new allowance.
  EnsureDailyReset();
  MiningDailyToolSave* daily = DailyTool(toolType);
  if (!daily) return false;
  if (daily->CurrentUses <= 0) return false;
  --daily->CurrentUses;
  MiningDataSave().PublicSave();
  DispatchToolStateChanged();
  return true;
}

// ---- Rewarded ads ----

bool MiningController::TryWatchAdForPickaxe(Callback onComplete, Callback onFail) {
  EnsureDailyReset();
  AdsRuleCustomDevar* ads = AdsRuleCustomDevar::Instance();
  if (GetPickaxeAdRemaining() <= 0 || !ads) {
    // The toast speaks of the daily limit, so it is shown only when the ad service exists; without
    // the service only the failure callback runs.
    if (ads) ShowToast(DailyAdExhaustedMessage);
    Run(onFail);
    return false;
  }
  // The video finishes later, when the controller may be gone. The callback therefore holds a
  // reference it can test instead of a bare this, and still runs onComplete when the controller
  // has disappeared.
  engine::Ref<MiningController> self(this);
  ads->ShowRewardedVideo(
      PickaxeAdPlacement,
      [self, onComplete] {
        if (MiningController* controller = self.Get()) controller->GrantPickaxeAdCharge();
        Run(onComplete);
      },
      [onFail] { Run(onFail); });
  return true;
}

void MiningController::GrantPickaxeAdCharge() {
  Games::MiningDataSave& save = MiningDataSave();
  // The allowance is tested again at grant time, because it may have changed since the video was
  // requested.
  if (save.PickaxeDaily.AdRemaining <= 0) return;
  --save.PickaxeDaily.AdRemaining;
  const int maximum = GetPickaxeMaxCharges();
  save.PickaxeCurrentCharges = std::min(maximum, save.PickaxeCurrentCharges + 1);
  // Reaching the maximum ends the refill. Below it, a cooldown already running keeps its due time,
  // so the ad charge comes on top of the timed one.
  if (save.PickaxeCurrentCharges >= maximum) StopPickaxeRegen();
  save.PublicSave();
  DispatchToolStateChanged();
  if (NeedsPickaxeRegen()) EnsureSecondTickSubscribed();
}

bool MiningController::TryWatchAdForDrill(Callback onComplete, Callback onFail) {
  return TryWatchAdForTool(MiningToolType::Drill, std::move(onComplete), std::move(onFail));
}

bool MiningController::TryWatchAdForGoldPickaxe(Callback onComplete, Callback onFail) {
  return TryWatchAdForTool(MiningToolType::GoldPickaxe, std::move(onComplete), std::move(onFail));
}

bool MiningController::TryWatchAdForTool(MiningToolType toolType, Callback onComplete, Callback onFail) {
  EnsureDailyReset();
  MiningDailyToolSave* daily = nullptr;
  int freePerDay = 0, adPerDay = 0;
  const char* placement = nullptr;
  if (!TryGetDailyToolState(toolType, daily, freePerDay, adPerDay, placement)) return false;
  AdsRuleCustomDevar* ads = AdsRuleCustomDevar::Instance();
  if (daily->AdRemaining <= 0 || !ads) {
    if (ads) ShowToast(DailyAdExhaustedMessage);
    Run(onFail);
    return false;
  }
  engine::Ref<MiningController> self(this);
  ads->ShowRewardedVideo(
      placement,
      [self, toolType, onComplete] {
        MiningController* controller = self.Get();
        // The tool is looked up again by its type when the video ends. Completion is reported only
        // if the use was really granted, whereas the pickaxe version reports it in either case.
        if (controller && controller->GrantDailyToolAdUse(toolType)) Run(onComplete);
      },
      [onFail] { Run(onFail); });
  return true;
}

bool MiningController::GrantDailyToolAdUse(MiningToolType toolType) {
  MiningDailyToolSave* daily = DailyTool(toolType);
  if (!daily) return false;
  if (daily->AdRemaining <= 0) return false;
  // The ad use is added to the current uses without a daily cap, and the saturating sum stops at
  // the int limit instead of wrapping.
  daily->CurrentUses = engine::SaturatingAdd(daily->CurrentUses, 1);
  --daily->AdRemaining;
  MiningDataSave().PublicSave();
  DispatchToolStateChanged();
  return true;
}

// ---- Grants and spending ----

void MiningController::AddToolUses(MiningToolType toolType, int amount) {
  if (amount <= 0) return;
  // The reset has to come before the grant, because it overwrites the counts and would wipe out
  // uses just added on a new day.
  EnsureDailyReset();
  Games::MiningDataSave& save = MiningDataSave();
  if (MiningDailyToolSave* daily = DailyTool(toolType)) {
    // A negative count is raised to 0 first, so -2 plus 3 gives 3. Granted uses may exceed the
    // free daily number, and they last until the next daily reset.
    daily->CurrentUses = engine::SaturatingAdd(std::max(0, daily->CurrentUses), amount);
  } else {
    const int maximum = GetPickaxeMaxCharges();
    // Pickaxe charges stop at the maximum: 4 of 5 plus 3 gives 5, and the other 2 are lost. The
    // sum saturates first, so a huge amount cannot wrap before the cap applies.
    save.PickaxeCurrentCharges = std::min(maximum, engine::SaturatingAdd(save.PickaxeCurrentCharges, amount));
    if (save.PickaxeCurrentCharges >= maximum) StopPickaxeRegen();
  }
  save.PublicSave();
  DispatchToolStateChanged();
}

bool MiningController::TrySpendCollectedResource(MiningResourceType resourceType, int amount) {
  Games::MiningDataSave& save = MiningDataSave();
  // The save record decides whether the amount can be paid; on a refusal nothing is stored or
  // announced.
  if (!save.TrySpendCollectedResource(resourceType, amount)) return false;
  save.PublicSave();
  // Only the mining data signal goes out here, without the red-dot refresh that
  // DispatchMiningChanged would add.
  MiningSignal::OnMiningDataChanged.Dispatch();
  return true;
}

}  // namespace Games
