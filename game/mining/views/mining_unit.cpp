/*
 * Plays the digger's actions as coroutines: a walk that ends in one dig, a drill down a column,
 * and a dig row by row with a new path for each row. Each entry point checks its input in
 * BeginAction, packs its arguments and callbacks into a shared Run and hands a routine to
 * StartAction, so one action at a time is held in _moveRoutine. The unit changes no mining data
 * itself; callbacks report its progress. Since these may move the viewport, the drill and row
 * routines wait for the grid to rest before they take a row's position.
 */
#include "game/mining/views/mining_unit.h"

#include <algorithm>
#include <cmath>

#include "core/time_manager.h"
#include "game/data/signals/game_signal.h"
#include "game/mining/mining_controller.h"
#include "game/mining/so_mining_game_data.h"
#include "game/mining/views/mining_grid.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace Games {

namespace {
// A squared distance, so the unit counts as arrived within 0.01 world units.
constexpr float kArrivedSq = 0.0001f;
constexpr float kTurnDoneDegrees = 0.5f;
constexpr float kMinSlide = 0.05f;

float DistanceSq(engine::Vec2 a, engine::Vec2 b) {
  const engine::Vec2 d = b - a;
  return d.x * d.x + d.y * d.y;
}

// The shortest signed turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to) {
  // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough: from
  // 170 to -170 gives -340, then 20, a short turn across the 180 mark.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}
}  // namespace

// Everything one action needs across its waits. The routines hold it by shared_ptr, so it outlives
// the call that started them. The grid is a Ref that is looked up again after waits, while save
// and config are plain pointers and must stay valid until the action ends.
struct MiningUnit::Run {
  engine::Ref<MiningGrid> grid;
  MiningDataSave* save = nullptr;
  SOMiningGameData* config = nullptr;
  MiningCoord mineTarget;
  MiningDrillRequest drill{};
  MiningGoldPickaxeRequest gold{};
  Path path;
  CellCallback onPathReached;
  DepthPredicate onDepthPrepare;
  DepthCells onDepthPassed;
  DepthPath buildPathForDepth;
  DepthCellCallback onStandReached;
  DepthCells onDepthMined;
  DepthCallback onDepthCleared;
  Callback onComplete;
  Callback onFailed;
};

uint32_t MiningAnimParams::IsDigging() {
  static const uint32_t id = engine::AnimatorController::ParameterId("IsDigging");
  return id;
}

void MiningUnit::Awake() {
  if (!animator) animator = Get<engine::Animator>();
  _aniUnitLookup.clear();
  // If two entries name the same tool, the later one wins.
  for (const MiningAniUnit& entry : miningAniUnits) _aniUnitLookup[entry.toolType] = entry;
}

void MiningUnit::OnEnable() {
  GameSignal::Game::Mining::OnSessionOpened.Add(this, &MiningUnit::HandleMiningSessionOpened);
  GameSignal::Game::Mining::OnMiningDataChanged.Add(this, &MiningUnit::OnChangeUseToolMining);
  // Catches up with a tool change signalled while the unit was disabled.
  OnChangeUseToolMining();
}

void MiningUnit::OnDisable() {
  GameSignal::Game::Mining::OnSessionOpened.Remove(this, &MiningUnit::HandleMiningSessionOpened);
  GameSignal::Game::Mining::OnMiningDataChanged.Remove(this, &MiningUnit::OnChangeUseToolMining);
  // Only the flags are reset; the animator gets the value when ApplyToolVisual next runs.
  _isDigging = false;
  _isTranslating = false;
}

void MiningUnit::OnChangeUseToolMining() {
  MiningController* controller = MiningController::Instance();
  if (controller && controller->IsSessionActive()) ApplyToolVisual(controller->GetSelectedTool());
}

