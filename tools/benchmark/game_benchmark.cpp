// The late-game budget: each benchmark runs the game in a child process (see late_game.h) and reports its
// figures as counters. The time of a benchmark is the child's own measure.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "tools/benchmark/late_game.h"

namespace {
using benchmark_tools::Figures;
namespace fs = std::filesystem;

// A fresh copy of the late-game save for one run, removed afterwards.
class SaveFolder {
 public:
  SaveFolder() {
    static int count = 0;
    path_ = fs::temp_directory_path() /
            ("brick-and-bone-benchmark-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    fs::create_directories(path_);
  }
  ~SaveFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  std::string Path() const { return path_.string(); }

 private:
  fs::path path_;
};

// Runs `run` on a new late-game save; false after reporting the error to the benchmark.
bool Run(benchmark::State& state, const std::string& run, const std::string& mark, Figures& figures) {
  SaveFolder save;
  std::string error;
  Figures prepared;
  if (!benchmark_tools::RunInChild("prepare", save.Path(), "", prepared, error) ||
      !benchmark_tools::RunInChild(run, save.Path(), mark, figures, error)) {
    state.SkipWithError(error.c_str());
    return false;
  }
  return true;
}

void Count(benchmark::State& state, const Figures& figures, const char* name) {
  auto it = figures.find(name);
  if (it != figures.end()) state.counters[name] = it->second;
}

void CountProgress(benchmark::State& state, const Figures& figures) {
  for (const char* name : {"bricks_spent", "objects", "campaign_stage", "popups_closed", "log_problems"})
    Count(state, figures, name);
}

// Ten minutes of play without drawing; the figure is game time over wall time.
void BM_LateGameSimulation(benchmark::State& state) {
  for (auto _ : state) {
    Figures figures;
    if (!Run(state, "simulate 600", "", figures)) return;
    state.SetIterationTime(figures["wall_s"]);
    state.counters["times_real_time"] = figures["game_s"] / figures["wall_s"];
    CountProgress(state, figures);
  }
}
BENCHMARK(BM_LateGameSimulation)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Ten minutes of frames, each timed alone: the frame's own work, without the device. Besides the spread, the
// largest frame after the first second (and its time into the run) and the process's peak resident memory.
void BM_LateGameFrame(benchmark::State& state) {
  for (auto _ : state) {
    Figures figures;
    if (!Run(state, "frames 36000", "", figures)) return;
    state.SetIterationTime(figures["p99_ms"] / 1000);
    for (const char* name : {"p50_ms", "p99_ms", "max_ms", "max_after_1s_ms", "max_after_1s_at_s",
                             "draw_calls_max", "peak_rss_mb"})
      Count(state, figures, name);
    CountProgress(state, figures);
  }
}
BENCHMARK(BM_LateGameFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

// Eight hours of play without drawing; the memory after the first and after the eighth.
void BM_LateGameMemory(benchmark::State& state) {
  for (auto _ : state) {
    Figures figures;
    if (!Run(state, "memory 8", "", figures)) return;
    state.SetIterationTime(figures["elapsed_s"]);
    for (const char* name : {"rss_mb_hour1", "rss_mb_hour8", "heap_mb_hour1", "heap_mb_hour8"})
      Count(state, figures, name);
    state.counters["rss_growth_mb"] = figures["rss_mb_hour8"] - figures["rss_mb_hour1"];
    state.counters["heap_growth_mb"] = figures["heap_mb_hour8"] - figures["heap_mb_hour1"];
    CountProgress(state, figures);
  }
}
BENCHMARK(BM_LateGameMemory)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// From starting the executable to the first frame presented on an offscreen window.
void BM_FirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Figures figures;
    if (!Run(state, "first-frame", "shown", figures)) return;
    state.SetIterationTime(figures["elapsed_s"]);
    // Where it goes: opening the save, content and window; the first scene; drawing and showing the frame.
    for (const char* name : {"open_s", "start_s", "frame_s"}) Count(state, figures, name);
  }
}
BENCHMARK(BM_FirstFrame)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return benchmark_tools::RunChild(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
