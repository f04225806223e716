// The default format and every screen mask on arbitrary float bit patterns:
// the field is always the mask's width, or "%" and the bare default format;
// never "inf" or "nan"; the default format reads back as the value to seven
// significant digits. A value that is not finite is a caller's fault (it
// stops this build at the format) and is left out. The bytes after the
// floats may also spell a mask known only at run time: when it parses, it
// is held to the same rules.
#include <cfloat>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>

#include "console/number_format.hpp"
#include "fuzz_support.hpp"

using marola::fuzz::fault;
using marola::fuzz::holdsNonFiniteText;

namespace {

void checkMasked(float value, const marola::PictureMask& mask) {
  const std::string out = marola::formatMasked(value, mask);
  const std::string overflow = "%" + marola::formatNumberBare(value);
  if (out.size() != static_cast<std::size_t>(mask.width()) && out != overflow)
    fault("\"" + out + "\" through " + mask.text() + " is neither the mask's width nor its overflow form");
  if (holdsNonFiniteText(out)) fault("\"" + out + "\" through " + mask.text());
  if (out != overflow && out.find('%') != std::string::npos) fault("\"" + out + "\": a stray %");
}

void checkDefault(float value) {
  const std::string out = marola::formatNumber(value);
  const std::string bare = marola::formatNumberBare(value);
  if (holdsNonFiniteText(out)) fault("\"" + out + "\" in the default format");
  if (out.size() < 3 || out.back() != ' ' || (out[0] != ' ' && out[0] != '-'))
    fault("\"" + out + "\": the default format has lost its spaces");
  // Seven significant digits read back within half a unit of the seventh,
  // give or take a unit in the last place of the float: the digits rounded
  // are those of the shortest decimal form (the digits as typed), itself
  // within half a unit of the float, and reading back rounds once more.
  std::size_t consumed = 0;
  const float back = marola::parseLeadingNumber(bare, &consumed);
  if (consumed != bare.size()) fault("\"" + bare + "\" does not read back whole");
  const double a = std::fabs(static_cast<double>(value));
  const double ulp = static_cast<double>(std::nextafter(std::fabs(value), FLT_MAX)) - a;
  if (a >= FLT_MIN && !(std::fabs(static_cast<double>(back) - value) <= 5.0001e-7 * a + ulp))
    fault("\"" + bare + "\" reads back too far from the value");
}

// The masks as the screens write them, literals built while compiling: the
// same fields as the list (a compiler that built them wrongly would print
// other fields).
void checkLiterals(float value) {
  const marola::PictureMask literals[] = {"####.##", "###.###", "##.####", "#.#####", "#.#####^^^^", "+#.#######^^^^"};
  for (std::size_t k = 0; k < std::size(literals); ++k) {
    if (!(literals[k] == marola::kScreenMasks[k]) || !(marola::PictureMask::parse(literals[k].text()) == literals[k]))
      fault("the literal mask " + literals[k].text() + " does not hold the fields of its text");
    if (marola::formatMasked(value, "####.##") != marola::formatMasked(value, marola::kScreenMasks[0]))
      fault("a literal mask at the call prints otherwise than the same mask from the list");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::size_t at = 0;
  float first = 0;
  bool any = false;
  for (; at + 4 <= size && at < 64; at += 4) {
    float value;
    std::memcpy(&value, data + at, sizeof value);
    if (!std::isfinite(value)) continue;
    if (!any) first = value;
    any = true;
    checkDefault(value);
    checkLiterals(value);
    for (const marola::PictureMask& mask : marola::kScreenMasks) checkMasked(value, mask);
  }
  const std::string_view rest(reinterpret_cast<const char*>(data) + at, size - at);
  if (std::optional<marola::PictureMask> mask = marola::PictureMask::parse(rest)) {
    if (mask->text() != rest) fault("a mask does not write back as it was read");
    if (any && mask->width() <= 64) checkMasked(first, *mask);
  }
  return 0;
}
