/*
 * Builds tweens and sequences on fresh objects, advances the world in fixed frames, and compares
 * the resulting values, callback counts and handle states with numbers worked out by hand. Time
 * moves only through World::Tick, reached directly or through Frames, so nothing progresses
 * between two checks unless a tick or an explicit Complete, Kill or Restart stands there. The
 * default ease and the time scale are global, and a tween takes the default ease in force when it
 * is made, so tests that need linear values set it before building. Callbacks capture locals by
 * reference, which ties those tweens to the life of the test body.
 */
#include <gtest/gtest.h>

#include "platform/animation/tweens.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

using namespace engine;

namespace {

// Runs whole frames of `step` seconds; the steps used here add up exactly in binary.
void Frames(float seconds, float step = 0.125f) {
  // The tick count is seconds divided by step, rounded up: 0.5 gives 4 ticks of 0.125, and a span
  // that is not a multiple of the step runs past its end. A step such as 0.1 would accumulate
  // rounding error and could add a tick.
  for (float t = 0; t < seconds; t += step) World::Tick(step);
}

// A minimal fade target. It starts opaque, so a linear one-second fade to 0 stands at 0.5 after
// half a second, and the public field lets tests set and read the value directly.
class Fader : public Component {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float a) { alpha = a; }
  float alpha = 1;
};

}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Relies on the enumerators being contiguous from 0 with OutBounce last; a curve added after it
  // would not be covered until this bound moves.
  for (int e = 0; e <= static_cast<int>(Ease::OutBounce); ++e) {
    auto ease = static_cast<Ease>(e);
    // Exact comparison on purpose: a tween can land precisely on its end value only if the curve
    // returns exactly 1 there. Inputs outside 0..1 are clamped to the ends.
    EXPECT_EQ(ApplyEase(ease, 0), 0) << e;
    EXPECT_EQ(ApplyEase(ease, 1), 1) << e;
    EXPECT_EQ(ApplyEase(ease, -2), 0) << e;
    EXPECT_EQ(ApplyEase(ease, 3), 1) << e;
  }
  // OutQuad at one half is 1 - 0.5 * 0.5 = 0.75, and InCubic is 0.5 cubed = 0.125.
  EXPECT_FLOAT_EQ(ApplyEase(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(ApplyEase(Ease::InCubic, 0.5f), 0.125f);
  EXPECT_FLOAT_EQ(ApplyEase(Ease::InOutSine, 0.5f), 0.5f);
  EXPECT_GT(ApplyEase(Ease::OutBack, 0.7f), 1.0f);  // overshoots before settling
  EXPECT_LT(ApplyEase(Ease::InBack, 0.2f), 0.0f);
}

TEST(Tween, DefaultEaseAppliesWhereNoneIsNamed) {
  Object& a = Object::Create("a");
  Object& b = Object::Create("b");
  // Must be made before SetDefaultEase below, and needs OutQuad still in force at this point; the
  // expected 75 depends on both.
  Tweens::MoveLocalX(a.GetTransform(), 100, 1);
  Tweens::SetDefaultEase(Ease::Linear);
  Tweens::MoveLocalX(b.GetTransform(), 100, 1);
  Frames(0.5f);
  EXPECT_FLOAT_EQ(a.GetTransform().LocalPosition().x, 75);  // OutQuad, the default when it was made
  EXPECT_FLOAT_EQ(b.GetTransform().LocalPosition().x, 50);
}

TEST(Tween, KilledFromItsOwnCallbacks) {
  Object& o = Object::Create("o");
  Transform& t = o.GetTransform();

  // Killed from its update callback: no completion, the value stays where it was.
  int updates = 0, completions = 0;
  // Declared before it is assigned so that the callback can capture the handle by reference. The
  // update callback first runs in a tick, by which time the assignment is done.
  Tween self;
  self = Tweens::MoveLocalX(t, 100, 1)
             .SetEase(Ease::Linear)
             .OnUpdate([&] {
               // The second update comes at 0.25 s, where the linear move to 100 has reached 25.
               // The ten frames that follow must neither move it nor call back.
               if (++updates == 2) self.Kill();
             })
             .OnComplete([&] { ++completions; });
  Frames(1.5f);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(self.IsActive());
  EXPECT_FLOAT_EQ(t.LocalPosition().x, 25);

  // Killed with completion from its update callback: the completion runs once, at the end value.
  Tween finish;
  // The kill comes in the first update, at 0.125 s of a one-second move, so the completion and the
  // value 40 checked after 0.5 s can only come from Kill(true).
  finish =
      Tweens::MoveLocalY(t, 40, 1).OnUpdate([&] { finish.Kill(true); }).OnComplete([&] { ++completions; });
  Frames(0.5f);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(t.LocalPosition().y, 40);
  EXPECT_FALSE(finish.IsActive());

  // A kept sequence killed from its own completion, while the completion replaces itself.
  int seqDone = 0;
  // With auto-kill off the sequence would outlive its completion, so the inactive handle checked
  // below is the work of the explicit Kill.
  Sequence seq = Tweens::NewSequence().SetAutoKill(false);
  seq.Append(Tweens::Scale(t, 2, 0.25f)).OnComplete([&] {
    ++seqDone;
    // Replaces the callback that is running at this moment. The running one must survive that, and
    // the new one must not fire for the same completion; if it did, seqDone would be 101.
    seq.OnComplete([&] { seqDone += 100; });
    seq.Kill();
  });
  Frames(1);
  EXPECT_EQ(seqDone, 1);
  EXPECT_FALSE(seq.IsActive());

  // Killed from a step's callback in a frame that passes later steps: they do not run.
  Sequence cut = Tweens::NewSequence();
  // The move ends at 0.05 s and the kill follows at once, while the 0.25 s tick still has enough
  // time left to pass the remaining steps. x therefore has to stay at -5 and not reach 500.
  cut.Append(Tweens::MoveLocalX(t, -5, 0.05f))
      .AppendCallback([&] { cut.Kill(); })
      .Append(Tweens::MoveLocalX(t, 500, 0.05f))
      .AppendCallback([&] { ADD_FAILURE() << "ran after the kill"; });
  World::Tick(0.25f);
  EXPECT_EQ(t.LocalPosition().x, -5);
  // Covers the whole test: no tween or sequence from the cases above may still be counted after
  // its kill or completion.
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST(Tween, DestroyedTargetEndsWithoutCompletingOrTouchingItsSlot) {
  Object& doomed = Object::Create("doomed");
  Object& other = Object::Create("other");
  int completions = 0;
  Tween alone = Tweens::MoveLocalX(doomed.GetTransform(), 100, 1).OnComplete([&] { ++completions; });
  Sequence seq = Tweens::NewSequence();
  // The sequence moves one object and scales another, so destroying the scaled one has to end a
  // sequence whose other target is still alive.
  seq.Append(Tweens::MoveLocalX(other.GetTransform(), 10, 1))
      .Join(Tweens::Scale(doomed.GetTransform(), 3, 2))
      .OnComplete([&] { ++completions; });
  Frames(0.5f);
  World::DestroyImmediate(doomed);
  // A new object takes the freed slot; the tweens must not see it as their target.
  Object& heir = Object::Create("heir");
  // Brings the total to 3 s, past the one-second move and the two-second scale, so a tween that
  // had survived would have completed and been counted.
  Frames(2.5f);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(alone.IsActive());
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(heir.GetTransform().LocalPosition().x, 0);
  EXPECT_EQ(heir.GetTransform().LocalScale().x, 1);
  EXPECT_LT(other.GetTransform().LocalPosition().x, 10);  // the whole sequence ended with its tween

  // Destroyed at the end of the frame, in the middle of a run.
  Object& later = Object::Create("later");
  Tween fade = Tweens::Fade(later.Add<Fader>(), 0, 1).OnComplete([&] { ++completions; });
  Frames(0.25f);
  // Unlike DestroyImmediate above, this takes effect at the end of a frame, so the fade is a
  // quarter of the way through when its target goes.
  later.Destroy();
  Frames(2);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(fade.IsActive());
}

TEST(Sequence, AppendJoinInsertTimeline) {
  Object& o = Object::Create("o");
  Transform& t = o.GetTransform();
  std::vector<double> calls;
  // Set before the steps are built, since the expected rows assume linear motion in each of them.
  Tweens::SetDefaultEase(Ease::Linear);
  Sequence seq = Tweens::NewSequence();
  seq.Append(Tweens::MoveLocalX(t, 100, 1))                         // 0 .. 1
      .Join(Tweens::Scale(t, 2, 0.5f))                              // 0 .. 0.5
      .Append(Tweens::MoveLocalY(t, 50, 0.5f))                      // 1 .. 1.5
      .Insert(0.25f, Tweens::RotateLocal(t, 90, 0.5f))              // 0.25 .. 0.75
      .InsertCallback(0.5f, [&] { calls.push_back(Time::Now()); })  // 0.5
      .AppendInterval(0.25f)                                        // .. 1.75
      .AppendCallback([&] { calls.push_back(Time::Now()); });
  // 1 + 0.5 + 0.25. The joined scale and the inserted rotation end inside that span and add
  // nothing.
  EXPECT_FLOAT_EQ(seq.Duration(), 1.75f);

  struct Row {
    float time, x, y, scale, rotation;
  };
  // At 0.25 s the scale is halfway, 1 + 1 * 0.25 / 0.5 = 1.5, and the rotation is just starting.
  // At 0.5 s the rotation is halfway, at 45. At 1.5 s the moves are over but the trailing interval
  // keeps the sequence playing.
  const Row rows[] = {
      {0.25f, 25, 0, 1.5f, 0}, {0.5f, 50, 0, 2, 45},   {0.75f, 75, 0, 2, 90},
      {1.25f, 100, 25, 2, 90}, {1.5f, 100, 50, 2, 90},
  };
  float now = 0;
  for (const Row& row : rows) {
    // Advances by the difference from the previous row, so rows must stay in ascending time.
    Frames(row.time - now);
    now = row.time;
    EXPECT_FLOAT_EQ(t.LocalPosition().x, row.x) << row.time;
    EXPECT_FLOAT_EQ(t.LocalPosition().y, row.y) << row.time;
    EXPECT_FLOAT_EQ(t.LocalScale().x, row.scale) << row.time;
    EXPECT_FLOAT_EQ(t.LocalRotation(), row.rotation) << row.time;
    EXPECT_TRUE(seq.IsPlaying()) << row.time;
  }
  Frames(0.25f);
  // Exact equality of the clock readings needs a clock that stood at 0 when the test began and
  // steps that add up exactly in binary.
  EXPECT_EQ(calls, (std::vector<double>{0.5, 1.75}));
  EXPECT_FALSE(seq.IsActive());
}

TEST(Sequence, LargeStepsCrossEveryStepInOrder) {
  Object& o = Object::Create("o");
  Transform& t = o.GetTransform();
  std::vector<std::string> log;
  Sequence seq = Tweens::NewSequence();
  // The steps carry completions of their own, which have to fire inside the sequence and in
  // timeline order, interleaved with its callbacks.
  seq.Append(Tweens::MoveLocalX(t, 10, 0.1f).OnComplete([&] { log.push_back("a"); }))
      .AppendCallback([&] { log.push_back("b"); })
      .Append(Tweens::MoveLocalX(t, 20, 0.05f).OnComplete([&] { log.push_back("c"); }))
      .Append(Tweens::MoveLocalX(t, 30, 0.05f))
      .OnComplete([&] { log.push_back("done"); });
  // The steps last 0.1 + 0.05 + 0.05 = 0.2 s, less than this tick.
  World::Tick(0.25f);  // one frame passes the whole sequence
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "done"}));
  EXPECT_EQ(t.LocalPosition().x, 30);
}

