#include "tables/pvt_tables_command.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>

#include "input/atomic_file.hpp"
#include "input/stored_values.hpp"
#include "input/units.hpp"
#include "oil/range_checks.hpp"
#include "tables/fluid_match.hpp"
#include "tables/table_keywords.hpp"

extern char** environ;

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
    {Quantity::temperature, "", "T", true, "of the reservoir"},
    {Quantity::initialGasOilRatio, "", "R", false, "Rsb; or instead, or as well:"},
    {Quantity::bubblePointPressure, "", "P", false,
     "Pb; one of the two at least; both given, the measured Rsb and Pb the correlations are matched to"},
    {Quantity::bubblePointOilFvf, "", "B", false, "the measured Bob, matched to when given"},
    {Quantity::bubblePointOilViscosity, "", "MU", false, "the measured oil viscosity at Pb, matched to when given"},
    {Quantity::co2Fraction, "", "X", true, "in the gas (0 allowed)"},
    {Quantity::h2sFraction, "", "X", true, "in the gas (0 allowed)"},
    {Quantity::n2Fraction, "", "X", true, "in the gas (0 allowed)"},
    {Quantity::saltConcentration, "", "PPM", true, "NaCl in the water"},
    {Quantity::porosity, "", "PHI", true, "for ROCK"},
    {Quantity::tablePressureMin, "", "P", true, ""},  // and the lowest the correlations take
    {Quantity::tablePressureMax, "", "P", true, ""},
    {Quantity::tableRows, "", "N", true, "evenly spaced, both ends included,"},  // and how many at most
    {Quantity::standardPressure, "", "P", false, "of Bg and the surface densities;"},  // and the defaults
    {Quantity::standardTemperature, "", "T", false, "of Bg and the surface densities;"},  // and the defaults
    {Quantity::referencePressure, "", "P", false,
     "of PVTW and ROCK, the deck's initial pressure as a rule; when not given the highest table pressure, or the "
     "nearest the water correlations take"},
    {Quantity::none, "units", "SYSTEM", false,
     "field (psia, deg F, scf/STB) or metric (barsa, deg C, sm3/sm3), for the options, the file and the messages; "
     "field when not given"},
    {Quantity::none, "water-correlation", "NAME", false,
     "of PVTW: auto (Meehan's Bw with the brine compressibility and viscosity where they reach, Bw 100 to 250 deg "
     "F and 1000 to 5000 psia; else the gas-free brine of Spivey, McCain and North with Mao and Duan's viscosity, "
     "32 to 527 deg F, to 29007.5 psia, 0 to 259619 ppm NaCl), meehan (the first only) or spivey (the second "
     "always); auto when not given; the header says which wrote PVTW"},
    {Quantity::none, "output", "FILE", false, "write FILE; standard output when not given or -"},
    {Quantity::none, "verbose", "", false, "print the matching's factors (and what else the header states of the oil) on standard error"},
    {Quantity::none, "plot", "FILE", false,
     "draw Rs, Bo, the oil viscosity, Bg and the gas viscosity against pressure into FILE, an SVG drawing for "
     "FILE.svg or a PNG picture for FILE.png (needs gnuplot)"},
};

std::string_view nameOf(const CommandOption& o) {
  return o.quantity == Quantity::none ? o.name : quantityInfo(o.quantity).option;
}

// A number as typed: decimal digits with an optional sign, point and
// exponent, nothing around them. Nothing for any other text; infinity for
// one beyond double precision.
std::optional<double> parseNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.back())) || text.back() == '.')) {
    return std::nullopt;
  }
  double value = 0;
  const std::from_chars_result r = std::from_chars(text.data(), text.data() + text.size(), value);
  if (r.ec == std::errc::result_out_of_range && r.ptr == text.data() + text.size()) {
    // Too small rounds to 0 as typed; too large does not fit.
    const std::size_t e = text.find_first_of("eE");
    const bool tiny = e != std::string_view::npos && text.substr(e + 1).starts_with('-');
    return tiny ? 0.0 : std::numeric_limits<double>::infinity();
  }
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

const TableInput& tableInput(Quantity q) {
  for (const TableInput& t : kTableInputs) {
    if (t.quantity == q) return t;
  }
  return kTableInputs[0];  // not reached: every quantity option is one of them (checked below)
}

