/*
 * Ties the popup's widgets to the mining session and its signals. Init begins the session first
 * and then fills the picture, the counters and the tool bar, because RefreshView does nothing
 * without an active session. While the popup is enabled, a data change redraws the whole view and
 * a collected ore redraws the counters alone. The flag _sessionStartedByThisPopup pairs one begin
 * with one end, whether the close button or the disabling comes first.
 */
#include "game/mining/views/mining_popup.h"

#include <fmt/format.h>

#include "game/data/signals/game_signal.h"
#include "game/mining/mining_controller.h"
#include "game/mining/so_mining_game_data.h"
#include "game/mining/views/mine_world_frame_ui.h"
#include "game/mining/views/mining_camera.h"
#include "game/mining/views/mining_rarity_popup.h"
#include "game/mining/views/mining_render_input.h"
#include "game/mining/views/mining_world.h"
#include "platform/render/sprites.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "ui/toast.h"

namespace Games {

void ResourcesItemElementUI::Awake() {
  if (!iconImage)
    if (engine::Object* icon = Owner().Find("icon")) iconImage = icon->Get<engine::Image>();
  if (!countText) countText = Owner().GetInChildren<engine::Text>(true);
}

// Fixes the ore this counter stands for; RefreshResources reads it back through ResourceType().
// The icon is set here, and later refreshes change the number alone.
void ResourcesItemElementUI::Init(MiningResourceType resourceType, int amount) {
  _resourceType = resourceType;
  Refresh(amount);
  if (SOMiningGameData* config = SOMiningGameData::Instance(); config && iconImage)
    iconImage->SetSprite(engine::render::Sprites::Get(config->GetResourceIcon(resourceType)));
}

void ResourcesItemElementUI::Refresh(int amount) {
  if (countText) countText->SetValue(fmt::format("{}", amount));
}

bool MiningPopup::IsBusy() const {
  MiningController* controller = MiningController::Instance();
  return controller && controller->IsBusy();
}

void MiningPopup::Start() {
  UIPopup<MiningPopup>::Start();
  EnsureMiningRenderInput();
  if (closeButton) closeButton->OnClick().Add(this, &MiningPopup::OnClickCloseButton);
  if (rarityButton) rarityButton->OnClick().Add(this, &MiningPopup::OnClickRarityButton);
}

void MiningPopup::OnEnable() {
  UIPopup<MiningPopup>::OnEnable();
  GameSignal::Game::Mining::OnMiningDataChanged.Add(this, &MiningPopup::RefreshView);
  GameSignal::Game::Mining::OnResourceCollected.Add(this, &MiningPopup::OnResourceCollected);
}

// The handlers come off before the session ends, so a signal raised while it ends no longer
// redraws this popup.
void MiningPopup::OnDisable() {
  UIPopup<MiningPopup>::OnDisable();
  GameSignal::Game::Mining::OnMiningDataChanged.Remove(this, &MiningPopup::RefreshView);
  GameSignal::Game::Mining::OnResourceCollected.Remove(this, &MiningPopup::OnResourceCollected);
  // Quitting tears the scene down: the session is left as the last save has it, and no fight starts.
  if (engine::World::IsQuitting()) {
    // With the flag dropped, a later EndMiningSessionIfNeeded returns at once instead of ending
    // the session.
    _sessionStartedByThisPopup = false;
    return;
  }
  EndMiningSessionIfNeeded();
}

void MiningPopup::FindToolBar() {
  if (!mineWorldFrameUI) mineWorldFrameUI = Owner().GetInChildren<MineWorldFrameUI>(true);
}

void MiningPopup::FindRenderImage() {
  if (!miningRenderImage) miningRenderImage = Owner().GetInChildren<engine::RawImage>(true);
}

void MiningPopup::Init() {
  FindToolBar();
  BeginMiningSession();
  BindMiningRenderTexture();
  BindResourceItems();
  if (mineWorldFrameUI) mineWorldFrameUI->Refresh();
  RefreshView();
}

void MiningPopup::BeginMiningSession() {
  if (_sessionStartedByThisPopup) return;
  MiningController* controller = MiningController::Instance();
  if (!controller) return;
  // Set before BeginSession, so a nested call made while the session opens returns at the check
  // above.
  _sessionStartedByThisPopup = true;
  controller->BeginSession();
}

void MiningPopup::EndMiningSessionIfNeeded() {
  if (!_sessionStartedByThisPopup) return;
  // Cleared before EndSession, so if ending the session disables this popup, the call from
  // OnDisable does not end it twice.
  _sessionStartedByThisPopup = false;
  if (MiningController* controller = MiningController::Instance()) controller->EndSession();
}

// Follows the active world to its camera and that camera's target texture; if one link is missing,
// the image keeps the texture it has.
void MiningPopup::BindMiningRenderTexture() {
  FindRenderImage();
  MiningWorld* world = MiningWorld::Active();
  MiningCamera* camera = world ? world->Camera() : nullptr;
  engine::Camera* renderCamera = camera ? camera->RenderCamera() : nullptr;
  if (!miningRenderImage || !renderCamera || !renderCamera->TargetTexture()) return;
  miningRenderImage->SetTexture(renderCamera->TargetTexture()->Texture());
}

void MiningPopup::BindResourceItems() {
  MiningController* controller = MiningController::Instance();
  if (!controller) return;
  const MiningDataSave& save = controller->MiningDataSave();
  // Widgets and ores are paired by position and the shorter list sets the end: with two widgets,
  // bronze and silver get one and gold is not shown.
  for (size_t i = 0; i < ResourceDisplayOrder.size() && i < resourcesItemElementUIs.size(); ++i)
    if (ResourcesItemElementUI* item = resourcesItemElementUIs[i].Get())
      item->Init(ResourceDisplayOrder[i], save.GetCollectedAmount(ResourceDisplayOrder[i]));
}

void MiningPopup::EnsureMiningRenderInput() {
  FindRenderImage();
  if (!miningRenderImage) return;
  miningRenderImage->SetRaycastTarget(true);
  // GetOrAdd leaves a single input component on the image however often this runs.
  miningRenderImage->Owner().GetOrAdd<MiningRenderInput>();
}

void MiningPopup::RefreshView() {
  MiningController* controller = MiningController::Instance();
  if (!controller || !controller->IsSessionActive()) return;
  SOMiningGameData* config = controller->Config();
  const int deepest = controller->MiningDataSave().MaxGeneratedDepth;
  if (config) {
    // The index counts from 0 and the label from 1, so index 2 reads "Lvl 3".
    // GetProgressToNextSpawnLevel also fills boundary, so it has to run before the depth text is
    // formatted.
    const int index = config->GetSpawnLevelIndexForDepth(deepest);
    int boundary = 0;
    const float progress = config->GetProgressToNextSpawnLevel(deepest, boundary);
    if (depthFilldeImage) depthFilldeImage->SetFillAmount(progress);
    if (currentLevelText) currentLevelText->SetValue(fmt::format("{}/{}", deepest, boundary));
    if (mineLevelText) mineLevelText->SetValue(fmt::format("Lvl {}", index + 1));
  }
  RefreshResources();
  if (mineWorldFrameUI) mineWorldFrameUI->Refresh();
}

void MiningPopup::RefreshResources() {
  MiningController* controller = MiningController::Instance();
  if (resourcesItemElementUIs.empty() || !controller) return;
  const MiningDataSave& save = controller->MiningDataSave();
  // Each counter asks for its own ore, so the order of the list does not matter here as it does in
  // BindResourceItems.
  for (const engine::Ref<ResourcesItemElementUI>& ref : resourcesItemElementUIs)
    if (ResourcesItemElementUI* item = ref.Get())
      item->Refresh(save.GetCollectedAmount(item->ResourceType()));
}

// The signal's ore and amount are ignored: the totals are read again from the save, so a missed
// signal cannot leave a counter behind for good.
void MiningPopup::OnResourceCollected(MiningResourceType, int) { RefreshResources(); }

void MiningPopup::OnClickCloseButton() {
  if (IsBusy()) {
    Korvex::Core::UI::Toast::Show(BusyMessage, 1.3f, 0);
    return;
  }
  // Close may disable the popup, and OnDisable then finds the flag already cleared.
  EndMiningSessionIfNeeded();
  Close();
}

void MiningPopup::OnClickRarityButton() {
  MiningRarityPopup::OpenViewAsync([](MiningRarityPopup& popup) { popup.Show(); });
}

}  // namespace Games