void MiningUnit::ApplyToolVisual(MiningToolType toolType) {
  auto found = _aniUnitLookup.find(toolType);
  const MiningAniUnit* entry = found == _aniUnitLookup.end() ? nullptr : &found->second;
  if (weaponMining && entry && entry->weaponSprite) weaponMining->SetSprite(entry->weaponSprite);
  // The signal behind this call comes with every data change, so the controller is swapped only
  // when it differs; otherwise each change would rebind the animator in mid-animation.
  if (animator && entry && entry->AnimatorOverride && animator->Override() != entry->AnimatorOverride.get()) {
    animator->SetOverride(entry->AnimatorOverride);
    animator->Rebind();
    animator->Update(0);
  }
  // Comes after the rebind, so the parameter matches the unit's state whatever the swap did to it.
  SetDiggingState(_isDigging);
}

void MiningUnit::SetDiggingState(bool isDigging) {
  if (animator) animator->SetBool(MiningAnimParams::IsDigging(), isDigging);
}

void MiningUnit::SetDigging(bool on) {
  _isDigging = on;
  SetDiggingState(on);
}

void MiningUnit::SnapTo(int x, int depth, MiningGrid* grid, const MiningDataSave* save,
                        const SOMiningGameData* config) {
  if (!grid) return;
  GetTransform().SetPosition(grid->GetWorldPosition(x, depth, save, config));
}

// Lifts the unit along the grid's up axis by the rows that left the window, so that it stays over
// the same cell: 2 rows at a cell size of 1.5 move it 3 units. Its z is kept.
void MiningUnit::CompensateViewportShift(int rowCount, const SOMiningGameData* config, MiningGrid* grid) {
  if (rowCount <= 0 || !grid || !config) return;
  const engine::Vec2 by = grid->GetTransform().Up() * (config->CellSize * static_cast<float>(rowCount));
  const engine::Vec3 p = GetTransform().Position();
  GetTransform().SetPosition(engine::Vec3{p.x + by.x, p.y + by.y, p.z});
}

// Gives the signed angle from straight up, positive to the left: (-1, 0) gives 90, (1, 0) gives
// -90 and (0, -1) gives 180. The clamp keeps a rounding error from pushing the cosine past 1,
// where acos returns NaN. A zero vector gives 90, so RotateVisualToward filters out tiny
// directions first.
float MiningUnit::AngleFromUp(engine::Vec2 direction) {
  const float lengthSq = direction.x * direction.x + direction.y * direction.y;
  float dot = 0;
  if (lengthSq >= 1e-30f) dot = direction.y / std::sqrt(lengthSq);
  const float size = std::acos(std::clamp(dot, -1.0f, 1.0f)) * engine::kRadToDeg;
  return direction.x <= 0 ? size : -size;
}

void MiningUnit::StartAction(engine::Routine routine) {
  if (_moveRoutine.Running()) _moveRoutine.Stop();
  _moveRoutine.Clear();
  // Reset before StartRoutine, because the new routine may already set it during that call.
  _isTranslating = false;
  engine::RoutineHandle handle = StartRoutine(std::move(routine));
  // A routine that has already ended has cleared the handle itself.
  if (handle.Running()) _moveRoutine = handle;
}

// Runs before the closing callbacks. A callback may start the next action, and clearing the handle
// after that would lose track of it.
void MiningUnit::Finish() {
  _moveRoutine.Clear();
  _isTranslating = false;
}

// Stops the running action even when the new one cannot start; the stopped one gets neither
// onComplete nor onFailed. On refusal the new action's onFailed is called before this returns.
bool MiningUnit::BeginAction(bool canRun, const Callback& onFailed) {
  if (_moveRoutine.Running()) _moveRoutine.Stop();
  if (canRun) return true;
  Finish();
  if (onFailed) onFailed();
  return false;
}

std::shared_ptr<MiningUnit::Run> MiningUnit::NewRun(MiningGrid* grid, MiningDataSave* save,
                                                    SOMiningGameData* config) {
  auto run = std::make_shared<Run>();
  run->grid = grid;
  run->save = save;
  run->config = config;
  return run;
}

