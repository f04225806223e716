#include "tables/table_builder.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <span>

#include "input/diagnostic.hpp"
#include "input/parallel.hpp"
#include "input/units.hpp"
#include "multiphase/rock_compressibility.hpp"
#include "tables/fluid_match.hpp"
#include "tables/table_fluid.hpp"
#include "tables/table_keywords.hpp"
#include "water/gas_water_ratio.hpp"

namespace marola {

namespace {

// ---- Messages, in the units of the file -------------------------------------


std::string sixDigits(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6g", value);
  return buffer;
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

// A diagnostic the fluid's inputs give whatever the pressure: it names the
// option to change.
bool aboutTheInputs(const Diagnostic& d) {
  return isTableInput(d.quantity) || inputBehind(d.quantity) || d.problem == Problem::invalid;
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
                       : style == Style::input      ? shortestText(static_cast<float>(fieldValue))
                       : style == Style::bound      ? shortestText(fieldValue)
                                                    : sixDigits(fieldValue);
    const std::string_view unit = unitName(info.measure, system_);
    if (!unit.empty()) text += " " + std::string(unit);
    return text;
  }

  // A table pressure as the file prints it.
  std::string pressure(double p) const {
    return tableNumberText(tableValue(TableColumn::pressure, p, system_)) + " " +
           std::string(tableUnit(TableColumn::pressure, system_));
  }

  std::string at(std::string_view calculation, float p) const { return std::string(calculation) + " at " + pressure(p); }

  // What the diagnostic says (its plain form, in the units of the file),
  // naming the option that sets the value; the option of `as` when the
  // diagnostic's quantity stands for it.
  std::string describe(const Diagnostic& d, Quantity as = Quantity::none) const {
    const Quantity q = as != Quantity::none ? as : d.quantity;
    const bool input = isTableInput(q);
    std::string text = d.plain(system_);
    const std::string name(quantityInfo(d.quantity).name);
    if (input && !name.empty() && text.rfind(name, 0) == 0) {
      text = optionName(q) + text.substr(name.size());
    } else if (input && d.problem == Problem::invalid) {
      text += ": change " + optionName(q);
    }
    if (!input) {
      if (const std::optional<Quantity> behind = inputBehind(d.quantity)) text += ": change " + optionName(*behind);
    }
    return text;
  }

  UnitSystem system() const { return system_; }

 private:
  UnitSystem system_;
};

// ---- Records ----------------------------------------------------------------

// Why a record (or a gas row) cannot be written: a calculation's diagnostic,
// or the order of its branch as printed.
struct RowFault {
  std::string calculation;
  float pressure = 0;
  std::optional<Diagnostic> diagnostic;
  std::string order;  // when there is no diagnostic
};

struct Record {
  SaturatedOilRow row;
  std::array<UndersaturatedOilRow, kBranchRows> branch;
};

class Builder {
 public:
  // `highest`: the highest table pressure, where most branches end.
  // `match`: the oil matched to its measured bubble point, or none.
  Builder(const PvtTableInputs& in, const TableFluid& fluid, const OilOfFluid& oil, const GasCriticals& criticals,
          float highest, const FluidMatch* match = nullptr)
      : fluid_(fluid),
        oil_(oil),
        viscosityOil_(match ? matchedOil(oil, *match) : oil),
        match_(match),
        criticals_(criticals),
        scales_(in.units),
        gasViscosity_(gasViscosityOfFluid(fluid)),
        highest_(highest),
        highestExponent_(undersaturatedViscosityExponent(highest)) {}

  // The record of the oil whose bubble point is `p` in a table that ends at
  // `highest`.
  std::optional<RowFault> record(float p, float highest, Record& out) const {
    return record(p, highest, out.row, out.branch);
  }
  std::optional<RowFault> record(float p, float highest, SaturatedOilRow& row,
                                 std::span<UndersaturatedOilRow, kBranchRows> branch) const {
    const Result<SaturatedOilFvf> bo = saturatedAt(p);
    if (!bo) return RowFault{"oil formation volume factor", p, bo.diagnostic(), {}};
    const Result<float> mu = saturatedViscosityAt(p, bo->solutionGasOilRatio);
    if (!mu) return RowFault{"oil viscosity", p, mu.diagnostic(), {}};
    row = SaturatedOilRow{bo->solutionGasOilRatio, p, bo->oilFvf, *mu};
    const BubblePoint own{p, bo->solutionGasOilRatio};
    const Result<float> exponent = compressibilityExponent(fluid_, oil_, own);
    if (!exponent) return RowFault{"oil compressibility", p, exponent.diagnostic(), {}};
    const std::array<float, kBranchRows> pressures = branchPressures(p, highest);
    for (std::size_t k = 0; k < pressures.size(); ++k) {
      const float pk = pressures[k];
      const Result<float> bu = undersaturatedOilFvfAt(own, bo->oilFvf, *exponent, pk);
      if (!bu) return RowFault{"oil formation volume factor", pk, bu.diagnostic(), {}};
      const Result<float> mu_u = undersaturatedOilViscosityAt(
          fluid_, own, *mu, pk, pk == highest_ ? highestExponent_ : undersaturatedViscosityExponent(pk));
      if (!mu_u) return RowFault{"oil viscosity", pk, mu_u.diagnostic(), {}};
      branch[k] = UndersaturatedOilRow{pk, *bu, *mu_u};
    }
    // The branch as printed: pressures rising, Bo falling, the viscosity
    // rising from the record on.
    if (std::optional<std::string> fault = branchOrderFault(row, branch, scales_)) {
      return RowFault{{}, p, {}, *fault};
    }
    return std::nullopt;
  }

