/*
 * Serves configuration values as text from three maps: defaults set by the program, served values
 * read once from a content file or steered, and active values, which lookups see. A fetch copies
 * served into active, so a served value stays invisible until then, and an active value hides the
 * default of the same key.
 */
#include "platform/services/local_remote_config.h"

#include <fstream>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/services/service_queue.h"
#include "platform/text/number_format.h"

namespace engine {

namespace {
constexpr std::string_view kServedValuesFile = "resources/Services/remote_config.json";

RemoteConfigClient* installedRemoteConfigClient = nullptr;
}  // namespace

RemoteConfigClient& RemoteConfigClient::Current() {
  return installedRemoteConfigClient ? *installedRemoteConfigClient : LocalRemoteConfig::Instance();
}

void RemoteConfigClient::Install(RemoteConfigClient* client) { installedRemoteConfigClient = client; }

LocalRemoteConfig& LocalRemoteConfig::Instance() {
  static LocalRemoteConfig client;
  return client;
}

// Texts match what the served file yields: true becomes "true" and 5 becomes "5". The last line
// relies on a string being the one alternative left; another held type would throw.
std::string LocalRemoteConfig::DefaultText(const RemoteDefault& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  if (const int64_t* integer = std::get_if<int64_t>(&value)) return std::to_string(*integer);
  if (const double* number = std::get_if<double>(&value)) return NumberFormat::RoundTrip(*number);
  return std::get<std::string>(value);
}

void LocalRemoteConfig::SetDefaults(const RemoteDefaults& defaults, std::function<void()> done) {
  // Converted now but put in place later, so lookups see the old defaults until the queue runs.
  // The whole map is replaced: keys absent from the new set are gone.
  std::map<std::string, std::string, std::less<>> texts;
  for (const auto& [key, value] : defaults) texts[key] = DefaultText(value);
  ServiceQueue::Post([this, texts = std::move(texts), done = std::move(done)]() mutable {
    defaults_ = std::move(texts);
    if (done) done();
  });
}

void LocalRemoteConfig::EnsureInitialized(std::function<void(bool ok)> done) {
  ServiceQueue::Post([done = std::move(done)] {
    if (done) done(true);
  });
}

void LocalRemoteConfig::FetchAndActivate(std::function<void(const FetchResult&)> done) {
  LoadServedValues();
  ServiceQueue::Post([this, done = std::move(done)] {
    FetchResult result;
    if (fetchFailure_) {
      result.error = fetchFailure_;
    } else {
      // Compared before the copy, or it would always be false. With one served value the first
      // fetch reports true and an unchanged second one false. A steered failure leaves the active
      // values as they were.
      result.activated = active_ != served_;
      active_ = served_;
    }
    if (done) done(result);
  });
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
  // The set merges keys found in both maps and returns them sorted.
  std::set<std::string> keys;
  for (const auto& entry : defaults_) keys.insert(entry.first);
  for (const auto& entry : active_) keys.insert(entry.first);
  return {keys.begin(), keys.end()};
}

RemoteValue LocalRemoteConfig::GetValue(std::string_view key) const {
  if (auto it = active_.find(key); it != active_.end()) return RemoteValue(it->second);
  if (auto it = defaults_.find(key); it != defaults_.end()) return RemoteValue(it->second);
  return RemoteValue();
}

void LocalRemoteConfig::SetServedValue(const std::string& key, std::string text) {
  // The file is read first; loaded later, it would overwrite the value set here.
  LoadServedValues();
  served_[key] = std::move(text);
}

void LocalRemoteConfig::LoadServedValues() {
  if (servedLoaded_) return;
  // Set before reading, so a missing or malformed file is not tried again on each fetch.
  servedLoaded_ = true;
  const std::filesystem::path file = Content::Locate(kServedValuesFile);
  if (file.empty()) return;
  try {
    std::ifstream in(file);
    // Parsing ends before the first value is stored, so malformed JSON is logged and adds nothing.
    const nlohmann::json values = nlohmann::json::parse(in);
    // Strings are taken without their JSON quotes, other values as JSON text, so "5" and 5 both
    // give the text 5.
    for (const auto& [key, value] : values.items())
      served_[key] = value.is_string() ? value.get<std::string>() : value.dump();
  } catch (const std::exception& e) {
    Log::Error(file.string() + ": " + e.what());
  }
}

}  // namespace engine
