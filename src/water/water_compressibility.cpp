#include "water/water_compressibility.hpp"

#include <cmath>
#include <string_view>

#include "input/messages.hpp"
#include "water/gas_water_ratio.hpp"

namespace marola {

namespace {

constexpr int kWaterCompressibilityProperty = 17;
constexpr double kReturnToMainMenu = 5;
constexpr const char* kMask = "#.#####^^^^";

// Sub-options of the option's menu (values of waterOption).
constexpr double kPureWater = 1;
constexpr double kGasSaturatedWater = 2;
constexpr double kBrine = 3;
constexpr double kGasSaturatedBrine = 4;

bool reportNotStored(Session& s, std::string_view routine, std::string_view result) {
  reportNotComputable(s, routine, result);
  waitForEnter(s);
  return false;
}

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

}  // namespace

Computed<float> pureWaterCompressibility(float pressure, float temperatureF) {
  const double p = pressure;
  const double t = temperatureF;
  const float a = toSingle(3.8546 - 0.000134 * p);
  const float b = toSingle(-0.01052 + 4.77e-07 * p);
  const float c = toSingle(3.9267e-05 - 8.8e-10 * p);
  return singlePrecision(1e-06 * ((c * t + b) * t + a));
}

Computed<float> gasSaturatedCompressibility(float waterCompressibility, float gasWaterRatio) {
  return singlePrecision((0.0089 * gasWaterRatio + 1) * waterCompressibility);
}

Computed<float> brineCompressibilityOf(float baseCompressibility, float saltWeightPercent, float temperatureF) {
  if (!(saltWeightPercent >= 0)) return withFault(Computed<float>{}, Fault::notComputable);
  const double t = temperatureF;
  const double factor = 1 + std::pow(static_cast<double>(saltWeightPercent), 0.7) *
                                (-0.052 + (0.00027 + (-1.14e-06 + 1.121e-09 * t) * t) * t);
  return singlePrecision(factor * baseCompressibility);
}

bool waterCompressibilityCore(Session& s) {
  WorkingVariables& w = s.work;
  s.errorFlag = 0;
  const Computed<float> cw = pureWaterCompressibility(w.pressure, w.temperatureF);
  if (!cw.ok()) return reportNotStored(s, "water compressibility", "cw");
  w.waterCompressibility = cw.value;
  if (s.showWaterLine == 0) return true;

  Console& c = s.console;
  c.endLine();
  c.print(" Isothermal Compressibility of water=");
  c.printMasked(w.waterCompressibility, kMask);
  c.printLine(" (1/psi)");
  s.standardForeground1();
  return true;
}

bool gasSaturatedWaterCompressibilityCore(Session& s) {
  WorkingVariables& w = s.work;
  s.showWaterLine = 0;
  if (!waterCompressibilityCore(s)) return false;
  {
    SilentResults silent(s);
    if (!gasWaterRatioCore(s)) return false;
  }
  const Computed<float> cwg = gasSaturatedCompressibility(w.waterCompressibility, w.gasWaterRatio);
  if (!cwg.ok()) return reportNotStored(s, "water compressibility", "cw,g");
  w.gasSaturatedWaterCompressibility = cwg.value;
  if (s.showGasSaturatedLine == 0) return true;

  Console& c = s.console;
  c.endLine();
  c.print(" Isothermal Compressibility of Water =");
  c.printMasked(w.gasSaturatedWaterCompressibility, kMask);
  c.printLine(" (1/psi)");
  c.tab(40);
  c.printLine("(gas saturated)");
  s.standardForeground1();
  return true;
}

bool brineCompressibilityCore(Session& s) {
  WorkingVariables& w = s.work;
  s.showGasSaturatedLine = 0;
  if (!waterCompressibilityCore(s)) return false;
  w.brineBaseCompressibility = w.waterCompressibility;
  return applyBrineFactor(s);
}

bool applyBrineFactor(Session& s) {
  WorkingVariables& w = s.work;
  s.errorFlag = 0;
  const Computed<float> cb = brineCompressibilityOf(w.brineBaseCompressibility, w.saltWeightPercent, w.temperatureF);
  if (!cb.ok()) return reportNotStored(s, "brine compressibility", "cb");
  w.brineCompressibility = cb.value;
  if (s.showResults == 0) return true;

  Console& c = s.console;
  c.endLine();
  s.standardForeground1();
  c.print(" Isothermal Compressibility of Brine=");
  c.printMasked(w.brineCompressibility, kMask);
  c.printLine(" (1/psi)");
  if (s.waterOption == kGasSaturatedBrine) {
    c.tab(37);
    c.printLine(", gas saturated ");
    c.endLine();
  }
  s.standardForeground2();
  return true;
}

void waterCompressibilityScreen(Session& s) {
  Console& c = s.console;
  WorkingVariables& w = s.work;
  for (;;) {
    s.waterOption = readSubOption(s);
    if (s.waterOption == kReturnToMainMenu) return;

    {
      // The inputs are gathered silently; the brine line prints by the
      // value kept here, restored just before it.
      SilentResults silent(s);
      s.showWaterLine = 1;
      s.showGasSaturatedLine = 1;
      setWaterRanges(s, kWaterCompressibilityBounds);
      s.propertyNumber = kWaterCompressibilityProperty;
      gasWaterRatioInput(s);

      if (s.waterOption == kPureWater) {
        waterCompressibilityCore(s);
      } else if (s.waterOption == kGasSaturatedWater) {
        gasSaturatedWaterCompressibilityCore(s);
      } else if (s.waterOption == kBrine) {
        s.showResults = silent.saved();
        brineCompressibilityCore(s);
      } else if (s.waterOption == kGasSaturatedBrine) {
        s.showGasSaturatedLine = 0;
        if (gasSaturatedWaterCompressibilityCore(s)) {
          w.brineBaseCompressibility = w.gasSaturatedWaterCompressibility;
          s.showResults = silent.saved();
          applyBrineFactor(s);
        }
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
