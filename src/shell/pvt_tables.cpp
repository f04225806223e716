/*
 * Turns one set of reservoir inputs into black-oil PVT tables and writes them as simulator include
 * text, to a file or a stream. The command line is parsed into inputs, the interactive cores are
 * run on them in a private session, the finished tables are checked for row order, and the text is
 * formatted last, so a refusal leaves nothing half written. The cores exchange values through the
 * session's working variables, so each step stores its inputs there before the call and copies its
 * result out before the next step runs. The sequence is fixed: the bubble point comes first
 * because it splits the pressures into saturated and undersaturated rows, and the bubble-point row
 * must exist before the branch above it.
 */
#include "shell/pvt_tables.hpp"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>

#include "console/console.hpp"
#include "console/terminal.hpp"
#include "gas/gas_fvf.hpp"
#include "gas/gas_viscosity.hpp"
#include "gas/pseudo_critical.hpp"
#include "input/data_file.hpp"
#include "input/messages.hpp"
#include "input/session.hpp"
#include "input/units.hpp"
#include "multiphase/rock_compressibility_screen.hpp"
#include "oil/bubble_point.hpp"
#include "oil/oil_compressibility.hpp"
#include "oil/oil_fvf.hpp"
#include "oil/oil_viscosity.hpp"
#include "oil/range_checks.hpp"
#include "shell/command_line.hpp"
#include "water/gas_water_ratio_screen.hpp"
#include "water/water_compressibility_screen.hpp"
#include "water/water_fvf_screen.hpp"
#include "water/water_viscosity_screen.hpp"

namespace marola {

namespace {

// Used to turn gas volumes in cubic feet into reservoir barrels for the PVDG column.
constexpr double kCubicFeetPerBarrel = 5.614583;
constexpr double kWaterDensity60F = 62.366;  // lb/cu ft
constexpr double kAirDensityStandard = 0.0764;  // lb/cu ft
constexpr int kMaxRows = 10000;
// Stored in the session's propertyNumber before the water range check and the brine core run, as
// there is no menu here to set it.
constexpr int kWaterCompressibilityProperty = 17;
// This and the brine item go into the session's waterOption, each just before the water step that
// needs it.
constexpr double kWaterViscosityOption = 1;  // option 18's viscosity item
constexpr double kBrineOption = 3;           // option 17's brine item

// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...) {
  // The result is cut at 255 characters. vsnprintf returns the length the full text would have
  // had, so a 300-character result gives n = 300 and has to be limited to what the buffer holds. A
  // negative n means the formatting failed and yields an empty string.
  char buffer[256];
  va_list args;
  va_start(args, pattern);
  const int n = std::vsnprintf(buffer, sizeof buffer, pattern, args);
  va_end(args);
  return n < 0 ? std::string() : std::string(buffer, static_cast<std::size_t>(std::min(n, 255)));
}

// A value with the digits single precision holds.
std::string valueText(double value) { return format("%.7g", value); }

}  // namespace

// ---- Pure part ----------------------------------------------------------------

std::vector<float> tablePressures(float low, float high, int rows) {
  // Evenly spaced pressures with both ends included: 500 to 4000 in 36 rows gives a step of 3500 /
  // 35 = 100.
  std::vector<float> pressures;
  // A single row would divide by zero in the step below. The caller gets an empty list instead.
  if (rows < 2) return pressures;
  // Worked in double and narrowed per row, and multiplied out from the low end instead of summed,
  // so rounding does not build up along the table.
  const double step = (static_cast<double>(high) - low) / (rows - 1);
  for (int i = 0; i < rows; ++i) pressures.push_back(toSingle(low + step * i));
  // The last value also becomes the reference pressure of PVTW and ROCK, so it must equal the
  // input and not a rounded sum.
  pressures.back() = high;  // the end exactly as given
  return pressures;
}

// 500 scf/STB becomes 0.5 Mscf/STB.
double toMscfPerStb(float scfPerStb) { return scfPerStb / 1000.0; }

// A factor of 0.005 cu ft/scf is 5 cu ft per Mscf, and 5 / 5.614583 gives about 0.8906 rb/Mscf.
double toRbPerMscf(float cubicFeetPerScf) { return cubicFeetPerScf * 1000.0 / kCubicFeetPerBarrel; }

// The quotient is the specific gravity from the API gravity. At 10 deg API it is 1 and the result
// is the water density itself; at 35 it is 141.5 / 166.5, giving about 53.0 lb/cu ft.
double stockTankOilDensity(float oilGravity) { return kWaterDensity60F * 141.5 / (131.5 + oilGravity); }

// Gas gravity is relative to air, so a gravity of 0.75 gives 0.0573 lb/cu ft.
double surfaceGasDensity(float gasGravity) { return kAirDensityStandard * gasGravity; }

// Takes weight percent, not ppm, so callers convert first. Fresh water gives 62.368 lb/cu ft; 3
// percent gives 62.368 + 1.3158 + 0.0144, about 63.698.
double surfaceBrineDensity(float saltWeightPercent) {
  const double s = saltWeightPercent;
  return 62.368 + 0.438603 * s + 1.60074e-3 * s * s;
}

