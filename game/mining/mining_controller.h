// Owns the mining record and every rule of the mine: the session that the mining popup opens and closes,
// the three tools (pickaxe charges that come back over time; drill and gold-pickaxe uses per UTC day, reset
// each day and topped up by rewarded ads), and the actions a tap on a block starts. The view animates an
// action from the events below and calls back step by step; the controller changes the record, collects
// resources, slides the row window and raises GameSignal::Game::Mining. It shows its own toasts.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "core/mono_singleton.h"
#include "game/data/time/expire_timer.h"
#include "game/mining/mining_coord.h"
#include "game/mining/mining_data_save.h"
#include "game/mining/mining_requests.h"
#include "game/mining/so_mining_game_data.h"
#include "platform/scene/signal.h"

namespace Games {

class MiningController : public Korvex::Core::MonoSingleton<MiningController> {
 public:
  static constexpr const char* DailyAdExhaustedMessage =
      "Hết lượt quảng cáo hôm nay. Quay lại vào ngày mai nhé!";
  static constexpr const char* NoPathMessage = "No path available.";
  static constexpr const char* NoGoldPickaxeMessage = "Not enough Gold Pickaxe uses.";
  static constexpr const char* PickaxeAdPlacement = "mining_pickaxe_ad";
  static constexpr const char* DrillAdPlacement = "mining_drill_ads";
  static constexpr const char* GoldPickaxeAdPlacement = "mining_gold_pickaxe_ads";

  using Callback = std::function<void()>;

  // The view's events.
  engine::Signal<const std::vector<MiningCoord>&> OnMoveAlongPath;
  engine::Signal<MiningDrillRequest, const std::vector<MiningCoord>&> OnDrillRequested;
  engine::Signal<MiningGoldPickaxeRequest> OnGoldPickaxeRequested;
  // Always true; raised inside every change notification.
  engine::Signal<bool> OnMiningStateChanged;
  // Whole seconds to the next pickaxe charge; 0 while none regenerates.
  engine::Signal<int> OnPickaxeCountdownChanged;

  // Loaded or made on first use and kept.
  Games::MiningDataSave& MiningDataSave();
  // The tuning table; null until it is loaded.
  static SOMiningGameData* Config();

  bool IsBusy() const { return _isBusy; }
  bool IsSessionActive() const { return _isSessionActive; }
  void BeginSession();
  void EndSession();

  MiningToolType GetSelectedTool();
  bool Check(MiningToolType toolType) { return GetSelectedTool() == toolType; }
  // Only in an open session; takes no charge.
  void SetSelectedTool(MiningToolType toolType);

  int GetPickaxeCharges();
  int GetPickaxeMaxCharges();
  int GetPickaxeAdRemaining();
  // Zero while idle or once due.
  std::chrono::seconds GetNextPickaxeRegenRemaining();
  // Drill and gold pickaxe only; 0 for the pickaxe.
  int GetToolCurrentUses(MiningToolType toolType);
  int GetToolAdRemaining(MiningToolType toolType);
  int GetDrillFreeRemaining() { return GetToolCurrentUses(MiningToolType::Drill); }
  int GetDrillTotalUsesRemaining() { return GetToolCurrentUses(MiningToolType::Drill); }
  int GetDrillAdRemaining() { return GetToolAdRemaining(MiningToolType::Drill); }
  int GetGoldPickaxeFreeRemaining() { return GetToolCurrentUses(MiningToolType::GoldPickaxe); }
  int GetGoldPickaxeTotalUsesRemaining() { return GetToolCurrentUses(MiningToolType::GoldPickaxe); }
  int GetGoldPickaxeAdRemaining() { return GetToolAdRemaining(MiningToolType::GoldPickaxe); }
  // A charge or a use of any tool is left.
  bool CanMining();

  // Rewarded ads for one more charge or use; true when the ad was asked for. With no top-up left today the
  // toast DailyAdExhaustedMessage shows and `onFail` runs (when given).
  bool TryWatchAdForPickaxe(Callback onComplete, Callback onFail);
  bool TryWatchAdForDrill(Callback onComplete, Callback onFail);
  bool TryWatchAdForGoldPickaxe(Callback onComplete, Callback onFail);
  bool TryWatchAdForTool(MiningToolType toolType, Callback onComplete, Callback onFail);

