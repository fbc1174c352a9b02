/*
 * Checks handles that guard a single tutorial, with and without prerequisites, and a click relay
 * that works once. Handle wires a button, a mark and the handle under test. Completion then
 * arrives through a click, through SetComplete on the tutorial data, or from local storage before
 * the handle exists, and the tests read it back from the mark, IsComplete and the stored flag.
 */
#include <gtest/gtest.h>

#include "core/local_storage_utils.h"
#include "game/data/tutorial/tutorial_click_handler.h"
#include "game/data/tutorial/tutorial_handle.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "tests/core/core_test_fixture.h"

namespace Games::Scripts::Tutorial {
namespace {

using Korvex::Core::LocalStorageUtils;

class TutorialTest : public Korvex::Core::tests::CoreTest {
 protected:
  // A button with a mark above it and a handle of type H, enabled once wired.
  template <typename H>
  H& Handle(TutorialType type, std::vector<TutorialData*> required = {}) {
    engine::Object& root = engine::Object::Create("button");
    root.SetActive(false);
    auto& button = root.Add<engine::Button>();
    engine::Object& mark = engine::Object::Create("mark");
    mark.SetParent(&root);
    auto& ui = mark.Add<TutorialUI>();
    auto& handle = root.Add<H>();
    handle.tutorialData = &TutorialData::Of(type);
    handle.button = &button;
    handle.tutorialUI = &ui;
    // Compiled in for the prerequisite handle alone; for any other H the `required` argument is
    // ignored.
    if constexpr (std::is_same_v<H, TutorialPrerequisiteHandle>) handle.requiredCompletedTutorials = required;
    root.SetActive(true);
    return handle;
  }
  static bool MarkShown(TutorialHandle& handle) { return handle.tutorialUI->Owner().ActiveSelf(); }
  static void Click(TutorialHandle& handle) { handle.button->OnClick().Dispatch(); }
};

TEST_F(TutorialTest, TheMarkShowsUntilTheButtonIsPressedOnceAndTheCompletionIsStored) {
  int completions = 0;
  TutorialData::OnComplete.Add([&](TutorialData&) { ++completions; });
  int clicks = 0;
  TutorialHandle& handle = Handle<TutorialHandle>(TutorialType::LootButton);
  handle.button->OnClick().Add([&] { ++clicks; });
  EXPECT_TRUE(MarkShown(handle));
  EXPECT_FALSE(handle.IsComplete());

  Click(handle);
  // The second click still reaches the test's own listener, giving 2 clicks, but the tutorial is
  // already complete and OnComplete is raised just once.
  Click(handle);
  EXPECT_FALSE(MarkShown(handle));
  EXPECT_TRUE(handle.IsComplete());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(LocalStorageUtils::GetBoolean("Tut_LootButton"));
}

TEST_F(TutorialTest, ATutorialStoredCompleteNeverShows) {
  // The flag has to be stored before the handle is built, since the test expects the mark to be
  // hidden from the start.
  LocalStorageUtils::SetBoolean("Tut_AutoButton", true);
  TutorialHandle& handle = Handle<TutorialHandle>(TutorialType::AutoButton);
  EXPECT_FALSE(MarkShown(handle));
  EXPECT_TRUE(handle.IsComplete());
}

TEST_F(TutorialTest, APrerequisiteHandleShowsOnceItsRequirementsAreComplete) {
  TutorialData& first = TutorialData::Of(TutorialType::NavPetButton);
  TutorialData& second = TutorialData::Of(TutorialType::Summon100PetButton);
  auto& handle = Handle<TutorialPrerequisiteHandle>(TutorialType::QuickPetButton, {&first, &second});
  // Has no required tutorials. An empty list does not count as fulfilled here: this mark stays
  // hidden to the end of the test.
  auto& lonely = Handle<TutorialPrerequisiteHandle>(TutorialType::MiningButton);
  EXPECT_FALSE(MarkShown(handle));
  // A click while requirements are open must not complete the tutorial, or the mark could never
  // show later.
  Click(handle);
  EXPECT_FALSE(handle.IsComplete());

  first.SetComplete();
  // One of two requirements is not enough; the mark appears with the second, without the handle
  // being enabled again.
  EXPECT_FALSE(MarkShown(handle));
  second.SetComplete();
  EXPECT_TRUE(MarkShown(handle));
  Click(handle);
  EXPECT_TRUE(handle.IsComplete());
  EXPECT_FALSE(MarkShown(lonely));
}

TEST_F(TutorialTest, AClickRelayActsOnceAndRemovesItself) {
  engine::Object& root = engine::Object::Create("relay");
  auto& button = root.Add<engine::Button>();
  auto& relay = root.Add<TutorialClickHandler>();
  int calls = 0;
  relay.SetClickAction([&] { ++calls; });
  button.OnClick().Dispatch();
  // Calls the relay directly after the button's event has already used it up, in the same frame.
  // The relay still exists at this point, so it has to remember that it acted.
  relay.OnPointerClick({});
  EXPECT_EQ(calls, 1);
  // The removal takes effect by the end of a world tick, so the component is looked up after one.
  engine::World::Tick(1 / 60.f);
  EXPECT_EQ(root.Get<TutorialClickHandler>(), nullptr);
  button.OnClick().Dispatch();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Games::Scripts::Tutorial