  // Oil saturated at `p` outside the saturated correlations' data: its
  // pressure beyond the Vazquez-Beggs Rs and Bo (6025 psia, 4542 for heavy
  // oils), or its live-oil viscosity beyond its own (Rs above 2070
  // scf/STB, the pressure above 5675 psia). Above the bubble point the
  // saturated line stops before it; what stops it, or nothing.
  std::optional<SaturatedLineEnd> saturatedStops(float p) const {
    const Result<SaturatedOilFvf> bo = saturatedAt(p);
    if (!bo) {
      if (bo.diagnostic().problem == Problem::outOfRange) return SaturatedLineEnd::oilData;
      return std::nullopt;
    }
    const Result<float> mu = saturatedViscosityAt(p, bo->solutionGasOilRatio);
    if (!mu && mu.diagnostic().problem == Problem::outOfRange) return SaturatedLineEnd::liveOilViscosity;
    return std::nullopt;
  }

  // Whether the oil is matched to a measured bubble point.
  bool matched() const { return match_ != nullptr; }

  // zForFvf and zForViscosity: the Z solves at p of gasZFactors, or none.
  std::optional<RowFault> gasRow(float p, DryGasRow& out, const ZBatchResult* zForFvf = nullptr,
                                 const ZBatchResult* zForViscosity = nullptr) const {
    const Result<float> bg = gasFvfAt(fluid_, criticals_, p, zForFvf);
    if (!bg) return RowFault{"gas formation volume factor", p, bg.diagnostic(), {}};
    const Result<float> mu = gasViscosityAt(fluid_, criticals_, gasViscosity_, p, zForViscosity);
    if (!mu) return RowFault{"gas viscosity", p, mu.diagnostic(), {}};
    out = DryGasRow{p, *bg, *mu};
    return std::nullopt;
  }

  // A table pressure `p` works in a table that ends at `highest`: its
  // record and its gas row.
  bool works(float p, float highest) const {
    Record r;
    DryGasRow g;
    return !record(p, highest, r) && !gasRow(p, g);
  }

 private:
  // Rs and Bo of the oil saturated at `p`, matched or the correlations'
  // own; its viscosity there (the measured one at a measured bubble point).
  Result<SaturatedOilFvf> saturatedAt(float p) const {
    return match_ ? matchedSaturatedOilFvfAt(fluid_, oil_, *match_, p) : saturatedOilFvfAt(fluid_, oil_, p);
  }
  Result<float> saturatedViscosityAt(float p, float solutionGasOilRatio) const {
    if (match_ && p == match_->bubble.pressure && match_->bubblePointViscosity > 0) {
      return match_->bubblePointViscosity;
    }
    return saturatedOilViscosityAt(viscosityOil_, p, solutionGasOilRatio);
  }

