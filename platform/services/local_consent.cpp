/*
 * Plays through a consent flow on one process-wide state. An update has to be delivered before
 * either way of asking can open the form; after that the steered mode, overridden by the player's
 * answer, decides what is allowed. Callbacks are handed to the service queue.
 */
#include "platform/services/local_consent.h"

#include <utility>
#include <vector>

#include "platform/scene/ref.h"
#include "platform/services/consent_form.h"
#include "platform/services/service_queue.h"

namespace engine {

namespace {
struct ConsentState {
  ConsentMode mode = ConsentMode::NotRequired;
  // Three states: empty means not asked yet, which is what lets the form open in Ask mode.
  std::optional<bool> answer;  // given in the form
  bool updated = false;
  std::optional<ConsentRequestParameters> lastParameters;
  Ref<ConsentForm> form;
  std::vector<ConsentClient::Answer> waiting;  // callers of the open form
};

ConsentState& S() {
  static ConsentState s;
  return s;
}

ConsentClient* installed = nullptr;

// An empty callback is accepted and does nothing; without an error the caller receives nullopt,
// which stands for success.
void Reply(ConsentClient::Answer answer, std::optional<ConsentFormError> error = std::nullopt) {
  ServiceQueue::Post([answer = std::move(answer), error] {
    if (answer) answer(error);
  });
}
}  // namespace

ConsentClient& ConsentClient::Current() { return installed ? *installed : LocalConsent::Instance(); }

void ConsentClient::Install(ConsentClient* client) { installed = client; }

LocalConsent& LocalConsent::Instance() {
  static LocalConsent* local = new LocalConsent;
  return *local;
}

void LocalConsent::SetMode(ConsentMode mode) {
  S().mode = mode;
  // A kept answer would win over the new mode: after a refusal in the form, switching to Allow
  // would still report that ads may not be requested.
  S().answer.reset();
}

bool LocalConsent::SetMode(std::string_view name) {
  if (name == "allow") {
    SetMode(ConsentMode::Allow);
  } else if (name == "refuse") {
    SetMode(ConsentMode::Refuse);
  } else if (name == "ask") {
    SetMode(ConsentMode::Ask);
  } else if (name == "none") {
    SetMode(ConsentMode::NotRequired);
  } else {
    return false;
  }
  return true;
}

ConsentMode LocalConsent::Mode() { return S().mode; }

const std::optional<ConsentRequestParameters>& LocalConsent::LastParameters() { return S().lastParameters; }

bool LocalConsent::IsFormShown() { return bool(S().form); }

void LocalConsent::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Answer onUpdated) {
  S().lastParameters = parameters;
  ServiceQueue::Post([onUpdated = std::move(onUpdated)] {
    S().updated = true;
    if (onUpdated) onUpdated(std::nullopt);
  });
}

void LocalConsent::LoadAndShowConsentFormIfRequired(Answer onDismissed) {
  auto& s = S();
  // All three conditions matter: before the first update, or once the player has answered, the
  // caller gets a success reply and no form.
  if (s.updated && s.mode == ConsentMode::Ask && !s.answer) {
    ShowForm(std::move(onDismissed));
    return;
  }
  Reply(std::move(onDismissed));
}

bool LocalConsent::CanRequestAds() const {
  auto& s = S();
  // In Ask mode this gives false until the form is answered, then the answer itself. A refusal
  // through the privacy form also overrides Allow.
  if (s.answer) return *s.answer;
  return s.mode == ConsentMode::NotRequired || s.mode == ConsentMode::Allow;
}

PrivacyOptionsRequirement LocalConsent::PrivacyOptionsRequirementStatus() const {
  auto& s = S();
  if (!s.updated) return PrivacyOptionsRequirement::Unknown;
  return s.mode == ConsentMode::NotRequired ? PrivacyOptionsRequirement::NotRequired
                                            : PrivacyOptionsRequirement::Required;
}

void LocalConsent::ShowPrivacyOptionsForm(Answer onDismissed) {
  // Unknown is turned down as well as NotRequired, so asking before the first update ends in the
  // error.
  if (PrivacyOptionsRequirementStatus() != PrivacyOptionsRequirement::Required) {
    Reply(std::move(onDismissed), ConsentFormError{kNotRequiredError});
    return;
  }
  ShowForm(std::move(onDismissed));
}

void LocalConsent::Reset() {
  S().answer.reset();
  S().updated = false;
}

// One form at a time: a caller asking while it is open hears the same answer.
void LocalConsent::ShowForm(Answer onDismissed) {
  auto& s = S();
  // Queued before the test for an open form, so the caller who opens it and those who join later
  // are answered by the same loop.
  s.waiting.push_back(std::move(onDismissed));
  if (s.form) return;
  s.form = ConsentForm::Open([](bool allowed) {
    // Cleared before the replies go out, so a callback that asks for the form again opens a new
    // one instead of joining a finished one.
    S().form.Reset();
    S().answer = allowed;
    std::vector<Answer> waiting;
    waiting.swap(S().waiting);
    for (Answer& answer : waiting) Reply(std::move(answer));
  });
}

}  // namespace engine