// Returns the first break in row order as a message, or nothing when the tables are in order.
// Saturated oil is checked first, then the undersaturated branch, then gas. The comparisons are
// strict and written as negated tests, so two equal neighbours count as a fault and so does a NaN,
// which fails any comparison. Tables with fewer than two rows to compare pass.
std::optional<std::string> tableOrderFault(const PvtTables& t) {
  const std::string p = " psia";
  for (std::size_t i = 1; i < t.saturated.size(); ++i) {
    const SaturatedOilRow& a = t.saturated[i - 1];
    const SaturatedOilRow& b = t.saturated[i];
    const std::string rows = "from the saturated row at " + valueText(a.pressure) + p + " to the one at " +
                             valueText(b.pressure) + p;
    if (!(b.pressure > a.pressure)) return "PVTO: the pressure does not rise " + rows;
    // Along the saturated rows more gas dissolves as the pressure rises, so Rs must rise with it.
    // The message shows the values in the units of the written table, not in the scf/STB held in
    // the row.
    if (!(b.solutionGasOilRatio > a.solutionGasOilRatio)) {
      return "PVTO: Rs does not rise " + rows + " (" + valueText(toMscfPerStb(a.solutionGasOilRatio)) + " to " +
             valueText(toMscfPerStb(b.solutionGasOilRatio)) + " Mscf/STB)";
    }
    if (!(b.oilFvf > a.oilFvf)) {
      return "PVTO: Bo does not rise " + rows + " (" + valueText(a.oilFvf) + " to " + valueText(b.oilFvf) +
             " rb/STB)";
    }
  }
  // The branch starts at the bubble point, which is the last saturated row. Seeding `before` with
  // that row means the join between the two parts is checked as well, not just the steps inside
  // the branch.
  if (!t.saturated.empty()) {
    const SaturatedOilRow& pb = t.saturated.back();
    UndersaturatedOilRow before{pb.pressure, pb.oilFvf, pb.viscosity};
    for (const UndersaturatedOilRow& b : t.undersaturated) {
      const std::string rows = "along the undersaturated branch from " + valueText(before.pressure) + p + " to " +
                               valueText(b.pressure) + p;
      if (!(b.pressure > before.pressure)) return "PVTO: the pressure does not rise " + rows;
      // Above the bubble point no more gas dissolves and the oil is only compressed, so Bo must
      // fall here although it rises along the saturated rows.
      if (!(b.oilFvf < before.oilFvf)) {
        return "PVTO: Bo does not fall " + rows + " (" + valueText(before.oilFvf) + " to " + valueText(b.oilFvf) +
               " rb/STB)";
      }
      if (!(b.viscosity > before.viscosity)) {
        return "PVTO: the oil viscosity does not rise " + rows + " (" + valueText(before.viscosity) + " to " +
               valueText(b.viscosity) + " cp)";
      }
      // Moves on one row, so each branch row is compared with its direct neighbour.
      before = b;
    }
  }
  // Gas is checked for pressure and Bg alone; its viscosity is not tested for order.
  for (std::size_t i = 1; i < t.gas.size(); ++i) {
    const DryGasRow& a = t.gas[i - 1];
    const DryGasRow& b = t.gas[i];
    const std::string rows = "from the row at " + valueText(a.pressure) + p + " to the one at " +
                             valueText(b.pressure) + p;
    if (!(b.pressure > a.pressure)) return "PVDG: the pressure does not rise " + rows;
    if (!(b.gasFvf < a.gasFvf)) {
      return "PVDG: Bg does not fall " + rows + " (" + valueText(toRbPerMscf(a.gasFvf)) + " to " +
             valueText(toRbPerMscf(b.gasFvf)) + " rb/Mscf)";
    }
  }
  return std::nullopt;
}

