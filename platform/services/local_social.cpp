/*
 * Falls back to the process-wide local client while no other is installed, and answers
 * initialisation through ServiceQueue, so the callback never runs inside Initialize itself.
 */
#include "platform/services/local_social.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/services/event_log.h"
#include "platform/services/service_queue.h"

namespace engine {

namespace {
SocialClient* installedSocialClient = nullptr;
}  // namespace

SocialClient& SocialClient::Current() {
  return installedSocialClient ? *installedSocialClient : LocalSocial::Instance();
}

void SocialClient::Install(SocialClient* client) { installedSocialClient = client; }

LocalSocial& LocalSocial::Instance() {
  static LocalSocial client;
  return client;
}

bool LocalSocial::IsAppIdValid() const {
  return !appId_.empty() &&
         std::all_of(appId_.begin(), appId_.end(), [](unsigned char c) { return std::isdigit(c); });
}

void LocalSocial::Initialize(std::function<void()> onInitComplete) {
  ServiceQueue::Post([this, done = std::move(onInitComplete)] {
    // The outcome is read when the answer runs, so steering it after Initialize still counts.
    // `done` also runs on failure; callers must ask IsInitialized.
    initialized_ = initializeSucceeds_;
    if (done) done();
  });
}

void LocalSocial::ActivateApp() { EventLog::Append("facebook", "activate_app", {}); }

}  // namespace engine
