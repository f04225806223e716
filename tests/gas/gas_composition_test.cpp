#include "gas/gas_composition_screen.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "gas/property_file_fixture.hpp"
#include "shell/main_menu.hpp"
#include "support/screen_text.hpp"

namespace marola {
namespace {

using testing::PropertyFileFolder;
using testing::rowText;
using testing::screenText;
using testing::ScriptedSession;

// ---- a small fixture table: illustrative constants, not the shipped ones ----

ComponentConstants fixture(const char* name, float sg, float tc, float pc, float nhv, float ghv, float a, float b) {
  return ComponentConstants{name, sg, tc, pc, nhv, ghv, a, b};
}

const std::map<int, ComponentConstants> kFixture = {
    {1, fixture("N2", 0.9672f, 227.3f, 493, 0, 0, 6.5f, 0.08f)},
    {2, fixture("CO2", 1.5195f, 547.6f, 1071, 0, 0, 5.9f, 0.0056f)},
    {3, fixture("H2S", 1.1765f, 672.4f, 1306, 590, 640, 7.2f, 0.0018f)},
    {4, fixture("C1", 0.6f, 343, 667, 900, 1000, 5.3f, 0.006f)},
    {5, fixture("C2", 1.0f, 550, 707, 1600, 1770, 3.6f, 0.0167f)},
};

// A table read from the fixture and a composition of (number, mol %) pairs,
// normalised.
struct Gas {
  ComponentTable table;
  Composition composition;
};

Gas gasOf(std::initializer_list<std::pair<int, float>> entries) {
  Gas gas;
  loadBuiltInNames(gas.table);
  int k = 0;
  for (auto [number, percent] : entries) {
    ++k;
    gas.composition.componentNumber[static_cast<std::size_t>(k)] = number;
    gas.composition.molPercent[static_cast<std::size_t>(k)] = percent;
    gas.composition.totalMolPercent += percent;
    const ComponentConstants& c = kFixture.at(number);
    Component& component = gas.table[number];
    component.name = c.name + std::string(5 - c.name.size(), ' ');
    component.specificGravity = c.specificGravity;
    component.criticalTemperature = c.criticalTemperature;
    component.criticalPressure = c.criticalPressure;
    component.netHeatingValue = c.netHeatingValue;
    component.grossHeatingValueDry = c.grossHeatingValueDry;
    component.cpA = c.cpA;
    component.cpB = c.cpB;
  }
  gas.composition.componentCount = static_cast<float>(k);
  normaliseComposition(gas.table, gas.composition);
  return gas;
}

TEST(GasMixture, WeightedSums) {
  Gas half = gasOf({{4, 40}, {5, 40}});
  EXPECT_EQ(half.table[4].moleFraction, 0.5f);
  EXPECT_EQ(half.table[5].moleFraction, 0.5f);
  EXPECT_EQ(mixtureGravity(half.table, half.composition), 0.8f);
  EXPECT_EQ(mixtureNetHeatingValue(half.table, half.composition), 1250.0f);
  GrossHeatingValues gross = mixtureGrossHeatingValues(half.table, half.composition);
  EXPECT_EQ(gross.dry, 1385.0f);
  EXPECT_EQ(gross.wet, static_cast<float>(1385 * 0.9826));

  Gas methane = gasOf({{4, 100}});
  EXPECT_EQ(mixtureGrossHeatingValues(methane.table, methane.composition).wet, 982.6f);

  Gas sour = gasOf({{2, 10}, {4, 90}});
  PseudoCriticalSums sums = mixturePseudoCritical(sour.table, sour.composition);
  EXPECT_FLOAT_EQ(sums.temperatureR, 363.46f);
  EXPECT_FLOAT_EQ(sums.pressure, 707.4f);
}

TEST(GasMixture, SpecificHeatsWithNitrogensLogarithmicForm) {
  Gas gas = gasOf({{1, 50}, {4, 50}});
  float gravity = mixtureGravity(gas.table, gas.composition);
  EXPECT_FLOAT_EQ(gravity, 0.7836f);
  SpecificHeats heats = mixtureSpecificHeats(gas.table, gas.composition, gravity, 559.7f);
  ASSERT_TRUE(heats.ok());
  // Cp = 0.5 (6.5 + 0.08 ln 559.7) + 0.5 (5.3 + 0.006 x 559.7) = 7.83220 BTU/(lb-mol F)
  EXPECT_FLOAT_EQ(heats.molecularWeight, 22.69619f);
  EXPECT_FLOAT_EQ(heats.cp, 0.3450886f);
  EXPECT_FLOAT_EQ(heats.cv, 0.2575409f);
  EXPECT_FLOAT_EQ(heats.ratio, 1.339937f);

  SpecificHeats none = mixtureSpecificHeats(gas.table, gas.composition, 0, 559.7f);
  EXPECT_EQ(none.fault, Fault::zeroDivisor);

}

TEST(GasMixture, NonHydrocarbonsByTheNamesReadFromTheFile) {
  Gas gas = gasOf({{1, 5}, {2, 10}, {3, 15}, {4, 70}});
  NonHydrocarbonFractions f = mixtureNonHydrocarbons(gas.table, gas.composition);
  EXPECT_FLOAT_EQ(f.n2, 0.05f);
  EXPECT_FLOAT_EQ(f.co2, 0.1f);
  EXPECT_FLOAT_EQ(f.h2s, 0.15f);
  gas.table[2].name = "co2  ";  // not the file's spelling: counts for none
  EXPECT_EQ(mixtureNonHydrocarbons(gas.table, gas.composition).co2, 0.0f);
}

TEST(GasMixture, UsableHeldComposition) {
  Composition held = gasOf({{4, 60}, {5, 40}}).composition;
  EXPECT_TRUE(isUsableComposition(held));
  struct Case {
    const char* what;
    void (*spoil)(Composition&);
  };
  const Case cases[] = {
      {"none", [](Composition& c) { c = Composition{}; }},
      {"count 2.5", [](Composition& c) { c.componentCount = 2.5f; }},
      {"count 21", [](Composition& c) { c.componentCount = 21; }},
      {"missing entry", [](Composition& c) { c.componentCount = 3; }},
      {"number 20", [](Composition& c) { c.componentNumber[2] = 20; }},
      {"zero total", [](Composition& c) { c.totalMolPercent = 0; }},
      {"negative", [](Composition& c) { c.molPercent[1] = -1; }},
      {"above total", [](Composition& c) { c.totalMolPercent = 50; }},
  };
  for (const Case& c : cases) {
    Composition spoilt = held;
    c.spoil(spoilt);
    EXPECT_FALSE(isUsableComposition(spoilt)) << c.what;
  }
}

// ---- the screen ----

// A message as the screen shows it: 80 columns a row, each ending in "|".
std::string wrapped(const std::string& text) {
  std::string out;
  std::string row;
  auto endRow = [&] {
    out += row + std::string(Screen::kColumns - row.size(), ' ') + "|\n";
    row.clear();
  };
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (!row.empty() && row.size() + 1 + word.size() > static_cast<std::size_t>(Screen::kColumns)) endRow();
    row += (row.empty() ? "" : " ") + word;
  }
  if (!row.empty()) endRow();
  return out;
}

// A session over a script, with the fixture gasprop beside a stand-in
// executable folder and an empty current directory.
struct OptionOne {
  explicit OptionOne(std::string_view script, int records = 5) : t(script) {
    PropertyFileFolder::write(folder.install() / "gasprop", records, kFixture);
    t.session.installDirectory = folder.install();
    t.session.showResults = 1;
    t.session.scheme = ColourScheme::preset();
    t.session.standardColours1();
  }
  void run() { gasFromCompositionScreen(t.session); }
  std::string rows(int first, int last) { return screenText(t.screen(), first, last); }
  std::string row(int n) { return rowText(t.screen(), n); }
  // The screen's rows from the first that holds `text` down to the last that
  // is not blank, whole and ending in "|".
  std::string from(const std::string& text) {
    int first = 0;
    int last = 0;
    for (int r = 1; r <= Screen::kRows; ++r) {
      const std::string line = row(r);
      if (!first && line.find(text) != std::string::npos) first = r;
      if (first && !line.empty()) last = r;
    }
    return first ? rows(first, last) : std::string();
  }

