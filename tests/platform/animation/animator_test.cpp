/*
 * Checks how an animator plays clips, switches states, fires events and copes with targets or
 * owners that go away. Each test builds a small unit, gives its animator a controller made of
 * clips and transitions, and runs the world in fixed steps. Results are read from the animated
 * transforms, from the current state and from a log component that receives the events. Clip
 * lengths and key values are chosen so that the expected pose follows from the number of frames.
 */
#include <gtest/gtest.h>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/canvas/graphic.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

using namespace engine;

namespace {

// A graphic that draws nothing; it gives the "color" key a target to write to.
class Swatch : public Graphic {
 public:
  void Paint(CanvasPaint&) override {}
};

// Counts events by name, and remembers when each one came.
class EventLog : public Component, public IAnimationEventReceiver {
 public:
  void OnAnimationEvent(const std::string& name) override {
    names.push_back(name);
    times.push_back(Time::Now());
    // The handler runs after the event is logged, so the record is complete even when the handler
    // changes the animator or destroys its object.
    if (onEvent) onEvent(name);
  }
  std::vector<std::string> names;
  std::vector<double> times;
  std::function<void(const std::string&)> onEvent;
};

std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop) {
  return std::make_shared<AnimationClip>(std::move(name), length, loop);
}

// A unit: the animator on the root, a body below it and a hand below the body.
struct Unit {
  Object& root = Object::Create("unit");
  Object& body = Object::Create("body", &root);
  Object& hand = Object::Create("hand", &body);
  EventLog& log = root.Add<EventLog>();
  Animator& animator = root.Add<Animator>();
};

// The default step of 0.25 is exact in binary, so times add up without rounding and can be
// compared for equality.
void Frames(int count, float step = 0.25f) {
  for (int i = 0; i < count; ++i) World::Tick(step);
}

}  // namespace

TEST(Animator, EventFiresOncePerLoopAtTheFrameThatPassesIt) {
  Unit unit;
  auto walk = Clip("Walk", 0.6f, true);
  walk->Event(0.35f, "Step");
  auto flutter = Clip("Flutter", 0.1f, true);  // shorter than one frame
  flutter->Event(0.05f, "Beat");
  auto controller = std::make_shared<AnimatorController>("unit");
  controller->AddState("walk", walk);
  unit.animator.SetController(controller);
  int heard = 0;
  unit.animator.Events().Add([&](const std::string& name) { heard += name == "Step"; });

  Frames(12);  // 3 s in steps of 0.25 s
  // Steps are due at 0.35, 0.95, 1.55, 2.15 and 2.75 s.
  EXPECT_EQ(unit.log.times, (std::vector<double>{0.5, 1.0, 1.75, 2.25, 3.0}));
  EXPECT_EQ(heard, 5);
  // Normalized time keeps counting loops and does not wrap: 3 s over a length of 0.6 s is 5.
  EXPECT_FLOAT_EQ(unit.animator.CurrentState().normalizedTime, 5);

  Unit fast;
  auto flutterController = std::make_shared<AnimatorController>("flutter");
  flutterController->AddState("flutter", flutter);
  fast.animator.SetController(flutterController);
  Frames(4);
  // One second of a loop of 0.1 s holds ten beats, so loops that pass inside a single frame must
  // not be lost.
  EXPECT_EQ(fast.log.names.size(), 10u);  // two or three beats a frame, each once
}

