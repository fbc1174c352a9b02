// A test panel for the ad layer, placed in no shipped scene: a column at the screen's left edge with a
// status line, a simulated level, and a button for every show operation of the ad manager. On its first
// frame it sets the interstitial capping to 60 s with a clock at 0, so the first interstitial waits a minute.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {
class Text;
class Object;
}  // namespace engine

namespace Korvex::SDK {

class AdsExample : public engine::Component {
 public:
  static constexpr const char* ReadyStatus = "Sẵn sàng. Nhấn các nút bên dưới để test quảng cáo.";

  int CurrentLevel() const { return _currentLevel; }
  const std::string& StatusLog() const { return _statusLog; }
  // "[HH:mm:ss] text" in local time.
  void SetStatus(const std::string& text);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Build();
  void ChangeLevel(int delta);
  void Refresh();

  int _currentLevel = 1;
  std::string _statusLog = ReadyStatus;
  engine::Ref<engine::Text> status_;
  engine::Ref<engine::Text> level_;
};

}  // namespace Korvex::SDK
