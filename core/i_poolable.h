// Implemented by components of a pooled clone that want to hear when the clone is handed out (after it is
// placed and active) and given back (while it is still active).
#pragma once

namespace Korvex::Core {

class IPoolable {
 public:
  virtual ~IPoolable() = default;
  virtual void OnSpawn() = 0;
  virtual void OnDespawn() = 0;
};

}  // namespace Korvex::Core