  PropertyFileFolder folder;
  ScriptedSession t;
};

// The warning before the normalisation: a sum 0.00001 or more away from 100
// (100.00001 is held as 100.0000076, within it).
TEST(GasMixture, NormalisationWarnsAwayFromOneHundred) {
  const struct {
    float total;
    bool warns;
  } cases[] = {{100, false}, {100.00001f, false}, {99.99999f, false}, {100.0001f, true},
               {99.99f, true},  {50, true},          {1e30f, true}};
  for (const auto& c : cases) EXPECT_EQ(normalisationChangesComposition(c.total), c.warns) << c.total;
}

TEST(GasCompositionScreen, TitleAndDiskQuestion) {
  OptionOne o("n");
  EXPECT_THROW(o.run(), ScriptExhausted);
  // The second line of names does not fit right of column 30: it starts a
  // row of its own.
  EXPECT_EQ(o.rows(1, 11),
            "         G A S   Properties from Composition                                    |\n"
            "                                                                                |\n"
            "                                                                                |\n"
            "The components available are: N2  CO2  H2S  C1   C2   C3   iC4  nC4             |\n"
            "                                                                                |\n"
            " iC5  nC5  nC6  nC7  nC8  nC9  nC10 O2   H2   He   H2O                          |\n"
            "                                                                                |\n"
            "Have you read data from the disk (y/n)?                                         |\n"
            "n                                                                               |\n"
            " Enter total number of components ?                                             |\n"
            "                                                                                |\n");
}

TEST(GasCompositionScreen, EntryWarningMenuAndGravity) {
  OptionOne o("n2\rC1,40\rC2, 40\r1x\r");
  o.run();
  EXPECT_EQ(o.from(" Enter name and mol % of component # 1"),
            " Enter name and mol % of component # 1                                          |\n"
            "? C1,40                                                                         |\n"
            " Enter name and mol % of component # 2                                          |\n"
            "? C2, 40                                                                        |\n"
            "                                                                                |\n"
            "WARNING: sum of mol %= 80 , not equal to 100.  Mol fraction being normalized.   |\n"
            "                                                                                |\n"
            "         O P T I O N   M E N U                                                  |\n"
            "                                                                                |\n"
            "  1  Specific Gravity                                                           |\n"
            "  2  Net Heating Value                                                          |\n"
            "  3  Gross Heating Value                                                        |\n"
            "  4  Specific heats, Cp, Cv, & Cp/Cv                                            |\n"
            "  5  Critical T and P                                                           |\n"
            "  6  Return to Main menu                                                        |\n"
            "                                                                                |\n"
            " Hit option number                                                              |\n"
            " For a gas composed of                                                          |\n"
            "0.50000 C1                                                                      |\n"
            "0.50000 C2                                                                      |\n"
            "                                                                                |\n"
            "Gas Gravity=0.80000                                                             |\n"
            "                                                                                |\n"
            " Hit enter to try another property, Enter x to return to Main Menu? x           |\n");
  EXPECT_EQ(o.t.session.work.gasGravity, 0.8f);
  EXPECT_EQ(o.t.session.composition.totalMolPercent, 80.0f);
  // The names in use are the file's five-character fields now.
  EXPECT_EQ(o.t.session.components[4].name, "C1   ");
  EXPECT_EQ(o.t.session.components[1].name, "N2");
  EXPECT_EQ(o.t.session.console.foreground(), 14);  // standard colours 1 on leaving
  EXPECT_EQ(o.t.session.console.background(), 0);
  EXPECT_TRUE(o.t.terminal.finished());
}

TEST(GasCompositionScreen, Colours) {
  OptionOne o("n2\rC1,40\rC2,40\r1x\r");
  o.run();
  struct Case {
    int row;
    const char* text;
    int fg;
  };
  // Preset scheme: standard 1 is 14 on 0, standard 2 is 15 on 6, warnings 10.
  const Case cases[] = {
      {6, "WARNING", 10}, {8, "         O", 15}, {10, "  1  Specific", 15}, {17, " Hit option", 14},
      {18, " For a gas", 15}, {19, "0.50000 C1", 15}, {22, "Gas Gravity", 14}, {24, " Hit enter", 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(o.row(c.row).substr(0, std::string(c.text).size()), c.text);
    EXPECT_EQ(o.t.screen().at(c.row, 1).fg, c.fg);
    EXPECT_EQ(o.t.screen().at(c.row, 1).bg, 6);
  }
}

// The message that ends the option waits for Enter before the menu wipes it.
TEST(GasCompositionScreen, ThreeWrongNamesEndTheOption) {
  OptionOne o("n2\rC1,60\rc1,40\rC2 ,40\r C,40\r\r");
  o.run();
  EXPECT_EQ(o.from(" Enter name and mol % of component # 2"),
            " Enter name and mol % of component # 2                                          |\n"
            "? c1,40                                                                         |\n"
            "                                                                                |\n"
            "ERROR: component name not in list.  Please try again.                           |\n"
            " Enter name and mol % of component # 2                                          |\n"
            "? C2 ,40                                                                        |\n"
            "                                                                                |\n"
            "ERROR: component name not in list.  Please try again.                           |\n"
            " Enter name and mol % of component # 2                                          |\n"
            "?  C,40                                                                         |\n"
            "                                                                                |\n"
            "ERROR: component name not in list.  Please try again.                           |\n"
            "                                                                                |\n"
            "ERROR: leaving Gas Properties routine.                                          |\n"
            " hit ENTER to continue.?                                                        |\n");
  const Composition& held = o.t.session.composition;
  EXPECT_EQ(held.componentCount, 2.0f);
  EXPECT_EQ(held.componentNumber[1], 4);
  EXPECT_EQ(held.componentNumber[2], 0);
  EXPECT_EQ(held.totalMolPercent, 60.0f);
  EXPECT_FALSE(isUsableComposition(held));
  EXPECT_EQ(o.t.session.console.foreground(), 15);  // standard foreground 2, as the routine left it
  EXPECT_TRUE(o.t.terminal.finished());
}

TEST(GasCompositionScreen, RepeatedNameAndNegativePercentAreWrongAttempts) {
  OptionOne o("n3\rC1,50\rC1,20\rC2,-5\rC2,50\rN2\r6");
  o.run();
  EXPECT_EQ(o.from(" Enter name and mol % of component # 2"),
            " Enter name and mol % of component # 2                                          |\n"
            "? C1,20                                                                         |\n"
            "                                                                                |\n"
            "ERROR: component already entered.  Please try again.                            |\n"
            " Enter name and mol % of component # 2                                          |\n"
            "? C2,-5                                                                         |\n"
            "                                                                                |\n"
            "ERROR: mol % must not be negative.  Please try again.                           |\n"
            " Enter name and mol % of component # 2                                          |\n"
            "? C2,50                                                                         |\n"
            " Enter name and mol % of component # 3                                          |\n"
            "? N2                                                                            |\n"
            "                                                                                |\n"
            "         O P T I O N   M E N U                                                  |\n"
            "                                                                                |\n"
            "  1  Specific Gravity                                                           |\n"
            "  2  Net Heating Value                                                          |\n"
            "  3  Gross Heating Value                                                        |\n"
            "  4  Specific heats, Cp, Cv, & Cp/Cv                                            |\n"
            "  5  Critical T and P                                                           |\n"
            "  6  Return to Main menu                                                        |\n"
            "                                                                                |\n"
            " Hit option number                                                              |\n");
  EXPECT_EQ(o.t.session.composition.totalMolPercent, 100.0f);
  EXPECT_EQ(o.t.session.components[1].moleFraction, 0.0f);
  EXPECT_TRUE(o.t.terminal.finished());
}

// A mol % that is not a number in full is refused as any number reply is,
// and the same component is asked for again.
TEST(GasCompositionScreen, APercentThatIsNotANumberIsRefusedAndAskedAgain) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"C1,abc", "Not a number: \"abc\". Type digits, e.g. 1500 or 1.5E3."},
      {"C1,80x", "Not a number: \"80x\". Type digits, e.g. 1500 or 1.5E3."},
      {"C1, 1.2.3 ", "Not a number: \"1.2.3\". Type digits, e.g. 1500 or 1.5E3."},
      {"C1,-", "Not a number: \"-\". Type digits, e.g. 1500 or 1.5E3."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    OptionOne o(std::string("n2\r") + c.line + "\r");
    EXPECT_THROW(o.run(), ScriptExhausted);
    // The line asked for again in its place, the message below it.
    EXPECT_EQ(o.from(" Enter name and mol % of component # 1"),
              " Enter name and mol % of component # 1                                          |\n"
              "?                                                                               |\n" +
                  std::string(c.message) + std::string(80 - std::string(c.message).size(), ' ') + "|\n");
    EXPECT_EQ(o.t.screen().at(13, 1).fg, 15);  // in the colours of the prompt

    // The line then taken leaves no message.
    OptionOne taken(std::string("n2\r") + c.line + "\rC1,60\r");
    EXPECT_THROW(taken.run(), ScriptExhausted);
    EXPECT_EQ(taken.from(" Enter name and mol % of component # 1"),
              " Enter name and mol % of component # 1                                          |\n"
              "? C1,60                                                                         |\n"
              " Enter name and mol % of component # 2                                          |\n"
              "?                                                                               |\n");
    EXPECT_EQ(taken.t.session.composition.molPercent[1], 60.0f);
  }
}

