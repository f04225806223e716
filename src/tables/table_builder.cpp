#include "tables/table_builder.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "input/diagnostic.hpp"
#include "input/units.hpp"
#include "multiphase/rock_compressibility.hpp"
#include "tables/table_fluid.hpp"
#include "tables/table_keywords.hpp"
#include "water/gas_water_ratio.hpp"

namespace marola {

namespace {

// ---- Messages, in the units of the file -------------------------------------

// The shortest text that reads back as the same number.
template <typename T>
std::string shortest(T value) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::string sixDigits(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6g", value);
  return buffer;
}

// The quantities the command's options set.
bool isCommandInput(Quantity q) {
  switch (q) {
    case Quantity::gasGravity:
    case Quantity::oilGravity:
    case Quantity::separatorPressure:
    case Quantity::separatorTemperature:
    case Quantity::temperature:
    case Quantity::initialGasOilRatio:
    case Quantity::bubblePointPressure:
    case Quantity::co2Fraction:
    case Quantity::h2sFraction:
    case Quantity::n2Fraction:
    case Quantity::saltConcentration:
    case Quantity::porosity:
    case Quantity::standardPressure:
    case Quantity::tablePressureMin:
    case Quantity::tablePressureMax:
    case Quantity::tableRows:
    case Quantity::referencePressure: return true;
    default: return false;
  }
}

// The option behind a quantity the calculations derive from the inputs
// alone (not from a table pressure).
std::optional<Quantity> inputBehind(Quantity q) {
  switch (q) {
    case Quantity::molecularWeight:
    case Quantity::correctedGasGravity:
    case Quantity::criticalPressure:
    case Quantity::criticalTemperature:
    case Quantity::pseudoCriticalPressure:
    case Quantity::pseudoCriticalTemperature: return Quantity::gasGravity;
    case Quantity::reducedTemperature: return Quantity::temperature;
    default: return std::nullopt;
  }
}

std::string optionName(Quantity q) { return "--" + std::string(quantityInfo(q).option); }

class Wording {
 public:
  explicit Wording(UnitSystem system) : system_(system) {}

  // How a number of a message is written: an input as typed (the shortest
  // text of the single-precision value), a bound of a range as it stands,
  // a computed value to six digits. Converted ones are all to six digits.
  enum class Style { input, bound, computed };

  // A value of `q` with its unit.
  std::string value(Quantity q, double fieldValue, Style style) const {
    const QuantityInfo& info = quantityInfo(q);
    std::string text = system_ != UnitSystem::field ? sixDigits(fromField(info.measure, fieldValue, system_))
                       : style == Style::input      ? shortest(static_cast<float>(fieldValue))
                       : style == Style::bound      ? shortest(fieldValue)
                                                    : sixDigits(fieldValue);
    const std::string_view unit = unitName(info.measure, system_);
    if (!unit.empty()) text += " " + std::string(unit);
    return text;
  }

  // A table pressure as the file prints it.
  std::string pressure(float p) const {
    return numberText(tableValue(TableColumn::pressure, p, system_)) + " " +
           std::string(tableUnit(TableColumn::pressure, system_));
  }

  std::string at(std::string_view calculation, float p) const { return std::string(calculation) + " at " + pressure(p); }

  // What the diagnostic says, naming the option that sets the value.
  std::string describe(const Diagnostic& d) const {
    const QuantityInfo& info = quantityInfo(d.quantity);
    const bool input = isCommandInput(d.quantity);
    const std::string subject = (input ? optionName(d.quantity) : std::string(info.name)) + " " +
                                value(d.quantity, d.value, input ? Style::input : Style::computed);
    std::string text;
    switch (d.problem) {
      case Problem::outOfRange: {
        const std::string low = system_ == UnitSystem::field ? shortest(d.low)
                                                              : sixDigits(fromField(info.measure, d.low, system_));
        text = subject + " is outside " + low + " to " + value(d.quantity, d.high, Style::bound);
        break;
      }
      case Problem::zeroDivisor: text = std::string(info.name) + " is 0"; break;
      case Problem::notComputable: text = "no finite result for " + subject; break;
      case Problem::notConverged: text = "the Z-factor solve did not converge for " + subject; break;
      case Problem::invalid:
        text = d.screenText;
        if (input) text += ": change " + optionName(d.quantity);
        break;
    }
    if (!isCommandInput(d.quantity)) {
      if (const std::optional<Quantity> behind = inputBehind(d.quantity)) text += ": change " + optionName(*behind);
    }
    return text;
  }

