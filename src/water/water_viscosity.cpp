#include "water/water_viscosity.hpp"

#include <cmath>
#include <string>

#include "input/form_bindings.hpp"
#include "input/messages.hpp"
#include "input/ranges.hpp"
#include "input/units.hpp"
#include "water/gas_water_ratio.hpp"

namespace marola {

namespace {

constexpr double kPsiPerMpa = 145.03894;
constexpr double kKpaPerPsi = 6.8947;
constexpr double kPsiPerBar = 14.504;

// Ranges (all bounds pass).
constexpr double kMinTemperature = 32;  // deg F, both sub-options
constexpr double kMaxTemperature = 705;  // saturation pressure
constexpr double kMaxViscosityTemperature = 572;
constexpr double kMaxPressure = 11600;  // psia; the lowest is Psat
constexpr double kMaxSaltWeightPercent = 25;

// The colours of the salt message, whatever the colour scheme.
constexpr int kLightRed = 12;
constexpr int kBrightWhite = 15;

// Sub-options.
constexpr double kViscosity = 1;
constexpr double kSaturation = 2;
constexpr double kReturn = 3;
constexpr double kLowestWrongDigit = 4;

// The name the messages give this calculation.
constexpr const char* kRoutine = "prop 18";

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

}  // namespace

WaterTemperatures waterTemperatures(float temperatureF) {
  WaterTemperatures t;
  // Divided by 1.8 as the formula is written (see units::kelvin).
  t.kelvin = toSingle(units::kelvin(temperatureF));
  t.celsius = toSingle(static_cast<double>(t.kelvin) - units::kKelvinAtZeroCelsius);
  return t;
}

SaturationPressure keenanKeyesSaturationPressure(float temperatureK, float temperatureC) {
  SaturationPressure p;
  const Computed<float> tau = singlePrecision(1000.0 / temperatureK);
  if (!tau.ok()) return withFault(p, tau.fault);
  const double x = 0.65 - 0.01 * temperatureC;
  float sum = 0;
  double power = 1;  // x^(i-1) by repeated multiplication: signed for x < 0
  for (float coefficient : kSaturationCoefficients) {
    if (!storeSingle(sum + coefficient * power, sum)) return withFault(p, Fault::notComputable);
    power *= x;
  }
  const double exponent =
      1e-05 * static_cast<double>(tau.value) * (static_cast<double>(kWaterCriticalTemperatureC) - temperatureC) * sum;
  if (!storeSingle(std::exp(exponent) * kWaterCriticalPressureBar / 10, p.mpa) ||
      !storeSingle(kPsiPerMpa * p.mpa, p.psia) || !storeSingle(kKpaPerPsi * p.psia, p.kpa)) {
    return withFault(SaturationPressure{}, Fault::notComputable);
  }
  return p;
}

Computed<float> waterSaturationPressure(float temperatureF) {
  const WaterTemperatures t = waterTemperatures(temperatureF);
  const SaturationPressure p = keenanKeyesSaturationPressure(t.kelvin, t.celsius);
  Computed<float> r;
  if (!p.ok()) return withFault(r, p.fault);
  r.value = p.psia;
  return r;
}

Computed<float> waterViscosity(float temperatureK, float pressureBar, float saturationPressureBar) {
  const double t = temperatureK;
  const double atSaturation = std::pow(10.0, 247.8 / (t - 140)) * 0.02414;
  const double pressureFactor =
      1 + 1.0467e-06 * (static_cast<double>(pressureBar) - saturationPressureBar) * (t - 305);
  return singlePrecision(atSaturation * pressureFactor);
}

Computed<float> waterViscosityAt(float temperatureF, float pressure) {
  const WaterTemperatures t = waterTemperatures(temperatureF);
  const SaturationPressure saturation = keenanKeyesSaturationPressure(t.kelvin, t.celsius);
  if (!saturation.ok()) return withFault(Computed<float>{}, saturation.fault);
  return waterViscosity(t.kelvin, toSingle(pressure / kPsiPerBar), toSingle(saturation.psia / kPsiPerBar));
}

Computed<float> brineViscosity(float waterViscosity, float saltWeightPercent, float temperatureF) {
  if (!(saltWeightPercent >= 0) || !(temperatureF >= 0)) return withFault(Computed<float>{}, Fault::notComputable);
  const double salt = saltWeightPercent;
  const float root = toSingle(std::sqrt(salt));
  const float power15 = toSingle(static_cast<double>(root) * salt);
  const float power25 = toSingle(static_cast<double>(power15) * salt);
  const double t = temperatureF;
  const double factor = (1 - 0.00187 * root + 0.000218 * power25) +
                        (std::sqrt(t) - 0.0135 * t) * (0.00276 * salt - 0.000344 * power15);
  return singlePrecision(static_cast<double>(waterViscosity) * factor);
}

void waterSaturationPressure(Session& s) {
  WorkingVariables& w = s.work;
  w.criticalTemperature = kWaterCriticalTemperatureC;
  w.criticalPressure = kWaterCriticalPressureBar;
  const SaturationPressure p = keenanKeyesSaturationPressure(w.temperatureK(), w.temperatureC());
  if (!p.ok()) {
    reportNotComputable(s, kRoutine, "the saturation pressure");
    return;
  }
  w.saturationPressure = p.psia;
  w.saturationPressureKpa = p.kpa;
  if (s.waterOption != kSaturation) return;
  s.console.print(" Saturation P =");
  s.console.printMasked(w.saturationPressure, "####.##");
  s.console.printLine(" psia");
}

bool checkWaterTemperature(Session& s) {
  const float t = s.work.temperatureF;
  if (inClosedRange(t, kMinTemperature, kMaxTemperature)) return true;
  errorLine(s, "ERROR in prop 18: T=" + numberText(t) + " not in range 32 to 705 degF.");
  return false;
}

bool checkViscosityTemperature(Session& s) {
  const float t = s.work.temperatureF;
  if (inClosedRange(t, kMinTemperature, kMaxViscosityTemperature)) return true;
  s.console.endLine();
  errorLine(s, " ERROR in prop. 18: T=" + numberText(t) + "  outside range 32 to 572. ");
  return false;
}

void waterViscosityCore(Session& s) {
  Console& c = s.console;
  WorkingVariables& w = s.work;
  s.errorFlag = 0;
  waterSaturationPressure(s);
  if (s.errorFlag != 0) return;
  if (!inClosedRange(w.pressure, w.saturationPressure, kMaxPressure)) {
    c.endLine();
    errorLine(s, "ERROR: P=" + numberText(w.pressure) + "  not in range Psat to 11600 psia.  Please reenter. ");
    return;
  }

  // Within the checked temperature, pressure and salt content every result
  // is finite; the faults are kept for any other caller.
  const float pressureBar = toSingle(w.pressure / kPsiPerBar);
  const float saturationBar = toSingle(w.saturationPressure / kPsiPerBar);
  const Computed<float> water = waterViscosity(w.temperatureK(), pressureBar, saturationBar);
  if (!water.ok()) {
    reportNotComputable(s, kRoutine, "the viscosity");
    return;
  }
  w.pressureBar = pressureBar;
  w.waterViscosity = water.value;

  w.saltWeightPercent = saltWeightPercentFromPpm(w.saltConcentration);
  if (!inClosedRange(w.saltWeightPercent, 0, kMaxSaltWeightPercent)) {
    c.endLine();
    c.setForeground(kLightRed);
    c.printLine("ERROR: ppm NaCl=" + numberText(w.saltConcentration) + "  not between 0 and 250000. ");
    c.setForeground(kBrightWhite);
    s.errorFlag = 1;
    return;
  }
  const Computed<float> brine = brineViscosity(w.waterViscosity, w.saltWeightPercent, w.temperatureF);
  if (!brine.ok()) {
    reportNotComputable(s, kRoutine, "the brine viscosity");
    return;
  }
  w.brineViscosity = brine.value;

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
