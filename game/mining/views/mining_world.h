// Joins the mining controller to the rendered shaft: shows and hides the world with the mining session,
// turns a tap on a cell into a request to the controller, hands each action the controller starts to the
// digger with callbacks that report every step back, and keeps the grid and the camera in step with the
// row window. It owns no game state. It stays enabled for the life of the scene, so that it hears the
// session open; only `miningViewObject` is shown and hidden.
#pragma once

#include <vector>

#include "game/mining/mining_coord.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace Games {

class MiningGrid;
class MiningUnit;
class MiningCamera;
class MiningDataSave;
class SOMiningGameData;
struct MiningDrillRequest;
struct MiningGoldPickaxeRequest;

class MiningWorld : public engine::Component {
 public:
  engine::Ref<MiningGrid> miningGrid;
  engine::Ref<MiningUnit> miningUnit;
  engine::Ref<MiningCamera> miningCamera;
  engine::Ref<engine::Object> miningViewObject;

  // The enabled world, or null.
  static MiningWorld* Active();
  static void SetActive(MiningWorld* world);
  MiningGrid* Grid() const { return miningGrid.Get(); }
  MiningCamera* Camera() const { return miningCamera.Get(); }
  bool HasPendingMineTarget() const { return _hasPendingMineTarget; }

  void OnCellClicked(MiningCoord coord);
  void HandleCellClick(MiningCoord coord) { OnCellClicked(coord); }
  void RefreshView(bool snapCamera);
  void RefreshCamera(MiningDataSave* save, SOMiningGameData* config, bool snapCamera);
  void HandleSessionOpened();
  void HandleSessionClosed();
  void SubscribeToController();
  void UnsubscribeFromController();
  void HandleMiningStateChanged(bool flag);
  void HandleCellsUpdated(const std::vector<MiningCoord>& cells);
  void HandleViewportShifted();
  void HandleMoveAlongPath(const std::vector<MiningCoord>& path);
  void HandleDrillRequested(MiningDrillRequest request, const std::vector<MiningCoord>& approachPath);
  void HandleGoldPickaxeRequested(MiningGoldPickaxeRequest request);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SnapUnitToPlayerCell();

  MiningCoord _pendingMineTarget;
  bool _hasPendingMineTarget = false;
  bool _isSubscribedToController = false;
  int _lastCameraViewportStart = -1;
  int _lastCameraViewportEnd = -1;
};

}  // namespace Games