// Builds the whole include text in memory. It does no checking of its own: the tables are expected
// to have passed tableOrderFault, and the inputs are echoed as "--" comment lines so the file
// records what it was made from.
std::string includeText(const PvtTables& t, const PvtTableInputs& in, std::string_view version) {
  // Trailing line ends are removed because the version sits in the middle of a comment line. A
  // break there would push the rest of the sentence onto a line without the "--" mark, where a
  // simulator would read it as data.
  std::string v(version);
  while (!v.empty() && (v.back() == '\n' || v.back() == '\r')) v.pop_back();
  std::string text;
  auto line = [&text](const std::string& s) { text += s + "\n"; };
  // The temporary string from valueText lives until the end of the full expression, so its c_str()
  // is still valid while format reads it.
  auto input = [&](const char* name, double value, const char* unit) {
    line(format("--   %-28s %s%s", name, valueText(value).c_str(), unit));
  };

  line("-- Black-oil PVT tables, FIELD units, written by " + v + ".");
  line("-- Inputs:");
  input("gas gravity", in.gasGravity, " (air = 1)");
  input("oil gravity", in.oilGravity, " deg API");
  input("separator pressure", in.separatorPressure, " psia");
  input("separator temperature", in.separatorTemperature, " deg F");
  input("reservoir temperature", in.temperatureF, " deg F");
  // Just the quantity that was given is echoed as an input. The one derived from it appears in the
  // bubble-point line further down.
  if (in.initialGasOilRatio) input("initial gas/oil ratio", *in.initialGasOilRatio, " scf/STB");
  if (in.bubblePointPressure) input("bubble-point pressure", *in.bubblePointPressure, " psia");
  input("CO2 mole fraction", in.co2Fraction, "");
  input("H2S mole fraction", in.h2sFraction, "");
  input("N2 mole fraction", in.n2Fraction, "");
  input("salt content", in.saltConcentration, " ppm NaCl");
  input("porosity", in.porosity, " %");
  line(format("--   %-28s %s to %s psia, %d rows", "table pressures", valueText(in.pressureMin).c_str(),
              valueText(in.pressureMax).c_str(), in.rows));
  input("standard pressure", in.standardPressure, " psia");
  // The last saturated row is the bubble point, because computePvtTables puts it there. With no
  // saturated rows the line is left out.
  const SaturatedOilRow* pb = t.saturated.empty() ? nullptr : &t.saturated.back();
  if (pb) {
    line("-- Bubble point: " + valueText(pb->pressure) + " psia, Rs " +
         valueText(toMscfPerStb(pb->solutionGasOilRatio)) + " Mscf/STB.");
  }
  line("-- PVTW and ROCK hold at the reference pressure " + valueText(t.referencePressure) +
       " psia, the highest table pressure.");
  line("-- Oil: Vazquez-Beggs Pb, Rs, Bo and undersaturated co and viscosity; Beggs-Robinson");
  line("-- dead and live oil viscosity. Gas: gas-condensate pseudo-criticals with Wichert-Aziz,");
  line("-- Dranchuk-Purvis-Robinson Z, Lee-Gonzalez-Eakin viscosity. Water: Meehan Bw (gas");
  line("-- saturated, salt corrected), brine compressibility and viscosity. Rock: cf from porosity.");
  line("-- Surface densities: oil from its gravity, gas 0.0764 x gravity, brine after McCain.");
  line("");

  line("PVTO");
  line("--   Rs Mscf/STB      P psia     Bo rb/STB       mu_o cp");
  // In PVTO each Rs value is one record closed by a slash. Rows below the bubble point are records
  // of a single line; the bubble-point record goes on with the undersaturated rows.
  for (std::size_t i = 0; i < t.saturated.size(); ++i) {
    const SaturatedOilRow& r = t.saturated[i];
    const bool last = i + 1 == t.saturated.size();
    std::string row = format("  %14.7g %12.7g %13.7g %13.7g", toMscfPerStb(r.solutionGasOilRatio),
                             static_cast<double>(r.pressure), static_cast<double>(r.oilFvf),
                             static_cast<double>(r.viscosity));
    // The bubble-point row stays open when a branch follows, since a slash here would end the
    // record before its branch rows.
    if (!last || t.undersaturated.empty()) {
      line(row + " /");
      continue;
    }
    line(row);
    for (std::size_t j = 0; j < t.undersaturated.size(); ++j) {
      const UndersaturatedOilRow& u = t.undersaturated[j];
      // The Rs column is left blank because these rows share the Rs of the bubble-point row above
      // them. The width of 14 keeps the other columns aligned.
      std::string branch = format("  %14s %12.7g %13.7g %13.7g", "", static_cast<double>(u.pressure),
                                  static_cast<double>(u.oilFvf), static_cast<double>(u.viscosity));
      line(j + 1 == t.undersaturated.size() ? branch + " /" : branch);
    }
  }
  // The lone slash closes the whole PVTO table, after the slashes that closed its records.
  line("/");
  line("");

  line("PVDG");
  line("--      P psia   Bg rb/Mscf       mu_g cp");
  // Unlike PVTO, PVDG is one record, so the slash comes after the last row alone.
  for (std::size_t i = 0; i < t.gas.size(); ++i) {
    const DryGasRow& r = t.gas[i];
    std::string row = format("  %12.7g %12.7g %13.7g", static_cast<double>(r.pressure), toRbPerMscf(r.gasFvf),
                             static_cast<double>(r.viscosity));
    line(i + 1 == t.gas.size() ? row + " /" : row);
  }
  line("");

  line("PVTW");
  line("--   Pref psia    Bw rb/STB     cw 1/psi     mu_w cp   viscosibility");
  // The viscosibility is written as a fixed 0, so the water viscosity does not vary with pressure
  // in the simulator.
  line(format("  %12.7g %12.7g %12.7g %12.7g   0 /", static_cast<double>(t.referencePressure),
              static_cast<double>(t.waterFvf), static_cast<double>(t.waterCompressibility),
              static_cast<double>(t.waterViscosity)));
  line("");

  line("ROCK");
  line("--   Pref psia     cf 1/psi");
  line(format("  %12.7g %12.7g /", static_cast<double>(t.referencePressure),
              static_cast<double>(t.rockCompressibility)));
  line("");

  line("DENSITY");
  line("--  oil lb/cu ft  water lb/cu ft  gas lb/cu ft");
  line(format("  %12.7g %15.7g %13.7g /", t.oilDensity, t.waterDensity, t.gasDensity));
  return text;
}

// ---- The core -------------------------------------------------------------------

namespace {

// A core waited for the user (a message's Enter or a form): in a batch run
// that ends the step.
struct CoreWaited : std::exception {
  const char* what() const noexcept override { return "a calculation waited for the user"; }
};

// The terminal of a batch run: the screen stays in memory and nothing is
// shown; a wait for a key ends the step that waits.
class BatchTerminal : public Terminal {
 public:
  // Keeps just the row of the cursor, which step() needs later to tell a prompt from a message.
  void show(const Screen&, int cursorRow, int) override { cursorRow_ = cursorRow; }
  // Throwing is the way out of a core that waits in the middle of its work. The exception unwinds
  // through the core to step(), which turns it into a refusal; returning any key would let the
  // core carry on with an answer nobody gave.
  Key waitKey() override { throw CoreWaited(); }
  std::optional<Key> pollKey() override { return std::nullopt; }
  void discardKeys() override {}
  // The cursor row when the console last showed the screen: the row of the
  // prompt a waiting core printed.
  int cursorRow() const { return cursorRow_; }

