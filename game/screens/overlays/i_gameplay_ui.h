// An in-battle overlay that the overlay switch shows and hides.
#pragma once

namespace Games {

class IGameplayUI {
 public:
  virtual ~IGameplayUI() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace Games
