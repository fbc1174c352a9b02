// The local remote-configuration client: it opens no connection and answers on a later frame. A fetch
// serves the local values, read once from `content/resources/Services/remote_config.json` (an object of key
// to value) and steerable (the playtest driver's `services remote KEY VALUE`).
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/services/remote_config_client.h"

namespace engine {

class LocalRemoteConfig final : public RemoteConfigClient {
 public:
  static LocalRemoteConfig& Instance();

  void SetDefaults(const RemoteDefaults& defaults, std::function<void()> done) override;
  void EnsureInitialized(std::function<void(bool ok)> done) override;
  void FetchAndActivate(std::function<void(const FetchResult&)> done) override;
  std::vector<std::string> Keys() const override;
  RemoteValue GetValue(std::string_view key) const override;

  // Steering: the value the next fetch serves for a key (the local values file is read first), and a
  // failure that every later fetch answers with (nothing clears it).
  void SetServedValue(const std::string& key, std::string text);
  void SetFetchFailure(std::optional<std::string> error) { fetchFailure_ = std::move(error); }
  // The text of a default as the client stores it.
  static std::string DefaultText(const RemoteDefault& value);

 private:
  void LoadServedValues();

  std::map<std::string, std::string, std::less<>> defaults_;
  std::map<std::string, std::string, std::less<>> active_;
  std::map<std::string, std::string, std::less<>> served_;
  bool servedLoaded_ = false;
  std::optional<std::string> fetchFailure_;
};

}  // namespace engine
