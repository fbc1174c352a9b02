// The remote-configuration client (the Remote Config stand-in): defaults, its own initialisation,
// fetch-and-activate, the known keys and typed values. Answers arrive on the main thread.
//
// The game runs on the local client (LocalRemoteConfig) unless another is installed.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A value as the client holds it: text, read as the type asked for. A reading that does not fit the
// text gives nothing.
class RemoteValue {
 public:
  RemoteValue() = default;
  explicit RemoteValue(std::string text) : text_(std::move(text)) {}

  const std::string& StringValue() const { return text_; }
  // "true", "1", "yes", "on" and "false", "0", "no", "off", "" in any case.
  std::optional<bool> BooleanValue() const;
  std::optional<int64_t> LongValue() const;
  std::optional<double> DoubleValue() const;

 private:
  std::string text_;
};

using RemoteDefault = std::variant<bool, int64_t, double, std::string>;
using RemoteDefaults = std::vector<std::pair<std::string, RemoteDefault>>;

struct FetchResult {
  std::optional<std::string> error;  // set when the fetch failed
  bool activated = false;            // whether fetched values were activated
};

class RemoteConfigClient {
 public:
  virtual ~RemoteConfigClient() = default;

  // Replaces the defaults; `done` runs once they are set.
  virtual void SetDefaults(const RemoteDefaults& defaults, std::function<void()> done) = 0;
  // The client's own start; `done` says whether it succeeded.
  virtual void EnsureInitialized(std::function<void(bool ok)> done) = 0;
  virtual void FetchAndActivate(std::function<void(const FetchResult&)> done) = 0;
  // Every key with a default or an active value, in key order.
  virtual std::vector<std::string> Keys() const = 0;
  // The active value, else the default, else the empty text.
  virtual RemoteValue GetValue(std::string_view key) const = 0;

  // The installed client; the local one unless another was installed.
  static RemoteConfigClient& Current();
  // Installs a client the caller keeps alive; null puts the local one back.
  static void Install(RemoteConfigClient* client);
};

}  // namespace engine
