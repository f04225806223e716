#include "gas/mixing_rules.hpp"

#include <cfloat>
#include <cmath>

#include "input/stored_values.hpp"
#include "input/units.hpp"

namespace marola {

namespace {

constexpr double kGasConstant = 1.987;          // BTU/(lb-mol deg R)
constexpr double kWetToDryGross = 0.9826;       // water-saturated / dry gross heating value

// `visit` with the number and the component of each entry, in order; an
// entry that names no component is passed over.
template <typename Visit>
void forEachEntry(const ComponentTable& table, const Composition& composition, Visit visit) {
  const int count = entryCount(composition);
  for (int k = 1; k <= count; ++k) {
    const int number = composition.componentNumber[static_cast<std::size_t>(k)];
    if (number < 1 || number > ComponentTable::kComponents) continue;
    visit(number, table[number]);
  }
}

// Sum over the entries of y times what `term` gives for the entry's
// component, in double.
template <typename Term>
double weightedSum(const ComponentTable& table, const Composition& composition, Term term) {
  double sum = 0;
  forEachEntry(table, composition, [&](int number, const Component& c) {
    sum += static_cast<double>(c.moleFraction) * term(number, c);
  });
  return sum;
}

}  // namespace

float mixtureGravity(const ComponentTable& table, const Composition& composition) {
  return toSingle(
      weightedSum(table, composition, [](int, const Component& c) { return static_cast<double>(c.specificGravity); }));
}

float mixtureNetHeatingValue(const ComponentTable& table, const Composition& composition) {
  return toSingle(
      weightedSum(table, composition, [](int, const Component& c) { return static_cast<double>(c.netHeatingValue); }));
}

GrossHeatingValues mixtureGrossHeatingValues(const ComponentTable& table, const Composition& composition) {
  GrossHeatingValues values;
  values.dry = toSingle(weightedSum(
      table, composition, [](int, const Component& c) { return static_cast<double>(c.grossHeatingValueDry); }));
  values.wet = toSingle(values.dry * kWetToDryGross);
  return values;
}

SpecificHeats mixtureSpecificHeats(const ComponentTable& table, const Composition& composition, float gasGravity,
                                   float temperatureR) {
  SpecificHeats heats;
  heats.molecularWeight = toSingle(gasGravity * units::kAirMolecularWeight);
  if (heats.molecularWeight == 0) {
    heats.fault = Fault::zeroDivisor;
    return heats;
  }
  const double t = temperatureR;
  const double molarCp = weightedSum(table, composition, [t](int number, const Component& c) {
    const double tau = number == kNitrogen ? std::log(t) : t;
    return c.cpA + c.cpB * tau;
  });
  const double m = heats.molecularWeight;
  heats.cp = toSingle(molarCp / m);
  heats.cv = toSingle(heats.cp - kGasConstant / m);
  if (heats.cv == 0) return withFault(heats, Fault::zeroDivisor);
  const double ratio = static_cast<double>(heats.cp) / heats.cv;
  if (!(std::fabs(ratio) <= FLT_MAX)) return withFault(heats, Fault::notComputable);
  heats.ratio = static_cast<float>(ratio);
  return heats;
}

PseudoCriticalSums mixturePseudoCritical(const ComponentTable& table, const Composition& composition) {
  PseudoCriticalSums sums;
  sums.temperatureR = toSingle(weightedSum(
      table, composition, [](int, const Component& c) { return static_cast<double>(c.criticalTemperature); }));
  sums.pressure = toSingle(weightedSum(
      table, composition, [](int, const Component& c) { return static_cast<double>(c.criticalPressure); }));
  return sums;
}

NonHydrocarbonFractions mixtureNonHydrocarbons(const ComponentTable& table, const Composition& composition) {
  NonHydrocarbonFractions f;
  forEachEntry(table, composition, [&f](int, const Component& c) {
    switch (nonHydrocarbonOf(c.name)) {
      case NonHydrocarbon::carbonDioxide: f.co2 = c.moleFraction; break;
      case NonHydrocarbon::hydrogenSulphide: f.h2s = c.moleFraction; break;
      case NonHydrocarbon::nitrogen: f.n2 = c.moleFraction; break;
      case NonHydrocarbon::none: break;
    }
  });
  return f;
}

bool normalisationChangesComposition(float totalMolPercent) {
  constexpr double kTolerance = 0.00001;  // on the sum of mol %
  return std::fabs(static_cast<double>(totalMolPercent) - 100) >= kTolerance;
}

bool isUsableComposition(const Composition& composition) {
  if (!isWholeComponentCount(composition.componentCount)) return false;
  const float total = composition.totalMolPercent;
  if (!(total > 0 && total <= FLT_MAX)) return false;
  const int count = entryCount(composition);
  for (int k = 1; k <= count; ++k) {
    const std::size_t slot = static_cast<std::size_t>(k);
    int number = composition.componentNumber[slot];
    if (number < 1 || number > ComponentTable::kComponents) return false;
    if (!(0 <= composition.molPercent[slot] && composition.molPercent[slot] <= total)) return false;
  }
  return true;
}

void normaliseComposition(ComponentTable& table, const Composition& composition) {
  const double total = composition.totalMolPercent;
  if (total == 0) return;
  const int count = entryCount(composition);
  for (int k = 1; k <= count; ++k) {
    const std::size_t slot = static_cast<std::size_t>(k);
    int number = composition.componentNumber[slot];
    if (number < 1 || number > ComponentTable::kComponents) continue;
    table[number].moleFraction = static_cast<float>(composition.molPercent[slot] / total);
  }
}

}  // namespace marola