TEST(Tween, StartValuesAreReadWhenAStepBegins) {
  Object& o = Object::Create("o");
  Transform& t = o.GetTransform();
  Tweens::SetDefaultEase(Ease::Linear);
  Sequence seq = Tweens::NewSequence();
  // The callback between the moves shifts x to 50, so the second move runs 50 to 60 and is at 55
  // halfway. Had its start been read when the sequence was built, it would run 0 to 60 and show
  // 30.
  seq.Append(Tweens::MoveLocalX(t, 10, 1))
      .AppendCallback([&] { t.SetLocalPosition(Vec2(50, 0)); })
      .Append(Tweens::MoveLocalX(t, 60, 1));
  Frames(1.5f);
  EXPECT_FLOAT_EQ(t.LocalPosition().x, 55);  // the second step started from 50, not from 0

  Object& p = Object::Create("p");
  // The move starts at 1 s, after x was set to 40 at 0.5 s. At 1.5 s it is halfway from 40 to 100,
  // at 70; a start read at creation would give 50.
  Tweens::MoveLocalX(p.GetTransform(), 100, 1).SetDelay(1);
  Frames(0.5f);
  p.GetTransform().SetLocalPosition(Vec2(40, 0));
  Frames(1);
  EXPECT_FLOAT_EQ(p.GetTransform().LocalPosition().x, 70);  // read after the delay
}

