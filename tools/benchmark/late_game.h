// The whole game on a late-game save: three pets fighting, auto-forge selling every item, the campaign at a
// late level. Each measurement runs in a fresh process of the benchmark itself, since the game's state is
// static and a window's driver would weigh on the memory of a run without one.
#pragma once

#include <map>
#include <string>

namespace benchmark_tools {

// Figures a measuring run reports, by name.
using Figures = std::map<std::string, double>;

// The runs, named as the child process is asked for them.
//   prepare                 writes the late-game save
//   simulate SECONDS        plays SECONDS of game time without drawing, as fast as it can
//   frames COUNT            times COUNT frames' own work (update and the draw list), one by one
//   memory HOURS            plays HOURS of game time without drawing and reads the memory after each hour
//   first-frame             opens a window and draws the first frame (timed by the parent)
// The child prints "name value" lines, then "done"; first-frame prints "shown" once the frame is presented.
int RunChild(int argc, char** argv);

// Starts this executable as a child for `run` on the save in `saveDir` and reads its figures. The figure
// "elapsed_s" is the time from starting the child to the line `mark` (or to its end without one). False with
// `error` set when the child fails.
bool RunInChild(const std::string& run, const std::string& saveDir, const std::string& mark, Figures& figures,
                std::string& error);

}  // namespace benchmark_tools
