// Gas properties (options 1 to 6). The functions of a gas at a pressure and
// temperature take the state first, then the gas's pseudo-critical
// constants; those of option 1 take the gas's composition.

#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>

#include "functions.hpp"
#include "gas/gas_composition.hpp"
#include "gas/gas_compressibility.hpp"
#include "gas/gas_fvf.hpp"
#include "gas/gas_viscosity.hpp"
#include "gas/mixing_rules.hpp"
#include "gas/property_file.hpp"
#include "gas/pseudo_critical.hpp"
#include "gas/z_factor.hpp"
#include "gas/z_factor_batch.hpp"
#include "vectorize.hpp"

namespace marola::python {

namespace {

// ---- Option 1: the composition -------------------------------------------

// The component constants of the property file the module carries, read
// by marola's Python side at import and again by any later
// _load_components. A call takes them once, when it starts, and all its
// threads compute with those: a file read meanwhile replaces them for later
// calls only, the table of running calls staying alive until they end.
std::mutex componentsMutex;
std::shared_ptr<const ComponentTable> componentsInUse;

std::shared_ptr<const ComponentTable> componentConstants() {
  const std::lock_guard lock(componentsMutex);
  return componentsInUse;
}

void replaceComponentConstants(std::shared_ptr<const ComponentTable> table) {
  const std::lock_guard lock(componentsMutex);
  componentsInUse = std::move(table);
}

void loadComponents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (!file.good() && !file.eof()) throw py::value_error("cannot read the component property file " + path);
  if (bytes.size() < ComponentTable::kComponents * kRecordLength) {
    throw py::value_error("the component property file " + path + " is cut short");
  }
  auto table = std::make_shared<ComponentTable>();
  for (int n = 1; n <= ComponentTable::kComponents; ++n) {
    PropertyRecord record{};
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>((n - 1) * kRecordLength), kRecordLength, record.begin());
    ComponentConstants c = decodeRecord(record);
    if (auto fault = constantsFault(c)) {
      throw py::value_error("the component property file " + path + ", component " + std::to_string(n) + ": " +
                            *fault);
    }
    static_cast<ComponentConstants&>((*table)[n]) = std::move(c);
  }
  replaceComponentConstants(std::move(table));
}

// At most one entry a component: 19 entries.
constexpr std::size_t kEntries = ComponentTable::kComponents;
// The arguments of vectorize for a composition: the mol % of each entry,
// then the temperature.
constexpr std::size_t kCompositionArgs = kEntries + 1;

// One gas of a call: the entries as typed on option 1's screen (the
// percentages summed in entry order in single precision) and a table of
// this thread's own holding their normalised mole fractions.
struct Gas {
  ComponentTable& table;
  Composition composition;
};

