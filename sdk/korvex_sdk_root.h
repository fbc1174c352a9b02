// The one root object of the SDK layer, for the loading scene to place in its build: the ad manager with
// its AdMob network, the capping manager, the consent flow, the timer helper and the analytics wrappers with
// the attribution client's start-up. It survives scene loads, so load retries, events and show rules outlive
// every scene; no later scene holds a copy. Building it also installs the main-thread dispatcher's runner
// and reserves the banner strip, before the scene's own objects are set up.
#pragma once

#include "platform/scene/object.h"

namespace Korvex::SDK {

static constexpr const char* KorvexSdkRootName = "KorvexSDK";

// Builds the root once per process; later calls return the one built.
engine::Object& BuildKorvexSdkRoot();

}  // namespace Korvex::SDK
