// The fixture of the analytics tests: the ad tests' fixture (content, fixed clock, recorded events and log
// lines) with a Firebase wrapper started on a scene object.
#pragma once

#include "platform/scene/object.h"
#include "sdk/firebase_utils.h"
#include "tests/sdk/ads_fixture.h"

namespace Korvex::SDK::tests {

class AnalyticsTest : public AdsTest {
 protected:
  static FirebaseUtils& StartFirebase() { return engine::Object::Create("Firebase").Add<FirebaseUtils>(); }
};

}  // namespace Korvex::SDK::tests
