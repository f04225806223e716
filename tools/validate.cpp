// validate: measures the program's Z factor against the Standing-Katz chart
// and its water saturation pressure, viscosity and (the brine correlation's)
// density against IAPWS, and writes the validation page.
// validate: measures the program's Z factor (each method) against the
// Standing-Katz chart, its oil correlations against two black-oil tables and
// its water saturation pressure and viscosity against IAPWS, and writes the
// validation page.
//
//   validate <data dir> <docs dir> <commit> [<readme>]
//
// reads   <data dir>/standing_katz.csv, water_saturation_pressure.csv,
//         water_viscosity.csv, water_density.csv, brine_density.csv
//         water_viscosity.csv, norne_region1_pvt.csv, spe1_odeh_pvt.csv
// writes  <docs dir>/validation.md           the page
//         <docs dir>/validation_figures.csv  its figures, for the guard test
//         <docs dir>/validation_z.dat        chart readings and the program's
//                                            curves, for tools/validate_z.gp
// and, given a readme, rewrites its paragraph between the markers
// "<!-- validation:begin -->" and "<!-- validation:end -->" with the
// headline figures. <commit> names the code the figures were made from.

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "input/atomic_file.hpp"
#include "validate_data.hpp"
#include "validate_program.hpp"

namespace {

using namespace marola::validation;

// The program's curves: Pr from 0.05 to 15 by 0.05 at each chart Tr.
constexpr int kCurveSteps = 300;
constexpr double kCurveStep = 0.05;

constexpr const char* kZTableHead =
    "| Tr | points | mean error, % | largest error, % | largest at | chart Z there | program Z there |\n"
    "|---|---|---|---|---|---|---|\n";

std::string fixed(double x, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, x);
  return text;
}

std::string general(double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", x);
  return text;
}

std::string percent(const ErrorStats& s, bool largest) {
  if (s.count == 0) return "-";
  return significantText(100 * (largest ? s.largest : s.mean()));
}

template <typename T>
T readTable(const std::string& path, T (*read)(std::istream&, std::string_view)) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  return read(in, path);
}

// Each file whole or not at all, as the program writes its own: a failed
// run leaves the page, its figures and the README as they were.
void writeFile(const std::string& path, const std::string& text) {
  if (const std::optional<std::string> fault = marola::writeFileAtomically(path, text))
    throw std::runtime_error(path + ": cannot be written: " + *fault);
}

// One row of a Z table: Tr (or "all"), points, mean, largest, and where the
// largest is.
void zRow(std::ostream& md, const std::string& label, const ErrorGroup& g, const ZFigures& z) {
  md << "| " << label << " | " << g.stats.count << " | " << percent(g.stats, false) << " | "
     << percent(g.stats, true) << " | ";
  if (g.stats.largestAt < 0) {
    md << "- | - | - |";
  } else {
    const auto i = static_cast<std::size_t>(g.stats.largestAt);
    const ChartReading& r = z.readings[i];
    md << (label == r.temperatureText ? "" : "Tr " + r.temperatureText + ", ") << "Pr " << general(r.reducedPressure)
       << " | " << fixed(r.z, 3) << " | " << fixed(*z.results[i].computed, 5) << " |";
  }
  md << '\n';
}

void zTable(std::ostream& md, const std::string& title, const std::map<std::string, ErrorGroup>& groups,
            const ErrorGroup& all, const ZFigures& z) {
  md << "### " << title << "\n\n" << kZTableHead;
  for (const std::string& tr : z.temperatures)
    if (const auto it = groups.find(tr); it != groups.end()) zRow(md, tr, it->second, z);
  zRow(md, "all", all, z);
  md << '\n';
}

std::string zHeadline(const ZFigures& z) {
  const ChartReading& worst = z.readings[static_cast<std::size_t>(z.all.stats.largestAt)];
  return "the Z factor is within " + percent(z.all.stats, false) + " % of the Standing-Katz chart on average over its " +
         std::to_string(z.all.stats.count) + " readings (low-pressure sheet " + percent(z.lowAll.stats, false) +
         " %, high-pressure sheet " + percent(z.highAll.stats, false) + " %), and " + percent(z.all.stats, true) +
         " % at worst (Tr " + worst.temperatureText + ", Pr " + general(worst.reducedPressure) + ")";
}