// Refused numbers are not wrong attempts: two of them and two wrong names
// (one with a refused number) leave the third attempt for the right entry.
TEST(GasCompositionScreen, RefusedPercentsAreNotWrongAttempts) {
  OptionOne o("n2\rC1,abc\rCx,5\rC1,80x\rCy,abc\rC1,60\rC2,40\r6");
  o.run();
  const Composition& held = o.t.session.composition;
  EXPECT_EQ(held.componentNumber[1], 4);
  EXPECT_EQ(held.componentNumber[2], 5);
  EXPECT_EQ(held.molPercent[1], 60.0f);
  EXPECT_EQ(held.totalMolPercent, 100.0f);
  const std::string screen = screenText(o.t.screen());
  EXPECT_NE(screen.find(" Hit option number"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("leaving Gas Properties"), std::string::npos) << screen;
  EXPECT_TRUE(o.t.terminal.finished());
}

TEST(GasCompositionScreen, CountOutsideOneToTwentyIsRejectedBeforeAnythingIsAsked) {
  for (const char* count : {"0", "21", "2.5", "-1", ""}) {
    SCOPED_TRACE(count);
    OptionOne o(std::string("n") + count + "\r\r");
    Composition held = gasOf({{4, 100}}).composition;
    o.t.session.composition = held;
    o.run();
    std::string typed = std::string(" Enter total number of components ?") + (*count ? " " : "") + count;
    EXPECT_EQ(o.from(" Enter total number of components"),
              typed + std::string(80 - typed.size(), ' ') + "|\n" +
                  "                                                                                |\n"
                  "ERROR: number of components must be a whole number from 1 to 20.                |\n"
                  " hit ENTER to continue.?                                                        |\n");
    EXPECT_EQ(o.t.session.composition.componentCount, 1.0f);
    EXPECT_EQ(o.t.session.composition.componentNumber[1], 4);
    EXPECT_TRUE(o.t.terminal.finished());
  }
}

// A count that is not a number is refused and asked for again in its place;
// the count then taken leaves no message behind.
TEST(GasCompositionScreen, CountThatIsNotANumberIsAskedAgain) {
  OptionOne o("nabc\r0\r\r");
  o.run();
  EXPECT_EQ(o.from(" Enter total number of components"),
            " Enter total number of components ? 0                                           |\n"
            "                                                                                |\n"
            "ERROR: number of components must be a whole number from 1 to 20.                |\n"
            " hit ENTER to continue.?                                                        |\n");
  EXPECT_TRUE(o.t.terminal.finished());
}

TEST(GasCompositionScreen, ZeroTotalIsRejectedBeforeNormalising) {
  OptionOne o("n2\rC1,0\rC2\r\r");
  o.run();
  EXPECT_EQ(o.from("? C2"),
            "? C2                                                                            |\n"
            "                                                                                |\n"
            "ERROR: sum of mol %= 0 , no mol fractions can be formed.                        |\n"
            " hit ENTER to continue.?                                                        |\n");
  EXPECT_TRUE(o.t.terminal.finished());
}

TEST(GasCompositionScreen, HeldCompositionWithY) {
  // Nothing held: the message, then the composition is asked for at once.
  OptionOne none("y\r0\r\r");
  none.run();
  EXPECT_EQ(none.from("Have you read"),
            "Have you read data from the disk (y/n)?                                         |\n"
            "y                                                                               |\n"
            "                                                                                |\n"
            "ERROR: no gas composition in memory.  Please enter one.                         |\n"
            " hit ENTER to continue.?                                                        |\n"
            " Enter total number of components ? 0                                           |\n"
            "                                                                                |\n"
            "ERROR: number of components must be a whole number from 1 to 20.                |\n"
            " hit ENTER to continue.?                                                        |\n");
  EXPECT_TRUE(none.t.terminal.finished());

  OptionOne entered("y\r1\rC1,100\r6");
  entered.run();
  EXPECT_EQ(entered.t.session.composition.componentCount, 1.0f);
  EXPECT_EQ(entered.t.session.composition.componentNumber[1], 4);
  EXPECT_EQ(entered.t.session.components[4].moleFraction, 1.0f);
  EXPECT_TRUE(entered.t.terminal.finished());

  OptionOne held("Y6");
  held.t.session.composition = gasOf({{4, 30}, {5, 30}}).composition;
  held.run();
  EXPECT_EQ(held.from("Have you read"),
            "Have you read data from the disk (y/n)?                                         |\n"
            "Y                                                                               |\n"
            "                                                                                |\n"
            "         O P T I O N   M E N U                                                  |\n"
            "                                                                                |\n"
            "  1  Specific Gravity                                                           |\n"
            "  2  Net Heating Value                                                          |\n"
            "  3  Gross Heating Value                                                        |\n"
            "  4  Specific heats, Cp, Cv, & Cp/Cv                                            |\n"
            "  5  Critical T and P                                                           |\n"
            "  6  Return to Main menu                                                        |\n"
            "                                                                                |\n"
            " Hit option number                                                              |\n");
  EXPECT_EQ(held.t.session.components[4].moleFraction, 0.5f);
  EXPECT_EQ(held.t.session.components[5].name, "C2   ");  // read at key 6 too
  EXPECT_TRUE(held.t.terminal.finished());
}

TEST(GasCompositionScreen, HeatingValues) {
  OptionOne net("n2\rC1,50\rC2,50\r2x\r");
  net.run();
  EXPECT_EQ(net.from("0.50000 C1"),
            "0.50000 C1                                                                      |\n"
            "0.50000 C2                                                                      |\n"
            "                                                                                |\n"
            "Net Heating Value=1.25000E+03 (BTU/scf)                                         |\n"
            "                                                                                |\n"
            " Hit enter to try another property, Enter x to return to Main Menu? x           |\n");
  EXPECT_EQ(net.t.session.work.netHeatingValue, 1250.0f);

  OptionOne o("n2\rC1,50\rC2,50\r3x\r");
  o.run();
  EXPECT_EQ(o.from("0.50000 C1"),
            "0.50000 C1                                                                      |\n"
            "0.50000 C2                                                                      |\n"
            "                                                                                |\n"
            "Gross Heating Value, dry =1.38500E+03 (BTU/scf)                                 |\n"
            "                   , wet =1.36090E+03                                           |\n"
            "                                                                                |\n"
            " Hit enter to try another property, Enter x to return to Main Menu? x           |\n");
  EXPECT_EQ(o.t.session.work.grossHeatingValueDry, 1385.0f);

  OptionOne methane("n1\rC1,100\r3x\r");
  methane.run();
  EXPECT_EQ(methane.from("Gross Heating Value, dry"),
            "Gross Heating Value, dry =1.00000E+03 (BTU/scf)                                 |\n"
            "                   , wet =9.82600E+02                                           |\n"
            "                                                                                |\n"
            " Hit enter to try another property, Enter x to return to Main Menu? x           |\n");
}

TEST(GasCompositionScreen, SpecificHeatsAskAgainOutsideZeroTo300) {
  OptionOne o("n2\rN2,50\rC1,50\r4-1\r300.5\r300\r\r4100\rx\r");
  o.run();
  std::string screen = o.from("0.50000 N2");
  EXPECT_EQ(screen.substr(screen.rfind("0.50000 N2")),
            "0.50000 N2                                                                      |\n"
            "0.50000 C1                                                                      |\n"
            "                                                                                |\n"
            " Enter temperature,degF ? 100                                                   |\n"
            "                                                                                |\n"
            "Cp= 0.3451 (BTU/Lb degF), Cv= 0.2575,  Cp/Cv=  1.340                            |\n"
            "                                                                                |\n"
            " Hit enter to try another property, Enter x to return to Main Menu? x           |\n");
  const WorkingVariables& w = o.t.session.work;
  EXPECT_EQ(w.temperatureF, 100.0f);
  EXPECT_EQ(w.temperatureR, 559.7f);
  EXPECT_FLOAT_EQ(w.mixtureMolecularWeight, 22.69619f);
  EXPECT_FLOAT_EQ(w.heatCapacityRatio, 1.339937f);
  EXPECT_EQ(o.t.session.showResults, 1);

  OptionOne range("n2\rN2,50\rC1,50\r4-1\r300.5\r300\rx\r");
  range.run();
  EXPECT_EQ(range.from(" Enter temperature,degF ? -1"),
            " Enter temperature,degF ? -1                                                    |\n"
            "                                                                                |\n"
            "ERROR in sub1: T=-1 , outside range 0 to 300.  Please reenter.                  |\n"
            "                                                                                |\n"
            "                                                                                |\n"
            " Enter temperature,degF ? 300.5                                                 |\n"
            "                                                                                |\n"
            "ERROR in sub1: T= 300.5 , outside range 0 to 300.  Please reenter.              |\n"
            "                                                                                |\n"
            "                                                                                |\n"
            " Enter temperature,degF ? 300                                                   |\n"
            "                                                                                |\n"
            "Cp= 0.3721 (BTU/Lb degF), Cv= 0.2845,  Cp/Cv=  1.308                            |\n"
            "                                                                                |\n"
            " Hit enter to try another property, Enter x to return to Main Menu? x           |\n");
}

TEST(GasCompositionScreen, SpecificHeatsOfAGasWithoutGravity) {
  // A property file that gives C1 no gravity is refused before any property
  // is computed: the specific heats are never asked for.
  OptionOne o("n1\rC1,100\r4\r6\r");
  std::map<int, ComponentConstants> table = kFixture;
  table[4].specificGravity = 0;
  PropertyFileFolder::write(o.folder.install() / "gasprop", 5, table);
  o.run();
  EXPECT_EQ(o.from(" Hit option number"),
            " Hit option number                                                              |\n"
            "                                                                                |\n" +
                wrapped("ERROR: component #4 (C1) in " + (o.folder.install() / "gasprop").string() +
                        ": S.G. = 0, must be above 0.") +
                "  HIT ENTER TO TRY AGAIN.?                                                      |\n");
  EXPECT_TRUE(o.t.terminal.finished());
}

TEST(GasCompositionScreen, CriticalConstantsLayouts) {
  OptionOne sweet("n2\rC1,50\rC2,50\r5x\r");
  sweet.run();
  EXPECT_EQ(sweet.from("0.50000 C1"),
            "0.50000 C1                                                                      |\n"
            "0.50000 C2                                                                      |\n"
            " Tc= 446.50 degR, Tc with Wichert-Aziz =  446.50                                |\n"
            " Pc=6.87000E+02 psia,   Pc with Wichert-Aziz =  687                             |\n"
            "                                                                                |\n"
            " Hit enter to try another property, Enter x to return to Main Menu? x           |\n");
  EXPECT_EQ(sweet.t.session.work.gasGravity, 0.8f);
  EXPECT_EQ(sweet.t.session.showResults, 1);

  OptionOne co2("n1\rCO2,100\r5x\r");
  co2.run();
  EXPECT_EQ(co2.from("1.00000 CO2"),
            "1.00000 CO2                                                                     |\n"
            "  Tc= 547.60 degR                                                               |\n"
            "  Pc= 1071  psia                                                                |\n"
            "                                                                                |\n"
            " Hit enter to try another property, Enter x to return to Main Menu? x           |\n");
  EXPECT_EQ(co2.t.session.work.co2Fraction, 1.0f);
  EXPECT_EQ(co2.t.session.showResults, 1);
}

TEST(GasCompositionScreen, SourGasTakesTheGravityCorrelation) {
  // 10 % CO2 in methane: gravity 0.69195, hydrocarbon gravity 0.6; the
  // gas-condensate correlation gives Tpc 378.09 and Ppc 707.75, epsilon 12.09.
  OptionOne o("n2\rCO2,10\rC1,90\r5x\r");
  o.run();
  EXPECT_EQ(o.from("0.10000 CO2"),
            "0.10000 CO2                                                                     |\n"
            "0.90000 C1                                                                      |\n"
            " Tc= 378.09 degR, Tc with Wichert-Aziz =  366.00                                |\n"
            " Pc=7.07746E+02 psia,   Pc with Wichert-Aziz =  685.1093                        |\n"
            "                                                                                |\n"
            " Hit enter to try another property, Enter x to return to Main Menu? x           |\n");
  const WorkingVariables& w = o.t.session.work;
  EXPECT_FLOAT_EQ(w.gasGravity, 0.69195f);
  EXPECT_FLOAT_EQ(w.co2Fraction, 0.1f);
  EXPECT_EQ(w.h2sFraction, 0.0f);
  EXPECT_EQ(w.n2Fraction, 0.0f);
  EXPECT_NEAR(w.pseudoCritical.correctedCriticalPressure, 685.1093, 0.001);
  EXPECT_EQ(o.t.session.showResults, 1);
}

TEST(GasCompositionScreen, KeysWithoutAProperty) {
  OptionOne o("n1\rC1,100\r7\r6");
  o.run();
  EXPECT_EQ(o.from(" Hit option number"),
            " Hit option number                                                              |\n"
            " For a gas composed of                                                          |\n"
            "1.00000 C1                                                                      |\n"
            "                                                                                |\n"
            " Hit enter to try another property, Enter x to return to Main Menu?             |\n"
            "                                                                                |\n"
            "         O P T I O N   M E N U                                                  |\n"
            "                                                                                |\n"
            "  1  Specific Gravity                                                           |\n"
            "  2  Net Heating Value                                                          |\n"
            "  3  Gross Heating Value                                                        |\n"
            "  4  Specific heats, Cp, Cv, & Cp/Cv                                            |\n"
            "  5  Critical T and P                                                           |\n"
            "  6  Return to Main menu                                                        |\n"
            "                                                                                |\n"
            " Hit option number                                                              |\n");
  EXPECT_TRUE(o.t.terminal.finished());
}

TEST(GasCompositionScreen, WrongReplyAsksForEnter) {
  OptionOne o("n1\rC1,100\r1X\r");
  EXPECT_THROW(o.run(), ScriptExhausted);
  EXPECT_EQ(o.from("Gas Gravity="),
            "Gas Gravity=0.60000                                                             |\n"
            "                                                                                |\n"
            " Hit enter to try another property, Enter x to return to Main Menu? X           |\n"
            "                                                                                |\n"
            "ERROR: You entered X.  Please hit Enter or x                                    |\n"
            "  HIT ENTER TO TRY AGAIN.?                                                      |\n");
  EXPECT_EQ(o.t.screen().at(o.t.session.console.row() - 1, 1).fg, 12);  // error foreground
}

TEST(GasCompositionScreen, ReplyIsReadAsATextItem) {
  // Blanks before the x do not count, nor does what follows a comma; blanks
  // alone are an empty reply.
  for (const char* reply : {" x\r", "x, later\r"}) {
    OptionOne o(std::string("n1\rC1,100\r1") + reply);
    o.run();
    EXPECT_TRUE(o.t.terminal.finished()) << reply;
  }
  OptionOne blanks("n1\rC1,100\r1   \r6");
  blanks.run();
  EXPECT_TRUE(blanks.t.terminal.finished());
}

TEST(GasCompositionScreen, WrongReplyGivesAFreshMenu) {
  OptionOne o("n1\rC1,100\r1X\rok\r6");
  o.run();
  EXPECT_EQ(o.rows(1, 12),
            "                                                                                |\n"
            "         O P T I O N   M E N U                                                  |\n"
            "                                                                                |\n"
            "  1  Specific Gravity                                                           |\n"
            "  2  Net Heating Value                                                          |\n"
            "  3  Gross Heating Value                                                        |\n"
            "  4  Specific heats, Cp, Cv, & Cp/Cv                                            |\n"
            "  5  Critical T and P                                                           |\n"
            "  6  Return to Main menu                                                        |\n"
            "                                                                                |\n"
            " Hit option number                                                              |\n"
            "                                                                                |\n");
  EXPECT_TRUE(o.t.terminal.finished());
}

// Without a property file the option says so as it starts, before the
// composition is asked for, its path broken between words; Enter ends the
// option.
TEST(GasCompositionScreen, MissingPropertyFileIsReportedBeforeAnythingIsTyped) {
  OptionOne o("\r");
  std::filesystem::remove(o.folder.install() / "gasprop");
  o.run();
  const std::string message =
      "ERROR: property file gasprop not found in the current directory or in " + o.folder.install().string() + ".";
  EXPECT_EQ(o.from("G A S   Properties from Composition"),
            "         G A S   Properties from Composition                                    |\n"
            "                                                                                |\n" +
                wrapped(message) +
                " hit ENTER to continue.?                                                        |\n");
  // No word of the message is split between rows.
  for (int r = 3; r <= Screen::kRows; ++r) {
    const std::string line = o.row(r);
    if (line.empty() || line.find("hit ENTER") != std::string::npos) continue;
    std::istringstream words(line);
    for (std::string word; words >> word;) EXPECT_NE(message.find(word), std::string::npos) << word;
  }
  EXPECT_EQ(o.t.session.work.gasGravity, 0.0f);
  EXPECT_FALSE(std::filesystem::exists(o.folder.here() / "gasprop"));
  EXPECT_FALSE(std::filesystem::exists(o.folder.install() / "gasprop"));
  EXPECT_TRUE(o.t.terminal.finished());
}

TEST(GasCompositionScreen, ShortPropertyFileNamesTheRecord) {
  OptionOne o("n2\rC1,50\rC2,50\r1", 4);
  EXPECT_THROW(o.run(), ScriptExhausted);
  EXPECT_EQ(o.from(" Hit option number"),
            " Hit option number                                                              |\n"
            "                                                                                |\n" +
                wrapped("ERROR: no record for component #5 (C2) in " + (o.folder.install() / "gasprop").string() +
                        ".") +
                "  HIT ENTER TO TRY AGAIN.?                                                      |\n");
  EXPECT_EQ(o.t.session.components[4].name, "C1");
}

TEST(GasCompositionScreen, BuiltInNamesAtEveryStart) {
  OptionOne o("n1\rC1,100\r1x\r");
  o.run();
  ASSERT_EQ(o.t.session.components[4].name, "C1   ");
  o.t.terminal.type("n1\rC1,100\r6");
  o.run();
  EXPECT_EQ(o.t.session.composition.componentNumber[1], 4);
  EXPECT_TRUE(o.t.terminal.finished());
}

TEST(GasCompositionScreen, MainMenuOptionOneComesBackAtOnce) {
  OptionOne o("1\rn1\rC1,100\r6");
  EXPECT_TRUE(mainMenuPass(o.t.session));
  EXPECT_EQ(o.t.session.composition.componentNumber[1], 4);
  EXPECT_TRUE(o.t.terminal.finished());  // no "Back in Main Menu" question
}

// ---- the steps ----

TEST(CompositionSteps, GravityAndHeatingValues) {
  Gas half = gasOf({{4, 40}, {5, 40}});
  const CompositionInputs in{half.table, half.composition};
  EXPECT_EQ(compositionGravityStep(in)->gasGravity, 0.8f);
  EXPECT_EQ(netHeatingValueStep(in)->netHeatingValue, 1250.0f);
  EXPECT_EQ(grossHeatingValueStep(in)->dry, 1385.0f);
  EXPECT_EQ(grossHeatingValueStep(in)->wet, static_cast<float>(1385 * 0.9826));

  // A composition that cannot be used is refused by every step.
  Composition none;
  const CompositionInputs empty{half.table, none};
  for (const Diagnostic& d : {compositionGravityStep(empty).diagnostic(), netHeatingValueStep(empty).diagnostic(),
                              grossHeatingValueStep(empty).diagnostic(),
                              compositionCriticalsStep(empty).diagnostic(),
                              specificHeatsStep({half.table, none, 100}).diagnostic()}) {
    EXPECT_EQ(d.problem, Problem::invalid);
    EXPECT_EQ(d.quantity, Quantity::componentCount);
  }
}

TEST(CompositionSteps, SpecificHeatsInsideZeroTo300) {
  Gas gas = gasOf({{1, 50}, {4, 50}});
  const Result<SpecificHeatsOutputs> r = specificHeatsStep({gas.table, gas.composition, 100});
  ASSERT_TRUE(r.ok()) << r.diagnostic().plain();
  // Cp = 0.5 (6.5 + 0.08 ln 559.7) + 0.5 (5.3 + 0.006 x 559.7) = 7.83220 BTU/(lb-mol F)
  EXPECT_EQ(r->temperatureR, 559.7f);
  EXPECT_FLOAT_EQ(r->gasGravity, 0.7836f);
  EXPECT_FLOAT_EQ(r->molecularWeight, 22.69619f);
  EXPECT_FLOAT_EQ(r->cp, 0.3450886f);
  EXPECT_FLOAT_EQ(r->cv, 0.2575409f);
  EXPECT_FLOAT_EQ(r->ratio, 1.339937f);
  for (float t : {0.0f, 300.0f}) EXPECT_TRUE(specificHeatsStep({gas.table, gas.composition, t}).ok()) << t;

  struct Case {
    float t;
    const char* screen;
  };
  const Case cases[] = {
      {300.5f, "ERROR in sub1: T= 300.5 , outside range 0 to 300.  Please reenter."},
      {-1, "ERROR in sub1: T=-1 , outside range 0 to 300.  Please reenter."},
  };
  for (const Case& c : cases) {
    const Result<SpecificHeatsOutputs> refused = specificHeatsStep({gas.table, gas.composition, c.t});
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.diagnostic().screenText, c.screen);
    EXPECT_EQ(refused.diagnostic().next, Next::retry);  // the temperature is asked again
    EXPECT_EQ(refused.diagnostic().prompt, "");
    // T + 459.7 and the gravity are formed before the check.
    EXPECT_EQ(refused->temperatureR, static_cast<float>(c.t + 459.7));
    EXPECT_FLOAT_EQ(refused->gasGravity, 0.7836f);
  }

  // A gravity of 0 leaves no molecular weight to divide by.
  gas.table[1].specificGravity = 0;
  gas.table[4].specificGravity = 0;
  const Result<SpecificHeatsOutputs> weightless = specificHeatsStep({gas.table, gas.composition, 100});
  ASSERT_FALSE(weightless.ok());
  EXPECT_EQ(weightless.diagnostic().screenText, "ERROR in sub1: gas gravity= 0 , specific heats cannot be computed.");
  EXPECT_EQ(weightless.diagnostic().plain(), "gas gravity must not be 0");
  EXPECT_EQ(weightless.diagnostic().next, Next::endOption);
}