  // From rewards and shop packs: drill and gold-pickaxe uses without bound, pickaxe charges up to the
  // maximum. Ignores 0 or less.
  void AddToolUses(MiningToolType toolType, int amount);
  // Pays for wings; saves and raises OnMiningDataChanged when it spends.
  bool TrySpendCollectedResource(MiningResourceType resourceType, int amount);

  // Reads of the record for the view.
  const MiningCellSave* GetCell(int x, int depth);
  bool IsWalkable(int x, int depth);
  // The row is playable and the cell a block.
  bool IsMineable(int x, int depth);
  bool IsValidMineSelection(int depth);
  int GetViewportEndDepth();

  // A tap on a cell: true when the selected tool's action started.
  bool TrySelectCell(int x, int depth);

  // The view's calls while it animates an action.
  void NotifyPathReached(MiningCoord standPosition, MiningCoord mineTarget);
  void NotifyMoveCompleted(const std::vector<MiningCoord>& path, MiningCoord target);
  void NotifyMoveFailed();
  // Before the drill enters a row; false stops the drill.
  bool PrepareDrillDepth(int depth);
  // The cells mined there: zero or one.
  std::vector<MiningCoord> ProcessDrillAtDepth(int depth);
  void NotifyDrillCompleted(int endDepth);
  void NotifyDrillFailed();
  bool PrepareGoldPickaxeDepth(int depth);
  // Nothing when the row is not playable or no walk reaches it.
  std::optional<std::vector<MiningCoord>> BuildStandPathForDepth(int targetX, int depth);
  void SetPlayerPosition(MiningCoord coord);
  // The cells mined, in column order.
  std::vector<MiningCoord> MineGoldPickaxeRow(int depth);
  void NotifyGoldPickaxeCompleted();
  void NotifyGoldPickaxeFailed();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Notifications.
  void DispatchMiningChanged();
  void DispatchToolStateChanged();
  void DispatchPickaxeCountdown();

  // Tools.
  bool TryGetDailyToolState(MiningToolType toolType, MiningDailyToolSave*& daily, int& freePerDay,
                            int& adPerDay, const char*& adPlacement);
  // The daily record of the drill or the gold pickaxe; null for the pickaxe.
  MiningDailyToolSave* DailyTool(MiningToolType toolType);
  void EnsureDailyReset();
  void ResetDailyTool(MiningDailyToolSave& daily, const MiningDailyToolConfig& config, int64_t today);
  void EnsurePickaxeStateInitialized();
  void SyncPickaxeCooldownFromSave();
  void WritePickaxeCooldownToSave();
  void StopPickaxeRegen();
  bool NeedsPickaxeRegen();
  void ProcessPickaxeRegenIfNeeded();
  bool TryConsumePickaxeCharge();
  bool TryConsumeDailyToolCharge(MiningToolType toolType);
  void GrantPickaxeAdCharge();
  bool GrantDailyToolAdUse(MiningToolType toolType);
  void HandleSecondTick();
  void EnsureSecondTickSubscribed();
  void UnsubscribeSecondTick();
  int PickaxeRegenPeriodSeconds();
  void EnsureDiggerOnFloor();

  // Actions.
  bool TryBuildPath(int x, int depth, std::vector<MiningCoord>& path);
  bool TryMineWithPickaxe(int x, int depth);
  bool TryUseDrillAtCell(int x, int depth);
  bool TryUseDrill(int columnX, int startDepth);
  bool TryStartDrill(int columnX, int startDepth, const std::vector<MiningCoord>& path);
  bool TryStartGoldMine(int x, int depth);
  void StartGoldMine(int x, int depth);
  bool PrepareActionDepth(int depth);
  void FailAction();
  bool MineCellAt(int x, int depth, std::vector<MiningCoord>* minedCells);
  void TryApplySlidingGridAdvance(int completedMineDepth);

  std::optional<Games::MiningDataSave> _miningDataSave;
  bool _isBusy = false;
  bool _isSessionActive = false;
  TimeCustom::CooldownTimer _pickaxeRegenCooldown;
  bool _isSubscribedToSecondTick = false;
  std::vector<MiningCoord> _activeMinedCells;
  int _drillColumnX = 0;
};

}  // namespace Games
