/*
 * Builds the short effects in memory from sines, filtered noise and decaying envelopes. Each
 * builder hands Mono a function of time in seconds, Mono calls it once a sample, and Finish fades
 * the edges and sets the level. Phases and filters live in variables the function captures, so
 * they carry over from sample to sample and every builder makes its own. Effects::All collects the
 * results; nothing is written to disk here.
 */
#include "tools/soundgen/effects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "tools/soundgen/synth.h"

namespace soundgen {

namespace {

constexpr int kRate = 44100;

// Samples `at(t)` in time order, so `at` may keep state from one sample to the next.
Sound Mono(std::string file, double seconds, const std::function<double(double)>& at) {
  Sound sound;
  sound.file = std::move(file);
  sound.rate = kRate;
  sound.channels = 1;
  // 0.2 s gives 8820 frames, the last one taken at 8819 / 44100 s.
  const size_t frames = static_cast<size_t>(seconds * kRate);
  sound.samples.resize(frames);
  for (size_t i = 0; i < frames; ++i)
    sound.samples[i] = static_cast<float>(at(static_cast<double>(i) / kRate));
  return sound;
}

// Finishes an effect: no step at either end, and its loudness.
Sound Finish(Sound sound, double fadeOut, double peakDb) {
  // The fades come before Normalize because they can lower the peak it measures.
  FadeEdges(sound, 0.002, fadeOut);
  Normalize(sound, peakDb);
  return sound;
}

// A wooden tick whose pitch falls quickly.
Sound ButtonClick() {
  double phase = 0;
  return Finish(Mono("button_click.wav", 0.07,
                     [&](double t) {
                       // The phase is summed in cycles, because the pitch moves: it starts at 1800
                       // Hz, is near 1231 Hz after 10 ms and tends to 900 Hz. Multiplying t by a
                       // changing frequency would bend the pitch wrongly.
                       phase += (900.0 + 900.0 * std::exp(-t / 0.01)) / kRate;
                       return 0.8 * std::sin(kTau * phase) * Strike(t, 0.001, 0.012) +
                              0.5 * std::sin(kTau * 620.0 * t) * Strike(t, 0.001, 0.02);
                     }),
                0.01, -12);
}

// A sword swish that rises and falls, with a soft thump where it lands.
Sound AttackMelee(int take) {
  static constexpr double kPitch[] = {1.0, 0.92, 1.08};
  // One entry a take, counted from 0, so a fourth take in All needs a fourth value here; the file
  // names count from 1.
  const double pitch = kPitch[take];
  Noise noise(10 + take);
  Bandpass band(kRate, 2.5);
  Lowpass soften(3500, kRate);
  double phase = 0;
  return Finish(Mono("sfx_attack_melee_" + std::to_string(take + 1) + ".wav", 0.2,
                     [&](double t) {
                       const double swell = t < 0.05 ? t / 0.05 : std::exp(-(t - 0.05) / 0.04);
                       // The band's centre follows half a sine wave: 500 Hz at the start, 2700 Hz
                       // at 80 ms and 500 Hz again at 160 ms, times the take's pitch. The min
                       // holds it there, where the sine would otherwise turn negative.
                       const double centre =
                           pitch * (500.0 + 2200.0 * std::sin((kTau / 2) * std::min(t / 0.16, 1.0)));
                       const double swish = soften.Process(band.Process(noise.Next(), centre)) * swell;
                       const double since = t - 0.06;
                       // Until 60 ms the phase stays 0 and so does its sine, which keeps the thump
                       // silent whatever Strike gives for a negative time.
                       if (since > 0) phase += pitch * (75.0 + 90.0 * std::exp(-since / 0.02)) / kRate;
                       const double thump = std::sin(kTau * phase) * Strike(since, 0.003, 0.035);
                       return 0.9 * swish + 0.6 * thump;
                     }),
                0.03, -14);
}

// An arrow leaving the string: a falling hiss over a short low twang.
Sound AttackRange(int take) {
  static constexpr double kPitch[] = {1.0, 1.07, 0.94};
  const double pitch = kPitch[take];
  Noise noise(20 + take);
  Bandpass band(kRate, 3.0);
  Lowpass soften(4500, kRate);
  return Finish(Mono("sfx_attack_range_" + std::to_string(take + 1) + ".wav", 0.2,
                     [&](double t) {
                       // The hiss falls from 3500 Hz towards 1200 Hz, covering about 63 percent of
                       // the way in the first 50 ms.
                       const double centre = pitch * (1200.0 + 2300.0 * std::exp(-t / 0.05));
                       const double hiss =
                           soften.Process(band.Process(noise.Next(), centre)) * Strike(t, 0.01, 0.045);
                       return 0.9 * hiss + 0.3 * Pluck(t, pitch * 220.0, 0.06, kRate);
                     }),
                0.03, -14);
}

// Two quick coin chimes, a fourth apart.
Sound ExpCollect() {
  const double low = MidiToHz(83), high = MidiToHz(88);
  return Finish(Mono("sfx_exp_collect.wav", 0.3,
                     [&](double t) {
                       // The second bell starts 70 ms late. Until then it is asked for negative
                       // times, so the pause relies on Bell being silent there.
                       return 0.7 * Bell(t, low, 0.12, kRate) + 0.7 * Bell(t - 0.07, high, 0.12, kRate);
                     }),
                0.05, -12);
}

// Three glassy notes rising, with a faint sparkle of high noise.
Sound GemCollect() {
  const double notes[] = {MidiToHz(88), MidiToHz(92), MidiToHz(95)};
  Noise noise(30);
  Bandpass band(kRate, 4.0);
  return Finish(
      Mono("sfx_gem_collect.wav", 0.45,
           [&](double t) {
             double sum = 0;
             for (int i = 0; i < 3; ++i) {
               // The notes enter at 0, 50 and 100 ms, each with its own clock; one that has not
               // begun is skipped.
               const double since = t - 0.05 * i;
               if (since < 0) continue;
               sum += 0.5 *
                      (std::sin(kTau * notes[i] * since) + 0.15 * std::sin(3 * kTau * notes[i] * since)) *
                      Strike(since, 0.002, 0.15);
             }
             return sum + 0.12 * band.Process(noise.Next(), 6000.0) * Strike(t, 0.01, 0.08);
           }),
      0.08, -12);
}

// A rising harp arpeggio over a soft major chord, the top note ringing as a bell.
Sound LevelRarityComplete() {
  const double arpeggio[] = {MidiToHz(74), MidiToHz(78), MidiToHz(81), MidiToHz(86)};
  const double chord[] = {MidiToHz(62), MidiToHz(66), MidiToHz(69)};
  return Finish(Mono("sfx_level_rarity_complete.wav", 0.95,
                     [&](double t) {
                       double sum = 0;
                       for (int i = 0; i < 4; ++i) sum += 0.5 * Pluck(t - 0.09 * i, arpeggio[i], 0.35, kRate);
                       // 0.27 is 3 * 0.09, the moment the fourth plucked note starts, so bell and
                       // pluck sound as one. Change the two together.
                       sum += 0.25 * Bell(t - 0.27, arpeggio[3], 0.4, kRate);
                       const double pad = std::min(1.0, t / 0.15) * std::exp(-t / 0.5);
                       for (double hz : chord) sum += 0.1 * pad * SoftTone(hz * t);
                       return sum;
                     }),
                0.2, -8);
}

// A heavy door sliding open: a low rumble that swells and settles with a soft thud.
Sound OpenDoor() {
  Noise noise(40);
  Lowpass first(600, kRate), second(900, kRate), drift(40, kRate);
  double phase = 0;
  return Finish(Mono("sfx_open_door.wav", 0.8,
                     [&](double t) {
                       // Full from 0.12 s to 0.5 s, then down in a straight line to zero at 0.75
                       // s. The thud at 0.62 s is added outside this swell, which would otherwise
                       // roughly halve it.
                       const double swell =
                           std::min(1.0, t / 0.12) * (t < 0.5 ? 1.0 : std::max(0.0, 1.0 - (t - 0.5) / 0.25));
                       const double low = second.Process(first.Process(noise.Next()));
                       // Taking away the slow part below about 40 Hz leaves the rumble without its
                       // drift.
                       const double rumble = 4.0 * (low - drift.Process(low));
                       // The wobble is added to the phase in cycles, hence the division by kTau:
                       // the pitch sways by 0.3 * 3 = 0.9 Hz around 82 Hz.
                       const double hum = 0.4 * SoftTone(82.0 * t + 0.3 * std::sin(kTau * 3.0 * t) / kTau);
                       const double since = t - 0.62;
                       if (since > 0) phase += (50.0 + 40.0 * std::exp(-since / 0.03)) / kRate;
                       const double thud = std::sin(kTau * phase) * Strike(since, 0.004, 0.06);
                       return swell * (rumble + hum) + 0.7 * thud;
                     }),
                0.08, -10);
}

// A shimmering glide upwards that lands on two bell notes.
Sound UpgradePetWing() {
  const double landA = MidiToHz(81), landB = MidiToHz(88);
  double phase = 0;
  return Finish(
      Mono("sfx_upgrade_pet_wing.wav", 0.7,
           [&](double t) {
             // The pitch climbs one and a half octaves in 0.35 s, from 330 Hz to about 933 Hz, and
             // the min then holds it.
             phase += 330.0 * std::pow(2.0, std::min(t, 0.35) / 0.35 * 1.5) / kRate;
             const double swell = std::min(1.0, t / 0.05) * (t < 0.35 ? 1.0 : std::exp(-(t - 0.35) / 0.1));
             // Dividing by 1.3 keeps the peak at 1, so the shimmer swings between about 0.54 and
             // 1, 18 times a second.
             const double shimmer = (1.0 + 0.3 * std::sin(kTau * 18.0 * t)) / 1.3;
             return 0.5 * swell * shimmer * SoftTone(phase) + 0.5 * Bell(t - 0.3, landA, 0.25, kRate) +
                    0.5 * Bell(t - 0.38, landB, 0.25, kRate);
           }),
      0.1, -9);
}

}  // namespace

std::vector<Sound> Effects::All() {
  // The generator writes what this list holds, so a new builder gives no file until it is added
  // here.
  std::vector<Sound> all;
  all.push_back(ButtonClick());
  for (int take = 0; take < 3; ++take) all.push_back(AttackMelee(take));
  for (int take = 0; take < 3; ++take) all.push_back(AttackRange(take));
  all.push_back(ExpCollect());
  all.push_back(GemCollect());
  all.push_back(LevelRarityComplete());
  all.push_back(OpenDoor());
  all.push_back(UpgradePetWing());
  return all;
}

}  // namespace soundgen
