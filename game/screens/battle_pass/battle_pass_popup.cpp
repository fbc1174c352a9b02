/*
 * Feeds the milestones of the battle pass table to the recycling list, with the popup itself as
 * the list's source. LoadData points at the milestones and reloads; the list then gets its rows
 * through CellCount, CellSize and CellView. While the popup is enabled, two signals can trigger a
 * new load.
 */
#include "game/screens/battle_pass/battle_pass_popup.h"

#include <fmt/format.h>

#include "game/data/battle_pass/so_battle_pass_data.h"
#include "game/data/signals/game_signal.h"
#include "game/screens/battle_pass/group_reward_battle_pass_view.h"

namespace Games {

void BattlePassPopup::Awake() {
  if (scrollerView) scrollerView->SetSource(this);
  UIPopup<BattlePassPopup>::Awake();
  if (closeBtn) closeBtn->OnClick().Add(this, &BattlePassPopup::OnClickClose);
}

void BattlePassPopup::OnEnable() {
  GameSignal::BattlePass::OnResetViewBattlePass.Add(this, &BattlePassPopup::LoadData);
  GameSignal::BattlePass::OnResetDataBattlePass.Add(this, &BattlePassPopup::Init);
}

void BattlePassPopup::OnDisable() {
  GameSignal::BattlePass::OnResetViewBattlePass.Remove(this, &BattlePassPopup::LoadData);
  GameSignal::BattlePass::OnResetDataBattlePass.Remove(this, &BattlePassPopup::Init);
}

void BattlePassPopup::Update() {
  if (scrollerView) scrollerView->Refresh();
}

void BattlePassPopup::Init() {
  LoadData();
  ShowView();
}

void BattlePassPopup::LoadData() {
  const SOBattlePassData* pass = SOBattlePassData::Instance();
  // The span copies nothing and points into the table's own list, so LoadData must run again if
  // that storage is replaced. Without a table the list is empty.
  _listReward = pass ? std::span<const BattlePassMilestoneData>(pass->listReward)
                     : std::span<const BattlePassMilestoneData>();
  ReloadList();
}

void BattlePassPopup::ShowView() { ReloadList(); }

void BattlePassPopup::ReloadList() {
  if (!scrollerView) return;
  scrollerView->Reload();
  scrollerView->JumpTo(0);
}

int BattlePassPopup::CellCount(engine::RecyclingList&) {
  // Reporting no rows when the template is missing keeps CellView from dereferencing a null
  // prefab.
  return cellViewPrefab ? static_cast<int>(_listReward.size()) : 0;
}

float BattlePassPopup::CellSize(engine::RecyclingList&, int) { return cellViewSize; }

engine::Object& BattlePassPopup::CellView(engine::RecyclingList& list, int index) {
  engine::Object& view = list.Dequeue(*cellViewPrefab);
  view.SetName(fmt::format("Cell {}", index));
  // Rows shown in one pass stand in list order among the content's children, as they do on screen.
  view.SetAsLastSibling();
  // An index out of range gives the row a null milestone: with 30 milestones, 29 is the last index
  // that gets data.
  if (auto* row = view.Get<GroupRewardBattlePassView>())
    row->Init(index >= 0 && static_cast<size_t>(index) < _listReward.size() ? &_listReward[index] : nullptr);
  return view;
}

}  // namespace Games