// The options of the quantities, in the order of the tables' inputs.
constexpr bool optionsFollowTheInputs() {
  std::size_t next = 0;
  for (const CommandOption& o : kOptions) {
    if (o.quantity == Quantity::none) continue;
    if (next >= std::size(kTableInputs) || kTableInputs[next].quantity != o.quantity) return false;
    ++next;
  }
  return next == std::size(kTableInputs);
}
static_assert(optionsFollowTheInputs(), "one option for each of the tables' inputs, in their order");

const char* kPrefix = "marola pvt-tables: ";

// Words wrapped into lines of at most `width` characters, each after
// `indent` spaces (the first after `first`, already written).
std::string wrapped(std::string_view words, std::size_t first, std::size_t indent, std::size_t width) {
  std::string out;
  std::size_t column = first;
  while (!words.empty()) {
    const std::size_t space = words.find(' ');
    const std::string_view word = words.substr(0, space);
    if (column > indent && column + 1 + word.size() > width) {
      out += "\n" + std::string(indent, ' ');
      column = indent;
    } else if (column > first || column > indent) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    words = space == std::string_view::npos ? std::string_view() : words.substr(space + 1);
  }
  return out;
}

// A pressure in a unit system to six digits, with its unit.
std::string pressureText(double psia, UnitSystem system) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6g", fromField(Measure::pressure, psia, system));
  return std::string(buffer) + " " + std::string(unitName(Measure::pressure, system));
}

// The picture's format from its file name's extension (either case):
// "svg" or "png", or nothing for any other.
std::optional<std::string> plotFormat(std::string_view file) {
  const std::string extension = std::filesystem::path(file).extension().string();
  std::string lower;
  for (const char c : extension) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == ".svg" || lower == ".png") return lower.substr(1);
  return std::nullopt;
}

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
    if (known->metavar.empty()) {
      // A switch: no value.
      if (value) return fail("option '--" + std::string(name) + "' takes no value");
      if (given.count(known)) return fail("option '--" + std::string(name) + "' given twice");
      given[known] = "";
      continue;
    }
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
  if (!ratio && !bubble) return fail("give --initial-gas-oil-ratio or --bubble-point-pressure (or both)");

  PvtTableInputs& in = command.inputs;
  // The unit system first: the numbers are in it.
  for (const auto& [option, text] : given) {
    if (option->name != "units") continue;
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "field") {
      in.units = UnitSystem::field;
    } else if (lower == "metric") {
      in.units = UnitSystem::metric;
    } else {
      return fail("option '--units' takes field or metric, not '" + text + "'");
    }
  }
  for (const CommandOption& o : kOptions) {
    const auto found = given.find(&o);
    if (found == given.end()) continue;
    const std::string& text = found->second;
    const std::string option = "--" + std::string(nameOf(o));
    if (o.quantity == Quantity::none) {
      if (o.name == "units") continue;
      if (o.name == "verbose") {
        command.verbose = true;
        continue;
      }
      if (o.name == "water-correlation") {
        if (text == "auto") {
          in.water = WaterCorrelation::automatic;
        } else if (text == "meehan") {
          in.water = WaterCorrelation::meehan;
        } else if (text == "spivey") {
          in.water = WaterCorrelation::spivey;
        } else {
          return fail("option '--water-correlation' takes auto, meehan or spivey, not '" + text + "'");
        }
        continue;
      }
      if (text.empty()) return fail("option '" + option + "' needs a file name");
      if (o.name == "plot") {
        if (!plotFormat(text)) {
          return fail("option '--plot' takes a file name ending in .svg or .png, not '" + text + "'");
        }
        command.plot = text;
      } else {
        command.output = text == "-" ? std::string() : text;
      }
      continue;
    }
    const std::optional<double> number = parseNumber(text);
    if (!number) return fail("option '" + option + "': not a number: '" + text + "'");
    if (o.quantity == Quantity::tableRows) {
      if (!(2 <= *number && *number <= kMaxTableRows && std::floor(*number) == *number)) {
        return fail("option '--rows' takes a whole number from 2 to " + std::to_string(kMaxTableRows) + ", not '" +
                    text + "'");
      }
      in.*tableInput(o.quantity).count = static_cast<int>(*number);
      continue;
    }
    const double field = toField(quantityInfo(o.quantity).measure, *number, in.units);
    if (!(std::fabs(field) <= std::numeric_limits<float>::max())) {
      return fail("option '" + option + "': '" + text + "' is too large for the calculations");
    }
    // Closer to 0 than single precision holds (or than double precision
    // reads, which comes back as infinity's opposite: 0 for a digit typed).
    const bool typedZero = text.find_first_of("123456789") == std::string::npos ||
                           text.find_first_of("123456789") > text.find_first_of("eE");
    if ((field != 0 && std::fabs(field) < std::numeric_limits<float>::min()) || (field == 0 && !typedZero)) {
      return fail("option '" + option + "': '" + text + "' is too close to 0 for the calculations: give 0 or " +
                  shortestText(std::numeric_limits<float>::min()) + " at least");
    }
    const float value = static_cast<float>(field);
    const TableInput& input = tableInput(o.quantity);
    if (input.optional) {
      in.*input.optional = value;
    } else {
      in.*input.value = value;
    }
  }
  // METRIC's own standard conditions for a METRIC file.
  if (in.units == UnitSystem::metric) {
    bool pressureGiven = false;
    bool temperatureGiven = false;
    for (const auto& [option, text] : given) {
      pressureGiven = pressureGiven || option->quantity == Quantity::standardPressure;
      temperatureGiven = temperatureGiven || option->quantity == Quantity::standardTemperature;
    }
    if (!pressureGiven) {
      in.standardPressure = toSingle(toField(Measure::pressure, kMetricStandardPressure, UnitSystem::metric));
    }
    if (!temperatureGiven) {
      in.standardTemperature = toSingle(toField(Measure::temperature, kMetricStandardTemperature, UnitSystem::metric));
    }
  }
  if (!(in.pressureMax > in.pressureMin)) return fail("--pressure-max must be above --pressure-min");
  if (!command.output.empty() && command.output == command.plot) return fail("--output and --plot name the same file");
  return command;
}

