// The play-time and launch-count milestones: "play_5_minutes" and "play_10_minutes" after 300 s and 600 s of
// engine time from this singleton's first frame, and "play_3_sessions" on the third launch.
#pragma once

#include "core/mono_singleton.h"

namespace Games {

class LogCPAGGAds : public Korvex::Core::MonoSingleton<LogCPAGGAds> {
 public:
  void PlayTime(int time);
  // Only 3 sends.
  void PlayOpenGame(int sessions);
  void LogCompleteLevel(int lv);
  void LogStartLevel1(int lv);
  void LogStartWave1(int lv, int wave);
  void LogCompleteWave1(int lv, int wave);

 protected:
  void Start() override;
};

}  // namespace Games