 private:
  // Row 0 lies outside the rows step() scans, which start at 1, so no row is skipped before the
  // first show.
  int cursorRow_ = 0;
};

// One batch run of the cores on a session of its own.
class SilentRun {
 public:
  SilentRun() : session_(terminal_) {}
  Session& session() { return session_; }
  // Handed out by reference so that the caller can move the messages out once the run is over.
  std::vector<std::string>& refusal() { return refusal_; }

  // Runs one step of the tables on a cleared screen. The step fails when it
  // returns false or leaves errorFlag 1, or when a core waits for the user;
  // the message rows on the screen (the prompt of the wait left out) are
  // then kept in the refusal, each after `what`.
  bool step(const std::string& what, const std::function<bool()>& body) {
    // Each step starts from a clean state: text left by an earlier step would be reported under
    // this step's name, and an old errorFlag would fail it. The working variables are not reset,
    // so values do carry over from step to step.
    Session& s = session_;
    s.console.clear();
    s.showResults = 0;
    s.errorFlag = 0;
    bool ok = false;
    bool waited = false;
    try {
      // The flag is read after the body has run, since a core may return normally and still have
      // set it.
      ok = body() && s.errorFlag == 0;
    } catch (const CoreWaited&) {
      waited = true;
    }
    if (ok) return true;
    // A failed step explains itself through the text the core printed, so the screen is searched
    // for messages. The scan works row by row, and a message spread over two rows becomes two
    // entries.
    const Screen& screen = s.console.screen();
    bool any = false;
    for (int row = 1; row <= Screen::kRows; ++row) {
      // The cursor row is left out after a wait because it holds the prompt, such as "Hit Enter to
      // continue.", which means nothing in a batch run.
      if (waited && row == terminal_.cursorRow()) continue;
      std::string text = screen.rowText(row);
      const std::size_t first = text.find_first_not_of(' ');
      if (first == std::string::npos) continue;
      // Both ends are trimmed. The row is known to hold a non-blank character, so find_last_not_of
      // finds one too.
      text = text.substr(first, text.find_last_not_of(' ') - first + 1);
      refusal_.push_back(what + ": " + text);
      any = true;
    }
    // Guarantees at least one message for every failed step, even when the core printed nothing.
    if (!any) refusal_.push_back(what + ": cannot be computed");
    return false;
  }

  // For refusals found outside the cores, where there is no screen text to collect.
  void refuse(const std::string& message) { refusal_.push_back(message); }

 private:
  // Must stay declared before session_: members are built in order of declaration and destroyed in
  // reverse, and the session is constructed on this terminal.
  BatchTerminal terminal_;
  Session session_;
  std::vector<std::string> refusal_;
};

std::string at(const char* property, float pressure) {
  return std::string(property) + " at " + valueText(pressure) + " psia";
}

}  // namespace

