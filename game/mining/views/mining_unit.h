// The digger of the rendered shaft. It plays out the actions that the controller has already decided and
// paid for: a walk that ends in one dig, a walk and then a slide down a column row by row, or a run that
// clears rows one after the other, each from its own stand cell. It reports each step through the
// callbacks it is given and never changes the record. It faces where it goes, shows its digging look
// while it digs, waits while the grid slides the window, and shows the selected tool.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/mining/mining_coord.h"
#include "game/mining/mining_tool_type.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Games {

class MiningDataSave;
class SOMiningGameData;
class MiningGrid;
struct MiningDrillRequest;
struct MiningGoldPickaxeRequest;

// The look of one tool: the sprite in the digger's hand and the digging animations.
struct MiningAniUnit {
  MiningToolType toolType = MiningToolType::Pickaxe;
  const engine::render::Sprite* weaponSprite = nullptr;
  std::shared_ptr<const engine::AnimatorOverride> AnimatorOverride;
};

struct MiningAnimParams {
  static uint32_t IsDigging();
};

class MiningUnit : public engine::Component {
 public:
  using Path = std::vector<MiningCoord>;
  using CellCallback = std::function<void(MiningCoord)>;
  using DepthPredicate = std::function<bool(int)>;
  using DepthCells = std::function<std::vector<MiningCoord>(int)>;
  using DepthPath = std::function<std::optional<Path>(int)>;
  using DepthCellCallback = std::function<void(int, MiningCoord)>;
  using DepthCallback = std::function<void(int)>;
  using Callback = std::function<void()>;

  engine::Ref<engine::Object> visual;
  float moveSpeed = 4;
  float rotateSpeed = 720;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SpriteRenderer> weaponMining;
  std::vector<MiningAniUnit> miningAniUnits;

  bool IsMoving() const { return _moveRoutine.Running(); }
  bool IsTranslating() const { return _isTranslating; }
  bool IsDigging() const { return _isDigging; }

  void OnChangeUseToolMining();
  void HandleMiningSessionOpened() { OnChangeUseToolMining(); }
  void ApplyToolVisual(MiningToolType toolType);
  void SetDiggingState(bool isDigging);
  void PlayDiggingVisual() { SetDigging(true); }
  void PlayMineAnimation() { SetDigging(true); }
  void PlayDrillAnimation() { SetDigging(true); }
  void PlayIdleVisual() { SetDigging(false); }
  void StopDrillAnimation() { SetDigging(false); }

  void SnapTo(int x, int depth, MiningGrid* grid, const MiningDataSave* save, const SOMiningGameData* config);
  void CompensateViewportShift(int rowCount, const SOMiningGameData* config, MiningGrid* grid);

  void MoveAlongPath(Path path, MiningGrid* grid, MiningDataSave* save, SOMiningGameData* config,
                     MiningCoord mineTarget, CellCallback onPathReached, Callback onComplete,
                     Callback onFailed);
  void MoveAlongPathThenDrill(Path path, MiningDrillRequest request, MiningGrid* grid, MiningDataSave* save,
                              SOMiningGameData* config, CellCallback onPathReached,
                              DepthPredicate onDepthPrepare, DepthCells onDepthPassed, Callback onComplete,
                              Callback onFailed);
  void DrillDown(MiningDrillRequest request, MiningGrid* grid, MiningDataSave* save, SOMiningGameData* config,
                 DepthCells onDepthPassed, Callback onComplete, Callback onFailed);
  void MineGoldPickaxeDepths(MiningGoldPickaxeRequest request, MiningGrid* grid, MiningDataSave* save,
                             SOMiningGameData* config, DepthPredicate onDepthPrepare,
                             DepthPath buildPathForDepth, DepthCellCallback onStandReached,
                             DepthCells onDepthMined, DepthCallback onDepthCleared, Callback onComplete,
                             Callback onFailed);

  // The signed angle in degrees from up (0, 1) to a direction; right is -90, left +90, down 180.
  static float AngleFromUp(engine::Vec2 direction);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Run;
  engine::Routine PickaxeRoutine(std::shared_ptr<Run> run);
  engine::Routine DrillRoutine(std::shared_ptr<Run> run, bool approach);
  engine::Routine GoldPickaxeRoutine(std::shared_ptr<Run> run);
  engine::Routine WalkPath(std::shared_ptr<Run> run, Path path);
  engine::Routine RotateVisualToward(engine::Vec2 direction, float degreesPerSecond);
  engine::Routine MoveToWorldPosition(engine::Vec2 target, float duration);
  engine::Routine WaitForViewportIdle(engine::Ref<MiningGrid> grid);
  void StartAction(engine::Routine routine);
  void Finish();
  // Stops the running action; a request that cannot run ends idle and reports its failure.
  bool BeginAction(bool canRun, const Callback& onFailed);
  static std::shared_ptr<Run> NewRun(MiningGrid* grid, MiningDataSave* save, SOMiningGameData* config);
  void SetDigging(bool on);

  std::unordered_map<MiningToolType, MiningAniUnit> _aniUnitLookup;
  engine::RoutineHandle _moveRoutine;
  bool _isDigging = false;
  bool _isTranslating = false;
};

}  // namespace Games
