// The local consent client: it opens no connection. By default no consent is required and ads may be
// requested. Steering (the playtest driver's `services consent allow|refuse|ask`): `allow` and `refuse`
// answer as if the player had already given or refused consent; `ask` shows the placeholder form
// "ConsentForm" with "allowButton" and "refuseButton", and the player's answer decides.
#pragma once

#include <optional>
#include <string_view>

#include "platform/services/consent_client.h"

namespace engine {

enum class ConsentMode { NotRequired, Allow, Refuse, Ask };

class LocalConsent final : public ConsentClient {
 public:
  static constexpr const char* kNotRequiredError = "The privacy options form is not required.";

  static LocalConsent& Instance();

  // Also forgets an answer given in the form.
  static void SetMode(ConsentMode mode);
  // "allow", "refuse", "ask" or "none" (not required); false (and nothing changed) for any other name.
  static bool SetMode(std::string_view name);
  static ConsentMode Mode();
  // The parameters of the last update, or nothing before the first.
  static const std::optional<ConsentRequestParameters>& LastParameters();
  // Whether the form is on screen.
  static bool IsFormShown();

  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Answer onUpdated) override;
  void LoadAndShowConsentFormIfRequired(Answer onDismissed) override;
  bool CanRequestAds() const override;
  PrivacyOptionsRequirement PrivacyOptionsRequirementStatus() const override;
  void ShowPrivacyOptionsForm(Answer onDismissed) override;
  void Reset() override;

 private:
  LocalConsent() = default;
  void ShowForm(Answer onDismissed);
};

}  // namespace engine