void MiningUnit::MoveAlongPath(Path path, MiningGrid* grid, MiningDataSave* save, SOMiningGameData* config,
                               MiningCoord mineTarget, CellCallback onPathReached, Callback onComplete,
                               Callback onFailed) {
  // The path must not be empty, because PickaxeRoutine takes its last cell.
  if (!BeginAction(!path.empty() && grid && visual, onFailed)) return;
  auto run = NewRun(grid, save, config);
  run->mineTarget = mineTarget;
  run->path = std::move(path);
  run->onPathReached = std::move(onPathReached);
  run->onComplete = std::move(onComplete);
  run->onFailed = std::move(onFailed);
  StartAction(PickaxeRoutine(run));
}

void MiningUnit::MoveAlongPathThenDrill(Path path, MiningDrillRequest request, MiningGrid* grid,
                                        MiningDataSave* save, SOMiningGameData* config,
                                        CellCallback onPathReached, DepthPredicate onDepthPrepare,
                                        DepthCells onDepthPassed, Callback onComplete, Callback onFailed) {
  // onDepthPassed is required since DrillRoutine calls it unchecked; the other callbacks may be
  // empty.
  if (!BeginAction(!path.empty() && grid && visual && onDepthPassed, onFailed)) return;
  auto run = NewRun(grid, save, config);
  run->drill = request;
  run->path = std::move(path);
  run->onPathReached = std::move(onPathReached);
  run->onDepthPrepare = std::move(onDepthPrepare);
  run->onDepthPassed = std::move(onDepthPassed);
  run->onComplete = std::move(onComplete);
  run->onFailed = std::move(onFailed);
  StartAction(DrillRoutine(run, true));
}

void MiningUnit::DrillDown(MiningDrillRequest request, MiningGrid* grid, MiningDataSave* save,
                           SOMiningGameData* config, DepthCells onDepthPassed, Callback onComplete,
                           Callback onFailed) {
  if (!BeginAction(grid && visual && onDepthPassed, onFailed)) return;
  auto run = NewRun(grid, save, config);
  run->drill = request;
  run->onDepthPassed = std::move(onDepthPassed);
  run->onComplete = std::move(onComplete);
  run->onFailed = std::move(onFailed);
  // Without the approach the drill starts from where the unit stands and asks for no row
  // preparation.
  StartAction(DrillRoutine(run, false));
}

void MiningUnit::MineGoldPickaxeDepths(MiningGoldPickaxeRequest request, MiningGrid* grid,
                                       MiningDataSave* save, SOMiningGameData* config,
                                       DepthPredicate onDepthPrepare, DepthPath buildPathForDepth,
                                       DepthCellCallback onStandReached, DepthCells onDepthMined,
                                       DepthCallback onDepthCleared, Callback onComplete, Callback onFailed) {
  // The path builder and onDepthMined are called unchecked for each row, so both are required
  // here.
  if (!BeginAction(grid && visual && buildPathForDepth && onDepthMined, onFailed)) return;
  auto run = NewRun(grid, save, config);
  run->gold = request;
  run->onDepthPrepare = std::move(onDepthPrepare);
  run->buildPathForDepth = std::move(buildPathForDepth);
  run->onStandReached = std::move(onStandReached);
  run->onDepthMined = std::move(onDepthMined);
  run->onDepthCleared = std::move(onDepthCleared);
  run->onComplete = std::move(onComplete);
  run->onFailed = std::move(onFailed);
  StartAction(GoldPickaxeRoutine(run));
}

