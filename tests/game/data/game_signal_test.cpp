/*
 * Checks how the game's shared signals treat their listeners. A listener is either an object with
 * a member function or a callable, and Dispatch hands its arguments to those registered at that
 * moment. Remove finds an object's registration by the same pair it was added with.
 */
#include "game/data/signals/game_signal.h"

#include <gtest/gtest.h>

#include "game/screens/notify/notify_ui_handler.h"

namespace Games {
namespace {

struct Listener {
  std::vector<int> seen;
  void OnPet(int id) { seen.push_back(id); }
};

TEST(GameSignalTest, ListenersRunInOrderAndAreRemovedByIdentity) {
  Listener a;
  Listener b;
  auto& signal = GameSignal::Game::Pet::OnPetEquipped;
  signal.Add(&a, &Listener::OnPet);
  signal.Add(&b, &Listener::OnPet);
  // A repeated Add is kept as a second registration, so the object a hears 7 twice.
  signal.Add(&a, &Listener::OnPet);
  signal.Dispatch(7);
  EXPECT_EQ(a.seen, (std::vector<int>{7, 7}));
  EXPECT_EQ(b.seen, (std::vector<int>{7}));

  // One Remove takes away one of the two registrations of the object a; the other still receives
  // 8.
  signal.Remove(&a, &Listener::OnPet);
  signal.Dispatch(8);
  EXPECT_EQ(a.seen, (std::vector<int>{7, 7, 8}));
  EXPECT_EQ(b.seen, (std::vector<int>{7, 8}));
}

TEST(GameSignalTest, SignalsThatNothingRaisesStillAcceptListeners) {
  int calls = 0;
  GameSignal::Mode::OnBeginMode.Add([&] { ++calls; });
  GameSignal::UI::ForceValue.Add([&] { ++calls; });
  GameSignal::BattlePass::OnUpdateProcessBattlePass.Add([&](float) { ++calls; });
  GameSignal::Mode::OnBeginMode.Dispatch();
  GameSignal::UI::ForceValue.Dispatch();
  GameSignal::BattlePass::OnUpdateProcessBattlePass.Dispatch(0.5f);
  EXPECT_EQ(calls, 3);
}

TEST(GameSignalTest, PayloadsArriveAsDispatched) {
  std::vector<MiningCoord> cells;
  ExpBoosterPackState state;
  std::string title;
  // The payloads dispatched below are temporaries that end with their Dispatch call, so each
  // listener copies what it is given.
  GameSignal::Game::Mining::OnCellsUpdated.Add([&](const std::vector<MiningCoord>& c) { cells = c; });
  GameSignal::Game::ExpBoost::OnBoosterPackStateChanged.Add([&](const ExpBoosterPackState& s) { state = s; });
  GameSignal::UI::OnChanegTopBarView.Add([&](const std::string& t) { title = t; });

  GameSignal::Game::Mining::OnCellsUpdated.Dispatch({{1, 4}, {2, 5}});
  GameSignal::Game::ExpBoost::OnBoosterPackStateChanged.Dispatch({"boost_2x", true, 2.0f});
  GameSignal::UI::OnChanegTopBarView.Dispatch("Normal 1-3");

  EXPECT_EQ(cells, (std::vector<MiningCoord>{{1, 4}, {2, 5}}));
  EXPECT_EQ(state.PackId, "boost_2x");
  EXPECT_TRUE(state.IsActive);
  EXPECT_EQ(state.Multiplier, 2.0f);
  EXPECT_EQ(title, "Normal 1-3");
}

TEST(GameSignalTest, DispatchWithoutListenersDoesNothing) {
  // The count is checked first, so that the Dispatch after it is known to run on an empty list.
  EXPECT_EQ(NotifyUIHandler::Notify.Count(), 0u);
  NotifyUIHandler::Notify.Dispatch();
  GameSignal::Data::OnLevelChange.Dispatch();
}

}  // namespace
}  // namespace Games