  // The diagnostic of a calculation at a table pressure: the option to
  // change is the end of the table the value lies beyond.
  std::string describeRow(const Diagnostic& d) const {
    std::string text = describe(d);
    if (isCommandInput(d.quantity) || inputBehind(d.quantity) || d.problem != Problem::outOfRange) return text;
    if (d.value < d.low) return text + ": raise " + optionName(Quantity::tablePressureMin);
    if (d.value > d.high) return text + ": lower " + optionName(Quantity::tablePressureMax);
    return text;
  }

  static std::string numberText(double v) {
    char buffer[32];
    return std::string(buffer, formatTableNumber(buffer, v));
  }

 private:
  UnitSystem system_;
};

}  // namespace

PvtTablesOutcome buildPvtTables(const PvtTableInputs& in) {
  PvtTablesOutcome outcome;
  const Wording words(in.units);
  auto refuse = [&outcome](std::string line) {
    outcome.refusal.push_back(std::move(line));
    return outcome;
  };

  if (!(in.pressureMin >= units::kAtmosphericPressure)) {
    return refuse(optionName(Quantity::tablePressureMin) + " " + words.value(Quantity::tablePressureMin, in.pressureMin, Wording::Style::input) + " is below " +
                  words.value(Quantity::tablePressureMin, units::kAtmosphericPressure, Wording::Style::bound) +
                  ", where the correlations begin");
  }
  if (!(in.standardPressure > 0)) {
    return refuse(optionName(Quantity::standardPressure) + " " +
                  words.value(Quantity::standardPressure, in.standardPressure, Wording::Style::input) + " is not above 0");
  }

  TableFluid fluid;
  fluid.gasGravity = in.gasGravity;
  fluid.oilGravity = in.oilGravity;
  fluid.separatorPressure = in.separatorPressure;
  fluid.separatorTemperature = in.separatorTemperature;
  fluid.temperatureF = in.temperatureF;
  fluid.co2Fraction = in.co2Fraction;
  fluid.h2sFraction = in.h2sFraction;
  fluid.n2Fraction = in.n2Fraction;
  fluid.saltConcentration = in.saltConcentration;
  fluid.porosity = in.porosity;
  fluid.standardPressure = in.standardPressure;

  // The bubble point and the gas/oil ratio there, from whichever is given.
  const Result<BubblePoint> bubble = in.initialGasOilRatio ? bubblePointOfRatio(fluid, *in.initialGasOilRatio)
                                                           : bubblePointAtPressure(fluid, *in.bubblePointPressure);
  if (!bubble) {
    return refuse((in.initialGasOilRatio ? std::string("bubble-point pressure")
                                         : words.at("solution gas/oil ratio", *in.bubblePointPressure)) +
                  ": " + words.describe(bubble.diagnostic()));
  }
  const float pb = bubble->pressure;

  const std::vector<float> pressures = tablePressures(in.pressureMin, in.pressureMax, in.rows);
  std::vector<float> saturatedPressures;
  std::vector<float> branchPressures;
  for (float p : pressures) (p <= pb ? saturatedPressures : branchPressures).push_back(p);
  if (saturatedPressures.empty() || saturatedPressures.back() != pb) saturatedPressures.push_back(pb);
  if (branchPressures.size() < 2) {
    return refuse(std::string(branchPressures.empty() ? "no table pressure lies" : "only 1 table pressure lies") +
                  " above the bubble point " + words.pressure(pb) +
                  "; the undersaturated branch needs at least 2: raise " + optionName(Quantity::tablePressureMax));
  }

  PvtTables tables;
  tables.bubblePointPressure = pb;
  tables.bubblePointGasOilRatio = bubble->solutionGasOilRatio;
  tables.saturated.reserve(saturatedPressures.size());
  tables.branchEnd.reserve(saturatedPressures.size());

  // Saturated oil: option 7 and option 9's live oil at each bubble point.
  for (float p : saturatedPressures) {
    const Result<SaturatedOilFvf> bo = saturatedOilFvfAt(fluid, p);
    if (!bo) return refuse(words.at("oil formation volume factor", p) + ": " + words.describeRow(bo.diagnostic()));
    const Result<float> mu = saturatedOilViscosityAt(fluid, p);
    if (!mu) return refuse(words.at("oil viscosity", p) + ": " + words.describeRow(mu.diagnostic()));
    tables.saturated.push_back(SaturatedOilRow{bo->solutionGasOilRatio, p, bo->oilFvf, *mu});
    tables.branchEnd.push_back(0);
  }
  const float bob = tables.saturated.back().oilFvf;

  // The branch of the bubble-point record: the oil compressed from Bob
  // (option 7) and its viscosity above the bubble point (option 9, item 3).
  tables.undersaturated.reserve(branchPressures.size());
  for (float p : branchPressures) {
    const Result<float> bo = undersaturatedOilFvfAt(fluid, *bubble, bob, p);
    if (!bo) return refuse(words.at("oil formation volume factor", p) + ": " + words.describeRow(bo.diagnostic()));
    const Result<float> mu = undersaturatedOilViscosityAt(fluid, *bubble, p);
    if (!mu) return refuse(words.at("oil viscosity", p) + ": " + words.describeRow(mu.diagnostic()));
    tables.undersaturated.push_back(UndersaturatedOilRow{p, *bo, *mu});
  }
  tables.branchEnd.back() = static_cast<std::uint32_t>(tables.undersaturated.size());

  // Gas: pseudo-criticals, then Bg and the viscosity at each pressure.
  const Result<GasCriticals> criticals = gasCriticalsOf(fluid);
  if (!criticals) return refuse("pseudo-critical temperature and pressure: " + words.describe(criticals.diagnostic()));
  tables.gas.reserve(pressures.size());
  for (float p : pressures) {
    const Result<float> bg = gasFvfAt(fluid, *criticals, p);
    if (!bg) return refuse(words.at("gas formation volume factor", p) + ": " + words.describeRow(bg.diagnostic()));
    const Result<float> mu = gasViscosityAt(fluid, *criticals, p);
    if (!mu) return refuse(words.at("gas viscosity", p) + ": " + words.describeRow(mu.diagnostic()));
    tables.gas.push_back(DryGasRow{p, *bg, *mu});
  }

  // Water at the reference pressure: gas-saturated brine.
  const float reference = pressures.back();
  tables.referencePressure = reference;
  const Result<float> bw = brineFvfAt(fluid, reference);
  if (!bw) return refuse(words.at("water formation volume factor", reference) + ": " + words.describeRow(bw.diagnostic()));
  const Result<float> cw = brineCompressibilityAt(fluid, reference);
  if (!cw) return refuse(words.at("water compressibility", reference) + ": " + words.describeRow(cw.diagnostic()));
  const Result<float> muw = brineViscosityAt(fluid, reference);
  if (!muw) return refuse(words.at("water viscosity", reference) + ": " + words.describeRow(muw.diagnostic()));
  tables.waterFvf = *bw;
  tables.waterCompressibility = *cw;
  tables.waterViscosity = *muw;

  const Result<RockCompressibilityResult> rock = rockCompressibilityStep({in.porosity});
  if (!rock) return refuse("rock compressibility: " + words.describe(rock.diagnostic()));
  tables.rockCompressibility = rock->rockCompressibility;

  tables.oilDensity = stockTankOilDensity(in.oilGravity);
  tables.gasDensity = surfaceGasDensity(in.gasGravity, in.standardPressure);
  tables.waterDensity = surfaceBrineDensity(saltWeightPercentFromPpm(in.saltConcentration));

  if (const std::optional<std::string> fault = tableOrderFault(tables, in.units)) {
    return refuse(*fault + "; a simulator cannot use such a table");
  }
  outcome.tables = std::move(tables);
  return outcome;
}

}  // namespace marola