TEST(CompositionSteps, CriticalsByTheMixingRuleOrTheGravityRoute) {
  Gas sweet = gasOf({{4, 50}, {5, 50}});
  const Result<CompositionCriticalsOutputs> a = compositionCriticalsStep({sweet.table, sweet.composition});
  ASSERT_TRUE(a.ok());
  EXPECT_EQ(a->route, CompositionCriticalsRoute::sweet);
  EXPECT_EQ(a->pseudoCritical.pseudoCriticalTemperature, 446.5f);
  EXPECT_EQ(a->pseudoCritical.pseudoCriticalPressure, 687.0f);
  EXPECT_EQ(a->pseudoCritical.correctedCriticalTemperature, 446.5f);
  EXPECT_EQ(a->pseudoCritical.correctedCriticalPressure, 687.0f);
  EXPECT_EQ(a->gasGravity, 0.8f);

  Gas co2 = gasOf({{2, 100}});
  const Result<CompositionCriticalsOutputs> b = compositionCriticalsStep({co2.table, co2.composition});
  ASSERT_TRUE(b.ok());
  EXPECT_EQ(b->route, CompositionCriticalsRoute::pureAcidGas);
  EXPECT_EQ(b->co2Fraction, 1.0f);
  EXPECT_EQ(b->pseudoCritical.pseudoCriticalTemperature, 547.6f);

  // 10 % CO2 in methane: the condensate correlation at gravity 0.69195.
  Gas sour = gasOf({{2, 10}, {4, 90}});
  const Result<CompositionCriticalsOutputs> c = compositionCriticalsStep({sour.table, sour.composition});
  ASSERT_TRUE(c.ok());
  EXPECT_EQ(c->route, CompositionCriticalsRoute::gravityRoute);
  EXPECT_FLOAT_EQ(c->gasGravity, 0.69195f);
  EXPECT_FLOAT_EQ(c->co2Fraction, 0.1f);
  EXPECT_EQ(formatMasked(c->pseudoCritical.pseudoCriticalTemperature, "####.##"), " 378.09");
  EXPECT_EQ(formatMasked(c->pseudoCritical.correctedCriticalTemperature, "####.##"), " 366.00");
  EXPECT_EQ(formatMasked(c->pseudoCritical.pseudoCriticalPressure, "#.#####^^^^"), "7.07746E+02");
  EXPECT_NEAR(c->pseudoCritical.correctedCriticalPressure, 685.1093, 0.001);

  // Beyond the condensate correlation's gravity: refused towards option 4's
  // form, with the mixing-rule values and the gas as worked out.
  Gas heavy = gasOf({{2, 60}, {5, 40}});  // gravity 0.6 x 1.5195 + 0.4 x 1
  const Result<CompositionCriticalsOutputs> d = compositionCriticalsStep({heavy.table, heavy.composition});
  ASSERT_FALSE(d.ok());
  EXPECT_EQ(d.diagnostic().screenText, "ERROR in Prop. 4; gas grav. = 1.3117   not in range 0.56 to 1.3");
  EXPECT_EQ(d.diagnostic().next, Next::showForm);
  EXPECT_EQ(d->route, CompositionCriticalsRoute::gravityRoute);
  EXPECT_FLOAT_EQ(d->gasGravity, 1.3117f);
  EXPECT_FLOAT_EQ(d->co2Fraction, 0.6f);
  EXPECT_FLOAT_EQ(d->pseudoCritical.pseudoCriticalTemperature, 0.6f * 547.6f + 0.4f * 550);
}

}  // namespace
}  // namespace marola
