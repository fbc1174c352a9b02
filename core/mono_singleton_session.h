// The run counter of the scene singletons: an instance registered in an earlier run counts as absent,
// and from the application's quit notification on no singleton is found or made.
#pragma once

namespace Korvex::Core {

class MonoSingletonSession {
 public:
  // The number of the current run; 0 before the first run begins.
  static int Id();
  static bool IsQuitting();

  // Called once at application start, before the first scene loads.
  static void BeginSession();
  // The handler of the application's quit notification.
  static void OnQuitting();
};

}  // namespace Korvex::Core
