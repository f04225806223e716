#pragma once

// Independent transcriptions of the correlations, compared bit for bit with
// the program's pure functions over seeded random points of each range.
//
// The precision rule, as every transcription follows it:
//   - an input is a float, as the user types it (Sweep::typed draws one);
//   - a transcription takes its inputs as double (a float widens exactly),
//     writes its constants as double literals and so evaluates every
//     expression in double;
//   - each value that the program stores, a result or a named intermediate,
//     goes through stored(), which rounds it to float once; it is read back
//     widened, as the program reads a float working variable.
// A transcription is written from the published formula alone and never
// calls the program; an int or float product, or an intermediate held in
// double where the program stores it, shows as a differing bit.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace marola::transcription {

// A value as the program stores it: rounded to single precision. The float
// goes through a volatile: GCC 12 at -O2 (its SLP vectorizer) drops the
// rounding of floats that are widened again and written to adjacent doubles,
// as the members of a transcription's struct are.
inline double stored(double value) {
  volatile float single = static_cast<float>(value);
  return single;
}

// Enough points to reach the few per cent of inputs on which one rounding
// shows.
inline constexpr int kPoints = 4000;

// One sweep: draws the inputs of each point and compares results.
class Sweep {
 public:
  explicit Sweep(std::uint32_t seed) : rng_(seed) {}

  // An input in [lo, hi] as typed: half the time a short decimal (up to
  // three places), otherwise any float of the range.
  float typed(double lo, double hi) {
    double u = std::uniform_real_distribution<double>(lo, hi)(rng_);
    if (chance(0.5)) {
      const double scale = std::pow(10.0, static_cast<double>(rng_() % 4));
      const double decimal = std::round(u * scale) / scale;
      if (lo <= decimal && decimal <= hi) u = decimal;
    }
    return keep(static_cast<float>(u));
  }
  // One of a few values (a branch: a zero fraction, a coefficient bound).
  float oneOf(std::initializer_list<float> values) {
    const std::size_t k = rng_() % values.size();
    return keep(*(values.begin() + static_cast<std::ptrdiff_t>(k)));
  }
  bool chance(double probability) { return std::uniform_real_distribution<double>(0, 1)(rng_) < probability; }

  // The program's float against the transcription's stored value.
  void same(std::string_view what, float program, double transcribed) {
    compared();
    const float t = static_cast<float>(transcribed);
    const bool wasStored = static_cast<double>(t) == transcribed || std::isnan(transcribed);
    if (wasStored && std::bit_cast<std::uint32_t>(program) == std::bit_cast<std::uint32_t>(t)) return;
    char text[160];
    std::snprintf(text, sizeof text, "%.*s: program %.9g, transcription %.17g%s", static_cast<int>(what.size()),
                  what.data(), static_cast<double>(program), transcribed, wasStored ? "" : " (not stored)");
    miss(text);
  }
  void same(std::string_view what, int program, int transcribed) {
    compared();
    if (program == transcribed) return;
    miss(std::string(what) + ": program " + std::to_string(program) + ", transcription " +
         std::to_string(transcribed));
  }
  // Whether the program gave a result where the transcription has one.
  void same(std::string_view what, bool program, bool transcribed) {
    compared();
    if (program == transcribed) return;
    miss(std::string(what) + (program ? ": only the program gives a result" : ": the program gives no result"));
  }

  void startPoint() {
    inputs_.clear();
    pointCompared_ = false;
  }
  // Points on which something was compared.
  int comparedPoints() const { return comparedPoints_; }
  int mismatches() const { return mismatches_; }
  const std::string& report() const { return report_; }

 private:
  void compared() {
    if (!pointCompared_) ++comparedPoints_;
    pointCompared_ = true;
  }
  float keep(float value) {
    inputs_.push_back(value);
    return value;
  }
  void miss(const std::string& text) {
    if (++mismatches_ > 5) return;
    report_ += "\n  " + text + " at inputs";
    char number[32];
    for (float v : inputs_) {
      std::snprintf(number, sizeof number, " %.9g", static_cast<double>(v));
      report_ += number;
    }
  }

  std::mt19937 rng_;
  std::vector<float> inputs_;
  bool pointCompared_ = false;
  int comparedPoints_ = 0;
  int mismatches_ = 0;
  std::string report_;
};

// Runs `point(sweep)` on `points` seeded points; every comparison must hold
// bit for bit. A point may return before comparing (inputs the formula is
// not meant for), but most must compare.
template <typename Point>
void sweep(Point point, int points = kPoints, std::uint32_t seed = 23) {
  Sweep s(seed);
  for (int k = 0; k < points; ++k) {
    s.startPoint();
    point(s);
  }
  EXPECT_EQ(s.mismatches(), 0) << s.report();
  EXPECT_GE(s.comparedPoints(), points / 2);
}

}  // namespace marola::transcription
