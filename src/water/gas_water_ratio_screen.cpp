#include "water/gas_water_ratio_screen.hpp"

#include <string>
#include <string_view>

#include "input/form_bindings.hpp"
#include "input/messages.hpp"

namespace marola {

namespace {

constexpr int kGasWaterRatioProperty = 13;

// A range check on bounds held in the session: the diagnostic of checkRange
// with the text the water ranges print, "ERROR in prop. " <property> on a
// line of its own, then `label`, the value and the range (the salt content's
// low bound printed as a bare 0).
std::optional<Diagnostic> sessionRange(const Session& s, Quantity quantity, std::string_view label, float value,
                                       float low, float high) {
  std::optional<Diagnostic> d =
      checkRange(Range{quantity, low, high, {}, {}, Next::showForm, kWaterTryAgain}, value);
  if (d) {
    std::string& text = d->screenText;
    text = "ERROR in prop. " + numberText(static_cast<float>(s.propertyNumber)) + "\n";
    text += label;
    text += numberText(value);
    text += " not in range ";
    text += quantity == Quantity::saltConcentration ? std::string("0") : numberText(low);
    text += " to ";
    text += numberText(high);
  }
  return d;
}

std::optional<Diagnostic> sessionSalinity(const Session& s) {
  // The pure-water compressibilities do not use the salt content.
  if (s.waterOption == 1 || s.waterOption == 2) return std::nullopt;
  return sessionRange(s, Quantity::saltConcentration, "ppm NaCl=", s.work.saltConcentration, 0, s.rangeSaltHigh);
}

std::optional<Diagnostic> sessionWaterRanges(const Session& s) {
  const WorkingVariables& w = s.work;
  if (auto d = sessionRange(s, Quantity::temperature, "  T=", w.temperatureF, s.rangeTemperatureLow,
                            s.rangeTemperatureHigh)) {
    return d;
  }
  if (auto d = sessionRange(s, Quantity::pressure, "  P=", w.pressure, s.rangePressureLow, s.rangePressureHigh)) {
    return d;
  }
  return sessionSalinity(s);
}

void storeRatios(WorkingVariables& w, const GasWaterRatioResult& r) {
  w.gasWaterRatio = r.gasWaterRatio;
  w.salinityFactor = r.salinityFactor;
  w.brineGasWaterRatio = r.brineGasWaterRatio;
}

void printRatios(Session& s) {
  Console& c = s.console;
  const WorkingVariables& w = s.work;
  c.endLine();
  c.print(" Gas/Water Ratio = ");
  c.printMasked(w.gasWaterRatio, "#.#####^^^^");
  c.printLine(" scf/bbl");
  s.standardForeground1();
  c.endLine();
  c.print(" Gas/Water Ratio, (brine corrected)=");
  c.printMasked(w.brineGasWaterRatio, "#.#####^^^^");
  c.endLine();
  s.standardForeground2();
}

}  // namespace

void showWaterRangeMessage(Session& s, const Diagnostic& d) {
  Console& c = s.console;
  c.endLine();
  s.errorFlag = 1;
  s.errorForeground();
  std::string_view text = d.screenText;
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    c.printLine(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  c.printLine(text);
  s.standardForeground2();
}

void readWaterInputs(Session& s, const std::function<std::optional<Diagnostic>()>& check) {
  WorkingVariables& w = s.work;
  SilentResults silent(s);
  for (;;) {
    formInto(s, {field::pressure, field::temperature, field::saltConcentration});
    w.saltWeightPercent = saltWeightPercentFromPpm(w.saltConcentration);
    s.errorFlag = 0;
    const std::optional<Diagnostic> d = check();
    if (!d) return;
    showWaterRangeMessage(s, *d);
    waitForEnter(s, d->prompt);
  }
}

void setWaterRanges(Session& s, const WaterRangeBounds& bounds) {
  s.rangeTemperatureLow = bounds.temperatureLow;
  s.rangeTemperatureHigh = bounds.temperatureHigh;
  s.rangePressureLow = bounds.pressureLow;
  s.rangePressureHigh = bounds.pressureHigh;
  s.rangeSaltHigh = bounds.saltHigh;
}

bool waterRangeCheck(Session& s) {
  s.errorFlag = 0;
  const std::optional<Diagnostic> d = sessionWaterRanges(s);
  if (d) showWaterRangeMessage(s, *d);
  return !d;
}

bool salinityRangeCheck(Session& s) {
  const std::optional<Diagnostic> d = sessionSalinity(s);
  if (d) showWaterRangeMessage(s, *d);
  return !d;
}

bool gasWaterRatioCore(Session& s) {
  WorkingVariables& w = s.work;
  s.errorFlag = 0;
  const Result<GasWaterRatioResult> r = gasWaterRatiosOf(w.pressure, w.temperatureF, w.saltWeightPercent);
  if (!r) {
    reportDiagnostic(s, r.diagnostic());
    return false;
  }
  storeRatios(w, *r);
  if (s.showResults != 0) printRatios(s);
  return true;
}

void gasWaterRatioInput(Session& s) {
  readWaterInputs(s, [&s] { return sessionWaterRanges(s); });
  if (s.showResults == 0) return;
  gasWaterRatioCore(s);
}

void gasWaterRatioScreen(Session& s) {
  WorkingVariables& w = s.work;
  s.showTitle("G a s/W a t e r   R a t i o   Calculation");
  s.waterOption = 0;
  s.propertyNumber = kGasWaterRatioProperty;
  readWaterInputs(s, [&w] {
    return checkWaterRanges(kGasWaterRatioRanges, w.pressure, w.temperatureF, w.saltConcentration);
  });
  // Called silently the option only gathers its inputs.
  if (s.showResults == 0) return;

  const Result<GasWaterRatioResult> r = gasWaterRatioStep({w.pressure, w.temperatureF, w.saltConcentration});
  if (!r) {
    reportDiagnostic(s, r.diagnostic());
    return;
  }
  storeRatios(w, *r);
  printRatios(s);
}

}  // namespace marola