// Runs the cores in order and returns either complete tables or the refusal messages, never a
// partial table, because the first failed step ends the run. The inputs must hold an initial
// gas/oil ratio or a bubble-point pressure, which the parser ensures; with neither, an empty
// optional would be dereferenced. The row count must be at least 2 to give any pressures.
PvtTablesOutcome computePvtTables(const PvtTableInputs& in) {
  PvtTablesOutcome outcome;
  SilentRun run;
  Session& s = run.session();
  WorkingVariables& w = s.work;
  // Moves the messages out of the run, so it is meant to be called once, as the return value.
  auto refused = [&]() {
    outcome.refusal = std::move(run.refusal());
    return outcome;
  };

  // The negated test also refuses a NaN. Exactly 14.7 psia is intended to pass, as it is the
  // stated start of the correlations.
  if (!(in.pressureMin >= units::kAtmosphericPressure)) {
    run.refuse("the table pressures start at " + valueText(in.pressureMin) +
               " psia, below 14.7 psia, where the correlations begin");
    return refused();
  }
  if (!(in.standardPressure > 0)) {
    run.refuse("the standard pressure must be above 0 psia, not " + valueText(in.standardPressure));
    return refused();
  }

  // These are the slots the cores read in place of typed answers. Several steps below store some
  // of them again, because a core run in between may have changed them.
  w.gasGravity = in.gasGravity;
  w.oilGravity = in.oilGravity;
  w.separatorPressure = in.separatorPressure;
  w.separatorTemperature = in.separatorTemperature;
  w.temperatureF = in.temperatureF;
  w.co2Fraction = in.co2Fraction;
  w.h2sFraction = in.h2sFraction;
  w.n2Fraction = in.n2Fraction;
  w.saltConcentration = in.saltConcentration;

  // The bubble point and the gas/oil ratio there, from whichever is given.
  if (in.initialGasOilRatio) {
    // With the ratio given, the core finds the bubble-point pressure and leaves it in the working
    // variables.
    w.initialGasOilRatio = *in.initialGasOilRatio;
    if (!run.step("bubble-point pressure", [&] { return bubblePointCore(s); })) return refused();
  } else {
    // With the pressure given, the ratio is evaluated at the bubble point itself, so the solution
    // ratio found there is the initial ratio.
    w.bubblePointPressure = *in.bubblePointPressure;
    w.pressure = w.bubblePointPressure;
    if (!run.step(at("solution gas/oil ratio", w.pressure), [&] { return gasOilRatioCore(s); })) return refused();
    w.initialGasOilRatio = w.solutionGasOilRatio;
  }
  // Local copies, because later steps use the same working variables and need these two values
  // restored exactly.
  const float pb = w.bubblePointPressure;
  const float rsb = w.initialGasOilRatio;

  const std::vector<float> pressures = tablePressures(in.pressureMin, in.pressureMax, in.rows);
  std::vector<float> saturatedPressures;
  std::vector<float> branchPressures;
  // A pressure equal to the bubble point goes to the saturated list; just those strictly above it
  // go to the branch.
  for (float p : pressures) (p < pb ? saturatedPressures : p > pb ? branchPressures : saturatedPressures).push_back(p);
  // Makes the bubble point the last saturated row exactly once. With pressures 500 to 4000 in
  // steps of 100 and a bubble point of 2150, the list is 500 to 2100 plus 2150, and the branch
  // runs from 2200 to 4000. If the bubble point lies below the lowest pressure, it is the single
  // saturated row.
  if (saturatedPressures.empty() || saturatedPressures.back() != pb) saturatedPressures.push_back(pb);
  if (branchPressures.size() < 2) {
    run.refuse(std::string(branchPressures.empty() ? "no table pressure lies" : "only 1 table pressure lies") +
               " above the bubble point " + valueText(pb) +
               " psia; the undersaturated branch needs at least 2: raise --pressure-max");
    return refused();
  }

  PvtTables tables;
  tables.bubblePointPressure = pb;

  // Saturated oil: option 7 at or below the bubble point, and the steps of
  // option 9's live oil at or below it.
  for (float p : saturatedPressures) {
    SaturatedOilRow row;
    row.pressure = p;
    // Rs and Bo come from the same core call and are copied out before the viscosity step, which
    // works out the gas/oil ratio again.
    const bool fvf = run.step(at("oil formation volume factor", p), [&] {
      w.pressure = p;
      w.bubblePointPressure = pb;
      return oilFvfCore(s);
    });
    if (!fvf) return refused();
    row.solutionGasOilRatio = w.solutionGasOilRatio;
    row.oilFvf = w.oilFvf;
    const bool viscosity = run.step(at("oil viscosity", p), [&] {
      w.pressure = p;
      w.bubblePointPressure = pb;
      // The order matters: live oil viscosity is built from the dead oil viscosity and the
      // dissolved gas, so both must be in the working variables before the range check and the
      // final core. Anything other than carryOn means the core did not go through, and fails the
      // step.
      if (deadOilViscosityCore(s) != ViscosityNext::carryOn) return false;
      if (!gasOilRatioCore(s)) return false;
      if (!checkSaturatedViscosityRanges(s)) return false;
      return liveOilViscosityCore(s, 0) == ViscosityNext::carryOn;
    });
    if (!viscosity) return refused();
    row.viscosity = w.liveOilViscosity;
    tables.saturated.push_back(row);
  }
  // Bo at the bubble point, taken from the last saturated row. Each branch row starts its
  // compression from this value.
  const float bob = tables.saturated.back().oilFvf;

  // Undersaturated oil: option 7's step above the bubble point (the oil
  // compressed from Bob with co at each pressure) and option 9's live oil
  // above it (mu_ob at Rs = Rsb, then Vazquez-Beggs).
  for (float p : branchPressures) {
    UndersaturatedOilRow row;
    row.pressure = p;
    // Every row is compressed directly from the bubble point and not from the row before, so the
    // ratio and the bubble-point Bo are set again each time.
    const bool fvf = run.step(at("oil formation volume factor", p), [&] {
      w.pressure = p;
      w.bubblePointPressure = pb;
      w.initialGasOilRatio = rsb;
      w.bubblePointOilFvf = bob;
      if (!compressedOilFvfCore(s)) return false;
      row.oilFvf = w.oilFvf;
      return true;
    });
    if (!fvf) return refused();
    const bool viscosity = run.step(at("oil viscosity", p), [&] {
      w.pressure = p;
      w.bubblePointPressure = pb;
      w.initialGasOilRatio = rsb;
      // Supplies the dissolved gas that the viscosity calculation above the bubble point needs, so
      // it comes before the range check and the core.
      if (!gasOilRatioCore(s)) return false;
      if (!checkUndersaturatedViscosityRanges(s)) return false;
      if (undersaturatedOilViscosityCore(s) != ViscosityNext::carryOn) return false;
      row.viscosity = w.undersaturatedOilViscosity;
      return true;
    });
    if (!viscosity) return refused();
    tables.undersaturated.push_back(row);
  }

  // Gas: pseudo-criticals from the gravity (the silent, condensate
  // correlation) with the Wichert-Aziz correction, then Bg and the viscosity.
  float criticalPressure = 0;
  // The corrected values are kept outside the working variables, because each gas row stores them
  // there again before its two cores.
  float criticalTemperature = 0;
  // The body returns true whatever happens, so this step fails through errorFlag or a wait alone.
  const bool critical = run.step("pseudo-critical temperature and pressure", [&] {
    pseudoCriticalFromGravity(s);
    criticalPressure = w.pseudoCritical.correctedCriticalPressure;
    criticalTemperature = w.pseudoCritical.correctedCriticalTemperature;
    return true;
  });
  if (!critical) return refused();
  // Molecular weight follows from the gravity as a ratio to air, and is the same for every
  // pressure.
  const float molecularWeight = toSingle(units::kAirMolecularWeight * in.gasGravity);
  for (float p : pressures) {
    DryGasRow row;
    row.pressure = p;
    // Gas uses the full pressure list, not the split one, so the bubble point adds no row here.
    const bool bg = run.step(at("gas formation volume factor", p), [&] {
      w.pressure = p;
      w.temperatureF = in.temperatureF;
      w.temperatureR = static_cast<float>(units::rankine(w.temperatureF));
      w.criticalPressure = criticalPressure;
      w.criticalTemperature = criticalTemperature;
      w.standardPressure = in.standardPressure;
      // The result of this core is judged by the flag it leaves, so Bg is read after the step has
      // passed.
      gasFvfCore(s);
      return s.errorFlag == 0;
    });
    if (!bg) return refused();
    row.gasFvf = w.gasFvf;
    const bool viscosity = run.step(at("gas viscosity", p), [&] {
      w.molecularWeight = molecularWeight;
      w.pressure = p;
      w.criticalPressure = criticalPressure;
      w.criticalTemperature = criticalTemperature;
      return gasViscosityCore(s) == GasViscosityStep::done;
    });
    if (!viscosity) return refused();
    row.viscosity = w.gasViscosity;
    tables.gas.push_back(row);
  }

  // Water at the reference pressure: gas-saturated brine.
  const float reference = pressures.back();
  // The list cannot be empty at this point: an empty one has no branch pressures and was refused
  // earlier.
  tables.referencePressure = reference;
  const bool bw = run.step(at("water formation volume factor", reference), [&] {
    w.pressure = reference;
    w.temperatureF = in.temperatureF;
    w.saltConcentration = in.saltConcentration;
    // The range is tested here, before the core runs. Reporting the message puts it on the screen,
    // where step() picks it up, whether the report waits for Enter or returns to the `return
    // false`.
    const std::string message = waterFvfRangeMessage(w.pressure, w.temperatureF);
    if (!message.empty()) {
      reportError(s, message, "Hit Enter to continue.");
      return false;
    }
    waterFvfCore(s, WaterKind::gasSaturated);
    if (s.errorFlag != 0) return false;
    // Fresh water takes the uncorrected factor; with any salt the salt-corrected one is used.
    tables.waterFvf = w.saltWeightPercent == 0 ? w.waterFvf : w.brineWaterFvf;
    return true;
  });
  if (!bw) return refused();
  const bool cw = run.step(at("water compressibility", reference), [&] {
    w.pressure = reference;
    w.temperatureF = in.temperatureF;
    w.saltConcentration = in.saltConcentration;
    // The option, the property number and the bounds are set before waterRangeCheck, and the salt
    // is converted from ppm to weight percent first as well, so the check and the core see this
    // property's state and not that of an earlier step.
    s.waterOption = kBrineOption;
    s.propertyNumber = kWaterCompressibilityProperty;
    setWaterRanges(s, kWaterCompressibilityBounds);
    w.saltWeightPercent = saltWeightPercentFromPpm(w.saltConcentration);
    if (!waterRangeCheck(s)) return false;
    s.showWaterLine = 0;
    s.showGasSaturatedLine = 0;
    if (!brineCompressibilityCore(s)) return false;
    tables.waterCompressibility = w.brineCompressibility;
    return true;
  });
  if (!cw) return refused();
  const bool muw = run.step(at("water viscosity", reference), [&] {
    w.pressure = reference;
    w.temperatureF = in.temperatureF;
    w.saltConcentration = in.saltConcentration;
    s.waterOption = kWaterViscosityOption;
    // The water viscosity works from Kelvin and Celsius, so both are derived from the Fahrenheit
    // input before the temperature checks.
    const WaterTemperatures t = waterTemperatures(w.temperatureF);
    w.temperatureK() = t.kelvin;
    w.temperatureC() = t.celsius;
    if (!checkWaterTemperature(s) || !checkViscosityTemperature(s)) return false;
    waterViscosityCore(s);
    if (s.errorFlag != 0) return false;
    tables.waterViscosity = w.brineViscosity;
    return true;
  });
  if (!muw) return refused();

  const bool rock = run.step("rock compressibility", [&] {
    w.porosity = in.porosity;
    rockCompressibilityCore(s);
    tables.rockCompressibility = w.rockCompressibility;
    return true;
  });
  if (!rock) return refused();

  // Surface densities come straight from the inputs by formula. They need no core and no session,
  // so they cannot be refused.
  tables.oilDensity = stockTankOilDensity(in.oilGravity);
  tables.gasDensity = surfaceGasDensity(in.gasGravity);
  tables.waterDensity = surfaceBrineDensity(saltWeightPercentFromPpm(in.saltConcentration));

  // Each value may be within its correlation's range and the rows still be out of order, so the
  // order is checked once more over the complete tables.
  if (const std::optional<std::string> fault = tableOrderFault(tables)) {
    run.refuse(*fault + "; a simulator cannot use such a table");
    return refused();
  }
  outcome.tables = std::move(tables);
  return outcome;
}

