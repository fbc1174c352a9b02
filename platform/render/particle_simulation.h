// The particles of one emitter, without a component: emission over time and in bursts, motion under
// gravity, colour and size over each particle's life, and drawing as sprite quads. The world's
// ParticleSystem and the canvas's UIParticleSystem each run one. Nothing allocates once the particle store
// has reached the settings' maximum.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/keyframes.h"
#include "platform/render/painter.h"
#include "platform/render/sprite.h"

namespace engine {

struct FloatRange {
  float min = 0;
  float max = 0;
};

struct ColorRange {
  Color min = Color::White();
  Color max = Color::White();
};

enum class EmitShape {
  Point,      // at the origin, in every direction
  Circle,     // inside `radius`, outward from the centre
  Cone,       // at the origin, within `arc` degrees about `direction`
  Rectangle,  // inside `size`, within `arc` degrees about `direction`
};

// Local particles move with their emitter; world (or canvas) ones stay where they were left.
enum class SimulationSpace { Local, World };

struct ParticleBurst {
  float time = 0;  // seconds into each cycle
  int count = 0;
};

struct ParticleSettings {
  float duration = 1;  // seconds of one cycle
  bool looping = true;
  bool playOnAwake = true;
  int maxParticles = 100;
  float rateOverTime = 10;  // particles a second
  std::vector<ParticleBurst> bursts;

  FloatRange startLifetime{1, 1};  // seconds
  FloatRange startSpeed{1, 1};     // units a second
  FloatRange startSize{0.1f, 0.1f};
  FloatRange startRotation{0, 0};  // degrees
  ColorRange startColor;
  Vec2 gravity{0, 0};  // units a second squared, in world (or canvas) space

  EmitShape shape = EmitShape::Cone;
  float radius = 1;
  float arc = 30;
  float direction = 0;  // degrees from up (+y), counter-clockwise
  Vec2 size{1, 1};

  Gradient colorOverLifetime;  // multiplies the start colour
  Curve sizeOverLifetime;      // multiplies the start size
  SimulationSpace space = SimulationSpace::Local;
  const render::Sprite* sprite = nullptr;  // the soft circle when unset
  render::BlendMode blend = render::BlendMode::Alpha;
};

class ParticleSimulation {
 public:
  ParticleSimulation();

  ParticleSettings settings;

  // Starts a cycle unless already playing; particles alive stay.
  void Play();
  // Stops emitting; the particles live out their lives unless cleared.
  void Stop(bool clear = false);
  void Clear();
  // What enabling the owning component does: a fresh start when the settings play on awake.
  void OnOwnerEnabled();
  bool IsPlaying() const { return playing_; }
  // Playing, or particles still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  // Emits at once, up to the maximum, whether playing or not.
  void Emit(int count, const Affine2& emitter);

  // Advances by dt seconds; `emitter` maps the emitter's local space to world (or canvas) space.
  void Step(float dt, const Affine2& emitter);
  // Draws with a painter that takes world (or canvas) space; `tint` multiplies every colour.
  void Draw(render::Painter& painter, const Affine2& emitter, Color tint) const;
  // World (or canvas) bounds of the particles as of the last step; empty when there are none.
  Rect Bounds() const { return bounds_; }

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age;
    float lifetime;
    float size;
    float rotation;
    Color color;
  };

  float Next();  // uniform in [0, 1)
  float Pick(FloatRange range) { return range.min + (range.max - range.min) * Next(); }
  void EmitOne(const Affine2& emitter);
  void Bursts(float from, float to, const Affine2& emitter);

  std::vector<Particle> particles_;
  bool playing_ = false;
  float time_ = 0;
  float pending_ = 0;  // fractional particles owed by the rate
  Rect bounds_;
  uint64_t random_;
};

}  // namespace engine
