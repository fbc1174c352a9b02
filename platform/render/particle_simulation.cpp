/*
 * Simulates and draws the particles of one emitter. Step ages and moves the living ones, emits new
 * ones from bursts and the rate while playing, and last measures the bounds; Draw only reads that
 * state and builds a quad for each visible particle in the shared mesh. World particles pass
 * through the emitter's transform once, at birth, while local ones pass through it whenever they
 * are measured or drawn and so follow the emitter. Each simulation holds its own random sequence,
 * so the order of Next calls affects the result.
 */
#include "platform/render/particle_simulation.h"

#include <algorithm>
#include <cmath>

#include "platform/render/mesh_builder.h"
#include "platform/render/sprites.h"

namespace engine {

namespace {
// Emitters draw from their own sequences, seeded in creation order, so effects never take from the game's
// chance and a run stays the same for the same input.
uint64_t NextSeed() {
  static uint64_t seeds = 0x9E3779B97F4A7C15ull;
  seeds += 0x9E3779B97F4A7C15ull;
  return seeds;
}

// Angles turn counter-clockwise from up: 0 gives (0, 1) and 90 gives (-1, 0).
Vec2 FromUp(float degrees) {
  float rad = degrees * kDegToRad;
  return {-std::sin(rad), std::cos(rad)};
}

Vec2 Normalized(Vec2 v, Vec2 fallback) {
  float len = std::sqrt(v.x * v.x + v.y * v.y);
  return len > 1e-6f ? v / len : fallback;
}
}  // namespace

ParticleSimulation::ParticleSimulation() : random_(NextSeed()) {}

float ParticleSimulation::Next() {
  // splitmix64
  uint64_t z = (random_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 24 bits fit a float exactly, so the result runs from 0 to just below 1.
  return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSimulation::Play() {
  // A running system keeps its time and debt; OnOwnerEnabled calls Stop first to get a real
  // restart.
  if (playing_) return;
  playing_ = true;
  time_ = 0;
  pending_ = 0;
  particles_.reserve(static_cast<size_t>(std::max(settings.maxParticles, 0)));
}

void ParticleSimulation::Stop(bool clear) {
  playing_ = false;
  if (clear) Clear();
}

void ParticleSimulation::Clear() {
  particles_.clear();
  bounds_ = {};
}

void ParticleSimulation::OnOwnerEnabled() {
  // A pooled effect starts afresh each time it is shown.
  if (!settings.playOnAwake) return;
  Stop(true);
  Play();
}

void ParticleSimulation::Emit(int count, const Affine2& emitter) {
  for (int i = 0; i < count; ++i) EmitOne(emitter);
}

void ParticleSimulation::EmitOne(const Affine2& emitter) {
  if (static_cast<int>(particles_.size()) >= settings.maxParticles) return;
  const ParticleSettings& s = settings;
  Vec2 position{0, 0};
  Vec2 direction;
  switch (s.shape) {
    case EmitShape::Point: direction = FromUp(Next() * 360); break;
    case EmitShape::Circle: {
      Vec2 around = FromUp(Next() * 360);
      // The square root spreads points evenly over the disc: a quarter of the draws fall within
      // half the radius, which holds a quarter of the area.
      position = around * (s.radius * std::sqrt(Next()));
      direction = around;
      break;
    }
    // The arc is the full spread: direction 0 with arc 60 gives angles from -30 to 30 degrees.
    case EmitShape::Cone: direction = FromUp(s.direction + (Next() - 0.5f) * s.arc); break;
    case EmitShape::Rectangle:
      position = {(Next() - 0.5f) * s.size.x, (Next() - 0.5f) * s.size.y};
      direction = FromUp(s.direction + (Next() - 0.5f) * s.arc);
      break;
  }
  float speed = Pick(s.startSpeed);
  if (s.space == SimulationSpace::World) {
    position = emitter.Apply(position);
    // Normalized again so that the emitter's scale moves the starting point but does not change
    // the speed.
    direction = Normalized(emitter.ApplyVector(direction), direction);
  }
  Particle p;
  p.position = position;
  p.velocity = direction * speed;
  p.age = 0;
  // The floor keeps age / lifetime in Draw from dividing by zero.
  p.lifetime = std::max(Pick(s.startLifetime), 1e-4f);
  p.size = Pick(s.startSize);
  p.rotation = Pick(s.startRotation);
  p.color = Lerp(s.startColor.min, s.startColor.max, Next());
  particles_.push_back(p);
}

void ParticleSimulation::Bursts(float from, float to, const Affine2& emitter) {
  // The span includes its start but not its end, so a burst on the border of two steps fires once.
  for (const ParticleBurst& b : settings.bursts)
    if (b.time >= from && b.time < to) Emit(b.count, emitter);
}

void ParticleSimulation::Step(float dt, const Affine2& emitter) {
  dt = std::max(dt, 0.0f);
  Vec2 gravity = settings.gravity;
  // Gravity is given in world directions; the inverse brings it into the emitter's space, so a
  // turned emitter's particles still fall the same way.
  if (settings.space == SimulationSpace::Local) gravity = emitter.Inverse().ApplyVector(gravity);
  // The dead go before anything is emitted, so their room can be used in this same step.
  std::erase_if(particles_, [dt](Particle& p) {
    p.age += dt;
    return p.age >= p.lifetime;
  });
  for (Particle& p : particles_) {
    // Velocity changes first and the move uses the new value: at rest under gravity -10, a step of
    // 0.1 gives velocity -1 and a move of -0.1.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }

  if (playing_) {
    float duration = std::max(settings.duration, 1e-3f);
    float from = time_, to = time_ + dt;
    if (settings.looping) {
      if (to >= duration) {
        // A step over the end is split in two: with duration 2, time 1.9 and dt 0.3, bursts are
        // taken from 1.9 to 2 and then from 0 to 0.2.
        Bursts(from, duration, emitter);
        from = 0;
        to = std::fmod(to - duration, duration);
      }
      Bursts(from, to, emitter);
    } else {
      Bursts(from, std::min(to, duration), emitter);
    }
    // A single run emits only for the time it has left: at 0.9 of 1 second, a step of 0.3 counts
    // as 0.1.
    float emitTime = settings.looping ? dt : std::max(std::min(time_ + dt, duration) - time_, 0.0f);
    pending_ += std::max(settings.rateOverTime, 0.0f) * emitTime;
    // The fraction is carried over: rate 10 over 0.25 seconds owes 2.5, so 2 are emitted and 0.5
    // waits.
    int owed = static_cast<int>(pending_);
    pending_ -= static_cast<float>(owed);
    // At the maximum the debt is dropped, so a full system does not burst when particles die.
    Emit(owed, emitter);
    if (static_cast<int>(particles_.size()) >= settings.maxParticles) pending_ = 0;
    time_ = to;
    // Only emission ends here; living particles go on moving in later steps until their lifetime
    // is over.
    if (!settings.looping && time_ >= duration) playing_ = false;
  }

  if (particles_.empty()) {
    bounds_ = {};
    return;
  }
  bool local = settings.space == SimulationSpace::Local;
  // The root of the determinant is one mean scale for both axes: an emitter scaled 4 by 1 gives 2.
  float scale = local ? std::sqrt(std::abs(emitter.a * emitter.d - emitter.b * emitter.c)) : 1;
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  float largest = 0;
  for (const Particle& p : particles_) {
    Vec2 at = local ? emitter.Apply(p.position) : p.position;
    lo = glm::min(lo, at);
    hi = glm::max(hi, at);
    largest = std::max(largest, std::abs(p.size));
  }
  float curveMax = 0;
  for (const Curve::Key& k : settings.sizeOverLifetime.Keys())
    curveMax = std::max(curveMax, std::abs(k.value));
  float pad = largest * curveMax * scale;  // half the diagonal of the largest quad, with room
  bounds_ = {lo.x - pad, lo.y - pad, hi.x - lo.x + 2 * pad, hi.y - lo.y + 2 * pad};
}

void ParticleSimulation::Draw(render::Painter& painter, const Affine2& emitter, Color tint) const {
  if (particles_.empty()) return;
  const render::Sprite* sprite = settings.sprite ? settings.sprite : render::Sprites::SoftCircle();
  bool local = settings.space == SimulationSpace::Local;
  float scale = local ? std::sqrt(std::abs(emitter.a * emitter.d - emitter.b * emitter.c)) : 1;
  // A particle's size is its width, and the height follows the sprite: a sprite 2 wide and 1 high
  // gives 0.5.
  float aspect = sprite->size.x > 0 ? sprite->size.y / sprite->size.x : 1;
  Rect uv = sprite->uv;
  Vec2 uvCorners[4] = {{uv.x, uv.YMax()}, {uv.x, uv.y}, {uv.XMax(), uv.y}, {uv.XMax(), uv.YMax()}};
  Vec2 unit[4] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};

  render::MeshBuilder& mesh = render::MeshBuilder::Shared();
  mesh.Clear();
  for (const Particle& p : particles_) {
    float t = p.age / p.lifetime;
    float size = p.size * settings.sizeOverLifetime.Evaluate(t) * scale;
    Color color = p.color * settings.colorOverLifetime.Evaluate(t) * tint;
    if (size <= 0 || color.a <= 0) continue;
    Vec2 centre = local ? emitter.Apply(p.position) : p.position;
    float rad = p.rotation * kDegToRad;
    float cs = std::cos(rad), sn = std::sin(rad);
    uint32_t packed = color.Packed();
    int first = mesh.VertexCount();
    for (int k = 0; k < 4; ++k) {
      Vec2 o{unit[k].x * size, unit[k].y * size * aspect};
      mesh.AddVertex(centre + Vec2(cs * o.x - sn * o.y, sn * o.x + cs * o.y), uvCorners[k], packed);
    }
    mesh.AddQuad(first);
  }
  mesh.Submit(painter, sprite->texture, settings.blend);
}

}  // namespace engine