template <typename Reading>
void waterRow(std::ostream& md, const std::string& property, const std::string& unit,
              const SeriesFigures<Reading>& f, std::string (*where)(const Reading&), double (*reference)(const Reading&)) {
  const ErrorGroup& g = f.all;
  md << "| " << property << " | " << g.stats.count << " | " << percent(g.stats, false) << " | "
     << percent(g.stats, true) << " | ";
  if (g.stats.largestAt < 0) {
    md << "- | - | - |";
  } else {
    const auto i = static_cast<std::size_t>(g.stats.largestAt);
    md << where(f.readings[i]) << " | " << general(reference(f.readings[i])) << ' ' << unit << " | "
       << general(*f.results[i].computed) << ' ' << unit << " |";
  }
  md << '\n';
}

std::string saturationWhere(const SaturationReading& r) { return general(r.temperatureF) + " deg F"; }
double saturationReference(const SaturationReading& r) { return r.saturationPressure; }
std::string viscosityWhere(const ViscosityReading& r) {
  return general(r.temperatureF) + " deg F, " + general(r.pressure) + " psia";
}
double viscosityReference(const ViscosityReading& r) { return r.viscosity; }
std::string densityWhere(const DensityReading& r) {
  return general(r.temperatureF) + " deg F, " + general(r.pressure) + " psia";
}
double densityReference(const DensityReading& r) { return r.density; }
std::string brineDensityWhere(const BrineDensityReading& r) { return general(r.weightPercent) + " weight %"; }
double brineDensityReference(const BrineDensityReading& r) { return r.density; }

std::string brineHeadline(const BrineFigures& b) {
  return "the brine correlation's pure-water density is within " + percent(b.density.all.stats, false) +
         " % of IAPWS-95 on average (" + percent(b.density.all.stats, true) + " % at worst), its viscosity within " +
         percent(b.viscosity.all.stats, false) + " % of IAPWS 2008 (" + percent(b.viscosity.all.stats, true) +
         " % at worst) and its brine density within " + percent(b.brineDensity.all.stats, false) +
         " % of the CRC Handbook's (" + percent(b.brineDensity.all.stats, true) + " % at worst)";
}

std::string waterHeadline(const SaturationFigures& sat, const ViscosityFigures& visc) {
  return "the water saturation pressure is within " + percent(sat.all.stats, false) + " % of IAPWS-95 on average (" +
         percent(sat.all.stats, true) + " % at worst) and the water viscosity within " +
         percent(visc.all.stats, false) + " % of IAPWS 2008 (" + percent(visc.all.stats, true) + " % at worst)";
}

std::string wrapped(std::string text, std::size_t width);

std::string blackOilHeadline(const std::vector<BlackOilComparison>& all) {
  std::string text = "matched to their bubble points (Pb, Rsb, Bob and the oil viscosity there), the black-oil tables "
                     "are within";
  bool first = true;
  for (const BlackOilComparison& c : all) {
    text += std::string(first ? "" : ";") + " " + percent(c.matched.gasOilRatio.stats, false) + " % in Rs, " +
            percent(c.matched.oilFvf.stats, false) + " % in Bo and " + percent(c.matched.oilViscosity.stats, false) +
            " % in the oil viscosity of " + c.table.title + " on average (untuned " +
            percent(c.untuned.gasOilRatio.stats, false) + ", " + percent(c.untuned.oilFvf.stats, false) + " and " +
            percent(c.untuned.oilViscosity.stats, false) + " %)";
    first = false;
  }
  return text;
}

