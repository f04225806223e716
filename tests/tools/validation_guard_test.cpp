// The guard of docs/validation.md: recomputes every figure of the page from
// data/validation/ with the program's own solves and holds it against the
// figure the page states (docs/validation_figures.csv, written with the
// page). A change that moves a solve's accuracy, either way, fails here
// until scripts/validate.sh has written the page anew.

#include <gtest/gtest.h>

#include <fstream>
#include <istream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "validate_data.hpp"
#include "validate_program.hpp"

namespace marola::validation {
namespace {

const std::string kRoot = MAROLA_SOURCE_DIR;
const char* const kRegenerate = "; run scripts/validate.sh to write the page anew";

template <typename T>
T readTable(const std::string& relative, T (*read)(std::istream&, std::string_view)) {
  std::ifstream in(kRoot + "/" + relative, std::ios::binary);
  if (!in) throw std::runtime_error(relative + ": cannot be read");
  return read(in, relative);
}

std::vector<Figure> recomputedFigures() {
  std::vector<Figure> figures =
      zFigureList(zFigures(readTable("data/validation/standing_katz.csv", readStandingKatz), programZ));
  const WaterModels water = programWaterModels();
  const auto more = waterFigureList(
      saturationFigures(readTable("data/validation/water_saturation_pressure.csv", readSaturationPressures),
                        water.saturationPressure),
      viscosityFigures(readTable("data/validation/water_viscosity.csv", readWaterViscosities), water.viscosity));
  figures.insert(figures.end(), more.begin(), more.end());
  for (const BlackOilComparison& c : programBlackOilComparisons(kRoot + "/data/validation")) {
    const auto list = blackOilFigureList(c);
    figures.insert(figures.end(), list.begin(), list.end());
  }
  const BrineFigures brine =
      programBrineFigures(readTable("data/validation/water_saturation_pressure.csv", readSaturationPressures),
                          readTable("data/validation/water_viscosity.csv", readWaterViscosities),
                          readTable("data/validation/water_density.csv", readWaterDensities),
                          readTable("data/validation/brine_density.csv", readBrineDensities));
  const auto brineList = brineFigureList(brine.saturation, brine.viscosity, brine.density, brine.brineDensity);
  figures.insert(figures.end(), brineList.begin(), brineList.end());
  const auto correlations = correlationFigureList(measureCorrelations(kRoot + "/data/validation"));
  figures.insert(figures.end(), correlations.begin(), correlations.end());
  return figures;
}

TEST(ValidationGuard, EveryFigureOfThePageStillHolds) {
  const auto stated = readTable("docs/validation_figures.csv", readFigures);
  const std::vector<Figure> figures = recomputedFigures();
  std::map<std::string, bool> seen;
  for (const Figure& f : figures) {
    seen[f.key] = true;
    const auto it = stated.find(f.key);
    if (it == stated.end()) {
      ADD_FAILURE() << f.key << " = " << statedText(f) << " is not on the page" << kRegenerate;
      continue;
    }
    if (f.isCount) {
      EXPECT_EQ(statedText(f), it->second) << f.key << kRegenerate;
      continue;
    }
    // The page states the figure rounded up; it holds while the figure,
    // rounded up, is the same: above it the solve got worse, below it better.
    if (f.value > std::stod(it->second) * (1 + 1e-9))
      ADD_FAILURE() << f.key << " = " << f.value << " %, above the " << it->second << " % the page states"
                    << kRegenerate;
    else if (statedText(f) != it->second)
      ADD_FAILURE() << f.key << " = " << f.value << " % now rounds up to " << statedText(f) << ", below the "
                    << it->second << " % the page states" << kRegenerate;
  }
  for (const auto& [key, text] : stated)
    EXPECT_TRUE(seen.count(key)) << key << " = " << text << " is on the page but no longer measured" << kRegenerate;
}

}  // namespace
}  // namespace marola::validation
