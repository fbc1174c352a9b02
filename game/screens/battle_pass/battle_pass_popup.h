// The battle pass: one row per milestone of the battle pass table on a recycling list, each with a free
// and a premium track item; both tracks are open to the player. The list always opens at its first
// milestone.
#pragma once

#include <span>

#include "game/data/battle_pass/battle_pass_milestone_data.h"
#include "platform/canvas/button.h"
#include "platform/canvas/recycling_list.h"
#include "platform/scene/template.h"
#include "ui/ui_popup.h"

namespace Games {

class BattlePassPopup : public Korvex::Core::UI::UIPopup<BattlePassPopup>,
                        public engine::IRecyclingListSource {
 public:
  engine::Ref<engine::RecyclingList> scrollerView;
  // The row template: a GroupRewardBattlePassView on its root.
  const engine::Template* cellViewPrefab = nullptr;
  engine::Ref<engine::Button> closeBtn;
  // The height of every row.
  float cellViewSize = 224;

  void Init();
  void LoadData();
  void ShowView();

  int CellCount(engine::RecyclingList& list) override;
  float CellSize(engine::RecyclingList& list, int index) override;
  engine::Object& CellView(engine::RecyclingList& list, int index) override;

  std::span<const BattlePassMilestoneData> Milestones() const { return _listReward; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // The list shows the cells of where it stands once the popup has been laid out.
  void Update() override;

 private:
  void OnClickClose() { Close(); }
  void ReloadList();

  std::span<const BattlePassMilestoneData> _listReward;
};

}  // namespace Games