template <std::size_t M, typename Property>
py::object compositionCall(const char* function, bool withTemperature, const std::array<Quantity, M>& results,
                           const py::args& positional, const py::kwargs& keywords, Property property) {
  const std::shared_ptr<const ComponentTable> constants = componentConstants();
  if (!constants) throw py::value_error("marola: the component property file has not been read");
  CallOptions options;
  py::object mapping;
  py::object temperature = py::float_(0.0);
  if (withTemperature) {
    const std::array<Argument, 2> args{{{Quantity::molPercent}, {Quantity::temperature}}};
    const auto values = readArguments(function, args, positional, keywords, options);
    mapping = values[0];
    temperature = values[1];
  } else {
    const std::array<Argument, 1> args{{{Quantity::molPercent}}};
    mapping = readArguments(function, args, positional, keywords, options)[0];
  }
  if (!py::hasattr(mapping, "items")) {
    throw py::type_error(std::string(function) +
                         ": argument 'mol_percent' must map component names to mol % (a dict or a DataFrame)");
  }
  std::array<int, kEntries> numbers{};
  std::array<py::object, kCompositionArgs> values;
  std::size_t count = 0;
  ComponentTable names;
  loadBuiltInNames(names);
  for (auto item : mapping.attr("items")()) {
    // A mapping's items are (name, mol %) pairs.
    if (!PyTuple_Check(item.ptr()) || PyTuple_GET_SIZE(item.ptr()) != 2) {
      throw py::type_error(std::string(function) +
                           ": argument 'mol_percent' must map component names to mol %, but its items() gave " +
                           std::string(py::repr(item)) + ", not a (name, mol %) pair");
    }
    const auto pair = py::reinterpret_borrow<py::tuple>(item);
    const std::string name = py::str(pair[0]).cast<std::string>();
    const int number = lookUpComponent(names, name);
    if (number == 0) {
      std::string known;
      for (int n = 1; n <= ComponentTable::kComponents; ++n) {
        known += std::string(n > 1 ? " " : "") + std::string(builtInComponentName(n));
      }
      throw py::value_error(std::string(function) + ": no component is named '" + name + "' (the names: " + known +
                            ")");
    }
    for (std::size_t k = 0; k < count; ++k) {
      if (numbers[k] == number) {
        throw py::value_error(std::string(function) + ": component '" + name + "' is given twice");
      }
    }
    numbers[count] = number;
    values[count] = pair[1];
    ++count;
  }
  for (std::size_t k = count; k < kEntries; ++k) values[k] = py::float_(0.0);
  values[kEntries] = temperature;

  // Messages name an entry by its component, as the call wrote it.
  std::array<std::string, kEntries> labels;
  std::array<Argument, kCompositionArgs> args;
  for (std::size_t k = 0; k < kEntries; ++k) {
    args[k] = Argument{Quantity::molPercent};
    if (k < count) {
      labels[k] = "mol_percent[\"" + std::string(builtInComponentName(numbers[k])) + "\"]";
      args[k].label = labels[k].c_str();
    }
  }
  args[kEntries] = Argument{Quantity::temperature};
  return vectorize(function, args, results, values, options,
                   [&](const std::array<float, kCompositionArgs>& in) -> Result<std::array<float, M>> {
                     // Each thread normalises into a table of its own, a copy
                     // of the call's constants (made again when a later call
                     // of this thread has other constants; holding the ones
                     // copied keeps them from being freed and their address
                     // reused while they are compared).
                     struct Copy {
                       std::shared_ptr<const ComponentTable> of;
                       std::unique_ptr<ComponentTable> table;
                     };
                     thread_local Copy own;
                     if (own.of != constants) {
                       own.table = std::make_unique<ComponentTable>(*constants);
                       own.of = constants;
                     }
                     Composition c;
                     c.componentCount = static_cast<float>(count);
                     for (std::size_t k = 0; k < count; ++k) {
                       c.componentNumber[k + 1] = numbers[k];
                       c.molPercent[k + 1] = in[k];
                       c.totalMolPercent += in[k];
                     }
                     normaliseComposition(*own.table, c);
                     return property(Gas{*own.table, c}, in[kEntries]);
                   });
}

template <std::size_t M, typename Property>
void defineComposition(py::module_& m, const char* function, bool withTemperature, std::array<Quantity, M> results,
                       const FunctionDoc& doc, Property property) {
  std::vector<Argument> args{{Quantity::molPercent}};
  if (withTemperature) args.push_back({Quantity::temperature});
  py::object type = registerSignature(m, function, args, results, doc.option);
  m.def(
      function,
      [function, withTemperature, results, property, type](const py::args& positional, const py::kwargs& keywords) {
        return named(type, compositionCall(function, withTemperature, results, positional, keywords, property));
      },
      docstring(args, results, doc, function).c_str());
}

const std::string kCompositionNote =
    "mol_percent maps each component's name (N2 CO2 H2S C1 C2 C3 iC4 nC4 iC5 nC5 nC6 nC7 nC8 nC9 nC10 O2 H2 He "
    "H2O, as the program lists them) to its mol % (numbers or arrays, which broadcast together): a dict, or a "
    "pandas DataFrame of one column a component. Percentages that do not add up to 100 are normalised.";

