// Prints a few results of the installed library, one per line, and the
// plain form of a refused input's diagnostic.
#include <marola/marola.hpp>

#include <cstdio>

int main() {
  std::printf("version %s\n", marola::kVersion);
  const auto cf = marola::rockCompressibilityStep({20});
  if (!cf) return 1;
  std::printf("rock compressibility %.5e\n", static_cast<double>(cf->rockCompressibility));
  const auto refused = marola::rockCompressibilityStep({30});
  if (refused) return 1;
  std::printf("refused: %s\n", refused.diagnostic().plain().c_str());
  return 0;
}
