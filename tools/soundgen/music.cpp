#include "tools/soundgen/music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "tools/soundgen/synth.h"

namespace soundgen {

namespace {

constexpr int kRate = 22050;
constexpr double kBeat = 60.0 / 90.0;
constexpr int kBars = 12;
constexpr double kBar = 4 * kBeat;
constexpr size_t kFrames = static_cast<size_t>(kBars * kBar * kRate + 0.5);

struct Chord {
  int bass;
  std::array<int, 4> tones;  // the pad's voicing, low to high
};

// D add9, Bm7, Gmaj7, Asus4, D, F#m7, Gmaj7, A, Em7, C add9, Bm7, A: the last bar leads back to the first.
constexpr std::array<Chord, kBars> kChords = {{
    {50, {57, 62, 64, 66}},
    {47, {54, 57, 59, 62}},
    {43, {54, 59, 62, 67}},
    {45, {57, 62, 64, 69}},
    {50, {57, 62, 66, 69}},
    {42, {57, 61, 64, 66}},
    {43, {55, 59, 62, 66}},
    {45, {57, 61, 64, 69}},
    {40, {55, 59, 62, 64}},
    {48, {55, 60, 62, 64}},
    {47, {54, 57, 59, 62}},
    {45, {57, 61, 64, 69}},
}};

struct MelodyNote {
  int bar;
  double beat;
  double beats;
  int note;
};

constexpr MelodyNote kMelody[] = {
    {0, 0, 2, 78},   {0, 2, 1, 76},     {0, 3, 1, 74}, {1, 0, 1.5, 78}, {1, 1.5, 0.5, 81}, {1, 2, 2, 78},
    {2, 0, 2, 83},   {2, 2, 1, 81},     {2, 3, 1, 78}, {3, 0, 3, 76},   {4, 0, 1.5, 81},   {4, 1.5, 0.5, 78},
    {4, 2, 1, 81},   {4, 3, 1, 83},     {5, 0, 2, 85}, {5, 2, 2, 81},   {6, 0, 1, 83},     {6, 1, 1, 81},
    {6, 2, 1, 78},   {6, 3, 1, 74},     {7, 0, 4, 76}, {8, 0, 1.5, 79}, {8, 1.5, 0.5, 78}, {8, 2, 2, 76},
    {9, 0, 1.5, 76}, {9, 1.5, 0.5, 74}, {9, 2, 1, 76}, {9, 3, 1, 79},   {10, 0, 3, 78},    {10, 3, 1, 74},
    {11, 0, 2, 76},  {11, 2, 2, 73},
};

// The loop being written: every note is added at its place, wrapping past the end to the start.
class LoopBuffer {
 public:
  LoopBuffer() : left_(kFrames, 0.0), right_(kFrames, 0.0) {}

  // Adds `seconds` of `voice(t)` from `start`, panned from -1 (left) to 1 (right) at equal power.
  // `voice` is called in time order. Its last tenth of a second ramps down, so no note ends on a step.
  void Add(double start, double seconds, double pan, const std::function<double(double)>& voice) {
    const double angle = (pan + 1) * kTau / 8;
    const double toLeft = std::cos(angle), toRight = std::sin(angle);
    const size_t first = static_cast<size_t>(std::lround(start * kRate));
    const size_t length = static_cast<size_t>(seconds * kRate);
    const size_t ramp = static_cast<size_t>(0.1 * kRate);
    for (size_t i = 0; i < length; ++i) {
      double v = voice(static_cast<double>(i) / kRate);
      if (i + ramp > length) v *= static_cast<double>(length - i) / ramp;
      const size_t at = (first + i) % kFrames;
      left_[at] += v * toLeft;
      right_[at] += v * toRight;
    }
  }

  std::vector<double>& Left() { return left_; }
  std::vector<double>& Right() { return right_; }

