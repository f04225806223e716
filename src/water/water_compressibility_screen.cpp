#include "water/water_compressibility_screen.hpp"

#include <string>
#include <string_view>

#include "input/messages.hpp"
#include "water/gas_water_ratio_screen.hpp"

namespace marola {

namespace {

constexpr int kWaterCompressibilityProperty = 17;
constexpr double kReturnToMainMenu = 5;
constexpr const char* kMask = "#.#####^^^^";

// The sub-menu; the key pressed, as its digit's value (0 for any other key).
double readSubOption(Session& s) {
  Console& c = s.console;
  c.clear();
  s.standardColours2();
  c.printLine("W A T E R   ISOTHERMAL COMPRESSIBILITY");
  c.endLine();
  c.printLine("  1  Isothermal compressibility of water");
  c.printLine("  2  Isothermal compressibility of water (gas saturated)");
  c.printLine("  3  Isothermal compressibility of brine");
  c.printLine("  4  Isothermal compressibility of brine (gas saturated)");
  c.printLine("  5  Return to Main Menu");
  c.endLine();
  c.printLine(" Hit option # ");
  const std::string key = c.readKey();
  const char k = key.empty() ? '\0' : key[0];
  return '0' <= k && k <= '9' ? k - '0' : 0;
}

void printWaterLine(Session& s) {
  Console& c = s.console;
  c.endLine();
  c.print(" Isothermal Compressibility of water=");
  c.printMasked(s.work.waterCompressibility, kMask);
  c.printLine(" (1/psi)");
  s.standardForeground1();
}

void printGasSaturatedLine(Session& s) {
  Console& c = s.console;
  c.endLine();
  c.print(" Isothermal Compressibility of Water =");
  c.printMasked(s.work.gasSaturatedWaterCompressibility, kMask);
  c.printLine(" (1/psi)");
  c.tab(40);
  c.printLine("(gas saturated)");
  s.standardForeground1();
}

void printBrineLine(Session& s, bool gasSaturatedBrine) {
  Console& c = s.console;
  c.endLine();
  s.standardForeground1();
  c.print(" Isothermal Compressibility of Brine=");
  c.printMasked(s.work.brineCompressibility, kMask);
  c.printLine(" (1/psi)");
  if (gasSaturatedBrine) {
    c.tab(37);
    c.printLine(", gas saturated ");
    c.endLine();
  }
  s.standardForeground2();
}

// One sub-option after its inputs passed: the step, its values stored and
// its lines: the pure-water line for water and brine, the gas-saturated line
// for gas-saturated water, the brine line by showResults as it came.
void computeSubOption(Session& s, WaterCompressibilityKind kind, int showResults) {
  WorkingVariables& w = s.work;
  const bool withGas = gasSaturated(kind);
  const bool withSalt = usesSalt(kind);
  s.errorFlag = 0;

  const Result<WaterCompressibilityResult> r =
      waterCompressibilityStep({.kind = kind,
                                .pressure = w.pressure,
                                .temperature = w.temperatureF,
                                .saltConcentration = w.saltConcentration});
  if (!r) {
    reportDiagnostic(s, r.diagnostic());
    return;
  }
  w.waterCompressibility = r->waterCompressibility;
  if (withGas) {
    w.gasWaterRatio = r->gasWaterRatio;
    w.salinityFactor = r->salinityFactor;
    w.brineGasWaterRatio = r->brineGasWaterRatio;
    w.gasSaturatedWaterCompressibility = r->gasSaturatedWaterCompressibility;
  }
  if (withSalt) {
    w.brineBaseCompressibility = r->brineBaseCompressibility;
    w.brineCompressibility = r->brineCompressibility;
  }

  if (!withGas) printWaterLine(s);
  if (withGas && !withSalt) printGasSaturatedLine(s);
  if (withSalt && showResults != 0) printBrineLine(s, withGas);
}

}  // namespace

void waterCompressibilityScreen(Session& s) {
  Console& c = s.console;
  const WorkingVariables& w = s.work;
  for (;;) {
    s.waterOption = readSubOption(s);
    if (s.waterOption == kReturnToMainMenu) return;

    {
      // The inputs are gathered silently; the brine line prints by the
      // value kept here.
      SilentResults silent(s);
      s.propertyNumber = kWaterCompressibilityProperty;
      // The salt content is checked unless the key chose pure or
      // gas-saturated water.
      const bool withSalt = !(s.waterOption == 1 || s.waterOption == 2);
      readWaterInputs(s, [&w, withSalt] {
        return checkWaterRanges(kWaterCompressibilityRanges, w.pressure, w.temperatureF, w.saltConcentration,
                                withSalt);
      });
      if (1 <= s.waterOption && s.waterOption <= 4) {
        computeSubOption(s, static_cast<WaterCompressibilityKind>(s.waterOption), silent.saved());
      }
    }

    if (s.waterOption > kReturnToMainMenu) {
      c.endLine();
      s.errorForeground();
      c.print("ERROR: you selected option=");
      c.printNumber(static_cast<float>(s.waterOption));
      c.printLine(", Please select 1 to 5");
    }
    c.endLine();
    c.printLine("To try another option, hit Enter; otherwise some other key.");
    if (!c.readLine().empty()) {
      s.standardForeground1();
      return;
    }
  }
}

}  // namespace marola
