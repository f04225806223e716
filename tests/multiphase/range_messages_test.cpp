#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "multiphase/step_registry.hpp"

namespace marola {
namespace {

// Every range table a step of the registry checks, each once.
std::vector<const RangeTable*> publishedTables() {
  std::vector<const RangeTable*> tables;
  forEachStepRow([&](const auto& row) {
    for (std::size_t i = 0; i < row.rangeCount(); ++i) {
      if (std::find(tables.begin(), tables.end(), row.ranges[i]) == tables.end()) tables.push_back(row.ranges[i]);
    }
  });
  return tables;
}

// The numbers a message text prints ("2 to 26", ".53 to 1.259", "111. to
// 9485.", "> -459.7"), in order, leaving out those of a label: a number
// written onto a letter ("CO2", "sub1") or after "Sub " or "Prop. " (the
// routine's name). A minus sign after a blank is the number's.
std::vector<double> numbersIn(const std::string& text) {
  std::vector<double> found;
  const auto labelBefore = [&](std::size_t i) {
    if (i > 0 && std::isalpha(static_cast<unsigned char>(text[i - 1]))) return true;
    for (const char* label : {"Sub ", "sub ", "Prop. ", "prop. "}) {
      const std::string word(label);
      if (i >= word.size() && text.compare(i - word.size(), word.size(), word) == 0) return true;
    }
    return false;
  };
  for (std::size_t i = 0; i < text.size();) {
    const bool starts = std::isdigit(static_cast<unsigned char>(text[i])) ||
                        (text[i] == '.' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])));
    if (!starts) {
      ++i;
      continue;
    }
    const bool negative = i >= 2 && text[i - 1] == '-' && text[i - 2] == ' ';
    char* end = nullptr;
    const double number = std::strtod(text.c_str() + i - (negative ? 1 : 0), &end);
    if (!labelBefore(i)) found.push_back(number);
    i = static_cast<std::size_t>(end - text.c_str());
  }
  return found;
}

// A printed number names a bound when it is the bound, or the bound set a
// hair inside it (within 1e-5 of it, as 14.6999 for a printed 14.7, so that
// a typed 14.7 in single precision passes).
bool namesBound(double printed, const Range& r) {
  for (double bound : {r.low, r.high}) {
    if (printed == bound || std::fabs(printed - bound) <= 1e-5 * std::fabs(printed)) return true;
  }
  return false;
}

TEST(RangeMessages, EveryNumberAMessagePrintsIsItsBound) {
  for (const RangeTable* table : publishedTables()) {
    for (const Range& r : table->ranges) {
      SCOPED_TRACE(std::string(table->correlation) + ": " + std::string(r.head) + std::string(r.tail));
      EXPECT_LE(r.low, r.high);
      // The words after the value state the range; when the value ends the
      // message, the words before it do.
      std::vector<double> printed = numbersIn(std::string(r.tail));
      if (printed.empty()) printed = numbersIn(std::string(r.head));
      ASSERT_FALSE(printed.empty());
      for (double n : printed) EXPECT_TRUE(namesBound(n, r)) << n;
      EXPECT_NE(r.quantity, Quantity::none);
    }
  }
}

TEST(RangeMessages, RockCompressibilityStepRefusesWithTheScreenText) {
  const auto ok = rockCompressibilityStep({20});
  ASSERT_TRUE(ok.ok());
  EXPECT_NEAR(ok->rockCompressibility, 3.64682e-06, 1e-11);
  const auto refused = rockCompressibilityStep({30});
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.diagnostic().screenText, "ERROR in Sub 23: % Porosity= 30 , not in range 2 to 26");
  EXPECT_EQ(refused.diagnostic().next, Next::showForm);
  EXPECT_EQ(refused.diagnostic().plain(), "porosity 30 % is outside 2 to 26 %");
}

}  // namespace
}  // namespace marola
