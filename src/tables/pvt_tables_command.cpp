#include "tables/pvt_tables_command.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include "input/atomic_file.hpp"
#include "tables/table_keywords.hpp"

namespace marola {

namespace {

// One option: a quantity of the catalogue (its option name and measure), or
// one of the command's own (`name` set).
struct CommandOption {
  Quantity quantity = Quantity::none;
  std::string_view name;  // for options that are no quantity
  std::string_view metavar;
  bool required = true;
  std::string_view help;  // after the quantity's name and unit
};

constexpr CommandOption kOptions[] = {
    {Quantity::gasGravity, "", "G", true, "air = 1"},
    {Quantity::oilGravity, "", "API", true, "deg API"},
    {Quantity::separatorPressure, "", "P", true, ""},
    {Quantity::separatorTemperature, "", "T", true, ""},
    {Quantity::temperature, "", "T", true, "the reservoir's"},
    {Quantity::initialGasOilRatio, "", "R", false, "or instead:"},
    {Quantity::bubblePointPressure, "", "P", false, "(exactly one of the two)"},
    {Quantity::co2Fraction, "", "X", true, "in the gas (0 allowed)"},
    {Quantity::h2sFraction, "", "X", true, "in the gas (0 allowed)"},
    {Quantity::n2Fraction, "", "X", true, "in the gas (0 allowed)"},
    {Quantity::saltConcentration, "", "PPM", true, "NaCl in the water"},
    {Quantity::porosity, "", "PHI", true, "for ROCK"},
    {Quantity::tablePressureMin, "", "P", true, "14.7 psia or more"},
    {Quantity::tablePressureMax, "", "P", true, "also PVTW's and ROCK's reference"},
    {Quantity::tableRows, "", "N", true, "evenly spaced, both ends included, 2 to 10000"},
    {Quantity::standardPressure, "", "P", false, "14.65 psia when not given"},
    {Quantity::none, "output", "FILE", false, "standard output when not given or -"},
};

std::string_view nameOf(const CommandOption& o) {
  return o.quantity == Quantity::none ? o.name : quantityInfo(o.quantity).option;
}

// A number as typed: decimal digits with an optional sign, point and
// exponent, nothing around them. Nothing for any other text.
std::optional<double> parseNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.back())) || text.back() == '.')) {
    return std::nullopt;
  }
  double value = 0;
  const std::from_chars_result r = std::from_chars(text.data(), text.data() + text.size(), value);
  if (r.ec == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

float* numberField(PvtTableInputs& in, Quantity q) {
  switch (q) {
    case Quantity::gasGravity: return &in.gasGravity;
    case Quantity::oilGravity: return &in.oilGravity;
    case Quantity::separatorPressure: return &in.separatorPressure;
    case Quantity::separatorTemperature: return &in.separatorTemperature;
    case Quantity::temperature: return &in.temperatureF;
    case Quantity::co2Fraction: return &in.co2Fraction;
    case Quantity::h2sFraction: return &in.h2sFraction;
    case Quantity::n2Fraction: return &in.n2Fraction;
    case Quantity::saltConcentration: return &in.saltConcentration;
    case Quantity::porosity: return &in.porosity;
    case Quantity::tablePressureMin: return &in.pressureMin;
    case Quantity::tablePressureMax: return &in.pressureMax;
    case Quantity::standardPressure: return &in.standardPressure;
    default: return nullptr;
  }
}

const char* kPrefix = "marola pvt-tables: ";

}  // namespace