// ---- The command ----------------------------------------------------------------

namespace {

// Identifies an option independently of its spelling, and serves as the key under which its value
// is stored while parsing.
enum class Option {
  gasGravity,
  oilGravity,
  separatorPressure,
  separatorTemperature,
  temperature,
  initialGasOilRatio,
  bubblePointPressure,
  co2,
  h2s,
  n2,
  salt,
  porosity,
  pressureMin,
  pressureMax,
  rows,
  standardPressure,
  output,
};

// `required` covers options that must be present by themselves. The rule that exactly one of two
// options is needed does not fit it, so those two are marked false and checked apart.
struct OptionName {
  const char* name;
  Option option;
  bool required;
};

// The order here decides the order in which missing options are listed and values are checked. A
// new plain number needs an entry here and a case in numberField.
constexpr OptionName kOptions[] = {
    {"gas-gravity", Option::gasGravity, true},
    {"oil-gravity", Option::oilGravity, true},
    {"separator-pressure", Option::separatorPressure, true},
    {"separator-temperature", Option::separatorTemperature, true},
    {"temperature", Option::temperature, true},
    {"initial-gas-oil-ratio", Option::initialGasOilRatio, false},
    {"bubble-point-pressure", Option::bubblePointPressure, false},
    {"co2", Option::co2, true},
    {"h2s", Option::h2s, true},
    {"n2", Option::n2, true},
    {"salt", Option::salt, true},
    {"porosity", Option::porosity, true},
    {"pressure-min", Option::pressureMin, true},
    {"pressure-max", Option::pressureMax, true},
    {"rows", Option::rows, true},
    {"standard-pressure", Option::standardPressure, false},
    {"output", Option::output, false},
};

// Maps an option to the field it fills when the value is an ordinary number.
float* numberField(PvtTableInputs& in, Option option) {
  switch (option) {
    case Option::gasGravity: return &in.gasGravity;
    case Option::oilGravity: return &in.oilGravity;
    case Option::separatorPressure: return &in.separatorPressure;
    case Option::separatorTemperature: return &in.separatorTemperature;
    case Option::temperature: return &in.temperatureF;
    case Option::co2: return &in.co2Fraction;
    case Option::h2s: return &in.h2sFraction;
    case Option::n2: return &in.n2Fraction;
    case Option::salt: return &in.saltConcentration;
    case Option::porosity: return &in.porosity;
    case Option::pressureMin: return &in.pressureMin;
    case Option::pressureMax: return &in.pressureMax;
    case Option::standardPressure: return &in.standardPressure;
    // Reached for the row count, the two alternative oil inputs and the output name. The parser
    // handles these four before it dereferences the result.
    default: return nullptr;
  }
}

}  // namespace