std::string pvtTablesUsageText() {
  constexpr std::size_t kIndent = 31;
  constexpr std::size_t kWidth = 79;
  std::string options;
  for (const CommandOption& o : kOptions) {
    std::string line = "  --" + std::string(nameOf(o)) + (o.metavar.empty() ? "" : " ") + std::string(o.metavar);
    line.append(line.size() < kIndent ? kIndent - line.size() : 1, ' ');
    std::string words;
    if (o.quantity != Quantity::none) {
      const QuantityInfo& q = quantityInfo(o.quantity);
      words = std::string(q.name);
      const std::string_view field = unitName(q.measure, UnitSystem::field);
      const std::string_view metric = unitName(q.measure, UnitSystem::metric);
      if (!field.empty()) words += ", " + std::string(field);
      if (!metric.empty() && metric != field) words += " or " + std::string(metric);
      if (!o.help.empty()) words += field.empty() ? ", " : "; ";
    }
    words += o.help;
    // The numbers the help states, from where they are kept.
    if (o.quantity == Quantity::tablePressureMin) {
      words += "; " + pressureText(units::kAtmosphericPressure, UnitSystem::field) + " (" +
               pressureText(units::kAtmosphericPressure, UnitSystem::metric) + ") or more";
    } else if (o.quantity == Quantity::tableRows) {
      words += " 2 to " + std::to_string(kMaxTableRows) + " (fewer than " + std::to_string(kFewestTableRows) +
               " are taken as " + std::to_string(kFewestTableRows) + ")";
    } else if (o.quantity == Quantity::standardPressure) {
      words += " when not given " + pressureText(PvtTableInputs{}.standardPressure, UnitSystem::field) +
               " in field units, " + shortestText(kMetricStandardPressure) + " " +
               std::string(unitName(Measure::pressure, UnitSystem::metric)) + " in metric";
    } else if (o.quantity == Quantity::standardTemperature) {
      words += " when not given " + shortestText(units::kStandardTemperature) + " deg R (" +
               tableNumberText(units::kStandardTemperature - units::kRankineOffset) + " deg F) in field units, " +
               shortestText(kMetricStandardTemperature) + " deg C in metric";
    }
    options += line + wrapped(words, line.size(), kIndent, kWidth) + "\n";
  }
  const Range& viscosityRatio = kBeggsRobinsonRanges[1];
  const std::string ratioUnit(unitName(Measure::gasOilRatio, UnitSystem::field));
  return "Usage: marola pvt-tables [options]\n"
         "\n"
         "Writes black-oil PVT tables (PVTO, PVDG, PVTW, ROCK, DENSITY), an include file\n"
         "for a reservoir simulator deck in FIELD or METRIC units, from the program's own\n"
         "correlations with their range checks. Nothing is written if a value is out of\n"
         "its correlation's range or the tables would not suit a simulator as printed;\n"
         "the message names the option to change and a value that works.\n"
         "\n"
         "Options (all required unless marked; OPTION VALUE or OPTION=VALUE):\n" +
         options +
         "  -h, --help                   print this help and exit\n"
         "\n"
         "The tables run from --pressure-min to --pressure-max. The correlations' ranges\n"
         "may refuse the lowest or highest rows. The live-oil viscosity takes Rs from " +
         shortestText(viscosityRatio.low) + "\nto " + shortestText(viscosityRatio.high) + " " + ratioUnit +
         " and pressures up to " + pressureText(kBeggsRobinsonRanges[3].high, UnitSystem::field) +
         " only: its Rs sets a lowest\npressure of about 100 to 300 psia. Above the bubble point the saturated line\n"
         "stops where either ends or the Vazquez-Beggs Rs and Bo data do, at " +
         pressureText(kLightOilPressureRange.high, UnitSystem::field) + "\n(" +
         pressureText(kHeavyOilPressureRange.high, UnitSystem::field) + " for oils of " +
         shortestText(kHeavyOilGravityLimit) +
         " API or less); the header says where. Every record's\nbranch runs on to the highest table pressure, " +
         pressureText(kUndersaturatedPressureRange.high, UnitSystem::field) +
         " at most, where the\nVazquez-Beggs undersaturated data end; PVDG runs there while the gas\n"
         "correlations take it. The message then names the lowest or highest table\npressure that works.\n"
         "\n"
         "Matching a laboratory report: given the measured Pb and Rsb together, and\n"
         "Bob and the oil viscosity at Pb if measured, each correlation keeps its shape\n"
         "and is scaled by one factor to pass through the measured value (Rs times k,\n"
         "Bo - 1 times f, the dead-oil viscosity times g; the practice El-Banbi,\n"
         "Alzahabi and El-Maraghi describe, PVT Property Correlations, 2018, ch. 7).\n"
         "The header states each measured value, the correlation's own and the factor;\n"
         "a factor outside " + shortestText(kLowestMatchFactor) + " to " + shortestText(kHighestMatchFactor) +
         " is refused. --verbose prints them on standard error.\n"
         "Above " + std::to_string(kRowsWithoutWarning) +
         " rows a warning says how OPM Flow's memory grows with the records.\n"
         "\n"
         "Exit status: 0 written, 1 refused (a range or a table order), 2 bad usage.\n"
         "\n"
         "Example:\n"
         "  marola pvt-tables --gas-gravity 0.75 --oil-gravity 35 \\\n"
         "    --separator-pressure 100 --separator-temperature 80 --temperature 180 \\\n"
         "    --initial-gas-oil-ratio 500 --co2 0.01 --h2s 0 --n2 0.005 --salt 30000 \\\n"
         "    --porosity 20 --pressure-min 500 --pressure-max 4000 --rows 36 \\\n"
         "    --reference-pressure 3000 --output pvt.inc\n";
}