engine::Routine MiningUnit::WalkPath(std::shared_ptr<Run> run, Path path) {
  const float speed = run->config ? run->config->MoveSpeed : moveSpeed;
  for (const MiningCoord& cell : path) {
    MiningGrid* grid = run->grid.Get();
    if (!grid) co_return;
    // Taken once per cell and not updated during the step, which is why GoldPickaxeRoutine lets
    // the viewport come to rest before it walks.
    const engine::Vec2 target = grid->GetWorldPosition(cell.X, cell.Depth, run->save, run->config);
    while (true) {
      const engine::Vec2 position = GetTransform().Position();
      if (DistanceSq(position, target) <= kArrivedSq) {
        GetTransform().SetPosition(target);
        _isTranslating = false;
        break;
      }
      _isTranslating = true;
      co_await RotateVisualToward(target - position, rotateSpeed);
      // The turn may have taken several frames, so the position is read again before the step is
      // measured.
      const engine::Vec2 from = GetTransform().Position();
      const engine::Vec2 toTarget = target - from;
      const float remaining = std::sqrt(toTarget.x * toTarget.x + toTarget.y * toTarget.y);
      const float step = speed * engine::Time::DeltaTime();
      // A step that would overshoot lands on the target: at speed 4 and a frame of 0.05 s the step
      // is 0.2, so 0.15 left snaps and 0.8 left covers a quarter of the way.
      GetTransform().SetPosition(remaining <= step ? target : from + toTarget * (step / remaining));
      co_await engine::NextFrame();
    }
  }
}

engine::Routine MiningUnit::RotateVisualToward(engine::Vec2 direction, float degreesPerSecond) {
  if (direction.x * direction.x + direction.y * direction.y <= kArrivedSq) co_return;
  engine::Object* view = visual.Get();
  if (!view) co_return;
  const float target = AngleFromUp(direction);
  // The game speed is read once per turn; a change during the turn takes effect with the next one.
  const float speed = degreesPerSecond * Korvex::Core::TimeManager::GameSpeed();
  while (true) {
    // Looked up again after each wait, as the visual may be gone by then.
    view = visual.Get();
    if (!view) co_return;
    const float current = view->GetTransform().LocalRotation();
    const float delta = DeltaAngle(current, target);
    const float a = std::fabs(delta);
    if (a <= kTurnDoneDegrees) {
      view->GetTransform().SetLocalRotation(target);
      co_return;
    }
    const float step = speed * engine::Time::DeltaTime();
    // Moves by a share of the remaining angle: with 90 degrees left and a step of 18 the share is
    // 0.2. The cap of 1 prevents turning past the target.
    view->GetTransform().SetLocalRotation(current + delta * std::min(1.0f, step / a));
    co_await engine::NextFrame();
  }
}

engine::Routine MiningUnit::MoveToWorldPosition(engine::Vec2 target, float duration) {
  const engine::Vec2 start = GetTransform().Position();
  _isTranslating = true;
  // A zero or negative duration still gives a short slide instead of a jump.
  const float time = std::max(duration, kMinSlide);
  float elapsed = 0;
  while (elapsed < time) {
    elapsed += engine::Time::DeltaTime();
    const float t = std::clamp(elapsed / time, 0.0f, 1.0f);
    // Eases in and out: a quarter of the time covers about 0.16 of the way, half the time covers
    // half.
    const float s = 3 * t * t - 2 * t * t * t;
    GetTransform().SetPosition(start + (target - start) * s);
    co_await engine::NextFrame();
  }
  GetTransform().SetPosition(target);
  _isTranslating = false;
}

// Returns without losing a frame when the grid is idle, and also ends when the grid is gone, so
// callers check the Ref again.
engine::Routine MiningUnit::WaitForViewportIdle(engine::Ref<MiningGrid> grid) {
  while (grid && grid->IsViewportAnimating()) co_await engine::NextFrame();
}

engine::Routine MiningUnit::PickaxeRoutine(std::shared_ptr<Run> run) {
  const float digTime = run->config ? run->config->MineAnimationDuration : 1;
  // WalkPath gets its own copy, so run->path still holds the last cell for the callback below.
  co_await WalkPath(run, run->path);
  if (run->onPathReached) run->onPathReached(run->path.back());
  if (MiningGrid* grid = run->grid.Get()) {
    const engine::Vec2 target =
        grid->GetWorldPosition(run->mineTarget.X, run->mineTarget.Depth, run->save, run->config);
    const engine::Vec2 position = GetTransform().Position();
    if (DistanceSq(position, target) > kArrivedSq)
      co_await RotateVisualToward(target - position, rotateSpeed);
  }
  SetDigging(true);
  co_await engine::Wait(digTime);
  SetDigging(false);
  Finish();
  if (run->onComplete) run->onComplete();
}