PvtTablesCommand parsePvtTablesArguments(std::span<const std::string_view> arguments) {
  PvtTablesCommand command;
  std::map<const CommandOption*, std::string> given;  // option -> its value
  auto fail = [&command](std::string error) {
    command.error = std::move(error);
    return command;
  };

  // --help anywhere wins over everything else.
  for (const std::string_view argument : arguments) {
    if (argument == "-h" || argument == "--help") {
      command.help = true;
      return command;
    }
  }

  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument.size() > 1 && argument[0] == '-' && !argument.starts_with("--")) {
      return fail("unknown option '" + std::string(argument) + "'");
    }
    if (!argument.starts_with("--")) return fail("unexpected argument '" + std::string(argument) + "'");
    std::string_view name = argument.substr(2);
    std::optional<std::string_view> value;
    if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    const CommandOption* known = nullptr;
    for (const CommandOption& o : kOptions)
      if (name == nameOf(o)) known = &o;
    if (!known) return fail("unknown option '--" + std::string(name) + "'");
    if (!value) {
      // The next argument is the value, unless it is the next option.
      if (i + 1 >= arguments.size() || arguments[i + 1].starts_with("--")) {
        return fail("option '--" + std::string(name) + "' needs a value");
      }
      value = arguments[++i];
    }
    if (given.count(known)) return fail("option '--" + std::string(name) + "' given twice");
    given[known] = std::string(*value);
  }

  std::string missing;
  for (const CommandOption& o : kOptions) {
    if (o.required && !given.count(&o)) missing += (missing.empty() ? "--" : ", --") + std::string(nameOf(o));
  }
  if (!missing.empty()) return fail("missing " + missing);
  auto givenQuantity = [&](Quantity q) {
    for (const auto& [option, text] : given)
      if (option->quantity == q) return true;
    return false;
  };
  const bool ratio = givenQuantity(Quantity::initialGasOilRatio);
  const bool bubble = givenQuantity(Quantity::bubblePointPressure);
  if (ratio == bubble) {
    return fail(ratio ? "give --initial-gas-oil-ratio or --bubble-point-pressure, not both"
                      : "give --initial-gas-oil-ratio or --bubble-point-pressure");
  }

  PvtTableInputs& in = command.inputs;
  for (const CommandOption& o : kOptions) {
    const auto found = given.find(&o);
    if (found == given.end()) continue;
    const std::string& text = found->second;
    const std::string option = "--" + std::string(nameOf(o));
    if (o.quantity == Quantity::none) {
      if (text.empty()) return fail("option '" + option + "' needs a file name");
      command.output = text == "-" ? std::string() : text;
      continue;
    }
    const std::optional<double> number = parseNumber(text);
    if (!number) return fail("option '" + option + "': not a number: '" + text + "'");
    if (o.quantity == Quantity::tableRows) {
      if (!(2 <= *number && *number <= kMaxTableRows && std::floor(*number) == *number)) {
        return fail("option '--rows' takes a whole number from 2 to " + std::to_string(kMaxTableRows) + ", not '" +
                    text + "'");
      }
      in.rows = static_cast<int>(*number);
      continue;
    }
    const double field = toField(quantityInfo(o.quantity).measure, *number, in.units);
    if (!(std::fabs(field) <= std::numeric_limits<float>::max())) {
      return fail("option '" + option + "': '" + text + "' is too large for the calculations");
    }
    const float value = static_cast<float>(field);
    if (o.quantity == Quantity::initialGasOilRatio) {
      in.initialGasOilRatio = value;
    } else if (o.quantity == Quantity::bubblePointPressure) {
      in.bubblePointPressure = value;
    } else {
      *numberField(in, o.quantity) = value;
    }
  }
  if (!(in.pressureMax > in.pressureMin)) return fail("--pressure-max must be above --pressure-min");
  return command;
}

std::string pvtTablesUsageText() {
  std::string options;
  for (const CommandOption& o : kOptions) {
    std::string line = "  --" + std::string(nameOf(o)) + " " + std::string(o.metavar);
    line.append(line.size() < 31 ? 31 - line.size() : 1, ' ');
    if (o.quantity != Quantity::none) {
      const QuantityInfo& q = quantityInfo(o.quantity);
      line += q.name;
      const std::string_view unit = unitName(q.measure, UnitSystem::field);
      if (!unit.empty()) line += ", " + std::string(unit);
      if (!o.help.empty()) line += "; ";
    } else {
      line += "write FILE; ";
    }
    line += o.help;
    options += line + "\n";
  }
  return "Usage: marola pvt-tables [options]\n"
         "\n"
         "Writes black-oil PVT tables (PVTO, PVDG, PVTW, ROCK, DENSITY) in FIELD units,\n"
         "an include file for a reservoir simulator deck, from the program's own\n"
         "correlations with their range checks. Nothing is written if any value is\n"
         "out of its correlation's range or the tables would not suit a simulator.\n"
         "\n"
         "Options (all required unless marked; OPTION VALUE or OPTION=VALUE):\n" +
         options +
         "  -h, --help                   print this help and exit\n"
         "\n"
         "Exit status: 0 written, 1 refused (a range or a table order), 2 bad usage.\n"
         "\n"
         "Example:\n"
         "  marola pvt-tables --gas-gravity 0.75 --oil-gravity 35 \\\n"
         "    --separator-pressure 100 --separator-temperature 80 --temperature 180 \\\n"
         "    --initial-gas-oil-ratio 500 --co2 0.01 --h2s 0 --n2 0.005 --salt 30000 \\\n"
         "    --porosity 20 --pressure-min 500 --pressure-max 4000 --rows 36 \\\n"
         "    --output pvt.inc\n";
}

int runPvtTablesCommand(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
                        std::string_view version) {
  const PvtTablesCommand command = parsePvtTablesArguments(arguments);
  if (command.help) {
    out << pvtTablesUsageText();
    out.flush();
    return 0;
  }
  if (!command.error.empty()) {
    err << kPrefix << command.error << "\nTry 'marola pvt-tables --help' for more.\n";
    return kPvtExitUsage;
  }
  const PvtTablesOutcome outcome = buildPvtTables(command.inputs);
  if (!outcome.tables) {
    for (const std::string& line : outcome.refusal) err << kPrefix << line << "\n";
    err << kPrefix << "no tables written.\n";
    return kPvtExitRefused;
  }
  const std::string text = includeText(*outcome.tables, command.inputs, version);
  if (command.output.empty()) {
    out << text;
    out.flush();
    if (!out) {
      err << kPrefix << "cannot write the tables to standard output\n";
      return kPvtExitRefused;
    }
    return 0;
  }
  if (const std::optional<std::string> fault = writeFileAtomically(command.output, text)) {
    err << kPrefix << "cannot write " << command.output << ": " << *fault << "\n";
    err << kPrefix << "no tables written.\n";
    return kPvtExitRefused;
  }
  return 0;
}

}  // namespace marola
