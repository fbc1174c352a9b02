#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/signal.h"
#include "platform/scene/world.h"

using namespace engine;

namespace {
std::vector<std::string> calls;
Signal<int> changed;

// During one dispatch it removes itself, adds another listener and destroys its own object.
class Restless : public Component {
 public:
  void OnChanged(int v) {
    calls.push_back("restless " + std::to_string(v));
    changed.Remove(this, &Restless::OnChanged);
    changed.Add(this, &Restless::OnLater);
    World::DestroyImmediate(Owner());
  }
  void OnLater(int v) { calls.push_back("later " + std::to_string(v)); }
};

class Listener : public Component {
 public:
  void OnChanged(int v) { calls.push_back(Name() + " " + std::to_string(v)); }
};
}  // namespace

TEST(Signal, ListenerRemovesItselfAddsAnotherAndDestroysItsOwnerDuringDispatch) {
  Object& a = Object::Create("a");
  changed.Add(&a.Add<Listener>(), &Listener::OnChanged);
  Object& r = Object::Create("r");
  changed.Add(&r.Add<Restless>(), &Restless::OnChanged);
  Object& b = Object::Create("b");
  changed.Add(&b.Add<Listener>(), &Listener::OnChanged);

  changed.Dispatch(1);
  // The listener added during the dispatch is not called; the one after the destroyed owner still is.
  EXPECT_EQ(calls, (std::vector<std::string>{"a 1", "restless 1", "b 1"}));
  calls.clear();
  changed.Dispatch(2);
  // The later listener belonged to the destroyed component: it is skipped, not called on freed memory.
  EXPECT_EQ(calls, (std::vector<std::string>{"a 2", "b 2"}));
  EXPECT_EQ(changed.Count(), 2u);
}

TEST(Signal, OrderOnceAndDuplicates) {
  Signal<> s;
  std::string order;
  s.AddOnce([&] { order += "o"; });
  s.Add([&] { order += "x"; });
  s.Add([&] { order += "x"; });
  s.Dispatch();
  s.Dispatch();
  EXPECT_EQ(order, "xxoxx");
}

TEST(Signal, NestedDispatchAndRemovalByIdentity) {
  Signal<int> s;
  std::vector<int> seen;
  ListenerId inner = 0;
  s.Add([&](int v) {
    seen.push_back(v);
    if (v == 1) s.Dispatch(2);
  });
  inner = s.Add([&](int v) { seen.push_back(v * 10); });
  s.Dispatch(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 20, 10}));
  s.Remove(inner);
  seen.clear();
  s.Dispatch(3);
  EXPECT_EQ(seen, std::vector<int>{3});
}

TEST(Signal, ExceptionEndsTheDispatch) {
  Signal<> s;
  int after = 0;
  s.Add([] { throw std::runtime_error("boom"); });
  s.Add([&] { ++after; });
  EXPECT_THROW(s.Dispatch(), std::runtime_error);
  EXPECT_EQ(after, 0);
  s.Clear();
  EXPECT_EQ(s.Count(), 0u);
}