  const TableFluid& fluid_;
  const OilOfFluid& oil_;
  OilOfFluid viscosityOil_;  // the dead-oil viscosity matched, if it is
  const FluidMatch* match_;
  const GasCriticals& criticals_;
  ColumnScales scales_;
  GasViscosityOfGas gasViscosity_;
  float highest_;
  UndersaturatedViscosityExponent highestExponent_;
};

// `value` rounded to `digits` significant digits, up or down.
double roundTo(double value, int digits, bool up) {
  if (!(value > 0)) return value;
  const double unit = std::pow(10.0, std::floor(std::log10(value)) - (digits - 1));
  return (up ? std::ceil(value / unit) : std::floor(value / unit)) * unit;
}

double roundNearest(double value, int digits) {
  if (!(value > 0)) return value;
  const double unit = std::pow(10.0, std::floor(std::log10(value)) - (digits - 1));
  return std::round(value / unit) * unit;
}

// The pressure nearest `bad` on the side of `good` that works, searched
// between the two (`good` works, `bad` does not), as a number to type in
// the file's units, with as few digits as still work.
struct Boundary {
  float pressure = 0;  // psia
  std::string text;    // in the file's units, without the unit
};
template <typename Works>
std::optional<Boundary> boundary(float bad, float good, UnitSystem system, const Works& works) {
  double b = bad;
  double g = good;
  // Halved in ratio while the two lie orders of magnitude apart (a
  // pressure of 1e35 psia comes down to the correlations' in some 60
  // steps), then in difference, down to single precision.
  for (int i = 0; i < 400 && std::fabs(g - b) > 1e-7 * std::fabs(g); ++i) {
    const double ratio = b > g ? b / g : g / b;
    const double mid = b > 0 && g > 0 && ratio > 2 ? std::sqrt(b * g) : 0.5 * (b + g);
    (works(toSingle(mid)) ? g : b) = mid;
  }
  const bool up = good > bad;
  const double shown = tableValue(TableColumn::pressure, g, system);
  for (int digits = 4; digits <= 7; ++digits) {
    // The nearest number of so many digits if it works, else the next one
    // towards `good`.
    for (const double typed : {roundNearest(shown, digits), roundTo(shown, digits, up)}) {
      const float p = toSingle(toField(Measure::pressure, typed, system));
      if (works(p)) return Boundary{p, tableNumberText(typed)};
    }
  }
  return std::nullopt;
}

std::string faultText(const Wording& words, const RowFault& f) {
  if (!f.diagnostic) return f.order;
  return words.at(f.calculation, f.pressure) + ": " + words.describe(*f.diagnostic);
}

PvtTablesOutcome build(const PvtTableInputs& in, bool searchRows);

// The table pressures, evenly spaced in the units of the file: in METRIC
// each between the ends is the single-precision psia value (the nearest
// or a neighbour) that prints as the even spacing of the ends in barsa.
std::vector<float> evenTablePressures(const PvtTableInputs& in) {
  std::vector<float> pressures = tablePressures(in.pressureMin, in.pressureMax, in.rows);
  if (in.units == UnitSystem::field || pressures.size() < 3) return pressures;
  const double low = printedValue(tableValue(TableColumn::pressure, in.pressureMin, in.units));
  const double high = printedValue(tableValue(TableColumn::pressure, in.pressureMax, in.units));
  const double step = (high - low) / (in.rows - 1);
  constexpr float kUp = std::numeric_limits<float>::infinity();
  for (std::size_t i = 1; i + 1 < pressures.size(); ++i) {
    const double even = printedValue(low + step * static_cast<double>(i));
    const float nearest = toSingle(toField(Measure::pressure, even, in.units));
    for (const float p : {nearest, std::nextafter(nearest, kUp), std::nextafter(nearest, -kUp)}) {
      if (printedValue(tableValue(TableColumn::pressure, p, in.units)) == even && p > pressures[i - 1] &&
          p < pressures.back()) {
        pressures[i] = p;
        break;
      }
    }
  }
  return pressures;
}

// Rows so many that neighbouring ones print alike: the most that print
// apart, below `rows`, or nothing.
std::optional<int> rowsThatWork(const PvtTableInputs& in) {
  PvtTableInputs fewer = in;
  int bad = in.rows;
  int good = 2;
  fewer.rows = good;
  if (!build(fewer, false).tables) return std::nullopt;
  while (bad - good > 1) {
    const int mid = good + (bad - good) / 2;
    fewer.rows = mid;
    (build(fewer, false).tables ? good : bad) = mid;
  }
  return good;
}

// No table pressure works: the pressures that do are searched for from
// the correlations' lowest pressure up, and the message names the lowest
// and the highest of them, each option to change with a value that works
// (both when the table lies wholly beside them).
template <typename Fault>
std::string noPressureWorks(const PvtTableInputs& in, const Wording& words, const RowFault& f, float lowest,
                            float highest, const Builder& builder, float pb, const Fault& fault) {
  constexpr double kHighestSearched = 20000;  // psia, beyond every correlation
  constexpr double kStep = 1.05;
  const std::string min = optionName(Quantity::tablePressureMin);
  const std::string max = optionName(Quantity::tablePressureMax);
  const std::string range = ": no table pressure from " + words.pressure(lowest) + " to " + words.pressure(highest) +
                            " works";
  // As the last of a table, its branch above it; above the saturated
  // correlations' data the line stops below it, and the bubble point's
  // branch reaches it.
  const auto worksAsLast = [&](float p) {
    if (p > pb && builder.saturatedStops(p)) {
      DryGasRow g;
      return !fault(pb, p, false) && !builder.gasRow(p, g);
    }
    return !fault(p, p, true);
  };
  std::optional<float> found;
  for (double p = units::kAtmosphericPressure * 1.0000001; p <= kHighestSearched && !found; p *= kStep) {
    if (worksAsLast(toSingle(p))) found = toSingle(p);
  }
  const bool higher = !f.diagnostic || f.diagnostic->value < f.diagnostic->low;
  if (!found) return range + "; change " + (higher ? max : min);
  // The highest that works: the first that does not above the one found.
  std::optional<float> above;
  for (double p = *found * kStep; p <= kHighestSearched && !above; p *= kStep) {
    if (!worksAsLast(toSingle(p))) above = toSingle(p);
  }
  const std::optional<Boundary> top = above ? boundary(*above, *found, in.units, worksAsLast) : std::nullopt;
  if (!top) return range + "; change " + (higher ? max : min);
  // The lowest that works in a table that ends there.
  const auto worksBelow = [&](float p) { return !fault(p, top->pressure, true); };
  std::optional<Boundary> bottom;
  if (!worksBelow(toSingle(units::kAtmosphericPressure * 1.0000001))) {
    std::optional<float> below;
    for (double p = *found; p >= units::kAtmosphericPressure && !below; p /= kStep) {
      if (!worksBelow(toSingle(p))) below = toSingle(p);
    }
    if (below) bottom = boundary(*below, *found, in.units, worksBelow);
  } else {
    bottom = Boundary{toSingle(units::kAtmosphericPressure * 1.0000001),
                      tableNumberText(tableValue(TableColumn::pressure, units::kAtmosphericPressure, in.units))};
  }
  if (!bottom || !(bottom->pressure < top->pressure)) return range + "; change " + (higher ? max : min);
  const auto verb = [](float now, float to) { return std::string(to > now ? "raise " : "lower "); };
  return range + "; those from " + words.pressure(bottom->pressure) + " to " + words.pressure(top->pressure) +
         " do: " + verb(lowest, bottom->pressure) + min + " to " + bottom->text + " and " +
         verb(highest, top->pressure) + max + " to " + top->text;
}

// The faults of table pressures that are neither the inputs' nor the
// bubble point's lie at the high or the low end of the table pressures:
// each line names the highest or lowest pressure that works.
std::vector<std::string> rowFaults(const PvtTableInputs& in, const TableFluid& fluid, const Builder& builder,
                                   const Wording& words,
                                   const std::vector<float>& pressures, const std::vector<float>& recordPressures,
                                   float pb, Quantity bubbleInput) {
  std::vector<std::string> lines;
  const float highest = pressures.back();
  auto fault = [&](float p, float top, bool gas) -> std::optional<RowFault> {
    Record r;
    if (std::optional<RowFault> f = builder.record(p, top, r)) return f;
    DryGasRow g;
    return gas ? builder.gasRow(p, g) : std::nullopt;
  };

  // A table that ends at `p`: its gas row there, and the last record of
  // the saturated line with its branch up to `p` (the record at `p`, or
  // the line's end below it when the live-oil viscosity stops it there).
  auto lineEnd = [&](float p) {
    if (!(p > pb) || !builder.saturatedStops(p)) return p;
    // Two records at least, as the line's stop in build() keeps.
    for (std::size_t i = recordPressures.size(); i-- > 1;) {
      const float r = recordPressures[i];
      if (r < p && r >= pb && !builder.saturatedStops(r)) return r;
    }
    return p;
  };
  auto endFault = [&](float p) -> std::optional<RowFault> {
    const float last = lineEnd(p);
    if (std::optional<RowFault> f = fault(last, p, false)) return f;
    DryGasRow g;
    return builder.gasRow(p, g);
  };

  // The high end: the highest table pressure as the table's end, the last
  // record's branch up to it.
  float top = highest;
  if (const std::optional<RowFault> f = endFault(highest)) {
    std::optional<float> good;
    std::size_t above = pressures.size() - 1;
    for (std::size_t i = pressures.size() - 1; i-- > 0;) {
      if (!endFault(pressures[i])) {
        good = pressures[i];
        above = i + 1;
        break;
      }
    }
    std::string line = faultText(words, *f);
    if (!good) return {line + noPressureWorks(in, words, *f, pressures.front(), highest, builder, pb, fault)};
    // Above the lowest table pressure, as --pressure-max must be.
    const auto works = [&](float p) { return p > pressures.front() && !endFault(p); };
    const std::optional<Boundary> b = boundary(pressures[above], *good, in.units, works);
    top = b ? b->pressure : *good;
    line += "; the highest table pressure that works is " + words.pressure(top) + ": lower " +
            optionName(Quantity::tablePressureMax) + " to " + (b ? b->text : tableNumberText(tableValue(TableColumn::pressure, top, in.units)));
    if (!b) line += " (and " + optionName(Quantity::tablePressureMin) + " below it)";
    lines.push_back(std::move(line));
    if (pb > top) {
      lines.push_back("the oil's bubble point " + words.pressure(pb) + " lies above it: change " +
                      optionName(bubbleInput));
      return lines;
    }
  }

  // The bubble point's own record, in a table that ends at `top`: another
  // gas/oil ratio (or bubble point) that works is searched on either side.
  if (const std::optional<RowFault> f = fault(pb, top, false)) {
    std::string line = faultText(words, *f) + ": the oil's bubble point " + words.pressure(pb) + " cannot be tabulated";
    if (builder.matched()) {
      // The measured values are the report's: no other is advised.
      lines.push_back(line + " with the measured values matched");
      return lines;
    }
    const float given = in.initialGasOilRatio ? *in.initialGasOilRatio : *in.bubblePointPressure;
    const auto works = [&](float value) {
      const Result<BubblePoint> b = in.initialGasOilRatio ? bubblePointOfRatio(fluid, value)
                                                          : bubblePointAtPressure(fluid, value);
      return b && !fault(b->pressure, std::max(top, b->pressure), false);
    };
    std::optional<float> good;
    for (int k = 1; k <= 12 && !good; ++k) {
      for (const double factor : {1 + 0.25 * k, 1 / (1 + 0.25 * k)}) {
        if (works(toSingle(given * factor))) {
          good = toSingle(given * factor);
          break;
        }
      }
    }
    const Measure measure = quantityInfo(bubbleInput).measure;
    std::optional<std::string> value;
    if (good) {
      double bad = given;
      double ok = *good;
      for (int i = 0; i < 60 && std::fabs(ok - bad) > 1e-6 * std::fabs(ok); ++i) {
        const double mid = 0.5 * (bad + ok);
        (works(toSingle(mid)) ? ok : bad) = mid;
      }
      const double shown = fromField(measure, ok, in.units);
      for (int digits = 4; digits <= 7 && !value; ++digits) {
        for (const double typed : {roundNearest(shown, digits), roundTo(shown, digits, ok > given)}) {
          if (!value && works(toSingle(toField(measure, typed, in.units)))) value = tableNumberText(typed);
        }
      }
    }
    if (value) {
      const std::string_view unit = unitName(measure, in.units);
      line += ": " + optionName(bubbleInput) + " " + *value + (unit.empty() ? "" : " " + std::string(unit)) +
              " works";
    } else {
      line += ": change " + optionName(bubbleInput);
    }
    lines.insert(lines.begin(), std::move(line));
    return lines;
  }

  // The low end: the records (and gas rows) below the first that works.
  std::size_t firstGood = recordPressures.size();
  std::optional<RowFault> lowFault;
  for (std::size_t i = 0; i < recordPressures.size() && recordPressures[i] <= top; ++i) {
    const float p = recordPressures[i];
    const bool grid = std::binary_search(pressures.begin(), pressures.end(), p);
    std::optional<RowFault> f = fault(p, top, grid);
    if (!f) {
      firstGood = i;
      break;
    }
    lowFault = std::move(f);
  }
  if (lowFault) {
    std::string line = faultText(words, *lowFault);
    // Below the highest, as --pressure-min must be.
    const auto works = [&](float p) { return p < top && !fault(p, top, true); };
    const std::optional<Boundary> b =
        firstGood < recordPressures.size()
            ? boundary(recordPressures[firstGood - 1], recordPressures[firstGood], in.units, works)
            : std::nullopt;
    if (b) {
      line += "; the lowest table pressure that works is " + words.pressure(b->pressure) + ": raise " +
              optionName(Quantity::tablePressureMin) + " to " + b->text;
    } else {
      line += ": raise " + optionName(Quantity::tablePressureMin);
    }
    lines.insert(lines.begin(), std::move(line));
    return lines;
  }
  if (!lines.empty()) return lines;

  // A fault between pressures that work.
  for (float p : recordPressures) {
    const bool grid = std::binary_search(pressures.begin(), pressures.end(), p);
    if (const std::optional<RowFault> f = fault(p, top, grid)) return {faultText(words, *f)};
  }
  return lines;
}

PvtTablesOutcome build(const PvtTableInputs& in, bool searchRows) {
  PvtTablesOutcome outcome;
  const Wording words(in.units);
  auto refuse = [&outcome](std::string line) {
    outcome.refusal.push_back(std::move(line));
    return outcome;
  };
  const float atmospheric = static_cast<float>(units::kAtmosphericPressure);

  if (!(in.pressureMin >= atmospheric)) {
    return refuse(optionName(Quantity::tablePressureMin) + " " +
                  words.value(Quantity::tablePressureMin, in.pressureMin, Wording::Style::input) + " is below " +
                  words.value(Quantity::tablePressureMin, units::kAtmosphericPressure, Wording::Style::bound) +
                  ", where the correlations begin");
  }
  if (!(in.standardPressure > 0)) {
    return refuse(optionName(Quantity::standardPressure) + " " +
                  words.value(Quantity::standardPressure, in.standardPressure, Wording::Style::input) +
                  " is not above 0");
  }

  if (!(standardTemperatureR(in) > 0)) {
    return refuse(optionName(Quantity::standardTemperature) + " " +
                  words.value(Quantity::standardTemperature, *in.standardTemperature, Wording::Style::input) +
                  " is not above absolute zero (" +
                  words.value(Quantity::standardTemperature, -units::kRankineOffset, Wording::Style::bound) + ")");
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
  fluid.standardTemperature = standardTemperatureR(in);

  // Matched to a laboratory report: Pb and Rsb both measured, or Bob or the
  // oil viscosity at Pb.
  const bool matching = (in.initialGasOilRatio && in.bubblePointPressure) || in.bubblePointOilFvf ||
                        in.bubblePointOilViscosity;
  // The bubble point and the gas/oil ratio there, from whichever is given.
  const Quantity bubbleInput =
      in.initialGasOilRatio && !matching ? Quantity::initialGasOilRatio : Quantity::bubblePointPressure;
  BubblePoint bubble;
  if (!matching) {
    const Result<BubblePoint> b = in.initialGasOilRatio ? bubblePointOfRatio(fluid, *in.initialGasOilRatio)
                                                        : bubblePointAtPressure(fluid, *in.bubblePointPressure);
    if (!b) {
      const Diagnostic& d = b.diagnostic();
      // A bubble point given beyond the gas/oil ratio's pressures is the
      // option's own value.
      const Quantity as = d.quantity == Quantity::pressure ? Quantity::bubblePointPressure : Quantity::none;
      return refuse((in.initialGasOilRatio ? std::string("bubble-point pressure")
                                           : words.at("solution gas/oil ratio", *in.bubblePointPressure)) +
                    ": " + words.describe(d, as));
    }
    bubble = *b;
  }

  const Result<OilOfFluid> oil = oilOfFluid(fluid);
  if (!oil) return refuse("oil viscosity: " + words.describe(oil.diagnostic()));

  std::optional<FluidMatch> match;
  if (matching) {
    const Result<FluidMatch> m =
        matchFluid(fluid, *oil,
                   {.pressure = in.bubblePointPressure.value_or(0),
                    .solutionGasOilRatio = in.initialGasOilRatio.value_or(0),
                    .oilFvf = in.bubblePointOilFvf.value_or(0),
                    .oilViscosity = in.bubblePointOilViscosity.value_or(0)},
                   in.units);
    if (!m) {
      const Diagnostic& d = m.diagnostic();
      const Quantity as = d.quantity == Quantity::pressure ? Quantity::bubblePointPressure : Quantity::none;
      return refuse("matching the measured bubble point: " + words.describe(d, as));
    }
    match = *m;
    bubble = m->bubble;
  }
  const float pb = bubble.pressure;

  const Result<GasCriticals> criticals = gasCriticalsOf(fluid);
  if (!criticals) return refuse("pseudo-critical temperature and pressure: " + words.describe(criticals.diagnostic()));

  const Result<RockCompressibilityResult> rock = rockCompressibilityStep({in.porosity});
  if (!rock) return refuse("rock compressibility: " + words.describe(rock.diagnostic()));

  // The table pressures; a first one at 14.7 psia as typed (just below the
  // correlations' 14.7 in single precision) moves up to the first value
  // that is not, which prints the same.
  // Fewer than kFewestTableRows table pressures are taken as so many: the
  // simulator fails to converge on coarser tables for some fluids.
  PvtTableInputs grid = in;
  grid.rows = std::max(in.rows, kFewestTableRows);
  std::vector<float> pressures = evenTablePressures(grid);
  if (!(pressures.front() >= units::kAtmosphericPressure)) {
    pressures.front() = std::nextafter(atmospheric, std::numeric_limits<float>::infinity());
  }
  const float highest = pressures.back();
  PvtTables tables;

  // Water at the reference pressure, before the records, so that an input
  // the water correlations refuse (the temperature, the salt) is named
  // before any table pressure. Given, the correlations' ranges refuse it;
  // not given, it is the highest table pressure moved into them. Each
  // correlation's water there: nothing, or the refusal.
  double waterDensity = 0;
  float reference = 0;
  auto waterBy = [&](WaterCorrelation which) -> std::optional<std::string> {
    reference = in.referencePressure.value_or(highest);
    tables.referenceSource = in.referencePressure ? ReferenceSource::given : ReferenceSource::highestTablePressure;
    for (int attempt = 0;; ++attempt) {
      const char* calculation = "water formation volume factor";
      std::optional<Diagnostic> fault;
      if (which == WaterCorrelation::spivey) {
        const Result<SpiveyBrineResult> brine = spiveyBrineAt(fluid, reference);
        if (brine) {
          tables.waterFvf = brine->waterFvf;
          tables.waterCompressibility = brine->waterCompressibility;
          tables.waterViscosity = brine->waterViscosity;
          waterDensity = brine->standardDensity;
          tables.waterBy = which;
          return std::nullopt;
        }
        fault = brine.diagnostic();
      } else {
        const Result<float> bw = brineFvfAt(fluid, reference);
        const Result<float> cw = bw ? brineCompressibilityAt(fluid, reference) : Result<float>(0.0f);
        const Result<float> muw = bw && cw ? brineViscosityAt(fluid, reference) : Result<float>(0.0f);
        if (bw && cw && muw) {
          tables.waterFvf = *bw;
          tables.waterCompressibility = *cw;
          tables.waterViscosity = *muw;
          waterDensity = surfaceBrineDensity(saltWeightPercentFromPpm(in.saltConcentration));
          tables.waterBy = which;
          return std::nullopt;
        }
        calculation = !bw ? "water formation volume factor" : !cw ? "water compressibility" : "water viscosity";
        fault = (!bw ? bw : !cw ? cw : muw).diagnostic();
      }
      const Diagnostic& d = *fault;
      const bool pressureRange = d.quantity == Quantity::pressure && d.problem == Problem::outOfRange;
      if (!pressureRange || in.referencePressure || attempt == 3) {
        std::string line = words.at(calculation, reference) + ": " +
                           words.describe(d, pressureRange ? Quantity::referencePressure : Quantity::none);
        if (pressureRange && !in.referencePressure) line += ": give " + optionName(Quantity::referencePressure);
        return line;
      }
      // Not given: the nearest pressure of the range.
      const bool low = d.value < d.low;
      reference = toSingle(low ? d.low : d.high);
      if (low && reference < d.low) reference = std::nextafter(reference, std::numeric_limits<float>::infinity());
      if (!low && reference > d.high) reference = std::nextafter(reference, 0.0f);
      tables.referenceSource = low ? ReferenceSource::waterLowest : ReferenceSource::waterHighest;
    }
  };
  // By default the options' correlations where they reach, else the brine
  // correlation made for every reservoir; its refusal when neither does.
  std::optional<std::string> waterFault =
      waterBy(in.water == WaterCorrelation::spivey ? WaterCorrelation::spivey : WaterCorrelation::meehan);
  if (waterFault && in.water == WaterCorrelation::automatic) waterFault = waterBy(WaterCorrelation::spivey);
  if (waterFault) return refuse(std::move(*waterFault));
  tables.referencePressure = reference;


  // The records: every table pressure and the bubble point.
  std::vector<float> recordPressures;
  recordPressures.reserve(pressures.size() + 1);
  bool placed = false;
  for (float p : pressures) {
    if (!placed && pb <= p) {
      recordPressures.push_back(pb);
      placed = true;
      if (pb == p) continue;
    }
    recordPressures.push_back(p);
  }
  if (!placed) recordPressures.push_back(pb);

  const Builder builder(in, fluid, *oil, *criticals, highest, match ? &*match : nullptr);
  // Above the bubble point the saturated line stops before the first
  // table pressure outside the saturated correlations' data; every
  // record's branch still runs up to the highest table pressure.
  for (std::size_t i = 0; i < recordPressures.size(); ++i) {
    if (recordPressures[i] <= pb) continue;
    if (const std::optional<SaturatedLineEnd> end = builder.saturatedStops(recordPressures[i])) {
      if (i >= 2 && recordPressures[i - 1] >= pb) {
        tables.saturatedLineStop = recordPressures[i - 1];
        tables.saturatedLineEnd = *end;
        recordPressures.resize(i);
      }
      break;
    }
  }
  tables.bubblePointPressure = pb;
  tables.bubblePointGasOilRatio = bubble.solutionGasOilRatio;
  if (match && match->matched) {
    TableMatch& t = tables.match;
    t.matched = true;
    if (in.initialGasOilRatio && in.bubblePointPressure) t.measuredGasOilRatio = *in.initialGasOilRatio;
    t.correlationGasOilRatio = match->correlationGasOilRatio;
    t.measuredOilFvf = in.bubblePointOilFvf.value_or(0);
    t.correlationOilFvf = match->correlationOilFvf;
    t.measuredViscosity = in.bubblePointOilViscosity.value_or(0);
    t.correlationViscosity = match->correlationViscosity;
    t.gasOilRatioFactor = match->gasOilRatioFactor;
    t.oilFvfFactor = match->oilFvfFactor;
    t.deadOilViscosityFactor = match->deadOilViscosityFactor;
  }
  // Every record, with its branch, and gas row, each written in place (on
  // several threads for large tables); at a fault, the faults are looked at
  // whole.
  const std::size_t bubbleIndex =
      static_cast<std::size_t>(std::find(recordPressures.begin(), recordPressures.end(), pb) - recordPressures.begin());
  const std::size_t records = recordPressures.size();
  tables.saturated.resize(records);
  tables.undersaturated.resize(records * kBranchRows);
  tables.branchEnd.resize(records);
  tables.gas.resize(pressures.size());
  std::vector<char> good(records);
  std::vector<char> goodGas(pressures.size());
  constexpr std::size_t kRowsPerThread = 1000;
  forChunks(records, kRowsPerThread, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      const std::span<UndersaturatedOilRow, kBranchRows> branch(tables.undersaturated.data() + i * kBranchRows,
                                                                kBranchRows);
      good[i] = !builder.record(recordPressures[i], highest, tables.saturated[i], branch);
      tables.branchEnd[i] = static_cast<std::uint32_t>((i + 1) * kBranchRows);
    }
  });
  // The gas rows' Z factors solved together first.
  std::vector<ZBatchResult> zForFvf(pressures.size()), zForViscosity(pressures.size());
  gasZFactors(fluid, *criticals, pressures, zForFvf, zForViscosity);
  forChunks(pressures.size(), kRowsPerThread, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      goodGas[i] = !builder.gasRow(pressures[i], tables.gas[i], &zForFvf[i], &zForViscosity[i]);
    }
  });
  const bool faulty = std::find(good.begin(), good.end(), 0) != good.end() ||
                      std::find(goodGas.begin(), goodGas.end(), 0) != goodGas.end();
  if (faulty) {
    Record r;
    DryGasRow g;
    for (float p : recordPressures) {
      const std::optional<RowFault> f = builder.record(p, highest, r);
      // A fault of the inputs themselves names its option.
      if (f && f->diagnostic && aboutTheInputs(*f->diagnostic)) return refuse(faultText(words, *f));
    }
    for (float p : pressures) {
      const std::optional<RowFault> f = builder.gasRow(p, g);
      if (f && f->diagnostic && aboutTheInputs(*f->diagnostic)) return refuse(faultText(words, *f));
    }
    std::vector<std::string> lines = rowFaults(in, fluid, builder, words, pressures, recordPressures, pb, bubbleInput);
    for (std::string& line : lines) refuse(std::move(line));
    return outcome;
  }

  // A table pressure whose record prints like the bubble point's is left
  // out: a simulator takes no two records alike.
  const UnitSystem units = in.units;
  auto apart = [units](const SaturatedOilRow& a, const SaturatedOilRow& b) {
    return risesAsPrinted(tableValue(TableColumn::pressure, a.pressure, units),
                          tableValue(TableColumn::pressure, b.pressure, units)) &&
           risesAsPrinted(tableValue(TableColumn::gasOilRatio, a.solutionGasOilRatio, units),
                          tableValue(TableColumn::gasOilRatio, b.solutionGasOilRatio, units)) &&
           risesAsPrinted(tableValue(TableColumn::liquidFvf, a.oilFvf, units),
                          tableValue(TableColumn::liquidFvf, b.oilFvf, units));
  };
  auto leaveOut = [&tables](std::size_t i) {
    tables.leftOut.push_back(tables.saturated[i].pressure);
    const std::uint32_t start = i == 0 ? 0 : tables.branchEnd[i - 1];
    const std::uint32_t end = tables.branchEnd[i];
    tables.undersaturated.erase(tables.undersaturated.begin() + start, tables.undersaturated.begin() + end);
    for (std::size_t j = i + 1; j < tables.branchEnd.size(); ++j) tables.branchEnd[j] -= end - start;
    tables.saturated.erase(tables.saturated.begin() + static_cast<std::ptrdiff_t>(i));
    tables.branchEnd.erase(tables.branchEnd.begin() + static_cast<std::ptrdiff_t>(i));
  };
  if (bubbleIndex + 1 < tables.saturated.size() &&
      !apart(tables.saturated[bubbleIndex], tables.saturated[bubbleIndex + 1])) {
    leaveOut(bubbleIndex + 1);
  }
  if (bubbleIndex > 0 && !apart(tables.saturated[bubbleIndex - 1], tables.saturated[bubbleIndex])) {
    leaveOut(bubbleIndex - 1);
  }
  std::sort(tables.leftOut.begin(), tables.leftOut.end());


  tables.rockCompressibility = rock->rockCompressibility;
  tables.oilDensity = stockTankOilDensity(in.oilGravity);
  tables.gasDensity = surfaceGasDensity(in.gasGravity, in.standardPressure, fluid.standardTemperature);
  tables.waterDensity = waterDensity;

  // Each branch was checked with its record.
  if (const std::optional<std::string> fault = tableOrderFault(tables, in.units, BranchOrder::alreadyChecked)) {
    std::string line = *fault + "; a simulator cannot use such a table";
    if (searchRows && in.rows > 2) {
      if (const std::optional<int> rows = rowsThatWork(in)) {
        line += ": the rows print too close together; " + optionName(Quantity::tableRows) + " " +
                std::to_string(*rows) + " works";
      }
    }
    return refuse(std::move(line));
  }
  outcome.tables = std::move(tables);
  return outcome;
}

}  // namespace

PvtTablesOutcome buildPvtTables(const PvtTableInputs& in) { return build(in, true); }

}  // namespace marola