TEST(Sequence, EmptySequenceCompletesOnTheNextUpdate) {
  int done = 0;
  // Having no steps does not make the completion run right here; it waits for the next tick and
  // then runs once.
  Sequence seq = Tweens::NewSequence().OnComplete([&] { ++done; });
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(seq.IsPlaying());
  World::Tick(0.016f);
  EXPECT_EQ(done, 1);
  World::Tick(0.016f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(seq.IsActive());
}

TEST(Tween, KillByTargetKillsTheWholeSequence) {
  Object& a = Object::Create("a");
  Object& b = Object::Create("b");
  Fader& fader = b.Add<Fader>();
  Tweens::SetDefaultEase(Ease::Linear);
  int done = 0;
  Sequence seq = Tweens::NewSequence();
  seq.Append(Tweens::MoveLocalX(a.GetTransform(), 10, 1)).Join(Tweens::Fade(fader, 0, 1)).OnComplete([&] {
    ++done;
  });
  Tween unrelated = Tweens::MoveLocalX(b.GetTransform(), 10, 1);
  Frames(0.5f);
  // The return value counts the sequence once, though it holds two tweens. The unrelated move
  // targets the transform of b, not its fader, and so is left alone.
  EXPECT_EQ(Tweens::Kill(a.GetTransform()), 1);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_TRUE(unrelated.IsActive());
  Frames(1);
  EXPECT_FLOAT_EQ(fader.alpha, 0.5f);  // the fade stopped with its sequence
  EXPECT_EQ(done, 0);

  // Killing with completion puts every step at its end and runs the completion once.
  Sequence second = Tweens::NewSequence();
  // This fade runs from 0.5 to 0.25 and is a quarter done when killed, so the exact 0.25 below
  // comes from the kill's completion.
  second.Append(Tweens::Fade(fader, 0.25f, 1)).OnComplete([&] { ++done; });
  Frames(0.25f);
  EXPECT_EQ(Tweens::Kill(fader, true), 1);
  EXPECT_FLOAT_EQ(fader.alpha, 0.25f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Tweens::Kill(fader), 0);
}

TEST(Tween, LoopsRestartAndYoyo) {
  struct Case {
    int loops;
    LoopType type;
    float at;
    float x;
    bool complete;
  };
  // In yoyo the odd-numbered cycles, counted from 0, run backwards: at 1.25 s x is 10 - 2.5 = 7.5,
  // and 101.25 s falls in cycle 101 with the same result. Three loops therefore end at 10 and two
  // at 0, while Restart ends at 10 for either count.
  const Case cases[] = {
      {3, LoopType::Yoyo, 0.5f, 5, false},    {3, LoopType::Yoyo, 1.25f, 7.5f, false},
      {3, LoopType::Yoyo, 2.5f, 5, false},    {3, LoopType::Yoyo, 3, 10, true},
      {2, LoopType::Yoyo, 2, 0, true},        {2, LoopType::Restart, 1.25f, 2.5f, false},
      {2, LoopType::Restart, 2.5f, 10, true}, {-1, LoopType::Yoyo, 101.25f, 7.5f, false},
  };
  for (const Case& c : cases) {
    Object& o = Object::Create("o");
    bool complete = false;
    Tweens::MoveLocalX(o.GetTransform(), 10, 1)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { complete = true; });
    Frames(c.at, 0.25f);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalPosition().x, c.x) << c.loops << " " << c.at;
    EXPECT_EQ(complete, c.complete) << c.loops << " " << c.at;
    // Ends the tween along with its target before `complete` goes out of scope. The endless case
    // would otherwise keep a callback that refers to a dead local.
    World::DestroyImmediate(o);
  }
}

