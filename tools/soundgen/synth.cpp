/*
 * Computes tones and noise one sample at a time and adjusts finished sounds in place. The tone and
 * envelope functions keep no state, so they can be asked for times in any order. The noise and the
 * filters carry state from call to call, so they need one call per sample, in time order.
 */
#include "tools/soundgen/synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

double Noise::Next() {
  // xorshift64*: fixed arithmetic, the same on every machine.
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  // The top 53 bits fit a double exactly; divided by 2^52 they span 0 to just under 2, so the
  // result reaches -1 but not 1.
  const uint64_t bits = (state_ * 0x2545F4914F6CDD1Dull) >> 11;
  return static_cast<double>(bits) / static_cast<double>(1ull << 52) - 1.0;
}

Lowpass::Lowpass(double cutoffHz, int rate) : a_(1.0 - std::exp(-kTau * cutoffHz / rate)) {}

double Lowpass::Process(double x) {
  y_ += a_ * (x - y_);
  return y_;
}

double Bandpass::Process(double x, double centreHz) {
  // Capping the centre at a sixth of the rate keeps f at or below 2 sin(pi/6) = 1; this kind of
  // filter turns unstable when f grows too large.
  const double f = 2.0 * std::sin(kTau * 0.5 * std::min(centreHz, rate_ / 6.0) / rate_);
  low_ += f * band_;
  const double high = x - low_ - damping_ * band_;
  band_ += f * high;
  return band_;
}

// Note 69 gives 440 Hz and 81 gives 880; fractions work too, 0.04 being 4 cents.
double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

double Strike(double t, double attack, double tau) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

double Pluck(double t, double hz, double decay, int rate) {
  if (t < 0) return 0;
  double sum = 0;
  for (int k = 1; k <= 6; ++k) {
    const double partial = hz * k;
    // Partials above half the rate would fold back as false lower tones. They rise with k, so the
    // first one too high ends the loop.
    if (partial > rate * 0.45) break;
    sum += std::pow(k, -1.4) * std::exp(-t * k / decay) * std::sin(kTau * partial * t);
  }
  // A few milliseconds of rise keep the pluck from clicking.
  return sum * std::min(1.0, t / 0.004);
}

double Bell(double t, double hz, double decay, int rate) {
  if (t < 0) return 0;
  static constexpr double kRatio[] = {1.0, 2.0, 2.76, 4.07};
  static constexpr double kLevel[] = {1.0, 0.35, 0.22, 0.1};
  double sum = 0;
  for (int i = 0; i < 4; ++i) {
    const double partial = hz * kRatio[i];
    if (partial > rate * 0.45) break;
    sum += kLevel[i] * std::exp(-t * (1.0 + 1.5 * i) / decay) * std::sin(kTau * partial * t);
  }
  return sum * std::min(1.0, t / 0.002);
}

double SoftTone(double phase) {
  return std::sin(kTau * phase) + 0.18 * std::sin(2 * kTau * phase) + 0.05 * std::sin(3 * kTau * phase);
}

void FadeEdges(Sound& sound, double fadeIn, double fadeOut) {
  const size_t frames = sound.Frames();
  const size_t in = std::min(frames, static_cast<size_t>(fadeIn * sound.rate));
  const size_t out = std::min(frames, static_cast<size_t>(fadeOut * sound.rate));
  for (size_t i = 0; i < frames; ++i) {
    double gain = 1;
    if (i < in) gain *= static_cast<double>(i) / in;
    // With 10 frames and `out` 4, frames 6 to 9 get 3/4, 2/4, 1/4 and 0.
    if (i + out >= frames && out > 0) gain *= static_cast<double>(frames - 1 - i) / out;
    for (int c = 0; c < sound.channels; ++c)
      sound.samples[i * sound.channels + c] *= static_cast<float>(gain);
  }
}

void Normalize(Sound& sound, double peakDb) {
  float peak = 0;
  for (float s : sound.samples) peak = std::max(peak, std::fabs(s));
  // Silence has no peak to scale by, and dividing by 0 would spoil the samples.
  if (peak <= 0) return;
  const float gain = static_cast<float>(std::pow(10.0, peakDb / 20.0)) / peak;
  for (float& s : sound.samples) s *= gain;
}

}  // namespace soundgen
