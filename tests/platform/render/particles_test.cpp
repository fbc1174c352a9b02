/*
 * Steps particle systems through fixed frames and checks how many particles live, where they are
 * and what they draw. MakeSystem returns an inactive system, the test edits its settings, and
 * activating the owner then starts it, or leaves it idle for a manual Emit. Lifetimes, rates and
 * burst times are chosen so that each expected count follows from the number of ticks run. The UI
 * variant is painted straight into a local draw list instead of through a camera.
 */
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/particle_system.h"
#include "platform/render/ui_particle_system.h"
#include "platform/scene/world.h"

using namespace engine;
using namespace engine::render;

namespace {
constexpr float kFrame = 1 / 60.f;

void RunFor(float seconds) {
  // Adding 0.5 rounds to the nearest tick; plain truncation could lose one when the division lands
  // just under a whole number. 0.25 s gives 15 ticks.
  for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) World::Tick(kFrame);
}

ParticleSystem& MakeSystem(bool playOnAwake = true) {
  Object& o = Object::Create("Vfx");
  // Kept inactive so that play on awake can't start the system before the caller has changed its
  // settings; the caller must activate it.
  o.SetActive(false);
  auto& ps = o.Add<ParticleSystem>();
  ps.Settings().playOnAwake = playOnAwake;
  return ps;
}
}  // namespace

TEST(Particles, EmissionStopsAtTheMaximumAndParticlesDieAfterTheirLifetime) {
  ParticleSystem& ps = MakeSystem();
  auto& s = ps.Settings();
  s.rateOverTime = 600;
  s.maxParticles = 25;
  s.startLifetime = {0.5f, 0.5f};
  s.looping = true;
  ps.Owner().SetActive(true);
  EXPECT_TRUE(ps.IsPlaying());

  RunFor(0.25f);
  EXPECT_EQ(ps.ParticleCount(), 25);  // 150 were due; the store stops at its maximum
  ps.Stop();
  EXPECT_TRUE(ps.IsAlive());  // stopped, but particles remain
  // At 10 particles a tick the 25 places fill by the third tick, so the last particle dies at
  // about 0.55 s, and this run ends at 0.65 s.
  RunFor(0.4f);
  EXPECT_EQ(ps.ParticleCount(), 0);  // every one was made within the first 0.25 s
  EXPECT_FALSE(ps.IsAlive());
}

TEST(Particles, AOneShotBurstPlaysOnceThenTheSystemEnds) {
  ParticleSystem& ps = MakeSystem();
  auto& s = ps.Settings();
  s.rateOverTime = 0;
  s.looping = false;
  s.duration = 0.5f;
  // Each burst is a time and a count: 12 at the start and 3 more at 0.2 s make the 15 expected
  // below.
  s.bursts = {{0, 12}, {0.2f, 3}, {0.9f, 100}};  // the last lies past the duration
  s.startLifetime = {1, 1};
  ps.Owner().SetActive(true);
  World::Tick(kFrame);
  EXPECT_EQ(ps.ParticleCount(), 12);
  RunFor(0.5f);
  EXPECT_EQ(ps.ParticleCount(), 15);
  EXPECT_FALSE(ps.IsPlaying());
  EXPECT_TRUE(ps.IsAlive());
  // The 0.2 s burst lives until 1.2 s; the ticks so far and these add up to about 1.3 s.
  RunFor(0.8f);
  EXPECT_FALSE(ps.IsAlive());
}

TEST(Particles, LoopingBurstsRepeatEachCycle) {
  ParticleSystem& ps = MakeSystem();
  auto& s = ps.Settings();
  s.rateOverTime = 0;
  s.duration = 0.5f;
  s.bursts = {{0, 4}};
  // Longer than the whole run, so nothing dies and the count is the total emitted: 3 cycles of 4.
  // Looping is not set here, so the test relies on it being on by default.
  s.startLifetime = {10, 10};
  ps.Owner().SetActive(true);
  RunFor(1.2f);  // cycles start at 0, 0.5 and 1.0
  EXPECT_EQ(ps.ParticleCount(), 12);
}

TEST(Particles, WorldParticlesStayWhereTheyWereLeftLocalOnesFollow) {
  for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
    ParticleSystem& ps = MakeSystem(false);
    auto& s = ps.Settings();
    s.space = space;
    // With no speed and a point shape the particle stays where it was emitted, so any shift in the
    // bounds comes from the object's move.
    s.startSpeed = {0, 0};
    s.shape = EmitShape::Point;
    ps.Owner().SetActive(true);
    ps.Emit(1);
    ps.Owner().GetTransform().SetPosition(Vec2(10, 0));
    World::Tick(kFrame);
    Rect b = ps.Bounds();
    float expected = space == SimulationSpace::World ? 0.0f : 10.0f;
    EXPECT_NEAR(b.Center().x, expected, 1e-4f) << (space == SimulationSpace::World ? "world" : "local");
    ps.Owner().Destroy();
    World::Tick(kFrame);
  }
}

TEST(Particles, GravityPullsAndLifetimeCurvesShape) {
  Object& cam = Object::Create("Camera");
  cam.Add<Camera>();
  ParticleSystem& ps = MakeSystem(false);
  auto& s = ps.Settings();
  s.startSpeed = {0, 0};
  s.gravity = {0, -10};
  s.startLifetime = {1, 1};
  s.startSize = {1, 1};
  s.sizeOverLifetime = Curve(1.0f, 0.0f);
  s.colorOverLifetime = Gradient(Color::White(), Color::White().WithAlpha(0));
  ps.Owner().SetActive(true);
  ps.Emit(1);
  RunFor(0.5f);
  // Fallen about g t^2 / 2 = 1.25 units, at half size and half alpha.
  EXPECT_NEAR(ps.Bounds().Center().y, -1.25f, 0.1f);
  const DrawList& list = Graphics::FrameList();
  ASSERT_EQ(list.vertices.size(), 4u);
  // Screen and camera size are left at their defaults, which this figure relies on: 1920 pixels
  // showing 10 units.
  float pixelsPerUnit = 1920 / 10.0f;
  // Corners run bottom left, top left, top right, bottom right, so this is the length of the top
  // edge.
  float width = list.vertices[2].position.x - list.vertices[1].position.x;
  EXPECT_NEAR(width / pixelsPerUnit, 0.5f, 0.03f);
  // The packed colour holds alpha in its top byte.
  EXPECT_NEAR((list.vertices[0].color >> 24) / 255.0f, 0.5f, 0.03f);
}

TEST(Particles, UIParticlesPaintInCanvasUnitsWithTheInheritedAlpha) {
  Object& o = Object::CreateUI("Coins");
  o.GetTransform().SetPosition(Vec2(540, 960));
  auto& ui = o.Add<UIParticleSystem>();
  EXPECT_FALSE(ui.RaycastTarget());
  ui.Settings().startSpeed = {0, 0};
  ui.Settings().startSize = {40, 40};
  ui.Emit(3);
  World::Tick(kFrame);
  DrawList list;
  Painter painter(list);
  painter.BeginPass(0, 1080, 1920);
  CanvasPaint paint{painter, 0.5f};
  ui.Paint(paint);
  ASSERT_EQ(list.vertices.size(), 12u);
  EXPECT_NEAR(list.vertices[2].position.x - list.vertices[1].position.x, 40, 1e-3f);
  // Canvas units map straight to pixels here: a 40 wide particle centred on 540 starts at 520.
  EXPECT_NEAR(list.vertices[0].position.x, 520, 1e-3f);
  EXPECT_EQ(list.vertices[0].color >> 24, Color(1, 1, 1, 0.5f).Packed() >> 24);
}