std::optional<std::string> drawTables(const PvtTables& t, UnitSystem system, const std::string& file) {
  namespace fs = std::filesystem;
  const fs::path target(file);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string stem = "." + target.filename().string() + ".marola-" + std::to_string(::getpid());
  const fs::path script = folder / (stem + ".gp");
  const std::string format = plotFormat(file).value_or("png");
  const fs::path picture = folder / (stem + "." + format);
  std::error_code ignored;
  auto cleanUp = [&] {
    fs::remove(script, ignored);
    fs::remove(picture, ignored);
  };

  const auto number = tableNumberText;
  auto unit = [system](TableColumn c) { return std::string(tableUnit(c, system)); };
  auto quoted = [](const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("''") : std::string(1, c);
    return q + "'";
  };
  std::string text = format == "svg" ? "set terminal svg size 1400,900 dynamic font 'DejaVu Sans,10'\n"
                                      : "set terminal pngcairo size 1400,900 font 'DejaVu Sans,10'\n";
  text += "set output " + quoted(picture.string()) + "\n";
  text += "$oil << EOD\n";
  for (const SaturatedOilRow& r : t.saturated) {
    text += number(tableValue(TableColumn::pressure, r.pressure, system)) + " " +
            number(tableValue(TableColumn::gasOilRatio, r.solutionGasOilRatio, system)) + " " +
            number(tableValue(TableColumn::liquidFvf, r.oilFvf, system)) + " " +
            number(tableValue(TableColumn::viscosity, r.viscosity, system)) + "\n";
  }
  text += "EOD\n$gas << EOD\n";
  for (const DryGasRow& r : t.gas) {
    text += number(tableValue(TableColumn::pressure, r.pressure, system)) + " " +
            number(tableValue(TableColumn::gasFvf, r.gasFvf, system)) + " " +
            number(tableValue(TableColumn::viscosity, r.viscosity, system)) + "\n";
  }
  const std::string pb = number(tableValue(TableColumn::pressure, t.bubblePointPressure, system));
  text += "EOD\n";
  text += "set grid\nunset key\n";
  text += "set xlabel " + quoted("pressure, " + unit(TableColumn::pressure)) + "\n";
  text += "set arrow 1 from " + pb + ", graph 0 to " + pb + ", graph 1 nohead dashtype 2 linecolor rgb 'gray40'\n";
  text += "set label 1 " + quoted("bubble point " + pb + " " + unit(TableColumn::pressure)) + " at " + pb +
          ", graph 0.95 left offset 0.5,0 textcolor rgb 'gray40'\n";
  text += "set multiplot layout 2,3 title " +
          quoted("Black-oil tables: saturated oil (PVTO records) and dry gas (PVDG)") + "\n";
  auto panel = [&](const std::string& title, const std::string& data, int column) {
    text += "set title " + quoted(title) + "\nset ylabel " + quoted(title) + "\n";
    text += "plot " + data + " using 1:" + std::to_string(column) + " with linespoints pointtype 7 pointsize 0.4\n";
  };
  panel("Rs, " + unit(TableColumn::gasOilRatio), "$oil", 2);
  panel("Bo, " + unit(TableColumn::liquidFvf), "$oil", 3);
  panel("oil viscosity, " + unit(TableColumn::viscosity), "$oil", 4);
  panel("Bg, " + unit(TableColumn::gasFvf), "$gas", 2);
  panel("gas viscosity, " + unit(TableColumn::viscosity), "$gas", 3);
  text += "unset multiplot\n";
  {
    std::ofstream out(script, std::ios::binary);
    out << text;
    if (!out.flush()) {
      cleanUp();
      return "cannot write in " + folder.string();
    }
  }

  pid_t child = 0;
  const std::string scriptName = script.string();
  char* const argv[] = {const_cast<char*>("gnuplot"), const_cast<char*>(scriptName.c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int spawned = posix_spawnp(&child, "gnuplot", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    cleanUp();
    return "gnuplot cannot be run (scripts/setup.sh installs it)";
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !fs::is_regular_file(picture)) {
    cleanUp();
    return "gnuplot did not draw it";
  }
  std::error_code ec;
  fs::rename(picture, target, ec);
  if (ec) {
    cleanUp();
    return ec.message();
  }
  fs::remove(script, ignored);
  return std::nullopt;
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
  if (command.verbose) {
    for (const std::string& line : matchLines(*outcome.tables, command.inputs.units)) err << kPrefix << line << "\n";
  }
  if (command.inputs.rows > kRowsWithoutWarning) {
    // Measured with /usr/bin/time -v on OPM Flow 2022.10 (2 threads), a
    // ten-cell deck run for two steps, the light oil of the README: 69 MB
    // with 37 records, 74 MB with 1001, 84 MB with 3001, 124 MB with 10001,
    // each the same with TABDIMS NPPVT and NRPVT at 1, at their defaults or
    // at the rows and records; 0.5 s to 1 s a run.
    err << kPrefix << "warning: " << outcome.tables->saturated.size() << " PVTO records of " << 1 + kBranchRows
        << " rows each: OPM Flow 2022.10 took 74 MB for 1001 records and 124 MB for 10001 in a ten-cell deck "
           "(69 MB for 37), about 5.5 MB more for every 1000, and under 1 s to run it; TABDIMS NPPVT and NRPVT "
           "changed neither\n";
  }
  if (!command.plot.empty()) {
    if (const std::optional<std::string> fault = drawTables(*outcome.tables, command.inputs.units, command.plot)) {
      err << kPrefix << "cannot draw " << command.plot << ": " << *fault << "\n";
      err << kPrefix << "no tables written.\n";
      return kPvtExitRefused;
    }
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
  if (const std::optional<std::string> fault = writeFileAtomically(command.output, text, OnSignal::removeTemporary)) {
    err << kPrefix << "cannot write " << command.output << ": " << *fault << "\n";
    err << kPrefix << "no tables written.\n";
    return kPvtExitRefused;
  }
  return 0;
}

}  // namespace marola