constexpr std::size_t kZBlock = 256;

}  // namespace

void defineGasFunctions(py::module_& m) {
  m.def("_load_components", &loadComponents, "Reads the component property file the composition functions use.");

  defineBatch<2, 1>(m, "z_factor", {{{Quantity::reducedTemperature}, {Quantity::reducedPressure}}}, {Quantity::zFactor},
               {6, "Z factor (gas deviation factor) of a natural gas from its reduced temperature and pressure",
                kDranchuk, {kZFactorRangeTable},
                "A solve that does not converge in 60 iterations is refused. Tr and Pr are held in single "
                "precision, as the program holds them, and compared with the bounds as they stand: a tr of 1.05 "
                "is held as 1.04999995 and refused."},
               [](const In<2>& in) -> Out1 {
                 const auto r = zFactorStep({in[0], in[1]});
                 if (!r) return r.diagnostic();
                 return std::array<float, 1>{r->zFactor};
               },
               [](std::span<const In<2>> in, std::span<std::array<float, 1>> z, std::span<char> good) {
                 // The points side by side, a few hundred at a time.
                 std::array<float, kZBlock> tr, pr;
                 std::array<ZBatchResult, kZBlock> solved;
                 for (std::size_t first = 0; first < in.size(); first += kZBlock) {
                   const std::size_t count = std::min(kZBlock, in.size() - first);
                   for (std::size_t c = 0; c < count; ++c) {
                     tr[c] = in[first + c][0];
                     pr[c] = in[first + c][1];
                   }
                   zFactorBatch(tr, pr, std::span(solved.data(), count));
                   for (std::size_t c = 0; c < count; ++c) {
                     z[first + c][0] = solved[c].zFactor;
                     good[first + c] = solved[c].ok();
                   }
                 }
               });

  define<5, 1>(m, "gas_fvf",
               {kPressure, kTemperature, kCriticalPressure, kCriticalTemperature,
                kStandardPressure},
               {Quantity::gasFvf},
               {2, "Gas formation volume factor Bg at a pressure and temperature",
                "the real-gas law, Bg = Psc Z T / (Tsc P), T = T(deg F) + 459.7, Tsc = 520 deg R, with the Z factor "
                "at Tr = T / Tc and Pr = P / Pc (" +
                    kDranchuk + ")",
                [] {
                  auto r = zRanges("Tr = (T + 459.7) / Tc");
                  r.push_back(kGasFvfRangeTable);
                  return r;
                }(),
                "standard_pressure is the base pressure Psc, 14.65 psia when 0 (or not given). The pressure and "
                "the pseudo-critical constants must not be 0."},
               [](const In<5>& in) {
                 return one(gasFvfStep({in[0], in[1], in[2], in[3], in[4]}), &GasFvfOutputs::gasFvf);
               });

  define<4, 1>(m, "gas_compressibility", {kPressure, kTemperature, kCriticalPressure, kCriticalTemperature},
               {Quantity::gasCompressibility},
               {3, "Isothermal compressibility cg of a natural gas",
                "cg = cpr / Pc, cpr = 1 / (Pr (1 + rho/Z dZ/drho)) from the Dranchuk-Purvis-Robinson equation of "
                "state at the solve's reduced density (" +
                    kDranchuk + ")",
                zRanges("Tr = (T + 459.7) / Tc"), "The pseudo-critical constants must not be 0."},
               [](const In<4>& in) {
                 return one(gasCompressibilityStep({in[0], in[1], in[2], in[3]}),
                            &GasCompressibilityOutputs::gasCompressibility);
               });

  define<5, 1>(m, "gas_viscosity",
               {kPressure, kTemperature, kCriticalPressure, kCriticalTemperature, Argument{Quantity::molecularWeight}},
               {Quantity::gasViscosity},
               {5, "Viscosity of a natural gas",
                "Lee, Gonzalez and Eakin (1966), mu = 1e-4 K exp(X rho^Y), K = T^1.5 (9.4 + 0.02 M) / (209 + 19 M + "
                "T), X = 986/T + 3.5 + 0.01 M, Y = 2.4 - 0.2 X, rho = M P / (669.8 Z T) in g/cc, T = T(deg F) + 460 "
                "deg R; Z by Dranchuk-Purvis-Robinson.",
                [] {
                  auto r = std::vector<RangeNote>{kGasViscosityRangeTable};
                  const auto z = zRanges("Tr = (T + 460) / Tc");
                  r.insert(r.end(), z.begin(), z.end());
                  return r;
                }(),
                "molecular_weight is the gas's apparent molecular weight (28.964 x its gravity). The pressure bound "
                "14.6999 lets a typed 14.7 pass."},
               [](const In<5>& in) {
                 return one(gasViscosityStep({in[0], in[1], in[2], in[3], in[4]}), &GasViscosityOutputs::gasViscosity);
               });

  // Option 4: both correlations, each its own function.
  constexpr std::array<Quantity, 4> kCriticals{Quantity::pseudoCriticalTemperature, Quantity::pseudoCriticalPressure,
                                               Quantity::correctedCriticalTemperature,
                                               Quantity::correctedCriticalPressure};
  const std::array<Argument, 4> kGravityAndFractions{kGasGravity, kCo2, kH2s, kN2};
  const auto criticals = [](GasCorrelation correlation) {
    return [correlation](const In<4>& in) -> Result<std::array<float, 4>> {
      const auto r = pseudoCriticalStep({in[0], in[1], in[2], in[3], correlation, true});
      if (!r) return r.diagnostic();
      return std::array<float, 4>{r->pseudoCriticalTemperature, r->pseudoCriticalPressure,
                                  r->correctedCriticalTemperature, r->correctedCriticalPressure};
    };
  };
  const std::string wichertAziz =
      " N2, CO2 and H2S are mixed in by their mole fractions, then the Wichert and Aziz (1972) correction for CO2 "
      "and H2S: e = 120 (A^0.9 - A^1.6) + 15 (B^0.5 - B^4), A = yCO2 + yH2S, B = yH2S; Tc' = Tpc - e, Pc' = Ppc "
      "Tc' / (Tpc + B (1 - B) e).";
  const std::string fractions =
      "co2, h2s and n2 are mole fractions (0 when not given): each below 1, none below 0, N2 + CO2 + H2S below 1 "
      "and CO2 + H2S at most 0.8. Returns (Tpc, Ppc, Tc', Pc'): the pseudo-critical constants of the whole gas, "
      "then those corrected for CO2 and H2S, which the Z factor of a sour gas takes.";
  const struct {
    const char* name;
    GasCorrelation correlation;
    const char* summary;
    const char* hydrocarbons;
    const Range* gravityRange;
  } correlations[] = {
      {"pseudo_critical", GasCorrelation::miscellaneous,
       "Pseudo-critical temperature and pressure of a natural gas from its gravity",
       "Standing's correlation for miscellaneous natural gases on the hydrocarbon part, Tpch = 168 + 325 gh - 12.5 "
       "gh^2, Ppch = 677 + 15 gh - 37.5 gh^2.",
       &kPseudoCriticalRanges[1]},
      {"pseudo_critical_condensate", GasCorrelation::condensate,
       "Pseudo-critical temperature and pressure of a gas-condensate gas from its gravity",
       "the gas-condensate correlation on the hydrocarbon part, Tpch = 187 + 330 gh - 71.5 gh^2, Ppch = 706 - 57.7 "
       "gh - 11.1 gh^2.",
       &kPseudoCriticalRanges[2]},
  };
  for (const auto& k : correlations) {
    define<4, 4>(m, k.name, kGravityAndFractions, kCriticals,
                 {4, k.summary, k.hydrocarbons + wichertAziz,
                  {kPseudoCriticalRanges[0], *k.gravityRange, kPseudoCriticalRanges[3]}, fractions},
                 criticals(k.correlation));
  }

  // Option 1: the properties of a gas of a given composition.
  defineComposition<1>(m, "composition_gas_gravity", false, {Quantity::gasGravity},
                       {1, "Specific gravity (air = 1) of a gas from its composition",
                        "Kay's rule, sum y S.G. over the components.", {}, kCompositionNote},
                       [](const Gas& gas, float) {
                         return one(compositionGravityStep({gas.table, gas.composition}),
                                    &CompositionGravityOutputs::gasGravity);
                       });
  defineComposition<1>(m, "composition_net_heating_value", false, {Quantity::netHeatingValue},
                       {1, "Net heating value of a gas from its composition", "sum y NHV over the components.", {},
                        kCompositionNote},
                       [](const Gas& gas, float) {
                         return one(netHeatingValueStep({gas.table, gas.composition}),
                                    &NetHeatingValueOutputs::netHeatingValue);
                       });
  defineComposition<2>(m, "composition_gross_heating_value", false,
                       {Quantity::grossHeatingValue, Quantity::wetGrossHeatingValue},
                       {1, "Gross heating value of a gas from its composition, dry and water-saturated",
                        "dry: sum y GHV over the components; wet: 0.9826 x dry.", {},
                        kCompositionNote + " Returns (dry, wet)."},
                       [](const Gas& gas, float) -> Result<std::array<float, 2>> {
                         const auto r = grossHeatingValueStep({gas.table, gas.composition});
                         if (!r) return r.diagnostic();
                         return std::array<float, 2>{r->dry, r->wet};
                       });
  defineComposition<3>(m, "composition_specific_heats", true,
                       {Quantity::heatCapacity, Quantity::heatCapacityAtConstantVolume, Quantity::heatCapacityRatio},
                       {1, "Specific heats Cp and Cv and their ratio of a gas from its composition, at a temperature",
                        "ideal-gas heat capacities, Cp = sum y (A + B T) / M (nitrogen A + B ln T), T in deg R, M = "
                        "28.964 x the gravity; Cv = Cp - 1.987 / M.",
                        {kSpecificHeatRangeTable}, kCompositionNote + " Returns (Cp, Cv, Cp/Cv)."},
                       [](const Gas& gas, float temperature) -> Result<std::array<float, 3>> {
                         const auto r = specificHeatsStep({gas.table, gas.composition, temperature});
                         if (!r) return r.diagnostic();
                         return std::array<float, 3>{r->cp, r->cv, r->ratio};
                       });
  defineComposition<4>(
      m, "composition_pseudo_critical", false, kCriticals,
      {1, "Pseudo-critical temperature and pressure of a gas from its composition",
       "Kay's rule, sum y Tc and sum y Pc, for a gas without CO2 and H2S (the corrected values are the same) "
       "and for pure CO2 or H2S; for any other sour gas the gas-condensate correlation at the mixture's gravity "
       "with the Wichert and Aziz (1972) correction, as pseudo_critical_condensate.",
       {kPseudoCriticalRanges[2]}, kCompositionNote + " Returns (Tpc, Ppc, Tc', Pc')."},
      [](const Gas& gas, float) -> Result<std::array<float, 4>> {
        const auto r = compositionCriticalsStep({gas.table, gas.composition});
        if (!r) return r.diagnostic();
        const PseudoCriticalResult& p = r->pseudoCritical;
        return std::array<float, 4>{p.pseudoCriticalTemperature, p.pseudoCriticalPressure,
                                    p.correctedCriticalTemperature, p.correctedCriticalPressure};
      });
}

}  // namespace marola::python
