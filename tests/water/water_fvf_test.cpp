#include "water/water_fvf_screen.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shell/main_menu.hpp"
#include "support/form_fields.hpp"
#include "support/screen_text.hpp"

namespace marola {
namespace {

// A check's screen text, or "" when it passes.
std::string textOf(const std::optional<Diagnostic>& d) { return d ? d->screenText : std::string(); }

using testing::expectRequestedFields;
using testing::screenText;
using testing::ScriptedSession;

TEST(WaterFvfRanges, TemperatureFirstThenPressureBothEndsIncluded) {
  struct Case {
    float p, t;
    const char* message;
  };
  const Case cases[] = {
      {1000, 100, ""},
      {5000, 250, ""},
      {999.9f, 100, "ERROR in Sub 24: P= 999.9 , not in range 1000 to 5000"},
      {5001, 180, "ERROR in Sub 24: P= 5001 , not in range 1000 to 5000"},
      {5001, 99, "ERROR in Sub 24: T= 99 , not in range 100 to 250"},
      {3000, 250.1f, "ERROR in Sub 24: T= 250.1 , not in range 100 to 250"},
  };
  for (const Case& c : cases) EXPECT_EQ(textOf(checkWaterFvfConditions(c.p, c.t)), c.message) << c.p << " " << c.t;
  // A value that is not a number fails the check; its message, a diagnostic's
  // text, writes it as such in every build.
  EXPECT_EQ(textOf(checkWaterFvfConditions(3000, NAN)), "ERROR in Sub 24: T=NaN, not in range 100 to 250");
  EXPECT_EQ(textOf(checkWaterFvfConditions(NAN, 180)), "ERROR in Sub 24: P=NaN, not in range 1000 to 5000");
}

// ---- Correlations --------------------------------------------------------

// Bw at the corners and the middle of the correlation's range, worked by
// hand: A, B and C from T, each rounded to single precision, then
// A + B P + C P^2.
TEST(WaterFvfCorrelation, GasFreeAndGasSaturated) {
  const struct {
    WaterKind kind;
    float pressure;
    float temperature;
    float bw;
  } cases[] = {
      {WaterKind::gasFree, 3000, 200, 1.0270962715f},      {WaterKind::gasFree, 1000, 100, 1.0024470091f},
      {WaterKind::gasFree, 5000, 250, 1.0418597460f},      {WaterKind::gasFree, 1000, 250, 1.0560861826f},
      {WaterKind::gasFree, 5000, 100, 0.9910005331f},      {WaterKind::gasSaturated, 3000, 200, 1.0331635475f},
      {WaterKind::gasSaturated, 1000, 100, 1.0045529604f}, {WaterKind::gasSaturated, 5000, 250, 1.0522255898f},
      {WaterKind::gasSaturated, 1000, 250, 1.0584397316f}, {WaterKind::gasSaturated, 5000, 100, 0.9989647269f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(waterFvf(c.kind, c.pressure, c.temperature).value, c.bw)
        << (c.kind == WaterKind::gasFree ? "gas-free " : "gas-saturated ") << c.pressure << " " << c.temperature;
  }
}

TEST(WaterFvfCorrelation, CoefficientsAsStored) {
  // Each of A, B and C at 200 deg F, worked by hand and rounded to single
  // precision.
  const WaterFvfCoefficients saturated = waterFvfCoefficients(WaterKind::gasSaturated, 200);
  EXPECT_FLOAT_EQ(saturated.a, 1.0377999544f);
  EXPECT_FLOAT_EQ(saturated.b, -1.6095999626e-06f);
  EXPECT_FLOAT_EQ(saturated.c, 2.1380000201e-11f);
  const WaterFvfCoefficients free = waterFvfCoefficients(WaterKind::gasFree, 200);
  EXPECT_FLOAT_EQ(free.a, 1.0366599560f);
  EXPECT_FLOAT_EQ(free.b, -3.2607999856e-06f);
  EXPECT_FLOAT_EQ(free.c, 2.4299999513e-11f);
}

TEST(WaterFvfCorrelation, BrineCorrection) {
  // At 60 deg F the factor is 1 + S x 5.1e-08 x P: 1 + 10 x 5.1e-08 x 3000.
  EXPECT_FLOAT_EQ(brineWaterFvf(1, 3000, 60, 10).value, 1.00153f);
  // No salt, no correction.
  EXPECT_EQ(brineWaterFvf(1.0270962715f, 3000, 200, 0).value, 1.0270962715f);
  // Worked by hand, D = 140: Bw [1 + S (5.1e-08 P + (5.47e-06 - 1.95e-10 P) D
  // + (-3.23e-08 + 8.5e-13 P) D^2)].
  EXPECT_FLOAT_EQ(brineWaterFvf(1.0270962715f, 3000, 200, 3).value, 1.0278782845f);
  EXPECT_FLOAT_EQ(brineWaterFvf(1.0270962715f, 3000, 200, 24.9999f).value, 1.0336132050f);
}

// Far outside the correlation's range a fault, never a saturated number.
TEST(WaterFvfCorrelation, BeyondSinglePrecision) {
  EXPECT_EQ(waterFvfCoefficients(WaterKind::gasFree, 1e25f).fault, Fault::notComputable);
  EXPECT_EQ(waterFvf(WaterKind::gasSaturated, 1e30f, 200).fault, Fault::notComputable);
  EXPECT_EQ(brineWaterFvf(1e30f, 1e30f, 200, 25).fault, Fault::notComputable);
  EXPECT_TRUE(waterFvf(WaterKind::gasFree, 5000, 250).ok());
}

// ---- Option 16 screens ---------------------------------------------------

const char* const kSubMenu =
    "  W a t e r   F o r m a t i o n   V o l u m e   F a c t o r                     |\n"
    "                                                                                |\n"
    "                                                                                |\n"
    " 1  Gas-free Water Formation Volume Factor                                      |\n"
    " 2  Gas-saturated Water Formation Vol. Factor                                   |\n"
    " 3  Return to Main Menu.                                                        |\n"
    "                                                                                |\n"
    " Hit option number                                                              |\n";

const char* const kGasFreeRow = "         Gas-free Water Formation Vol. Factor=1.02710E+00                       |\n";

// Keys that accept the form as it stands: a salt content of 0 counts as not
// given, so the form asks for it by line (Enter keeps 0) before it offers the
// others.
const char* const kAccept = "<Esc>";
const char* const kAcceptNoSalt = "\r<Esc><Esc>";

// A table that already holds the three entries (salt possibly 0).
void fill(Session& s, float pressure, float temperature, float salt) {
  s.showResults = 1;
  s.inputs.setValue(field::pressure, pressure);
  s.inputs.setValue(field::temperature, temperature);
  s.inputs.setValue(field::saltConcentration, salt);
}

TEST(WaterFvfScreen, SubMenuAndReturn) {
  ScriptedSession t("3");
  waterFvfScreen(t.session);
  EXPECT_EQ(screenText(t.screen(), 1, 8), kSubMenu);
  EXPECT_EQ(t.session.console.row(), 9);
  EXPECT_TRUE(t.terminal.finished());
}

// From the main menu on a fresh table: the form asks for pressure, T and
// salt content in this order, Esc calculates, both lines show, Enter brings
// the sub-menu back and "3" leaves for the main menu, which asks nothing
// (the script holds no key for its question).
TEST(WaterFvfScreen, GasFreeBrineFromTheMenu) {
  ScriptedSession t("16\r1" "3000\r200\r30000\r<Esc>" "\r3");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  EXPECT_TRUE(t.terminal.finished());
  EXPECT_EQ(screenText(t.screen(), 1, 8), kSubMenu);
  expectRequestedFields(s, {field::pressure, field::temperature, field::saltConcentration});
  const WorkingVariables& w = s.work;
  EXPECT_EQ(w.pressure, 3000);
  EXPECT_EQ(w.temperatureF, 200);
  EXPECT_EQ(w.saltConcentration, 30000);
  EXPECT_FLOAT_EQ(w.saltWeightPercent, 3);
  EXPECT_FLOAT_EQ(w.waterFvf, 1.0270962715f);
  EXPECT_FLOAT_EQ(w.brineWaterFvf, 1.0278782845f);
  EXPECT_EQ(s.errorFlag, 0);
}

TEST(WaterFvfScreen, ResultLinesAndColours) {
  ScriptedSession t("1<Esc>");
  Session& s = t.session;
  s.scheme.standardForeground1 = 10;
  s.scheme.standardForeground2 = 11;
  fill(s, 3000, 200, 30000);
  s.standardColours1();  // as the main menu leaves them
  EXPECT_THROW(waterFvfScreen(s), ScriptExhausted);
  EXPECT_EQ(screenText(t.screen(), 1, 6),
            "         Gas-free Water Formation Vol. Factor=1.02710E+00                       |\n"
            "                                                                                |\n"
            " Water Formation Vol. Factor (brine corrected)=1.02788E+00                      |\n"
            "                                                                                |\n"
            " Hit Enter to continue.?                                                        |\n"
            "                                                                                |\n");
  // With nothing to ask, the form keeps the colours; the brine line is in
  // standard foreground 1, and the prompt in 2.
  EXPECT_EQ(t.screen().at(1, 10).fg, 10);
  EXPECT_EQ(t.screen().at(3, 2).fg, 10);
  EXPECT_EQ(t.screen().at(5, 2).fg, 11);
}

TEST(WaterFvfScreen, GasSaturatedWithoutSalt) {
  ScriptedSession t(std::string("2") + kAcceptNoSalt);
  fill(t.session, 3000, 200, 0);
  t.session.work.brineWaterFvf = 7;  // left from an earlier run
  EXPECT_THROW(waterFvfScreen(t.session), ScriptExhausted);
  EXPECT_EQ(screenText(t.screen(), 1, 4),
            "      Gas-saturated Water Formation Vol Factor=1.03316E+00                      |\n"
            "                                                                                |\n"
            " Hit Enter to continue.?                                                        |\n"
            "                                                                                |\n");
  EXPECT_FLOAT_EQ(t.session.work.waterFvf, 1.0331635475f);
  EXPECT_EQ(t.session.work.brineWaterFvf, 7);
}

// The salt content is tested only after Bw is printed; 0 passes, 250000
// does not; nothing is asked again.
TEST(WaterFvfScreen, SaltBounds) {
  const struct {
    float ppm;
    const char* rows2to5;
    int errorFlag;
  } cases[] = {
      {0,
       "                                                                                |\n"
       " Hit Enter to continue.?                                                        |\n"
       "                                                                                |\n"
       "                                                                                |\n",
       0},
      {249999,
       "                                                                                |\n"
       " Water Formation Vol. Factor (brine corrected)=1.03361E+00                      |\n"
       "                                                                                |\n"
       " Hit Enter to continue.?                                                        |\n",
       0},
      {250000,
       "                                                                                |\n"
       "ERROR in Sub 24: ppm NaCl = 250000 , out of range 0 to 250000                   |\n"
       "                                                                                |\n"
       " Hit Enter to continue.?                                                        |\n",
       1},
      {-1,
       "                                                                                |\n"
       "ERROR in Sub 24: ppm NaCl =-1 , out of range 0 to 250000                        |\n"
       "                                                                                |\n"
       " Hit Enter to continue.?                                                        |\n",
       1},
  };
  for (const auto& c : cases) {
    ScriptedSession t(std::string("1") + (c.ppm == 0 ? kAcceptNoSalt : kAccept));
    fill(t.session, 3000, 200, c.ppm);
    EXPECT_THROW(waterFvfScreen(t.session), ScriptExhausted) << c.ppm;
    EXPECT_EQ(screenText(t.screen(), 1, 1), kGasFreeRow) << c.ppm;
    EXPECT_EQ(screenText(t.screen(), 2, 5), c.rows2to5) << c.ppm;
    EXPECT_EQ(t.session.errorFlag, c.errorFlag) << c.ppm;
  }
}

// T 100 to 250 and P 1000 to 5000, bounds passing; the temperature first.
// Rows 1 to 3: the result (with 1000 ppm), or the message and its prompt.
TEST(WaterFvfScreen, TemperatureAndPressureBounds) {
  const struct {
    float temperature;
    float pressure;
    const char* rows;
  } cases[] = {
      {100, 1000,
       "         Gas-free Water Formation Vol. Factor=1.00245E+00                       |\n"
       "                                                                                |\n"
       " Water Formation Vol. Factor (brine corrected)=1.00247E+00                      |\n"},
      {250, 5000,
       "         Gas-free Water Formation Vol. Factor=1.04186E+00                       |\n"
       "                                                                                |\n"
       " Water Formation Vol. Factor (brine corrected)=1.04187E+00                      |\n"},
      {99, 3000,
       "                                                                                |\n"
       "ERROR in Sub 24: T= 99 , not in range 100 to 250                                |\n"
       "Hit Enter to continue.?                                                         |\n"},
      {99.9f, 3000,
       "                                                                                |\n"
       "ERROR in Sub 24: T= 99.9 , not in range 100 to 250                              |\n"
       "Hit Enter to continue.?                                                         |\n"},
      {250.1f, 3000,
       "                                                                                |\n"
       "ERROR in Sub 24: T= 250.1 , not in range 100 to 250                             |\n"
       "Hit Enter to continue.?                                                         |\n"},
      {200, 999,
       "                                                                                |\n"
       "ERROR in Sub 24: P= 999 , not in range 1000 to 5000                             |\n"
       "Hit Enter to continue.?                                                         |\n"},
      {200, 5001,
       "                                                                                |\n"
       "ERROR in Sub 24: P= 5001 , not in range 1000 to 5000                            |\n"
       "Hit Enter to continue.?                                                         |\n"},
      {300, 6000,
       "                                                                                |\n"
       "ERROR in Sub 24: T= 300 , not in range 100 to 250                               |\n"
       "Hit Enter to continue.?                                                         |\n"},
  };
  for (const auto& c : cases) {
    ScriptedSession t("1<Esc>");
    fill(t.session, c.pressure, c.temperature, 1000);
    EXPECT_THROW(waterFvfScreen(t.session), ScriptExhausted) << c.temperature << " " << c.pressure;
    EXPECT_EQ(screenText(t.screen(), 1, 3), c.rows) << c.temperature << " " << c.pressure;
  }
}

// After a range error the form comes back, and once corrected the result of
// the sub-option chosen before the error follows.
TEST(WaterFvfScreen, RetryKeepsTheSubOption) {
  // The salt content is 0, so each pass of the form asks for it first.
  ScriptedSession t("2" "\r<Esc><Esc>" "\r" "\r<Esc><Down>200\r<Esc>");
  fill(t.session, 3000, 300, 0);
  EXPECT_THROW(waterFvfScreen(t.session), ScriptExhausted);
  EXPECT_EQ(screenText(t.screen(), 1, 1), "      Gas-saturated Water Formation Vol Factor=1.03316E+00                      |\n");
  EXPECT_EQ(t.session.work.temperatureF, 200);
}

// A key other than 1 to 3 still runs the form and the checks, then shows the
// sub-menu again without a result.
TEST(WaterFvfScreen, OtherKeyRunsTheFormOnly) {
  ScriptedSession t("5<Esc>3");
  fill(t.session, 3000, 200, 1000);
  t.session.work.waterFvf = 7;
  waterFvfScreen(t.session);
  EXPECT_EQ(screenText(t.screen(), 1, 8), kSubMenu);
  EXPECT_EQ(t.session.work.waterFvf, 7);
  EXPECT_TRUE(t.terminal.finished());

  ScriptedSession bad("x<Esc>");
  fill(bad.session, 3000, 99, 1000);
  EXPECT_THROW(waterFvfScreen(bad.session), ScriptExhausted);
  EXPECT_EQ(screenText(bad.screen(), 2, 2), "ERROR in Sub 24: T= 99 , not in range 100 to 250                                |\n");
}

}  // namespace
}  // namespace marola