TEST(Sequence, LoopsReplayStepsFromTheirStartValues) {
  Object& o = Object::Create("o");
  Transform& t = o.GetTransform();
  int ticks = 0, done = 0;
  Sequence seq = Tweens::NewSequence().SetLoops(3);
  seq.Append(Tweens::MoveLocalX(t, 8, 0.1f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++ticks; })
      .OnComplete([&] { ++done; });
  // At 2.5 loops the callback has run twice and x is halfway from 0 to 8. A start value read again
  // in each loop would be 8, leaving x stuck there. The check has a tolerance because 0.1 is not
  // exact in binary.
  World::Tick(0.25f);  // two and a half loops in one frame
  EXPECT_EQ(ticks, 2);
  EXPECT_NEAR(t.LocalPosition().x, 4, 1e-3);
  World::Tick(0.25f);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(t.LocalPosition().x, 8);
}

TEST(Sequence, EndlessStepsMakeAnEndlessSequence) {
  Object& o = Object::CreateUI("o");
  RectTransform& r = *o.Rect();
  bool done = false;
  Sequence bob = Tweens::NewSequence();
  bob.Join(Tweens::MoveAnchoredY(r, 10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo))
      .Join(Tweens::RotateLocal(r, 8, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo))
      .OnComplete([&] { done = true; });
  Frames(2.75f);
  EXPECT_FLOAT_EQ(r.AnchoredPosition().y, 7.5f);  // third cycle, on its way up again
  // 2.75 s is 5.5 half-second cycles: cycle 5 runs backwards and is half done, so 8 falls to 4.
  EXPECT_FLOAT_EQ(r.LocalRotation(), 4);
  bob.Complete();  // an endless sequence has no end to jump to
  EXPECT_FALSE(done);
  EXPECT_TRUE(bob.IsPlaying());
}

