// The user-consent client: it refreshes the consent information, shows the consent form when one is
// required, and then answers whether ads may be requested; it also offers the privacy-options form.
// Answers are raised on a later frame; a real client may raise them on any thread.
//
// The game runs on the local client (LocalConsent) unless another is installed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ConsentFormError {
  std::string message;
};

enum class PrivacyOptionsRequirement { Unknown, NotRequired, Required };

enum class ConsentDebugGeography { Disabled, Eea, NotEea };

// Debug settings make a test device answer as if it were in the given region.
struct ConsentDebugSettings {
  ConsentDebugGeography geography = ConsentDebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
  std::optional<ConsentDebugSettings> debugSettings;
};

class ConsentClient {
 public:
  using Answer = std::function<void(std::optional<ConsentFormError>)>;

  virtual ~ConsentClient() = default;

  // The installed client; the local one unless another was installed.
  static ConsentClient& Current();
  // Installs a client the caller keeps alive; null puts the local one back.
  static void Install(ConsentClient* client);

  virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Answer onUpdated) = 0;
  // Shows the consent form when the last update said one is required; `onDismissed` runs when it is gone,
  // at once (on a later frame) when none was needed.
  virtual void LoadAndShowConsentFormIfRequired(Answer onDismissed) = 0;
  virtual bool CanRequestAds() const = 0;
  virtual PrivacyOptionsRequirement PrivacyOptionsRequirementStatus() const = 0;
  virtual void ShowPrivacyOptionsForm(Answer onDismissed) = 0;
  // Forgets the stored consent.
  virtual void Reset() = 0;
};

}  // namespace engine
