// The game-analytics client (the GameAnalytics stand-in): initialisation, progression and design events.
//
// The game runs on the local client (LocalGameAnalytics) unless another is installed.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

using GameAnalyticsFields = std::vector<std::pair<std::string, std::string>>;

// Raised by an event sent before the client was initialised.
class GameAnalyticsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class GameAnalyticsClient {
 public:
  virtual ~GameAnalyticsClient() = default;

  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  // One to three parts: `part2` and `part3` may be empty only from the end. `fields` may be null.
  virtual void AddProgressionEvent(ProgressionStatus status, std::string_view part1, std::string_view part2,
                                   std::string_view part3, std::optional<int> score,
                                   const GameAnalyticsFields* fields) = 0;
  virtual void AddDesignEvent(std::string_view path, std::optional<float> value,
                              const GameAnalyticsFields* fields) = 0;

  // The installed client; the local one unless another was installed.
  static GameAnalyticsClient& Current();
  // Installs a client the caller keeps alive; null puts the local one back.
  static void Install(GameAnalyticsClient* client);
};

}  // namespace engine