TEST(Tween, UnscaledTimeIgnoresTheTimeScale) {
  Object& o = Object::Create("o");
  Tweens::SetDefaultEase(Ease::Linear);
  Tweens::MoveLocalX(o.GetTransform(), 100, 1);
  Tweens::MoveLocalY(o.GetTransform(), 100, 1).SetUnscaled();
  bool called = false;
  Tweens::DelayedCall(0.5f, [&] { called = true; }).SetUnscaled();
  // Set after the tweens exist, so the scale has to be applied as time passes. Half a second of
  // frames is 0.25 s scaled, giving x 25, and 0.5 s unscaled, giving y 50 and the delayed call.
  Time::SetTimeScale(0.5f);
  Frames(0.5f);
  EXPECT_FLOAT_EQ(o.GetTransform().LocalPosition().x, 25);
  EXPECT_FLOAT_EQ(o.GetTransform().LocalPosition().y, 50);
  EXPECT_TRUE(called);
  Time::SetTimeScale(0);
  Frames(0.5f);
  EXPECT_FLOAT_EQ(o.GetTransform().LocalPosition().x, 25);
  EXPECT_FLOAT_EQ(o.GetTransform().LocalPosition().y, 100);
}

TEST(Sequence, KeptSequenceRestartsFromItsStart) {
  Object& o = Object::CreateUI("o");
  RectTransform& r = *o.Rect();
  Fader& group = o.Add<Fader>();
  r.SetAnchoredPosition({0, 150});
  group.alpha = 0;
  int done = 0;
  Sequence seq = Tweens::NewSequence().SetAutoKill(false).SetUnscaled().Pause();
  seq.Insert(0, Tweens::MoveAnchoredY(r, 0, 0.4f).SetEase(Ease::OutBack))
      .Insert(0, Tweens::Fade(group, 1, 0.4f))
      .OnComplete([&] { ++done; });
  Frames(1);
  EXPECT_EQ(r.AnchoredPosition().y, 150);  // paused from the start
  // Starts the sequence even though it was paused. The 0.4 s of steps fit into the next 0.5 s.
  seq.Restart();
  Frames(0.5f);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(seq.IsActive());
  EXPECT_TRUE(seq.IsComplete());
  EXPECT_EQ(r.AnchoredPosition().y, 0);
  EXPECT_EQ(group.alpha, 1);

  // The rewind writes the start values at once, with no tick in between: y returns to 150 and
  // alpha to 0, as recorded on the first run.
  seq.Restart().Pause();  // back at its start, still
  EXPECT_EQ(r.AnchoredPosition().y, 150);
  EXPECT_EQ(group.alpha, 0);
  Frames(0.25f);
  EXPECT_EQ(r.AnchoredPosition().y, 150);
  seq.Play();
  Frames(0.5f);
  EXPECT_EQ(done, 2);
  seq.Kill();
  EXPECT_FALSE(seq.IsActive());
}

