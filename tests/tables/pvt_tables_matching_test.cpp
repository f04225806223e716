// The table command matched to a laboratory report: the bubble point's
// record prints the measured Pb, Rsb, Bob and viscosity, the saturated line
// below it is the correlations' scaled by the stated factors, and a
// measured value no factor in the window reaches is refused with nothing
// written.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/temp_folder.hpp"
#include "tables/eclipse_output.hpp"
#include "tables/pvt_table_file.hpp"

namespace marola {
namespace {

using testing::readBytes;
using testing::run;
using testing::TableFile;

const std::string kSpe1Oil = " --gas-gravity 0.698 --oil-gravity 33 --co2 0 --h2s 0 --n2 0 --salt 0 --porosity 26 --rows 30";
const std::string kField =
    " --separator-pressure 114.7 --separator-temperature 80 --temperature 200 --pressure-min 300 --pressure-max 6000";

struct Written {
  int status = -1;
  std::string text, err;
};
Written write(const testing::TempFolder& temp, const std::string& options) {
  const auto file = temp / "pvt.inc";
  const auto err = temp / "err.txt";
  Written w;
  w.status = run(std::string(MAROLA_EXE) + " pvt-tables" + kSpe1Oil + options + " --output '" + file.string() +
                 "' 2>'" + err.string() + "'");
  w.text = std::filesystem::exists(file) ? readBytes(file) : "";
  w.err = readBytes(err);
  return w;
}

// Vazquez and Beggs's Rs of the oil above 30 API, in double precision.
double correlationRs(double p) { return 0.0178 * 0.698 * std::pow(p, 1.187) * std::exp(23.931 * 33 / 659.7); }

TEST(PvtTablesMatching, TheBubblePointsRecordPrintsTheReportAndTheLineBelowIsScaled) {
  const testing::TempFolder temp("marola-pvt-match");
  for (const char* units : {"field", "metric"}) {
    const bool metric = std::string(units) == "metric";
    const std::string report = metric ? " --units metric --bubble-point-pressure 276.8056 --initial-gas-oil-ratio "
                                        "226.1968 --bubble-point-oil-fvf 1.695 --bubble-point-oil-viscosity 0.51"
                                        " --separator-pressure 7.908 --separator-temperature 26.6667"
                                        " --temperature 93.3333 --pressure-min 20.68 --pressure-max 413.7"
                                      : kField + " --bubble-point-pressure 4014.7 --initial-gas-oil-ratio 1270"
                                        " --bubble-point-oil-fvf 1.695 --bubble-point-oil-viscosity 0.51";
    const Written w = write(temp, report + " --verbose");
    ASSERT_EQ(w.status, 0) << w.err;
    const TableFile t(w.text);
    const TableFile::Record* b = t.recordAt(metric ? 276.8056 : 4014.7);
    ASSERT_NE(b, nullptr) << w.text;
    // Rs in Mscf/STB (FIELD) or sm3/sm3.
    EXPECT_NEAR(b->saturated[0], metric ? 226.1968 : 1.27, 1e-6 * b->saturated[0]);
    EXPECT_EQ(b->saturated[2], 1.695);
    EXPECT_EQ(b->saturated[3], 0.51);
    if (metric) continue;
    const double k = 1270 / correlationRs(4014.7);
    EXPECT_NE(w.text.find("Rs times " + std::to_string(k).substr(0, 7)), std::string::npos) << k << "\n" << w.text;
    EXPECT_NE(w.err.find("Rs times 1.62967"), std::string::npos) << w.err;
    // Below the bubble point: the correlation's Rs times k, rising with
    // pressure; Bo and the viscosity in order.
    double lastRs = 0, lastBo = 0, lastMu = 1e30;
    for (const TableFile::Record& r : t.records) {
      if (r.saturated[1] > 4014.7) break;
      EXPECT_NEAR(r.saturated[0] * 1000, k * correlationRs(r.saturated[1]), 2e-6 * r.saturated[0] * 1000 + 5e-4)
          << r.saturated[1];
      EXPECT_GT(r.saturated[0], lastRs);
      EXPECT_GT(r.saturated[2], lastBo);
      EXPECT_LT(r.saturated[3], lastMu);
      lastRs = r.saturated[0];
      lastBo = r.saturated[2];
      lastMu = r.saturated[3];
    }
  }
}

TEST(PvtTablesMatching, AReportNoFactorReachesIsRefusedAndNothingWritten) {
  const testing::TempFolder temp("marola-pvt-match-refused");
  struct Case {
    std::string options, says;
  };
  const Case cases[] = {
      {kField + " --bubble-point-pressure 4014.7 --initial-gas-oil-ratio 3000",
       "matching the measured bubble point: measured Rsb 3000 scf/STB is 3.85 times the correlation's 779.297 "
       "scf/STB at Pb 4014.7 psia; a match takes 0.5 to 2 times the correlation's value: change "
       "--initial-gas-oil-ratio"},
      {kField + " --bubble-point-pressure 4014.7 --bubble-point-oil-fvf 0.9", "measured Bob 0.9 bbl/STB must be above 1"},
      {kField + " --bubble-point-pressure 4014.7 --bubble-point-oil-viscosity 5", "measured mu_ob 5 cp is"},
  };
  for (const Case& c : cases) {
    const Written w = write(temp, c.options);
    EXPECT_EQ(w.status, 1) << c.options;
    EXPECT_NE(w.err.find(c.says), std::string::npos) << w.err;
    EXPECT_NE(w.err.find("no tables written"), std::string::npos) << w.err;
    EXPECT_EQ(w.text, "") << c.options;
  }
}

}  // namespace
}  // namespace marola