void blackOilTable(std::ostream& md, const BlackOilComparison& c) {
  const SaturatedOilReading& b = c.matched.bubblePoint;
  const SaturatedOilReading& own = c.matched.correlation;
  md << "### " << c.table.title << "\n\n";
  md << wrapped("Held to Pb " + general(b.pressure) + " psia, Rsb " + general(b.solutionGasOilRatio) + " scf/STB, Bob " +
                    general(b.oilFvf) + " bbl/STB, oil viscosity " + general(b.viscosity) + " cp (" +
                    general(c.table.oilGravity) + " API, gas gravity " + general(c.table.gasGravity) + ", " +
                    general(c.table.temperatureF) + " deg F). The correlations there: Rs " +
                    general(own.solutionGasOilRatio) + " scf/STB, Bo " + general(own.oilFvf) + " bbl/STB, viscosity " +
                    general(own.viscosity) + " cp; the factors k " + general(c.matched.gasOilRatioFactor) +
                    ", f " + general(c.matched.oilFvfFactor) + ", g " + general(c.matched.deadOilViscosityFactor) +
                    ".",
                100)
     << '\n';
  md << "| property | points | untuned mean error, % | untuned largest, % | matched mean error, % | matched "
        "largest, % |\n|---|---|---|---|---|---|\n";
  const auto row = [&md](const char* property, const ErrorGroup& u, const ErrorGroup& m) {
    md << "| " << property << " | " << m.stats.count << (m.unsolved ? " (" + std::to_string(m.unsolved) + " without a value)" : "")
       << " | " << percent(u.stats, false) << " | " << percent(u.stats, true) << " | " << percent(m.stats, false)
       << " | " << percent(m.stats, true) << " |\n";
  };
  row("solution gas/oil ratio Rs", c.untuned.gasOilRatio, c.matched.gasOilRatio);
  row("oil formation volume factor Bo", c.untuned.oilFvf, c.matched.oilFvf);
  row("saturated oil viscosity", c.untuned.oilViscosity, c.matched.oilViscosity);
  row("gas formation volume factor Bg", c.untuned.gasFvf, c.matched.gasFvf);
  row("gas viscosity", c.untuned.gasViscosity, c.matched.gasViscosity);
  md << '\n';
}

// One row of the table of Z methods.
void zMethodRow(std::ostream& md, const CorrelationFigures::ZMethod& m) {
  const ErrorGroup& g = m.figures.all;
  md << "| " << m.name << " | " << g.stats.count << " | " << g.unsolved << " | " << percent(g.stats, false)
     << " | " << percent(g.stats, true) << " | ";
  if (g.stats.largestAt < 0) {
    md << "- | - | - |\n";
    return;
  }
  const auto i = static_cast<std::size_t>(g.stats.largestAt);
  const ChartReading& r = m.figures.readings[i];
  md << "Tr " << r.temperatureText << ", Pr " << general(r.reducedPressure) << " | " << fixed(r.z, 3) << " | "
     << fixed(*m.figures.results[i].computed, 5) << " |\n";
}

// Where a series' largest error is: the pressure, the reference there and
// the correlation's value there.
std::string largestAt(const ErrorGroup& g, const std::vector<PointResult>& results,
                      const std::vector<SaturatedOilReading>& readings, double (*reference)(const SaturatedOilReading&),
                      int decimals) {
  if (g.stats.largestAt < 0) return "- |";
  const auto i = static_cast<std::size_t>(g.stats.largestAt);
  return fixed(readings[i].pressure, 1) + " psia: " + fixed(reference(readings[i]), decimals) + ", " +
         fixed(*results[i].computed, decimals) + " |";
}
double readingRs(const SaturatedOilReading& r) { return r.solutionGasOilRatio; }
double readingBo(const SaturatedOilReading& r) { return r.oilFvf; }

void oilRow(std::ostream& md, const CorrelationFigures::Oil& o) {
  const SaturatedOilFigures& f = o.figures;
  md << "| " << o.correlationName << " | " << f.gasOilRatioAll.stats.count << " | "
     << percent(f.gasOilRatioAll.stats, false) << " | " << percent(f.gasOilRatioAll.stats, true) << " | "
     << largestAt(f.gasOilRatioAll, f.gasOilRatio, f.readings, readingRs, 1) << ' '
     << percent(f.oilFvfAll.stats, false) << " | " << percent(f.oilFvfAll.stats, true) << " | "
     << largestAt(f.oilFvfAll, f.oilFvf, f.readings, readingBo, 4) << ' ' << percent(f.oilFvfOfTableRsAll.stats, false)
     << " | " << percent(f.oilFvfOfTableRsAll.stats, true) << " |\n";
}

