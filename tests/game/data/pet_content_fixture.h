// A test over the shipped tuning tables: the repository's content, a storage of the test's own, and the
// configuration-asset holder loaded before the test body runs.
#pragma once

#include <gtest/gtest.h>

#include "core/addressable_data_holder.h"
#include "core/mono_singleton_session.h"
#include "core/resources_singleton.h"
#include "platform/scene/world.h"
#include "tests/core/core_test_fixture.h"

namespace Games::tests {

class ShippedContentTest : public Korvex::Core::tests::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Korvex::Core::MonoSingletonSession::BeginSession();
    auto* holder = Korvex::Core::ResourcesSingleton<Korvex::Core::AddressableDataHolder>::Instance();
    ASSERT_NE(holder, nullptr);
    holder->Initialize();
    for (int frame = 0; frame < 600 && !holder->Initialized(); ++frame) engine::World::Tick(1 / 60.f);
    ASSERT_TRUE(holder->Initialized());
  }
};

}  // namespace Games::tests