TEST(Animator, BoolTransitionsSwitchStatesAndCombatEventsFireOnce) {
  Unit unit;
  auto idle = Clip("Idle", 1, true);
  idle->Key("body", "localPosition", 0, Vec3(0, 0, 0)).Key("body", "localPosition", 0.5f, Vec3(0, 1, 0));
  auto attack = Clip("Attack", 0.5f, false);
  attack->Key("body", "localRotation", 0, 0.0f).Key("body", "localRotation", 0.5f, -90.0f);
  attack->Event(0.3f, "Hit").Event(0.5f, "AttackEnd");
  auto die = Clip("Die", 0.4f, false);
  auto controller = std::make_shared<AnimatorController>("unit");
  controller->AddBool("IsAttacking").AddBool("IsDying");
  controller->AddState("idle", idle).AddState("attack", attack).AddState("die", die);
  controller->AddTransition("idle", "attack", {{"IsAttacking", true}});
  // The 1.0 holds the attack until its clip has played through, even if the flag is cleared
  // earlier.
  controller->AddTransition("attack", "idle", {{"IsAttacking", false}}, 1.0f);
  controller->AddAnyStateTransition("die", {{"IsDying", true}});
  unit.animator.SetController(controller);
  // The combat side: the end event clears the flag, as the attack state does.
  unit.log.onEvent = [&](const std::string& name) {
    // The flag is cleared while events are still being handed out, so this also covers a parameter
    // changed from inside a handler.
    if (name == "AttackEnd") unit.animator.SetBool("IsAttacking", false);
  };

  Frames(1);
  EXPECT_EQ(unit.animator.CurrentState().name, "idle");
  EXPECT_FLOAT_EQ(unit.body.GetTransform().LocalPosition().y, 0.5f);

  unit.animator.SetBool("IsAttacking", true);
  EXPECT_TRUE(unit.animator.GetBool("IsAttacking"));
  Frames(1);
  EXPECT_EQ(unit.animator.CurrentState().name, "attack");
  // The switch and the first 0.25 s of the attack happen in the same frame: half of 0.5 s gives
  // half of -90 degrees.
  EXPECT_FLOAT_EQ(unit.body.GetTransform().LocalRotation(), -45);
  Frames(1);  // 0.5 s into the attack: both events at once
  // Both times lie after 0.25 and up to 0.5, so the end of the frame is included, and the events
  // come in order of time.
  EXPECT_EQ(unit.log.names, (std::vector<std::string>{"Hit", "AttackEnd"}));
  // The animator is still in the attack here; the cleared flag takes effect in the next frame.
  EXPECT_FLOAT_EQ(unit.animator.CurrentState().normalizedTime, 1);
  Frames(1);
  EXPECT_EQ(unit.animator.CurrentState().name, "idle");
  Frames(4);
  EXPECT_EQ(unit.log.names.size(), 2u);

  unit.animator.SetBool("IsDying", true);
  Frames(1);
  EXPECT_EQ(unit.animator.CurrentState().name, "die");
  Frames(4);
  EXPECT_EQ(unit.animator.CurrentState().name, "die");  // no re-entry from the any-state transition
  // Five frames make 1.25 s, and 1.25 / 0.4 = 3.125. A restart by the transition would give a
  // smaller number, and a clip that does not loop still counts on past 1.
  EXPECT_FLOAT_EQ(unit.animator.CurrentState().normalizedTime, 3.125f);
}

TEST(Animator, OverrideSetSwapsTheClipAndRebindRestartsIt) {
  Unit unit;
  // The two clips turn the hand in opposite directions, so the angle alone tells which of them is
  // playing.
  auto dig = Clip("Dig", 1, true);
  dig->Key("body/hand", "localRotation", 0, 0.0f).Key("body/hand", "localRotation", 1, 100.0f);
  auto drill = Clip("DrillDig", 1, true);
  drill->Key("body/hand", "localRotation", 0, -30.0f)
      .Key("body/hand", "localRotation", 1, -130.0f)
      .Event(0, "Start");
  auto controller = std::make_shared<AnimatorController>("digger");
  controller->AddBool("IsDigging");
  controller->AddState("idle", Clip("Idle", 1, true)).AddState("dig", dig);
  controller->AddTransition("idle", "dig", {{"IsDigging", true}});
  controller->AddTransition("dig", "idle", {{"IsDigging", false}});
  auto drillSet = std::make_shared<AnimatorOverride>("drill");
  // The replacement goes by the name of the clip, "Dig", not by the state "dig".
  drillSet->Replace("Dig", drill);
  Transform& hand = unit.hand.GetTransform();

  unit.animator.SetController(controller);
  unit.animator.SetBool("IsDigging", true);
  Frames(2);
  EXPECT_EQ(unit.animator.CurrentState().name, "dig");
  EXPECT_FLOAT_EQ(hand.LocalRotation(), 50);

  unit.animator.SetOverride(drillSet);
  unit.animator.Rebind();
  // An update of zero seconds applies the state and its pose without moving time on.
  unit.animator.Update(0);
  EXPECT_EQ(unit.animator.Override(), drillSet.get());
  EXPECT_EQ(unit.animator.CurrentState().name, "idle");  // restarted, with its parameters reset
  EXPECT_FALSE(unit.animator.GetBool("IsDigging"));
  unit.animator.SetBool("IsDigging", true);
  // Zero seconds are enough to take the transition, show the first key at -30 and fire the event
  // that sits at time 0.
  unit.animator.Update(0);
  EXPECT_EQ(unit.animator.CurrentState().name, "dig");
  EXPECT_FLOAT_EQ(hand.LocalRotation(), -30);  // the new clip, shown at once
  EXPECT_EQ(unit.log.names, (std::vector<std::string>{"Start"}));
  Frames(2);
  // Half a second covers half of the 100 degrees: -30 - 50 = -80.
  EXPECT_FLOAT_EQ(hand.LocalRotation(), -80);
  EXPECT_EQ(unit.log.names.size(), 1u);
  // These two frames end exactly at 1 s, where the end of one loop and the start of the next
  // coincide.
  Frames(2);  // the second loop starts on a frame's edge: its start event fires once
  EXPECT_EQ(unit.log.names.size(), 2u);
  Frames(1);
  EXPECT_EQ(unit.log.names.size(), 2u);

  // Without a rebind the state keeps its place and the original clip comes back from the next update.
  unit.animator.SetOverride(nullptr);
  Frames(1);
  // The state is now 1.5 s in, half way through its second loop. The original clip gives 50 there,
  // where the replaced one would give -80.
  EXPECT_FLOAT_EQ(hand.LocalRotation(), 50);
}