// Works in stages: help, then splitting into names and values, then presence, then the values
// themselves. A problem with a name is therefore reported ahead of a bad number, wherever they
// stand. A non-empty error in the result means the inputs must not be used.
PvtTablesCommand parsePvtTablesArguments(std::span<const std::string_view> arguments) {
  PvtTablesCommand command;
  // Values stay as text until all arguments are read, so that duplicates and missing options are
  // found before any number is parsed.
  std::map<Option, std::string> given;  // option -> its value
  auto fail = [&command](std::string error) {
    command.error = std::move(error);
    return command;
  };

  // --help anywhere wins over everything else.
  for (const std::string_view argument : arguments) {
    // The scan does not know which arguments are values, so even "--output --help" prints the
    // help.
    if (argument == "-h" || argument == "--help") {
      command.help = true;
      return command;
    }
  }

  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Catches short options such as "-x". A lone "-" falls through to the unexpected-argument
    // message. A negative number after an option does not get here, because it is consumed as that
    // option's value below.
    if (argument.size() > 1 && argument[0] == '-' && !argument.starts_with("--")) {
      return fail("unknown option '" + std::string(argument) + "'");
    }
    if (!argument.starts_with("--")) return fail("unexpected argument '" + std::string(argument) + "'");
    std::string_view name = argument.substr(2);
    std::optional<std::string_view> value;
    // Splits at the first equals sign, so "--output=a=b" names the file "a=b". An empty value
    // after the sign still counts as given.
    if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    const OptionName* known = nullptr;
    for (const OptionName& o : kOptions)
      if (name == o.name) known = &o;
    if (!known) return fail("unknown option '--" + std::string(name) + "'");
    if (!value) {
      if (i + 1 >= arguments.size()) return fail("option '--" + std::string(name) + "' needs a value");
      // The next argument is taken whatever it looks like, and the index moves past it so that it
      // is not read as an option.
      value = arguments[++i];
    }
    if (given.count(known->option)) return fail("option '--" + std::string(name) + "' given twice");
    given[known->option] = std::string(*value);
  }

  // All missing names are gathered into one message, as in "missing --salt, --rows".
  std::string missing;
  for (const OptionName& o : kOptions) {
    if (o.required && !given.count(o.option)) missing += (missing.empty() ? "--" : ", --") + std::string(o.name);
  }
  if (!missing.empty()) return fail("missing " + missing);
  const bool ratio = given.count(Option::initialGasOilRatio) != 0;
  const bool bubble = given.count(Option::bubblePointPressure) != 0;
  // Equal flags mean both or neither were given. Both would overdetermine the bubble point, and
  // neither would leave it undefined.
  if (ratio == bubble) {
    return fail(ratio ? "give --initial-gas-oil-ratio or --bubble-point-pressure, not both"
                      : "give --initial-gas-oil-ratio or --bubble-point-pressure");
  }

  PvtTableInputs& in = command.inputs;
  // Goes through the table and not the map, and leaves fields of absent options at their defaults.
  for (const OptionName& o : kOptions) {
    const auto found = given.find(o.option);
    if (found == given.end()) continue;
    const std::string& text = found->second;
    if (o.option == Option::output) {
      if (text.empty()) return fail("option '--output' needs a file name");
      command.output = text;
      continue;
    }
    // Blank text is rejected before the parser sees it, so an empty value cannot be taken for a
    // number.
    const std::optional<float> number =
        text.find_first_not_of(' ') == std::string::npos ? std::nullopt : parseWholeNumber(text);
    if (!number) return fail("option '--" + std::string(o.name) + "': not a number: '" + text + "'");
    if (o.option == Option::rows) {
      // 2 and 10000 pass, 2.5 fails the floor test, and a NaN fails the comparisons. Checking
      // before the cast also keeps the conversion to int within range.
      if (!(2 <= *number && *number <= kMaxRows && std::floor(*number) == *number)) {
        return fail("option '--rows' takes a whole number from 2 to " + std::to_string(kMaxRows) + ", not '" +
                    text + "'");
      }
      in.rows = static_cast<int>(*number);
    } else if (o.option == Option::initialGasOilRatio) {
      in.initialGasOilRatio = *number;
    } else if (o.option == Option::bubblePointPressure) {
      in.bubblePointPressure = *number;
    } else {
      *numberField(in, o.option) = *number;
    }
  }
  // Equal pressures are refused too, since the rows would all coincide.
  if (!(in.pressureMax > in.pressureMin)) return fail("--pressure-max must be above --pressure-min");
  return command;
}