 private:
  std::vector<double> left_, right_;
};

double BarStart(int bar) { return bar * kBar; }

// Slow swell and fade of the held chords.
double PadEnvelope(double t, double held) {
  const double rise = 1.0 - std::exp(-t / 0.35);
  return t < held ? rise : rise * std::exp(-(t - held) / 0.45);
}

void AddPad(LoopBuffer& loop) {
  for (int bar = 0; bar < kBars; ++bar) {
    for (int tone : kChords[bar].tones) {
      // Two voices a few cents apart, one to each side, give the pad its width.
      for (double cents : {-4.0, 4.0}) {
        const double hz = MidiToHz(tone + cents / 100);
        loop.Add(BarStart(bar), kBar + 2.0, cents < 0 ? -0.6 : 0.6,
                 [=](double t) { return 0.045 * PadEnvelope(t, kBar) * SoftTone(hz * t); });
      }
    }
  }
}

void AddBass(LoopBuffer& loop) {
  for (int bar = 0; bar < kBars; ++bar) {
    const double hz = MidiToHz(kChords[bar].bass);
    loop.Add(BarStart(bar), kBar + 0.6, 0, [=](double t) {
      const double fade = t < kBar - 0.1 ? 1.0 : std::exp(-(t - (kBar - 0.1)) / 0.15);
      return 0.2 * Strike(t, 0.03, 1.8) * fade * SoftTone(hz * t);
    });
  }
}

// A harp picking the chord: quarter notes in the first four bars, eighths after.
void AddHarp(LoopBuffer& loop) {
  static constexpr int kPattern[] = {0, 1, 2, 3, 4, 3, 2, 1};
  for (int bar = 0; bar < kBars; ++bar) {
    const auto& tones = kChords[bar].tones;
    const int steps = bar < 4 ? 4 : 8;
    for (int step = 0; step < steps; ++step) {
      const int pick = kPattern[bar < 4 ? step * 2 : step];
      const int note = pick < 4 ? tones[pick] : tones[0] + 12;
      const double hz = MidiToHz(note);
      const double level = step == 0 ? 0.12 : 0.085;
      loop.Add(BarStart(bar) + step * kBar / steps, 2.4, step % 2 ? 0.35 : -0.35,
               [=](double t) { return level * Pluck(t, hz, 0.9, kRate); });
    }
  }
}

// A soft flute: a slow breath in, a gentle vibrato once the note settles, a short release.
void AddFlute(LoopBuffer& loop) {
  for (const MelodyNote& n : kMelody) {
    const double hz = MidiToHz(n.note);
    const double held = n.beats * kBeat;
    const uint64_t seed = 100 + static_cast<uint64_t>(n.bar * 8 + n.beat * 2);
    loop.Add(BarStart(n.bar) + n.beat * kBeat, held + 0.6, 0.15,
             [=, phase = 0.0, breath = Noise(seed), air = Lowpass(1500, kRate)](double t) mutable {
               const double depth = 0.004 * std::clamp((t - 0.25) / 0.3, 0.0, 1.0);
               phase += hz * (1 + depth * std::sin(kTau * 5.0 * t)) / kRate;
               const double rise = std::min(1.0, t / 0.08);
               const double body =
                   t < held ? 1.0 - 0.15 * std::min(1.0, t / 1.5) : 0.85 * std::exp(-(t - held) / 0.12);
               const double tone = std::sin(kTau * phase) + 0.22 * std::sin(2 * kTau * phase) +
                                   0.06 * std::sin(3 * kTau * phase);
               return 0.13 * rise * body * (tone + 0.05 * air.Process(breath.Next()));
             });
  }
}

// A bell at the end of each four-bar phrase.
void AddBells(LoopBuffer& loop) {
  for (int bar : {3, 7, 11}) {
    const double hz = MidiToHz(kChords[bar].tones[3] + 12);
    loop.Add(BarStart(bar) + 3 * kBeat, 2.5, -0.2, [=](double t) { return 0.05 * Bell(t, hz, 0.8, kRate); });
  }
}

// One channel of a small room: four damped combs into two all-passes.
class Room {
 public:
  explicit Room(int spread) {
    for (int length : {558, 594, 638, 678}) combs_.push_back({std::vector<double>(length + spread, 0.0)});
    for (int length : {113, 278}) passes_.push_back({std::vector<double>(length + spread / 2, 0.0)});
  }

  double Process(double x) {
    double sum = 0;
    for (Line& comb : combs_) {
      double& slot = comb.samples[comb.at];
      comb.damped += 0.3 * (slot - comb.damped);
      sum += slot;
      slot = x + 0.8 * comb.damped;
      comb.at = (comb.at + 1) % comb.samples.size();
    }
    double y = sum * 0.25;
    for (Line& pass : passes_) {
      double& slot = pass.samples[pass.at];
      const double out = slot - 0.5 * y;
      slot = y + 0.5 * out;
      pass.at = (pass.at + 1) % pass.samples.size();
      y = out;
    }
    return y;
  }

 private:
  struct Line {
    std::vector<double> samples;
    size_t at = 0;
    double damped = 0;
  };
  std::vector<Line> combs_, passes_;
};

// Runs the loop through the room twice and keeps the second pass, whose tail came round from the end.
void AddRoom(std::vector<double>& channel, int spread) {
  Room room(spread);
  std::vector<double> wet(kFrames);
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < kFrames; ++i) wet[i] = room.Process(channel[i]);
  for (size_t i = 0; i < kFrames; ++i) channel[i] += 0.28 * wet[i];
}

}  // namespace

Sound Music::Loop() {
  LoopBuffer loop;
  AddPad(loop);
  AddBass(loop);
  AddHarp(loop);
  AddFlute(loop);
  AddBells(loop);
  AddRoom(loop.Left(), 0);
  AddRoom(loop.Right(), 23);

  Sound sound;
  sound.file = "bgr_music.wav";
  sound.rate = kRate;
  sound.channels = 2;
  sound.samples.resize(kFrames * 2);
  for (size_t i = 0; i < kFrames; ++i) {
    sound.samples[2 * i] = static_cast<float>(loop.Left()[i]);
    sound.samples[2 * i + 1] = static_cast<float>(loop.Right()[i]);
  }
  Normalize(sound, -3);
  return sound;
}

}  // namespace soundgen
