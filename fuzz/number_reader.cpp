// The number reader on arbitrary bytes: the leading number of any text is
// finite, made of the characters it says it consumed, and the value a
// correctly rounding reader gives those characters (saturated at the largest
// float instead of infinity).
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/number_format.hpp"
#include "fuzz_support.hpp"

using marola::fuzz::fault;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t consumed = 12345;
  const float value = marola::parseLeadingNumber(text, &consumed);
  if (!std::isfinite(value)) fault("the number reader gave a value that is not finite");
  if (consumed > size) fault("the number reader consumed more than the text");
  if (consumed == 0 && value != 0) fault("a value from no characters");
  if (std::signbit(value) && value == 0) fault("a negative zero");

  const std::string_view number = text.substr(0, consumed);
  std::size_t again = 0;
  const float reread = marola::parseLeadingNumber(number, &again);
  if (again != consumed || !(reread == value)) fault("the consumed characters read as another number");
  if (consumed == 0) return 0;

  // The same characters through strtof, D exponents written as E.
  std::string normal(number);
  for (char& c : normal)
    if (c == 'd' || c == 'D') c = 'e';
  errno = 0;
  const float reference = std::strtof(normal.c_str(), nullptr);
  if (errno == ERANGE && std::isinf(reference)) {
    if (!(std::fabs(value) == FLT_MAX)) fault("a number beyond single precision does not saturate");
  } else if (std::fabs(reference) >= FLT_MIN && !(value == reference)) {
    fault("the number reader does not round as strtof does: " + normal);
  }
  return 0;
}
