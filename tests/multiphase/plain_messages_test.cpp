// The plain form of every refusal a library caller can meet: each step of
// the registry from its passing cases, one input at a time set to values no
// correlation takes. A plain message names the quantity and the range in
// words a caller can act on: never the screens' routine names ("ERROR in Sub
// 24", "Prop. 11"), their requests ("please reenter", "hit ENTER") or their
// line breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>
#include <cstddef>
#include <string>

#include "multiphase/step_registry.hpp"

namespace marola {
namespace {

// The screens' words, in lower case.
std::string screenWordingIn(const std::string& plain) {
  // The search runs on a lower-case copy, so "ERROR" and "Error" both match the one entry "error"
  // in the list.
  std::string lower = plain;
  // The parameter is unsigned char because std::tolower is undefined for a negative argument,
  // which a plain char outside ASCII can become.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The first entry found in list order is returned, not the earliest in the text. "prop" is
  // listed only with a dot or a blank after it, so that a word such as "proportion" does not
  // match.
  for (const char* word : {"error", "reenter", "re-enter", "please", "hit enter", "try again", "prop.", "prop ",
                           "halted", "\n"}) {
    if (lower.find(word) != std::string::npos) return word;
  }
  // The optional blank catches both "sub 24" and "sub1", and the required digit lets words such as
  // "substance" through. Being static, the pattern is compiled once for all calls.
  static const std::regex routine("sub ?[0-9]");
  if (std::regex_search(lower, routine)) return "sub <number>";
  // An empty string means that no screen wording was found; checkRefusals compares against it.
  return {};
}

// Zero, negative, huge, NaN, tiny and large: no single value is wrong for every quantity. For
// instance 0.001 is an ordinary mole fraction but far too small for a porosity in percent.
const float kUnusable[] = {0, -1, -1e30f, 1e30f, NAN, 0.001f, 1e5f};

// Runs the row's step on each of its cases with each input set to each
// unusable value in turn; every refusal's plain form must be free of the
// screens' words. Returns how many refusals there were.
template <typename Row>
int checkRefusals(const Row& row) {
  using In = typename Row::Inputs;
  int refusals = 0;
  for (const In& base : row.cases) {
    EXPECT_TRUE(row.step(base).ok()) << row.name << ": the passing case";
    for (std::size_t i = 0; i < row.inputCount(); ++i) {
      const StepInput<In>& input = row.inputs[i];
      for (float value : kUnusable) {
        In in = base;
        in.*input.member = value;
        const auto r = row.step(in);
        if (r.ok()) continue;
        ++refusals;
        const std::string plain = r.diagnostic().plain();
        EXPECT_FALSE(plain.empty()) << row.name << ": " << quantityInfo(input.quantity).name << " at " << value;
        EXPECT_EQ(screenWordingIn(plain), "")
            << row.name << ": " << quantityInfo(input.quantity).name << " at " << value << ": " << plain;
      }
    }
  }
  return refusals;
}

// Every step of the registry that has cases (all but those that read the
// component table, which no constant holds), each input made unusable one
// at a time. A step that checks a range refuses something.
TEST(PlainMessages, EveryStepOfTheRegistry) {
  int steps = 0;
  forEachStepRow([&](const auto& row) {
    if (row.cases.empty()) return;
    ++steps;
    const int refusals = checkRefusals(row);
    if (row.rangeCount() > 0) {
      EXPECT_GT(refusals, 0) << row.name;
    }
  });
  EXPECT_GT(steps, 0);
}

}  // namespace
}  // namespace marola
