// The gem shop's progress bar of the day: each rewarded ad takes one step, until all steps are taken.
#pragma once

#include <optional>
#include <string_view>

#include <boost/describe/class.hpp>

namespace Games {

struct PlayerGemProgress {
  static constexpr std::string_view KEY = "gem_progress_pack";

  // The bar's length is not stored, so a stored text cannot lengthen it.
  int maxProgress = 4;
  int currentProgress = 0;

  bool IsProgressComplete() const { return currentProgress >= maxProgress; }

  // A new bar at step 0, stored at once.
  static PlayerGemProgress Create();
  // The stored bar; none when nothing is stored or the text cannot be read as a bar at step 0 or later.
  static std::optional<PlayerGemProgress> Load();
  void IncreaseProgress();
  void Save() const;
};
BOOST_DESCRIBE_STRUCT(PlayerGemProgress, (), (currentProgress))

}  // namespace Games
