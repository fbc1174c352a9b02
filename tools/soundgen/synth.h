// The building blocks of the generated sounds: seeded noise, filters, envelopes and a few instrument tones.
// Everything is computed from the seed and the arguments alone, so every run writes the same files.
#pragma once

#include <cstdint>

#include "tools/soundgen/sound.h"

namespace soundgen {

constexpr double kTau = 6.283185307179586;

// White noise from a fixed seed, -1 to 1.
class Noise {
 public:
  explicit Noise(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  double Next();

 private:
  uint64_t state_;
};

// One-pole low-pass filter.
class Lowpass {
 public:
  Lowpass(double cutoffHz, int rate);
  double Process(double x);

 private:
  double a_;
  double y_ = 0;
};

// Resonant band-pass whose centre may move every sample (a state-variable filter).
class Bandpass {
 public:
  Bandpass(int rate, double q) : rate_(rate), damping_(1.0 / q) {}
  double Process(double x, double centreHz);

 private:
  int rate_;
  double damping_;
  double low_ = 0;
  double band_ = 0;
};

double MidiToHz(double note);
// Rises linearly over `attack` seconds, then dies away with time constant `tau`; 0 before 0.
double Strike(double t, double attack, double tau);
// A plucked string: harmonics that die away faster the higher they are.
double Pluck(double t, double hz, double decay, int rate);
// A small bell: a few inharmonic partials, the high ones short.
double Bell(double t, double hz, double decay, int rate);
// A soft sine with its octave; `phase` in cycles lets callers glide the pitch.
double SoftTone(double phase);

// Ramps the first `fadeIn` and last `fadeOut` seconds so the sound starts and ends at silence.
void FadeEdges(Sound& sound, double fadeIn, double fadeOut);
// Scales the sound so its loudest sample sits at `peakDb` dBFS.
void Normalize(Sound& sound, double peakDb);

}  // namespace soundgen