TEST(Sequence, CompleteRunsTheStepsOnTheWay) {
  Object& o = Object::Create("o");
  Transform& t = o.GetTransform();
  bool swapped = false, done = false;
  Sequence seq = Tweens::NewSequence();
  seq.Append(Tweens::Scale(t, 0.8f, 0.2f))
      .AppendCallback([&] { swapped = true; })
      .Append(Tweens::Scale(t, 1.1f, 0.2f))
      .OnComplete([&] { done = true; });
  // No tick has happened, so Complete itself has to begin each step, run the callback between them
  // and finish at 1.1. Auto-kill then ends the sequence.
  seq.Complete();  // before it ever ran
  EXPECT_TRUE(swapped);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(t.LocalScale().x, 1.1f);
  EXPECT_FALSE(seq.IsActive());
}

TEST(Tween, PunchShakeAndJumpReturnExactly) {
  Object& o = Object::Create("o");
  Transform& t = o.GetTransform();
  t.SetLocalPosition(Vec3(3, 4, 0));
  t.SetLocalRotation(10);
  Tweens::SetDefaultEase(Ease::Linear);
  Tweens::PunchScale(t, Vec3(0.5f), 0.4f, 10, 0.5f);
  Tweens::ShakeRotation(t, 1, 30, 10);
  float maxScale = 0, maxTurn = 0;
  // Eight ticks make one second, the length of the shake and more than the 0.4 s punch. The peaks
  // are tracked because the final values alone would also pass if nothing had moved.
  for (int i = 0; i < 8; ++i) {
    World::Tick(0.125f);
    maxScale = std::max(maxScale, t.LocalScale().x);
    maxTurn = std::max(maxTurn, std::abs(t.LocalRotation() - 10));
    EXPECT_LE(std::abs(t.LocalRotation() - 10), 30.001f);
  }
  EXPECT_GT(maxScale, 1.2f);
  EXPECT_GT(maxTurn, 5.0f);
  // Compared exactly: the offsets must leave no residue on the values held before.
  EXPECT_EQ(t.LocalScale(), Vec3(1));
  EXPECT_EQ(t.LocalRotation(), 10);

  Object& orb = Object::Create("orb");
  Tweens::Jump(orb.GetTransform(), Vec3(10, 0, 0), 2, 1, 1);
  Frames(0.5f);
  EXPECT_FLOAT_EQ(orb.GetTransform().Position().x, 5);
  EXPECT_FLOAT_EQ(orb.GetTransform().Position().y, 2);  // the top of the arc
  Frames(0.5f);
  EXPECT_EQ(orb.GetTransform().Position(), Vec3(10, 0, 0));
}