TEST(Animator, MissingAndDestroyedTargetsAreSkipped) {
  struct Frame : Component {
    const void* shown = nullptr;
  };
  AnimationBindings::Register<Frame>("frame", true,
                                     [](Frame& f, const AnimationValue& v) { f.shown = v.reference; });
  // The values do not matter, as the test compares addresses; static storage keeps those addresses
  // good for as long as the clip holds them.
  static const int frames[2] = {};

  Unit unit;
  Swatch& swatch = unit.body.Add<Swatch>();
  Frame& frame = unit.hand.Add<Frame>();
  auto clip = Clip("Flash", 1, true);
  clip->Key("body", "localScale", 0, Vec3(1)).Key("body", "localScale", 1, Vec3(3));
  clip->Key("body", "color", 0, Color(1, 0, 0, 1)).Key("body", "color", 1, Color(0, 0, 1, 1));
  clip->Key("body/hand", "frame", 0, &frames[0]).Key("body/hand", "frame", 0.5f, &frames[1]);
  // A path with no object, and below it an object without the right component, must not keep the
  // other keys from playing.
  clip->Key("body/missing", "localScale", 0, Vec3(2));
  clip->Key("", "alpha", 0, 0.5f);  // the root has no graphic
  clip->Event(0.75f, "Mark");
  auto controller = std::make_shared<AnimatorController>("flash");
  controller->AddState("flash", clip);
  unit.animator.SetController(controller);

  Frames(1);
  // A quarter of the way from 1 to 3 is 1.5, and red has given up a quarter to blue.
  EXPECT_FLOAT_EQ(unit.body.GetTransform().LocalScale().x, 1.5f);
  EXPECT_FLOAT_EQ(swatch.GetColor().r, 0.75f);
  EXPECT_FLOAT_EQ(swatch.GetColor().b, 0.25f);
  // References are not blended: the first one stays until the key at 0.5 s is reached.
  EXPECT_EQ(frame.shown, &frames[0]);
  Frames(1);
  EXPECT_EQ(frame.shown, &frames[1]);

  World::DestroyImmediate(unit.body);     // takes the hand with it
  Object& heir = Object::Create("heir");  // may reuse the freed slots
  Frames(3);
  // The scale keys still run for the destroyed body. If a stale target were written to, the new
  // object would no longer have a scale of 1.
  EXPECT_EQ(heir.GetTransform().LocalScale(), Vec3(1));
  EXPECT_EQ(unit.log.names, (std::vector<std::string>{"Mark"}));

  // A handler that destroys the animator's object at once ends the dispatch safely.
  int heard = 0;
  unit.animator.Events().Add([&](const std::string&) { ++heard; });
  // The log on the object hears the event before the handlers in Events() do, so destroying the
  // root here must keep the handler above from being called.
  unit.log.onEvent = [&](const std::string&) { World::DestroyImmediate(unit.root); };
  // The next "Mark" falls at 1.75 s and these frames run from 1.25 s to 2.25 s. After it the
  // references in unit are no longer valid, so the check uses the local counter.
  Frames(4);
  EXPECT_EQ(heard, 0);
}

TEST(Animator, InactiveAnimatorsStandStill) {
  Unit unit;
  auto clip = Clip("Bob", 1, true);
  clip->Key("body", "localPosition", 0, Vec3(0)).Key("body", "localPosition", 1, Vec3(0, 4, 0));
  auto controller = std::make_shared<AnimatorController>("bob");
  controller->AddState("bob", clip);
  unit.animator.SetController(controller);
  Frames(1);
  unit.root.SetActive(false);
  Frames(2);
  // The two frames spent inactive add nothing to the time.
  EXPECT_FLOAT_EQ(unit.animator.CurrentState().normalizedTime, 0.25f);
  unit.root.SetActive(true);
  Frames(1);
  // Playback goes on from 0.25 s to 0.5 s, half way to 4. Counting the inactive frames would have
  // brought it to 1 s.
  EXPECT_FLOAT_EQ(unit.body.GetTransform().LocalPosition().y, 2);
}