engine::Routine MiningUnit::DrillRoutine(std::shared_ptr<Run> run, bool approach) {
  if (approach) {
    co_await WalkPath(run, run->path);
    if (run->onPathReached) run->onPathReached(run->path.back());
  }
  const float stepTime = run->config ? run->config->DrillDepthDuration : 0.5f;
  SetDigging(true);
  co_await RotateVisualToward({0, -1}, rotateSpeed);
  co_await WaitForViewportIdle(run->grid);
  // Both ends are included: 5 to 7 drills three rows. An end above the start drills none and still
  // completes.
  for (int depth = run->drill.StartDepth; depth <= run->drill.EndDepth; ++depth) {
    if (approach) {
      // A refusal ends the action through onFailed; rows already reported through onDepthPassed
      // stay reported.
      if (run->onDepthPrepare && !run->onDepthPrepare(depth)) {
        SetDigging(false);
        Finish();
        if (run->onFailed) run->onFailed();
        co_return;
      }
      // Preparing a row may set the viewport gliding, which changes where that row lies, so its
      // position is taken after this wait.
      co_await WaitForViewportIdle(run->grid);
    }
    MiningGrid* grid = run->grid.Get();
    // A grid that is gone leaves the loop for the normal ending, so digging is switched off and
    // onComplete is called.
    if (!grid) break;
    co_await MoveToWorldPosition(grid->GetWorldPosition(run->drill.ColumnX, depth, run->save, run->config),
                                 stepTime);
    run->onDepthPassed(depth);
    co_await WaitForViewportIdle(run->grid);
  }
  SetDigging(false);
  Finish();
  if (run->onComplete) run->onComplete();
}

engine::Routine MiningUnit::GoldPickaxeRoutine(std::shared_ptr<Run> run) {
  const float digTime = run->config ? run->config->MineAnimationDuration : 1;
  // The last row is included: start 10 with a count of 3 ends at 12. A count of 0 skips the loop
  // and goes straight to onComplete.
  const int last = run->gold.StartDepth + run->gold.DepthCount - 1;
  for (int depth = run->gold.StartDepth; depth <= last; ++depth) {
    co_await WaitForViewportIdle(run->grid);
    if (run->onDepthPrepare && !run->onDepthPrepare(depth)) {
      Finish();
      if (run->onFailed) run->onFailed();
      co_return;
    }
    co_await WaitForViewportIdle(run->grid);
    // Built only once the row is prepared and the viewport rests. No path, or an empty one, fails
    // the action, since the stand cell below is the path's last.
    std::optional<Path> path = run->buildPathForDepth(depth);
    if (!path || path->empty()) {
      Finish();
      if (run->onFailed) run->onFailed();
      co_return;
    }
    co_await WalkPath(run, *path);
    if (run->onStandReached) run->onStandReached(depth, path->back());
    if (MiningGrid* grid = run->grid.Get()) {
      const engine::Vec2 target = grid->GetWorldPosition(run->gold.TargetX, depth, run->save, run->config);
      const engine::Vec2 position = GetTransform().Position();
      if (DistanceSq(position, target) > kArrivedSq)
        co_await RotateVisualToward(target - position, rotateSpeed);
    }
    SetDigging(true);
    co_await engine::Wait(digTime);
    SetDigging(false);
    run->onDepthMined(depth);
    // onDepthMined may slide the window, so onDepthCleared is held back until the glide has ended.
    co_await WaitForViewportIdle(run->grid);
    if (run->onDepthCleared) run->onDepthCleared(depth);
  }
  Finish();
  if (run->onComplete) run->onComplete();
}

}  // namespace Games