void unsolvedNote(std::ostream& md, const ErrorGroup& all, const std::string& what) {
  if (all.unsolved == 0)
    md << "Every point has " << what << "; the statistics hold all of them.\n\n";
  else
    md << all.unsolved << " of the points have no " << what << "; they are left out of the statistics.\n\n";
}

// The gnuplot data: for each chart Tr, ascending, a block of the program's
// curve and then a block of the chart readings (Pr, Z), blocks apart by two
// blank lines; each block's first line names it, for the plot's key.
std::string plotData(const ZFigures& z) {
  std::ostringstream dat;
  dat << "# Z against Pr: for each chart Tr the program's curve (Pr 0.05 to 15 by 0.05)\n"
         "# and the chart readings, each block headed by its name. Written by tools/validate.\n";
  bool first = true;
  for (const std::string& tr : z.temperatures) {
    double value = 0;
    for (const ChartReading& r : z.readings)
      if (r.temperatureText == tr) value = r.reducedTemperature;
    if (!first) dat << "\n\n";
    first = false;
    dat << "\"Tr " << tr << "\"\n";
    for (int k = 1; k <= kCurveSteps; ++k) {
      const double pr = k * kCurveStep;
      if (const auto zp = programZ(value, pr))
        dat << fixed(pr, 2) << ' ' << fixed(*zp, 6) << '\n';
      else
        dat << '\n';  // a break in the curve where the solve gives no Z
    }
    dat << "\n\n\"Tr " << tr << " chart\"\n";
    for (const ChartReading& r : z.readings)
      if (r.temperatureText == tr) dat << general(r.reducedPressure) << ' ' << general(r.z) << '\n';
  }
  return dat.str();
}

