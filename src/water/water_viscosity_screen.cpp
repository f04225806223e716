#include "water/water_viscosity_screen.hpp"

#include <string>

#include "input/form_bindings.hpp"
#include "input/messages.hpp"
#include "water/gas_water_ratio.hpp"

namespace marola {

namespace {

// Sub-options.
constexpr double kViscosity = 1;
constexpr double kSaturation = 2;
constexpr double kReturn = 3;
constexpr double kLowestWrongDigit = 4;

void drawTitle(Session& s) {
  Console& c = s.console;
  c.clear();
  s.errorFlag = 0;
  s.standardColours2();
  c.endLine();
  c.printLine("      W A T E R    V I S C O S I T Y");
  c.endLine();
}

void drawOptionList(Session& s) {
  Console& c = s.console;
  c.endLine();
  c.printLine("  1  Viscosity");
  c.printLine("  2  Saturation Pressure");
  c.printLine("  3  Return to Main Menu");
  c.endLine();
  c.printLine(" Hit option number ");
}

// A digit key gives its value, any other key 0.
double keyValue(const std::string& key) {
  const char k = key.empty() ? '\0' : key[0];
  return '0' <= k && k <= '9' ? k - '0' : 0;
}

// The viscosity sub-option after the first temperature test.
void viscositySteps(Session& s) {
  if (!checkViscosityTemperature(s)) return;
  formInto(s, {field::pressure, field::saltConcentration});
  waterViscosityCore(s);
}

// A range message after an empty line, any other as it stands; no wait.
void showViscosityDiagnostic(Session& s, const Diagnostic& d) {
  showDiagnostic(s, d, {.blankLine = true, .blankLineForRangeOnly = true, .wait = DiagnosticWait::none});
}

// The salt message, in its own colours.
void showSaltDiagnostic(Session& s, const Diagnostic& d) {
  const bool range = d.problem == Problem::outOfRange;
  showDiagnostic(s, d, {.blankLine = range, .lightRed = range, .wait = DiagnosticWait::none});
}

}  // namespace

void waterSaturationPressure(Session& s) {
  WorkingVariables& w = s.work;
  w.criticalTemperature = kWaterCriticalTemperatureC;
  w.criticalPressure = kWaterCriticalPressureBar;
  const Result<SaturationPressureResult> p = saturationPressureStep({.temperature = w.temperatureF});
  if (!p) {
    showDiagnostic(s, p.diagnostic(), {.wait = DiagnosticWait::none});
    return;
  }
  w.saturationPressure = p->saturationPressure;
  w.saturationPressureKpa = p->saturationPressureKpa;
  if (s.waterOption != kSaturation) return;
  s.console.print(" Saturation P =");
  s.console.printMasked(w.saturationPressure, "####.##");
  s.console.printLine(" psia");
}

bool checkWaterTemperature(Session& s) {
  const std::optional<Diagnostic> d = checkSaturationPressureTemperature(s.work.temperatureF);
  if (d) showDiagnostic(s, *d, {.wait = DiagnosticWait::none});
  return !d;
}

bool checkViscosityTemperature(Session& s) {
  const std::optional<Diagnostic> d = checkWaterViscosityTemperature(s.work.temperatureF);
  if (d) showViscosityDiagnostic(s, *d);
  return !d;
}

void waterViscosityCore(Session& s) {
  Console& c = s.console;
  WorkingVariables& w = s.work;
  s.errorFlag = 0;
  waterSaturationPressure(s);
  if (s.errorFlag != 0) return;

  const Result<PureWaterViscosityResult> water =
      pureWaterViscosityStep({.temperature = w.temperatureF,
                              .pressure = w.pressure,
                              .saturationPressure = w.saturationPressure});
  if (!water) {
    showViscosityDiagnostic(s, water.diagnostic());
    return;
  }
  w.pressureBar = water->pressureBar;
  w.waterViscosity = water->waterViscosity;

  // The weight % is kept whether or not the salt content passes.
  w.saltWeightPercent = saltWeightPercentFromPpm(w.saltConcentration);
  const Result<BrineViscosityResult> brine =
      brineViscosityStep({.waterViscosity = w.waterViscosity,
                          .temperature = w.temperatureF,
                          .saltConcentration = w.saltConcentration});
  if (!brine) {
    showSaltDiagnostic(s, brine.diagnostic());
    return;
  }
  w.brineViscosity = brine->brineViscosity;

  if (s.showResults == 0) return;
  c.endLine();
  c.print("Viscosity (water) = ");
  c.printMasked(w.waterViscosity, "##.####");
  c.printLine(", centipoise");
  c.tab(11);
  c.print("(brine) = ");
  c.printMasked(w.brineViscosity, "##.####");
  c.printLine(", centipoise");
}

void waterViscosityScreen(Session& s) {
  Console& c = s.console;
  WorkingVariables& w = s.work;
  for (;;) {
    drawTitle(s);
    for (;;) {
      drawOptionList(s);
      s.waterOption = keyValue(c.readKey());
      if (s.waterOption == kReturn) {
        s.standardColours1();
        return;
      }

      formInto(s, {field::temperature});
      const WaterTemperatures t = waterTemperatures(w.temperatureF);
      w.temperatureK() = t.kelvin;
      w.temperatureC() = t.celsius;

      // The temperature is tested before the sub-option is looked at.
      if (!checkWaterTemperature(s)) {
      } else if (s.waterOption == kViscosity) {
        viscositySteps(s);
      } else if (s.waterOption == kSaturation) {
        waterSaturationPressure(s);
      } else if (s.waterOption >= kLowestWrongDigit) {
        s.errorForeground();
        c.endLine();
        c.printLine("ERROR: you selected option " + numberText(static_cast<float>(s.waterOption)) +
                    ".  Please select 1, 2, or 3.");
        s.standardForeground2();
        c.endLine();
        continue;  // the option list again, below
      }
      break;
    }
    c.endLine();
    waitForEnter(s, " Hit Enter to proceed.");
  }
}

}  // namespace marola
