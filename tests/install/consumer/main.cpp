// Prints a few results of the installed library, one per line, and the
// plain form of a refused input's diagnostic.
#include <marola/marola.hpp>

#include <cstdio>

int main() {
  std::printf("version %s\n", marola::kVersion);

  const auto z = marola::zFactorStep({1.5f, 2.0f});
  if (!z) return 1;
  std::printf("Z at Tr 1.5, Pr 2: %.5f\n", static_cast<double>(z->zFactor));

  // Many points at once, the same Z bit for bit.
  const float tr[] = {1.5f, 2.0f, 1.0f};
  const float pr[] = {2.0f, 20.0f, 2.0f};
  marola::ZBatchResult batch[3];
  marola::zFactorBatch(tr, pr, batch);
  if (!batch[0].ok() || batch[0].zFactor != z->zFactor || batch[2].ok()) return 1;
  std::printf("batch: %.5f %.5f, refused: %s\n", static_cast<double>(batch[0].zFactor),
              static_cast<double>(batch[1].zFactor), marola::zBatchDiagnostic(tr[2], pr[2], batch[2]).plain().c_str());

  marola::BubblePointInputs oil;
  oil.gasGravity = 0.75f;
  oil.oilGravity = 35;
  oil.separatorPressure = 100;
  oil.separatorTemperature = 80;
  oil.temperature = 180;
  oil.initialGasOilRatio = 500;
  const auto pb = marola::bubblePointStep(oil);
  if (!pb) return 1;
  std::printf("bubble point %.2f psia\n", static_cast<double>(pb->bubblePointPressure));

  oil.separatorTemperature = 200;
  const auto refused = marola::bubblePointStep(oil);
  if (refused) return 1;
  std::printf("refused: %s\n", refused.diagnostic().plain().c_str());

  const auto cf = marola::rockCompressibilityStep({30});
  if (cf) return 1;
  std::printf("refused: %s\n", cf.diagnostic().plain().c_str());
  return 0;
}