// The words of `text` in lines of at most `width` characters; a number and
// the "%" after it stay on one line.
std::string wrapped(std::string text, std::size_t width) {
  const char glue = '\x01';
  for (std::size_t at = text.find(" %"); at != std::string::npos; at = text.find(" %", at)) text[at] = glue;
  std::istringstream words(text);
  std::string word, out, line;
  while (words >> word) {
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out += line + '\n';
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  out += line + '\n';
  for (char& c : out)
    if (c == glue) c = ' ';
  return out;
}

std::string replaceBlock(const std::string& text, const std::string& block, const std::string& path) {
  const std::string begin = "<!-- validation:begin -->";
  const std::string end = "<!-- validation:end -->";
  const auto b = text.find(begin);
  const auto e = text.find(end);
  if (b == std::string::npos || e == std::string::npos || e < b)
    throw std::runtime_error(path + ": no \"" + begin + "\" ... \"" + end + "\" block");
  return text.substr(0, b + begin.size()) + "\n" + block + text.substr(e);
}

int run(const std::string& dataDir, const std::string& docsDir, const std::string& commit, const std::string& readme) {
  const ZFigures z = zFigures(readTable(dataDir + "/standing_katz.csv", readStandingKatz), programZ);
  std::vector<Figure> figures = zFigureList(z);

  std::ostringstream md;
  const auto paragraph = [&](const std::string& text) { md << wrapped(text, 100) << '\n'; };
  const std::string madeBy = "Made by `tools/validate` from the code of commit `" + commit + "`: ";

  md << "# Validation\n\n";
  paragraph(
      "How far the program's correlations are from published reference values, measured on every point of "
      "the reference tables in [data/validation/](../data/validation/README.md). This page, its figures "
      "(`validation_figures.csv`) and its picture are written by `scripts/validate.sh` from the code of "
      "commit `" + commit + "`; do not edit them by hand. The error of a point is "
      "`|program - reference| / reference`; every figure is rounded up at its third significant digit, so the "
      "true figure is never above the one stated. The test `ValidationGuard` recomputes every figure and "
      "fails when one no longer matches this page.");

  md << "## Z factor against the Standing-Katz chart\n\n";
  paragraph(madeBy + "each of the " + std::to_string(z.readings.size()) +
            " chart readings (`data/validation/standing_katz.csv`) solved by the program's Z solve (`solveZ`, "
            "the Dranchuk-Purvis-Robinson equation solved for the reduced density by Newton's method, as option 6 "
            "and the gas options run it), with Tr and Pr held in single precision as the working variables hold "
            "them. The chart's Tr 1.05 is taken at the smallest single-precision value the option's range check "
            "accepts (1.05 itself rounds to just below the bound). The readings carry the chart reader's error, "
            "about +-0.005 in Z.");
  paragraph("In short: " + zHeadline(z) + ".");
  unsolvedNote(md, z.all, "a converged solve");
  zTable(md, "Low-pressure sheet (Pr 0 to 8)", z.low, z.lowAll, z);
  zTable(md, "High-pressure sheet (Pr 7 to 15)", z.high, z.highAll, z);
  md << "### Both sheets\n\n" << kZTableHead;
  zRow(md, "all", z.all, z);
  md << "\n![Z against Pr at each chart Tr: chart readings as marks, the program's curves as lines]"
        "(validation_z.png)\n\n";
  paragraph("Z against Pr at each chart Tr: the chart readings as marks over the program's curves (Pr 0.05 to "
            "15 by 0.05), drawn by gnuplot (`tools/validate_z.gp`) from `validation_z.dat`.");

  const CorrelationFigures correlations = measureCorrelations(dataDir);
  const auto measured = correlationFigureList(correlations);
  figures.insert(figures.end(), measured.begin(), measured.end());

  md << "## Z factor by each method against the Standing-Katz chart\n\n";
  paragraph(madeBy + "the same " + std::to_string(z.readings.size()) +
            " chart readings solved by each Z method as its step runs it: Tr and Pr in single precision, the "
            "method's ranges (Dranchuk-Purvis-Robinson 1.05 to 3 in Tr, its Tr 1.05 taken as above; "
            "Dranchuk-Abou-Kassem and Hall-Yarborough 1 to 3), then its solve. A reading without a Z (outside "
            "the ranges or without a converged solve) is counted under \"no Z\" and left out of the statistics.");
  md << "| method | points | no Z | mean error, % | largest error, % | largest at | chart Z there | method Z there |\n"
     << "|---|---|---|---|---|---|---|---|\n";
  for (const auto& m : correlations.z) zMethodRow(md, m);
  md << '\n';

  md << "## Oil correlations against two published black-oil tables\n\n";
  paragraph(madeBy +
            "each saturated point (the oil at its bubble point) of `data/validation/norne_region1_pvt.csv` and "
            "`data/validation/spe1_odeh_pvt.csv`, converted to field units: each correlation's solution gas/oil "
            "ratio at the point's pressure against the table's, its saturated Bo from that gas/oil ratio "
            "(its own) against the table's Bo, and its Bo from the table's gas/oil ratio (the Bo correlation "
            "alone). Untuned: the fluid as the tables' README gives "
            "it (33.0 deg API, gas gravity 0.698; Norne at 208.4 deg F, SPE1 at 200 deg F), the pure formulas "
            "over the whole line whether a point lies inside the correlation's data or not, the inputs in single "
            "precision. Vazquez and Beggs take the gas gravity from a separator at 114.7 psia and 80 deg F (no "
            "correction there). The SPE1 table is a designed one, and its first point (1 scf/STB at 14.7 psia) "
            "sets its largest Rs errors.");
  std::string table;
  for (const auto& o : correlations.oil) {
    if (o.tableKey != table) {
      if (!table.empty()) md << '\n';
      table = o.tableKey;
      md << "### " << o.tableTitle << " (" << o.figures.readings.size() << " saturated points)\n\n"
         << "| correlation | points | Rs mean error, % | Rs largest error, % | Rs largest at: table, correlation "
            "(scf/STB) | Bo mean error, % | Bo largest error, % | Bo largest at: table, correlation (bbl/STB) | "
            "Bo of the table's Rs: mean error, % | largest error, % |\n"
         << "|---|---|---|---|---|---|---|---|---|---|\n";
    }
    oilRow(md, o);
  }
  md << '\n';

  md << "## Water saturation pressure and viscosity against IAPWS\n\n";
  const WaterModels water = programWaterModels();
  const SaturationFigures sat = saturationFigures(
      readTable(dataDir + "/water_saturation_pressure.csv", readSaturationPressures), water.saturationPressure);
  const ViscosityFigures visc =
      viscosityFigures(readTable(dataDir + "/water_viscosity.csv", readWaterViscosities), water.viscosity);
  const auto more = waterFigureList(sat, visc);
  figures.insert(figures.end(), more.begin(), more.end());
  const std::string waterLine = waterHeadline(sat, visc);
  paragraph(madeBy +
            "option 18's saturation pressure (the Keenan-Keyes steam-table equation) at each temperature of "
            "`data/validation/water_saturation_pressure.csv` (IAPWS-95), and its pure-water viscosity "
            "(0.02414 cp x 10^(247.8 K / (T - 140 K)) with its pressure correction) at each temperature and "
            "pressure of `data/validation/water_viscosity.csv` (IAPWS 2008 with the IAPWS-95 density), "
            "computed as the option computes them: the temperature and the pressure in single precision, "
            "through the option's checks (32 to 705 deg F; for the viscosity 32 to 572 deg F and the "
            "saturation pressure to 11600 psia). The brine factor has no reference table here and is not "
            "measured.");
  paragraph("In short: " + waterLine + ".");
  if (sat.all.unsolved == 0 && visc.all.unsolved == 0) {
    md << "Every point has a result; the statistics hold all of them.\n\n";
  } else {
    unsolvedNote(md, sat.all, "a saturation pressure");
    unsolvedNote(md, visc.all, "a viscosity");
  }
  md << "| property | points | mean error, % | largest error, % | largest at | reference there | program there |\n"
     << "|---|---|---|---|---|---|---|\n";
  waterRow(md, "saturation pressure", "psia", sat, saturationWhere, saturationReference);
  waterRow(md, "viscosity, pure water", "cp", visc, viscosityWhere, viscosityReference);
  md << '\n';

  md << "## Black-oil tables against two published fluids\n\n";
  const std::vector<BlackOilComparison> blackOil = programBlackOilComparisons(dataDir);
  for (const BlackOilComparison& c : blackOil) {
    const auto list = blackOilFigureList(c);
    figures.insert(figures.end(), list.begin(), list.end());
  }
  paragraph(madeBy +
            "the table command's black oil (`BlackOil`: Rs and Bo by Vazquez and Beggs, the live-oil viscosity "
            "by Beggs and Robinson, Bg and the gas viscosity by the real-gas law with the Z solve and by Lee, "
            "Gonzalez and Eakin, a separator at 114.7 psia) at each saturated record of the published table at "
            "or below the bubble point it is held to, and at each gas row up to it. Untuned: the table's "
            "bubble-point pressure given, Rs, Bo and the viscosity there the correlations' own. Matched: its "
            "Pb, Rsb, Bob and oil viscosity at Pb given (`src/tables/fluid_match.hpp`: Rs times k, Bo - 1 "
            "times f, the dead-oil viscosity times g). Norne names no bubble point: its highest saturated "
            "record that the correlations take is used. Bg and the gas viscosity are not matched; Norne's gas "
            "is a wet gas of very little vaporised oil, compared as the dry gas the command writes.");
  paragraph("In short: " + blackOilHeadline(blackOil) + ".");
  for (const BlackOilComparison& c : blackOil) blackOilTable(md, c);
  md << "## Brine correlation against IAPWS and the CRC Handbook\n\n";
  const BrineFigures brine =
      programBrineFigures(readTable(dataDir + "/water_saturation_pressure.csv", readSaturationPressures),
                          readTable(dataDir + "/water_viscosity.csv", readWaterViscosities),
                          readTable(dataDir + "/water_density.csv", readWaterDensities),
                          readTable(dataDir + "/brine_density.csv", readBrineDensities));
  const auto brineList = brineFigureList(brine.saturation, brine.viscosity, brine.density, brine.brineDensity);
  figures.insert(figures.end(), brineList.begin(), brineList.end());
  const std::string brineLine = brineHeadline(brine);
  paragraph(madeBy +
            "the brine step (`spiveyBrineStep`: Spivey, McCain and North 2004 for the saturation pressure and "
            "the density, Mao and Duan 2009 for the viscosity) at 0 ppm, computed as the step computes them: "
            "the temperature and the pressure in single precision, through the step's checks (32 to 527 deg F, "
            "the saturation pressure to 29007.5 psia). The points of the three tables within 32 to 527 deg F "
            "are measured; those above are left out. The density table "
            "(`data/validation/water_density.csv`, IAPWS-95) reaches 29000 psia. The brine densities "
            "(`data/validation/brine_density.csv`, the CRC Handbook's sodium chloride solutions at 20 deg C "
            "and one atmosphere, 0.5 to 26 weight %) are computed at 68 deg F and 14.696 psia with "
            "ppm = 10000 x weight %; 26 weight % (6.01 mol/kg) is above the step's 259619 ppm.");
  paragraph("In short: " + brineLine + ".");
  {
    const int unsolved = brine.saturation.all.unsolved + brine.viscosity.all.unsolved + brine.density.all.unsolved +
                         brine.brineDensity.all.unsolved;
    if (unsolved == 0)
      md << "Every point has a result; the statistics hold all of them.\n\n";
    else
      paragraph(std::to_string(unsolved) + (unsolved == 1 ? " point has" : " points have") +
                " no result (outside the step's ranges) and " + (unsolved == 1 ? "is" : "are") +
                " left out of the statistics; every other point has one.");
  }
  md << "| property | points | mean error, % | largest error, % | largest at | reference there | program there |\n"
     << "|---|---|---|---|---|---|---|\n";
  waterRow(md, "saturation pressure", "psia", brine.saturation, saturationWhere, saturationReference);
  waterRow(md, "viscosity, pure water", "cp", brine.viscosity, viscosityWhere, viscosityReference);
  waterRow(md, "density, pure water", "lb/cu ft", brine.density, densityWhere, densityReference);
  waterRow(md, "density, NaCl brine at 68 deg F", "g/cm3", brine.brineDensity, brineDensityWhere,
           brineDensityReference);
  md << '\n';

  writeFile(docsDir + "/validation.md", md.str());
  std::ostringstream fig;
  writeFigures(fig, figures);
  writeFile(docsDir + "/validation_figures.csv", fig.str());
  writeFile(docsDir + "/validation_z.dat", plotData(z));

  if (!readme.empty()) {
    std::ifstream in(readme, std::ios::binary);
    if (!in) throw std::runtime_error(readme + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string headline =
        "Measured on the published references ([docs/validation.md](docs/validation.md), with the chart; "
        "regenerated by `scripts/validate.sh`): " +
        zHeadline(z) + "; " + waterLine + "; " + brineLine + "; " + blackOilHeadline(blackOil) + ".";
    writeFile(readme, replaceBlock(text.str(), wrapped(headline, 76), readme));
  }
  std::cout << "validate: " << z.readings.size() << " chart readings, mean error "
            << percent(z.all.stats, false) << " %, largest " << percent(z.all.stats, true) << " %"
            << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::cerr << "usage: validate <data dir> <docs dir> <commit> [<readme>]\n";
    return 2;
  }
  try {
    return run(argv[1], argv[2], argv[3], argc == 5 ? argv[4] : "");
  } catch (const std::exception& e) {
    std::cerr << "validate: " << e.what() << '\n';
    return 1;
  }
}
