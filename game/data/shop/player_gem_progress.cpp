/*
 * Keeps the bar's step as JSON text under one key and treats text it cannot use as no bar at all.
 */
#include "game/data/shop/player_gem_progress.h"

#include "core/local_storage_utils.h"
#include "platform/json/json_fields.h"

namespace Games {

using Korvex::Core::LocalStorageUtils;

PlayerGemProgress PlayerGemProgress::Create() {
  PlayerGemProgress progress;
  progress.Save();
  return progress;
}

std::optional<PlayerGemProgress> PlayerGemProgress::Load() {
  if (!LocalStorageUtils::HasKey(KEY)) return std::nullopt;
  PlayerGemProgress progress;
  try {
    engine::JsonFields::ReadInto(LocalStorageUtils::GetString(KEY), progress);
  } catch (const engine::JsonError&) {
    // A partly filled bar is dropped here together with the error.
    return std::nullopt;
  }
  // Only negative steps are refused. A stored step 9 loads and counts as a complete bar, since 9
  // >= 4.
  if (progress.currentProgress < 0) return std::nullopt;
  return progress;
}

void PlayerGemProgress::IncreaseProgress() {
  currentProgress += 1;
  Save();
}

void PlayerGemProgress::Save() const { LocalStorageUtils::SetString(KEY, engine::JsonFields::Write(*this)); }

}  // namespace Games