// The defaults and limits named here are plain text, so they have to be changed by hand along with
// the option table and the checks.
std::string pvtTablesUsageText() {
  return "Usage: marola pvt-tables [options]\n"
         "\n"
         "Writes black-oil PVT tables (PVTO, PVDG, PVTW, ROCK, DENSITY) in FIELD units,\n"
         "an include file for a reservoir simulator deck, from the program's own\n"
         "correlations with their range checks. Nothing is written if any value is\n"
         "out of its correlation's range or the tables would not suit a simulator.\n"
         "\n"
         "Options (all required unless marked; OPTION VALUE or OPTION=VALUE):\n"
         "  --gas-gravity G              gas gravity, air = 1\n"
         "  --oil-gravity API            oil gravity, deg API\n"
         "  --separator-pressure P       psia\n"
         "  --separator-temperature T    deg F\n"
         "  --temperature T              reservoir temperature, deg F\n"
         "  --initial-gas-oil-ratio R    scf/STB, or instead:\n"
         "  --bubble-point-pressure P    psia (exactly one of the two)\n"
         "  --co2 X, --h2s X, --n2 X     mole fractions in the gas (0 allowed)\n"
         "  --salt PPM                   salt content of the water, ppm NaCl\n"
         "  --porosity PHI               porosity, % (for ROCK)\n"
         "  --pressure-min P             first table pressure, psia (14.7 or more)\n"
         "  --pressure-max P             last table pressure, psia; also the\n"
         "                               reference pressure of PVTW and ROCK\n"
         "  --rows N                     table pressures, evenly spaced, ends included\n"
         "  --standard-pressure P        psia (optional, 14.65 when not given)\n"
         "  --output FILE                write FILE (optional; standard output if not)\n"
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

// Tables go to `out` or the file and messages to `err`, so redirected output holds nothing but the
// include text. Help is tested before errors and returns 0.
int runPvtTablesCommand(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
  const char* prefix = "marola pvt-tables: ";
  const PvtTablesCommand command = parsePvtTablesArguments(arguments);
  if (command.help) {
    out << pvtTablesUsageText();
    out.flush();
    return 0;
  }
  if (!command.error.empty()) {
    err << prefix << command.error << "\nTry 'marola pvt-tables --help' for more.\n";
    return kPvtExitUsage;
  }
  const PvtTablesOutcome outcome = computePvtTables(command.inputs);
  // Each refusal gets its own prefixed line, and the closing line tells the user that no output
  // was produced.
  if (!outcome.tables) {
    for (const std::string& line : outcome.refusal) err << prefix << line << "\n";
    err << prefix << "no tables written.\n";
    return kPvtExitRefused;
  }
  const std::string text = includeText(*outcome.tables, command.inputs, versionText());
  if (command.output.empty()) {
    out << text;
    out.flush();
    // The stream is tested after the flush, because buffered text may fail to reach its
    // destination only then.
    if (!out) {
      err << prefix << "cannot write the tables to standard output\n";
      return kPvtExitRefused;
    }
    return 0;
  }
  // The helper returns a message on failure and nothing on success. A failed write shares the exit
  // status of a refusal.
  if (const std::optional<std::string> fault = writeFileAtomically(command.output, text)) {
    err << prefix << "cannot write " << command.output << ": " << *fault << "\n";
    err << prefix << "no tables written.\n";
    return kPvtExitRefused;
  }
  return 0;
}

}  // namespace marola
