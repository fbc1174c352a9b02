/*
 * Loads the listed configuration assets through ConfigAssets and keeps the completed handles by
 * class name. Initialize counts the loads it starts, their callbacks lower the count and store the
 * results, and WaitForLoads marks the shared state initialized when the count is zero. Loaded
 * starts this on the first request and gives null until it is finished.
 */
#include "core/addressable_data_holder.h"

#include <algorithm>
#include <map>

#include "core/config_assets.h"
#include "core/coroutine_runner.h"
#include "platform/text/ascii_text.h"

namespace Korvex::Core {

KX_CONFIG_ASSET(AddressableDataHolder);

struct AddressableDataHolder::LoadState {
  int pendingLoads = 0;
  bool initializing = false;
  bool initialized = false;
  // Completed loads only, by class name (ordinal).
  std::map<std::string, std::any, std::less<>> cacheHandlers;
};

namespace {

constexpr std::string_view kTag = "AddressableDataHolder";

}  // namespace

AddressableDataHolder::AddressableDataHolder() : state_(std::make_shared<LoadState>()) {}
AddressableDataHolder::AddressableDataHolder(AddressableDataHolder&&) noexcept = default;
AddressableDataHolder& AddressableDataHolder::operator=(AddressableDataHolder&&) noexcept = default;
AddressableDataHolder::~AddressableDataHolder() = default;

bool AddressableDataHolder::Initialized() const { return state_ && state_->initialized; }

void AddressableDataHolder::Initialize() {
  // A moved-from holder has no state left and gets a fresh one.
  if (!state_) state_ = std::make_shared<LoadState>();
  LoadState& state = *state_;
  if (state.initializing || state.initialized) return;
  state.pendingLoads = 0;
  state.initializing = true;
  state.cacheHandlers.clear();
  // With no rows there is nothing to wait for, so the holder is ready within this call and Loaded
  // can go on at once.
  if (dataReferenceInfos.empty()) {
    state.initializing = false;
    state.initialized = true;
    return;
  }
  for (const DataReferenceInfo& row : dataReferenceInfos) {
    if (engine::AsciiText::IsBlank(row.typeName) || !row.dataRef.IsSet() ||
        state.cacheHandlers.contains(row.typeName))
      continue;
    // Counted before Load is called: a load that completes within the call then takes the count
    // from 1 to 0.
    ++state.pendingLoads;
    const std::shared_ptr<LoadState> shared = state_;
    const std::string name = row.typeName;
    ConfigAssets::Load(
        name, row.dataRef.Id(), kTag, name,
        [shared, name](std::any handle) {
          shared->pendingLoads = std::max(0, shared->pendingLoads - 1);
          shared->cacheHandlers.insert_or_assign(name, std::move(handle));
        },
        [shared] { shared->pendingLoads = std::max(0, shared->pendingLoads - 1); });
  }
  // Started once every load is counted; its first check comes on the next frame.
  CoroutineRunner::RunCoroutineWithoutReturn(WaitForLoads(state_));
}

engine::Routine AddressableDataHolder::WaitForLoads(std::shared_ptr<LoadState> state) {
  // The wait comes before the test, so even a list whose rows were all skipped becomes initialized
  // a frame later.
  do {
    co_await engine::NextFrame();
  } while (state->pendingLoads > 0);
  state->initializing = false;
  state->initialized = true;
}

const std::any* AddressableDataHolder::Loaded(std::string_view typeName) {
  if (!Initialized()) Initialize();
  if (!Initialized()) return nullptr;
  const auto found = state_->cacheHandlers.find(typeName);
  return found == state_->cacheHandlers.end() ? nullptr : &found->second;
}

}  // namespace Korvex::Core