TEST(Tween, RotationTakesTheShortWayUnlessAskedForEveryDegree) {
  Object& o = Object::Create("o");
  Transform& t = o.GetTransform();
  t.SetLocalRotation(170);
  // From 170 to -170 the short way is +20 degrees, so the angle passes 180 and ends at 190. It is
  // not wrapped back to -170.
  Tweens::RotateLocal(t, -170, 1).SetEase(Ease::Linear);
  Frames(0.5f);
  EXPECT_FLOAT_EQ(t.LocalRotation(), 180);
  Frames(0.5f);
  EXPECT_FLOAT_EQ(t.LocalRotation(), 190);

  Object& spinner = Object::Create("spinner");
  // The short way to -360 would be no turn at all, so Full is needed here. At 1.25 s the second
  // loop is a quarter done, at -90; a yoyo would be at -270.
  Tweens::RotateLocal(spinner.GetTransform(), -360, 1, RotateMode::Full).SetEase(Ease::Linear).SetLoops(-1);
  Frames(1.25f);
  EXPECT_FLOAT_EQ(spinner.GetTransform().LocalRotation(), -90);
}

TEST(Tween, VirtualFloatGenericAndAxisTweens) {
  Tweens::SetDefaultEase(Ease::Linear);
  std::vector<float> values;
  Tweens::Float(1, 0, 0.5f, [&](float v) { values.push_back(v); });
  Vec2 point{0, 0};
  Tweens::To<Vec2>([&] { return point; }, [&](Vec2 v) { point = v; }, Vec2(4, 8), 0.5f);
  // Two single-axis tweens on one rect run side by side.
  Object& ui = Object::CreateUI("ui");
  Tweens::MoveAnchoredX(*ui.Rect(), 20, 0.5f);
  Tweens::MoveAnchoredY(*ui.Rect(), -20, 0.25f);
  Tweens::Size(*ui.Rect(), {300, 200}, 0.5f);
  Frames(0.5f);
  // One call per tick, from the first step on; the start value 1 is not reported.
  EXPECT_EQ(values, (std::vector<float>{0.75f, 0.5f, 0.25f, 0}));
  EXPECT_EQ(point, Vec2(4, 8));
  // The y tween ends at 0.25 s while x runs on to 0.5 s, so the x tween must leave the other axis
  // alone for -20 to survive.
  EXPECT_EQ(ui.Rect()->AnchoredPosition(), Vec2(20, -20));
  EXPECT_EQ(ui.Rect()->Size(), Vec2(300, 200));
}

TEST(Tween, RunsOnInactiveObjectsAndEndsWithItsLink) {
  Object& o = Object::Create("o");
  Object& owner = Object::Create("owner");
  o.SetActive(false);
  bool done = false;
  Tweens::MoveLocalX(o.GetTransform(), 10, 0.5f).OnComplete([&] { done = true; });
  // A delayed call has no object of its own to end it; the link supplies one. The owner goes at
  // 0.25 s and the frames continue to 1.25 s, past the moment when the call was due.
  Tween linked = Tweens::DelayedCall(1, [&] { ADD_FAILURE() << "the link's owner is gone"; }).SetLink(owner);
  Frames(0.25f);
  owner.Destroy();
  Frames(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(o.GetTransform().LocalPosition().x, 10);
  EXPECT_FALSE(linked.IsActive());
}
