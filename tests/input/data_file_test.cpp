#include "input/data_file.hpp"
#include "input/data_file_screen.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "shell/main_menu.hpp"
#include "support/screen_text.hpp"
#include "support/temp_folder.hpp"

namespace marola {
namespace {

using marola::testing::readBytes;
using marola::testing::writeBytes;

namespace fs = std::filesystem;
using testing::rowText;
using testing::screenText;
using testing::ScriptedSession;

// A private folder, made the current directory for the life of the object,
// so that the screens are given short file names.
class DataFolder {
 public:
  DataFolder() : previous_(fs::current_path()) { fs::current_path(root_.path()); }
  ~DataFolder() {
    std::error_code ec;
    fs::current_path(previous_, ec);
  }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  // The names in the folder, sorted.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(root_.path())) out.push_back(entry.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  testing::TempFolder root_{"marola-datafile"};
  fs::path previous_;
};

// The file saved right after start-up: a 0 line, then lines A to K of zeros.
const std::string kStartUpFile =
    "0\r\n"
    "0,0,0,0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0\r\n"
    "0,0,0,0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0,0,0,0,0\r\n"
    "0,0\r\n";

// Every working variable of the file set by name to the number of its item
// (1 to 90, lines A to K in order), a few to values that show the number
// format; the spare values are numbered in file order.
void setNumberedWork(WorkingVariables& w) {
  // A
  w.gasFvfBbl = 0.85f;
  w.saturatedOilFvf = 2;
  w.bubblePointOilFvf = 3;
  w.twoPhaseFvf = 4;
  w.spare[0] = 5;
  w.waterFvf = 6;
  w.brineWaterFvf = 7;
  w.gasFvf = 8;
  w.oilFvf = -3;
  w.twoPhaseFvfAbove = 10;
  // B
  w.saturatedOilCompressibility() = 11;
  w.viscosityY = 12;
  w.waterCompressibility = 13;
  w.gasSaturatedWaterCompressibility = 14;
  w.brineCompressibility = 15;
  w.spare[1] = 16;
  w.rockCompressibility = 17;
  w.gasCompressibility = 1.5e-20f;
  w.undersaturatedOilCompressibility = 19;
  w.co2Fraction = 20;
  w.heatCapacityP = 21;
  w.reducedCompressibility = 22;
  w.totalCompressibility = 23;
  w.heatCapacityV = 24;
  w.brineBaseCompressibility = 25;
  // C
  w.gasGravity = 26;
  w.pseudoCritical.hydrocarbonGravity = 27;
  w.correctedGasGravity = 28;
  w.grossHeatingValueDry = 29;
  w.grossHeatingValueWet = 30;
  w.spare[2] = 31;
  w.h2sFraction = 32;
  // D
  w.gasViscosity = 33;
  w.molecularWeight = 34;
  w.netHeatingValue = 35;
  w.n2Fraction = 36;
  w.oilGravity = 37;
  // E
  w.bubblePointPressure = 2452.952f;
  w.pseudoCritical.pseudoCriticalPressure = 39;
  w.pseudoCritical.hcPseudoCriticalPressure = 40;
  w.pseudoCritical.correctedCriticalPressure = 41;
  w.saturationPressureKpa = 42;
  w.saturationPressure = 43;
  w.pressure = 44;
  w.criticalPressure = 45;
  w.pressureBar = 46;
  w.reducedPressure = 47;
  // F
  w.spare[3] = 48;
  w.spare[4] = 49;
  w.solutionGasOilRatio = 50;
  w.initialGasOilRatio = 51;
  w.spare[5] = 52;
  w.brineGasWaterRatio = 53;
  w.gasWaterRatio = 54;
  w.gasDensity = 55;
  // G
  w.separatorPressure = 56;
  w.separatorTemperature = 57;
  w.spare[6] = 58;
  w.salinityFactor = 59;
  w.gasSaturation = 60;
  w.oilSaturation = 61;
  w.standardPressure = 62;
  w.standardTemperature = 63;
  w.waterSaturation = 64;
  // H
  w.temperatureR = 65;
  w.zCoefficients.trSquared = 66;
  w.pseudoCritical.pseudoCriticalTemperature = 67;
  w.pseudoCritical.hcPseudoCriticalTemperature = 68;
  w.pseudoCritical.correctedCriticalTemperature = 69;
  w.temperatureF = -0.5f;
  w.criticalTemperature = 71;
  w.reducedTemperature = 72;
  // I
  w.liveOilViscosity = 73;
  w.deadOilViscosity = 74;
  w.spare[7] = 75;
  w.waterViscosity = 76;
  w.brineViscosity = 77;
  w.undersaturatedOilViscosity = 78;
  // J
  w.saltWeightPercent = 79;
  w.porosity = 80;
  w.spare[8] = 81;
  w.spare[9] = 82;
  w.spare[10] = 83;
  w.spare[11] = 84;
  w.oilFvfRsSlope = 85;
  w.gasOilRatioSlope = 86;
  w.spare[12] = 87;
  w.saltConcentration = 123456789.0f;  // float 123456792
  // K
  w.reducedDensity = 89;
  w.zFactor = 0.8206633f;
}

// C1 80, C2 15 and CO2 5 mol %. The names on the composition lines are
// those of components 1 to 3 of the table (N2, CO2, H2S), not of the
// entries' components.
void setThreeComponents(Session& s) {
  loadBuiltInNames(s.components);
  Composition& c = s.composition;
  c.componentCount = 3;
  c.totalMolPercent = 100;
  c.molPercent[1] = 80;
  c.componentNumber[1] = 4;
  c.molPercent[2] = 15;
  c.componentNumber[2] = 5;
  c.molPercent[3] = 5;
  c.componentNumber[3] = 2;
}

const std::string kNumberedFile =
    "3\r\n"
    "100\r\n"
    "\"N2\",80,4\r\n"
    "\"CO2\",15,5\r\n"
    "\"H2S\",5,2\r\n"
    ".85,2,3,4,5,6,7,8,-3,10\r\n"
    "11,12,13,14,15,16,17,1.5E-20,19,20,21,22,23,24,25\r\n"
    "26,27,28,29,30,31,32\r\n"
    "33,34,35,36,37\r\n"
    "2452.952,39,40,41,42,43,44,45,46,47\r\n"
    "48,49,50,51,52,53,54,55\r\n"
    "56,57,58,59,60,61,62,63,64\r\n"
    "65,66,67,68,69,-.5,71,72\r\n"
    "73,74,75,76,77,78\r\n"
    "79,80,81,82,83,84,85,86,87,123456800\r\n"
    "89,.8206633\r\n";

// Everything a load may change, to show that a failed one changes nothing.
struct Snapshot {
  explicit Snapshot(const Session& s)
      : workBytes(sizeof(WorkingVariables)),
        count(s.composition.componentCount),
        total(s.composition.totalMolPercent),
        molPercent(s.composition.molPercent),
        componentNumber(s.composition.componentNumber) {
    std::memcpy(workBytes.data(), &s.work, sizeof(WorkingVariables));
    for (int n = 1; n <= ComponentTable::kComponents; ++n) names.push_back(s.components[n].name);
    for (int i = 1; i <= InputTable::kEntries; ++i) table.push_back(s.inputs.value(i));
  }
  bool operator==(const Snapshot&) const = default;

  std::vector<unsigned char> workBytes;
  float count, total;
  std::array<float, Composition::kMaxEntries + 1> molPercent;
  std::array<int, Composition::kMaxEntries + 1> componentNumber;
  std::vector<std::string> names;
  std::vector<float> table;
};

// A session that holds data everywhere a load could write.
void fillSession(Session& s) {
  for (std::size_t item = 0; item < kWorkItems; ++item) slotValue(s.work, kWorkSlots[item]) = 7;
  s.work.zCoefficients.sixthPowerCoef = 7;
  s.composition.componentCount = 1;
  s.composition.totalMolPercent = 100;
  s.composition.molPercent[1] = 100;
  s.composition.componentNumber[1] = 4;
  for (int n = 1; n <= ComponentTable::kComponents; ++n) s.components[n].name = "keep";
  for (int i = 1; i <= InputTable::kEntries; ++i) s.inputs.setValue(i, 5);
}

// ---- the bytes of a saved file ----

TEST(DataFileSave, StartUpDataAreAZeroLineAndElevenLinesOfZeros) {
  DataFolder folder;
  ScriptedSession t("1start.dat\r");
  dataFileMenu(t.session);
  EXPECT_TRUE(t.terminal.finished());
  EXPECT_EQ(readBytes("start.dat"), kStartUpFile);
  // No message on success.
  EXPECT_EQ(screenText(t.screen(), 1, 6),
            " Data to Disk Handler                                                           |\n"
            "                                                                                |\n"
            " Enter file name where data are to be saved.                                    |\n"
            "? start.dat                                                                     |\n"
            "                                                                                |\n"
            "                                                                                |\n");
  EXPECT_EQ(folder.names(), std::vector<std::string>{"start.dat"});
}

TEST(DataFileSave, ThreeComponentsAndEveryVariableInItsPlace) {
  DataFolder folder;
  ScriptedSession t("1numbered.dat\r");
  setThreeComponents(t.session);
  setNumberedWork(t.session.work);
  dataFileMenu(t.session);
  EXPECT_EQ(readBytes("numbered.dat"), kNumberedFile);
}

TEST(DataFileSave, TwentyEntriesOutnumberTheComponentTable) {
  Composition c;
  c.componentCount = 20;
  c.totalMolPercent = 100;
  for (int i = 1; i <= 20; ++i) {
    c.molPercent[static_cast<std::size_t>(i)] = 5;
    c.componentNumber[static_cast<std::size_t>(i)] = (i - 1) % 19 + 1;
  }
  ComponentTable table;
  loadBuiltInNames(table);
  table[4].name = "C1 \"x\"";  // a quote cannot be written inside a text item
  std::string bytes = serialiseDataFile(c, table, WorkingVariables{});
  EXPECT_NE(bytes.find("\r\n\"C1 x\",5,4\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n\"H2O\",5,19\r\n\"\",5,1\r\n"), std::string::npos);

  DataFileParse parsed = parseDataFile(bytes);
  ASSERT_TRUE(parsed.contents) << parsed.fault;
  EXPECT_EQ(parsed.contents->names.size(), 20u);
  EXPECT_EQ(parsed.contents->componentNumber.back(), 1);
}

// ---- loading ----

TEST(DataFileLoad, SetsCompositionNamesVariablesAndTheTable) {
  DataFolder folder;
  writeBytes("numbered.dat", kNumberedFile);
  ScriptedSession t("2numbered.dat\r");
  Session& s = t.session;
  s.inputs.setValue(field::option8, 8);
  s.inputs.setValue(field::option9, 9);
  s.work.zCoefficients.sixthPowerCoef = 6;  // not in the file
  dataFileMenu(s);
  EXPECT_TRUE(t.terminal.finished());
  EXPECT_EQ(rowText(t.screen(), 6), "");  // no message

  WorkingVariables expected;
  setNumberedWork(expected);
  expected.saltConcentration = 123456800;  // seven digits
  expected.zCoefficients.sixthPowerCoef = 6;
  EXPECT_EQ(std::memcmp(&s.work, &expected, sizeof expected), 0);

  EXPECT_EQ(s.composition.componentCount, 3);
  EXPECT_EQ(s.composition.totalMolPercent, 100);
  EXPECT_EQ(s.composition.molPercent[2], 15);
  EXPECT_EQ(s.composition.componentNumber[1], 4);
  EXPECT_EQ(s.composition.componentNumber[3], 2);
  EXPECT_EQ(s.components[1].name, "N2");
  EXPECT_EQ(s.components[3].name, "H2S");
  EXPECT_EQ(s.components[4].name, "");

  // The twenty-two entries, from the variables the file set.
  const std::vector<std::pair<int, float>> table = {
      {1, 20},   {2, 26},   {3, 32},   {4, 34},   {5, 36},   {6, 3},    {7, 37},    {8, 8},
      {9, 9},    {10, 2452.952f}, {11, 44}, {12, 45}, {13, 51}, {14, 56}, {15, 57}, {16, 60},
      {17, 61},  {18, 62},  {19, 64},  {20, -0.5f}, {21, 71}, {22, 80}, {23, 123456800}, {24, 89}};
  for (auto [entry, value] : table) EXPECT_EQ(s.inputs.value(entry), value) << "entry " << entry;
}

TEST(DataFileLoad, StartUpFileClearsTheTableButKeepsTheComposition) {
  DataFolder folder;
  writeBytes("start.dat", kStartUpFile);
  ScriptedSession t("2start.dat\r");
  Session& s = t.session;
  fillSession(s);
  dataFileMenu(s);
  for (int i = 1; i <= InputTable::kEntries; ++i)
    EXPECT_EQ(s.inputs.value(i), (i == 8 || i == 9) ? 5 : 0) << "entry " << i;
  for (std::size_t item = 0; item < kWorkItems; ++item) EXPECT_EQ(slotValue(s.work, kWorkSlots[item]), 0) << item;
  // A count of 0: the total and the lists keep their values.
  EXPECT_EQ(s.composition.componentCount, 0);
  EXPECT_EQ(s.composition.totalMolPercent, 100);
  EXPECT_EQ(s.composition.componentNumber[1], 4);
  EXPECT_EQ(s.components[1].name, "keep");
}

TEST(DataFileLoad, RoundTripGivesEveryVariableBackToSevenDigits) {
  DataFolder folder;
  ScriptedSession t;
  Session& s = t.session;
  // Distinct values over forty decades, both signs, fixed and exponent forms.
  std::vector<float> values;
  for (std::size_t item = 0; item < kWorkItems; ++item) {
    const double k = static_cast<double>(item);
    const double decade = static_cast<double>(item % 41) - 20.0;
    float value = static_cast<float>((item % 2 ? -1 : 1) * (1 + k / 97.0 + k * 1e-7) * std::pow(10.0, decade));
    values.push_back(value);
    slotValue(s.work, kWorkSlots[item]) = value;
  }
  setThreeComponents(s);
  s.composition.totalMolPercent = 99.99999f;
  ASSERT_EQ(saveDataFileNamed(s, "round.dat"), std::nullopt);

  fillSession(s);
  ASSERT_EQ(loadDataFileNamed(s, "round.dat"), std::nullopt);
  for (std::size_t item = 0; item < kWorkItems; ++item) {
    const double saved = values[item];
    const double loaded = slotValue(s.work, kWorkSlots[item]);
    // Seven significant digits: within half a unit of the seventh digit.
    EXPECT_LE(std::fabs(loaded - saved), 6e-7 * std::fabs(saved)) << "item " << item << ": " << saved;
  }
  EXPECT_EQ(s.composition.totalMolPercent, 99.99999f);
  EXPECT_EQ(s.composition.componentNumber[2], 5);
  EXPECT_EQ(s.work.zCoefficients.sixthPowerCoef, 7);  // not in the file: left as it was
}

TEST(DataFileLoad, LfOnlyAndHandEditedFilesReadByItemOrder) {
  DataFolder folder;
  const std::string bytes =
      "  3\n"
      " 100.5\n"
      "C1 , 80.25,4\n"                // text without quotes runs to the comma
      "\"nC4  \",  1.5D1 ,8\n"        // D exponent, blanks around items
      "\"CO2\"  ,4.25,2\n"
      "1 2\t3,4 , 0 ,6.,7,8,9,10\n"   // blanks separate numbers and stand around them
      "+12,-.75d-2,13,14,15,16,17,18,19,20,21,22,23,24,25\n"  // a sign, a D exponent
      "26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 51 52 53 54 55 56 57\n"
      "58 59 60 61 62 63 64 65 66 67 68 69 70 71 72 73 74 75 76 77 78 79 80 81 82 83 84 85 86 87 88\r"
      "89,\n"
      ".5\n"
      "anything after the last item\n\x1a" "0,0\n";
  writeBytes("edited.dat", bytes);
  ScriptedSession t;
  Session& s = t.session;
  ASSERT_EQ(loadDataFileNamed(s, "edited.dat"), std::nullopt);
  EXPECT_EQ(s.composition.totalMolPercent, 100.5f);
  EXPECT_EQ(s.components[1].name, "C1 ");
  EXPECT_EQ(s.components[2].name, "nC4  ");
  EXPECT_EQ(s.composition.molPercent[1], 80.25f);
  EXPECT_EQ(s.composition.molPercent[2], 15);
  EXPECT_EQ(s.composition.componentNumber[2], 8);
  EXPECT_EQ(s.composition.componentNumber[3], 2);
  const WorkingVariables& w = s.work;
  EXPECT_EQ(w.gasFvfBbl, 1);
  EXPECT_EQ(w.bubblePointOilFvf, 3);
  EXPECT_EQ(w.spare[0], 0);
  EXPECT_EQ(w.waterFvf, 6);
  EXPECT_EQ(w.viscosityX, 12);
  EXPECT_EQ(w.viscosityY, -7.5e-3f);
  EXPECT_EQ(w.co2Fraction, 20);
  EXPECT_EQ(w.gasGravity, 26);
  EXPECT_EQ(w.temperatureF, 70);
  EXPECT_EQ(w.saltConcentration, 88);
  EXPECT_EQ(w.reducedDensity, 89);
  EXPECT_EQ(w.zFactor, 0.5f);
  EXPECT_EQ(s.inputs.value(field::temperature), 70);
}

// ---- failed loads change nothing ----

struct LoadFault {
  const char* name;
  const char* bytes;  // nullptr: no file; "/": a folder; "|": a named pipe
  const char* message;
};

std::string zeros(int count) {
  std::string out;
  for (int k = 0; k < count; ++k) out += k ? ",0" : "0";
  return out + "\r\n";
}

TEST(DataFileLoad, FaultsAreReportedAndChangeNothing) {
  const std::string shortFile = kStartUpFile.substr(0, kStartUpFile.size() - 3);  // ends "0,"
  const std::string count21 = "21\r\n100\r\n" + zeros(90);
  const std::string number0 = "2\r\n100\r\n\"C1\",50,4\r\n\"C2\",50,0\r\n" + zeros(90);
  const std::string number20 = "1\r\n100\r\n\"C1\",100,20\r\n" + zeros(90);
  const std::string numberHalf = "1\r\n100\r\n\"C1\",100,2.5\r\n" + zeros(90);
  // Counts that are not whole: 19.999998 would be saved as 20 over 19 entries.
  const std::string countHalf = "2.5\r\n100\r\n\"C1\",50,4\r\n\"C2\",50,5\r\n" + zeros(90);
  std::string countNear20 = "19.999998\r\n100\r\n";
  for (int i = 1; i <= 19; ++i) countNear20 += "\"x\",5," + std::to_string(i) + "\r\n";
  countNear20 += zeros(90);
  const std::vector<LoadFault> faults = {
      {"missing.dat", nullptr, " No such file or directory."},
      {"folder", "/", " Is a directory."},
      {"pipe", "|", " not a regular file."},  // and no wait for a writer
      {"empty.dat", "", " the file is empty."},
      {"blank.dat", "  \r\n\r\n", " the file is empty."},
      {"short.dat", shortFile.c_str(), " the file ends after 90 of its 91 items."},
      {"cut.dat", "3\r\n100\r\n\"C1\",80", " the file ends after 4 of its 101 items."},
      {"count21.dat", count21.c_str(), " component count 21 is outside 0 to 20."},
      {"negative.dat", "-1\r\n", " component count -1 is outside 0 to 20."},
      {"number0.dat", number0.c_str(), " component number 0 of entry 2 is not one of 1 to 19."},
      {"number20.dat", number20.c_str(), " component number 20 of entry 1 is not one of 1 to 19."},
      {"half.dat", numberHalf.c_str(), " component number 2.5 of entry 1 is not one of 1 to 19."},
      {"count_half.dat", countHalf.c_str(), " component count 2.5 is not a whole number."},
      {"count_near20.dat", countNear20.c_str(), " component count 19.999998 is not a whole number."},
  };
  for (const LoadFault& f : faults) {
    DataFolder folder;
    if (f.bytes && std::string(f.bytes) == "/") fs::create_directory(f.name);
    else if (f.bytes && std::string(f.bytes) == "|") ASSERT_EQ(mkfifo(f.name, 0600), 0);
    else if (f.bytes) writeBytes(f.name, f.bytes);
    ScriptedSession t("2" + std::string(f.name) + "\r\r");
    Session& s = t.session;
    s.scheme = ColourScheme::preset();
    fillSession(s);
    const Snapshot before(s);
    dataFileMenu(s);
    EXPECT_TRUE(t.terminal.finished()) << f.name;  // waited for Enter
    EXPECT_TRUE(Snapshot(s) == before) << f.name;
    EXPECT_EQ(rowText(t.screen(), 4), "? " + std::string(f.name));
    EXPECT_EQ(rowText(t.screen(), 5), "");
    EXPECT_EQ(rowText(t.screen(), 6), "ERROR: data file \"" + std::string(f.name) + "\" not read:");
    EXPECT_EQ(rowText(t.screen(), 7), f.message) << f.name;
    EXPECT_EQ(rowText(t.screen(), 8), " Nothing has been changed.");
    EXPECT_EQ(rowText(t.screen(), 9), " hit ENTER to continue.?");
    // The message in the error foreground, the prompt in standard foreground 2.
    EXPECT_EQ(t.screen().at(6, 1).fg, 12);
    EXPECT_EQ(t.screen().at(8, 2).fg, 12);
    EXPECT_EQ(t.screen().at(9, 2).fg, 15);
  }
}

// kNumberedFile with item `item` of line `line` (both from 1) replaced.
std::string withItem(int line, int item, const std::string& text) {
  std::string bytes = kNumberedFile;
  std::size_t at = 0;
  for (int l = 1; l < line; ++l) at = bytes.find("\r\n", at) + 2;
  for (int i = 1; i < item; ++i) at = bytes.find(',', at) + 1;
  const std::size_t end = bytes.find_first_of(",\r", at);
  return bytes.replace(at, end - at, text);
}

// A number item must be a number whole, one that single precision holds:
// anything else refuses the file, naming the line and the item.
TEST(DataFileLoad, ADamagedNumberRefusesTheWholeFile) {
  struct Case {
    std::string bytes;
    const char* message;
  };
  std::string lfOnly = withItem(9, 4, "36%");
  for (std::size_t at = lfOnly.find("\r\n"); at != std::string::npos; at = lfOnly.find("\r\n", at)) lfOnly.erase(at, 1);
  const Case cases[] = {
      {withItem(7, 1, "abc"), " line 7, item 1: \"abc\" is not a number."},
      {withItem(7, 2, "7.5abc"), " line 7, item 2: \"7.5abc\" is not a number."},
      {withItem(16, 2, std::string(4, '\0')), " line 16, item 2: \"????\" is not a number."},
      {withItem(6, 10, "1e999"), " line 6, item 10: \"1e999\" is beyond single precision."},
      {withItem(6, 10, "-3.5E+38"), " line 6, item 10: \"-3.5E+38\" is beyond single precision."},
      {withItem(10, 1, "1D-50"), " line 10, item 1: \"1D-50\" is too close to 0 for single precision."},
      {withItem(10, 1, "1D-400"), " line 10, item 1: \"1D-400\" is too close to 0 for single precision."},
      {withItem(10, 1, "-.5e400"), " line 10, item 1: \"-.5e400\" is beyond single precision."},
      {withItem(10, 1, "1.2.3"), " line 10, item 1: \"1.2.3\" is not a number."},
      {withItem(10, 3, "1e"), " line 10, item 3: \"1e\" is not a number."},
      {withItem(10, 3, "0x10"), " line 10, item 3: \"0x10\" is not a number."},
      {withItem(10, 3, "inf"), " line 10, item 3: \"inf\" is not a number."},
      {withItem(10, 3, "nan"), " line 10, item 3: \"nan\" is not a number."},
      {withItem(10, 3, "-"), " line 10, item 3: \"-\" is not a number."},
      {withItem(10, 3, ""), " line 10, item 3: \"\" is not a number."},  // ",,"
      {withItem(4, 2, "15 %"), " line 4, item 3: \"%\" is not a number."},
      {withItem(1, 1, "3x"), " line 1, item 1: \"3x\" is not a number."},
      {withItem(3, 3, "4\x1b[2J"), " line 3, item 3: \"4?[2J\" is not a number."},
      {withItem(15, 1, "1234567890abcdefghij"), " line 15, item 1: \"1234567890abcdef...\" is not a number."},
      {lfOnly, " line 9, item 4: \"36%\" is not a number."},
  };
  for (const Case& c : cases) {
    DataFolder folder;
    writeBytes("damaged.dat", c.bytes);
    ScriptedSession t("2damaged.dat\r\r");
    Session& s = t.session;
    fillSession(s);
    const Snapshot before(s);
    dataFileMenu(s);
    EXPECT_TRUE(t.terminal.finished()) << c.message;
    EXPECT_TRUE(Snapshot(s) == before) << c.message;
    EXPECT_EQ(rowText(t.screen(), 6), "ERROR: data file \"damaged.dat\" not read:");
    EXPECT_EQ(rowText(t.screen(), 7), c.message);
    EXPECT_EQ(rowText(t.screen(), 8), " Nothing has been changed.");
  }
}

// The edges of what a number item may hold, and what they read as.
TEST(DataFileLoad, NumbersAtTheEdgesOfSinglePrecisionRead) {
  const float largest = std::numeric_limits<float>::max();
  const float tiniest = std::numeric_limits<float>::denorm_min();
  const std::pair<const char*, float> cases[] = {
      {"3.402824E+38", largest},     // the largest float as the file writes it
      {"-3.4028235e38", -largest},   // and to eight digits
      {"1E-45", tiniest},            // the smallest, as written
      {"-7.1e-46", -tiniest},        // nearer to it than to 0
      {"0e999", 0.0f},               // zero with any exponent
      {"-0", 0.0f},
      {"+.5D+1", 5.0f},
      {"5.", 5.0f},
      {"007", 7.0f},
  };
  for (auto [text, value] : cases) {
    const DataFileParse parsed = parseDataFile(withItem(16, 2, text));
    ASSERT_TRUE(parsed.contents) << text << ": " << parsed.fault;
    EXPECT_EQ(parsed.contents->work.back(), value) << text;
    EXPECT_FALSE(std::signbit(parsed.contents->work.back()) && value == 0) << text;
  }
}

// Whatever the working variables hold, the file written of them loads and
// gives them back to seven digits: every finite float, drawn bit by bit.
TEST(DataFileLoad, EveryFileTheProgramWritesLoads) {
  std::mt19937 random(23);
  ComponentTable table;
  loadBuiltInNames(table);
  const float extremes[] = {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                            -std::numeric_limits<float>::denorm_min(), -0.0f};
  for (int round = 0; round < 1000; ++round) {
    WorkingVariables work;
    Composition c;
    c.componentCount = static_cast<float>(round % 21);
    for (std::size_t item = 0; item < kWorkItems; ++item) {
      float value;
      do {
        const std::uint32_t bits = static_cast<std::uint32_t>(random());
        std::memcpy(&value, &bits, sizeof value);
      } while (!std::isfinite(value));
      if (round == 0 && item < std::size(extremes)) value = extremes[item];
      slotValue(work, kWorkSlots[item]) = value;
    }
    for (int i = 1; i <= 20; ++i) {
      c.molPercent[static_cast<std::size_t>(i)] = static_cast<float>(random()) * 1e-30f;
      c.componentNumber[static_cast<std::size_t>(i)] = 1 + static_cast<int>(random() % 19);
    }
    c.totalMolPercent = -std::numeric_limits<float>::max();
    const DataFileParse parsed = parseDataFile(serialiseDataFile(c, table, work));
    ASSERT_TRUE(parsed.contents) << parsed.fault;
    for (std::size_t item = 0; item < kWorkItems; ++item) {
      const double saved = slotValue(work, kWorkSlots[item]);
      const double loaded = parsed.contents->work[item];
      // Within half a unit of the seventh digit, and the float nearest that.
      const float size = std::fabs(static_cast<float>(saved));
      const double ulp = static_cast<double>(std::nextafter(size, std::numeric_limits<float>::infinity())) - size;
      EXPECT_LE(std::fabs(loaded - saved), 5.0000001e-7 * size + ulp) << "item " << item << ": " << saved;
    }
    if (c.componentCount != 0) {
      EXPECT_EQ(parsed.contents->totalMolPercent, -std::numeric_limits<float>::max());
    }
  }
}

TEST(DataFileLoad, AnEmptyNameIsRefused) {
  DataFolder folder;
  ScriptedSession t("2\r\r");
  fillSession(t.session);
  const Snapshot before(t.session);
  dataFileMenu(t.session);
  EXPECT_TRUE(t.terminal.finished());
  EXPECT_TRUE(Snapshot(t.session) == before);
  EXPECT_EQ(rowText(t.screen(), 1), " Disk input Data Handler");
  EXPECT_EQ(rowText(t.screen(), 3), " Enter file name where data are saved.");
  EXPECT_EQ(rowText(t.screen(), 6), "ERROR: no file name given; nothing has been read.");
}

// A comma ends an unquoted file name: a line with more than the one name is
// refused, not read as the shorter name.
TEST(DataFileLoad, ANameCutByACommaIsRefused) {
  struct Case {
    const char* typed;
    const char* row;
  };
  const Case cases[] = {
      {"my,run.dat",
       "ERROR: \"my,run.dat\" is not one file name: a comma ends it.                      |\n"},
      {"my,",
       "ERROR: \"my,\" is not one file name: a comma ends it.                             |\n"},
  };
  for (const Case& c : cases) {
    const std::string typed = c.typed;
    DataFolder folder;
    writeBytes("my", kNumberedFile);
    ScriptedSession t("2" + typed + "\r\r");
    fillSession(t.session);
    const Snapshot before(t.session);
    dataFileMenu(t.session);
    EXPECT_TRUE(t.terminal.finished());
    EXPECT_TRUE(Snapshot(t.session) == before) << typed;
    EXPECT_EQ(screenText(t.screen(), 6, 9),
              std::string(c.row) +
                  " Type the name without the comma, or between double quotes.                     |\n"
                  " Nothing has been changed.                                                      |\n"
                  " hit ENTER to continue.?                                                        |\n");
  }
}

// ---- failed saves ----

TEST(DataFileSave, ANameCutByACommaIsRefusedAndAQuotedOneIsTaken) {
  DataFolder folder;
  ScriptedSession t("1my,run.dat\r\r");
  dataFileMenu(t.session);
  EXPECT_TRUE(t.terminal.finished());
  EXPECT_EQ(screenText(t.screen(), 4, 9),
            "? my,run.dat                                                                    |\n"
            "                                                                                |\n"
            "ERROR: \"my,run.dat\" is not one file name: a comma ends it.                      |\n"
            " Type the name without the comma, or between double quotes.                     |\n"
            " Nothing has been saved.                                                        |\n"
            " hit ENTER to continue.?                                                        |\n");
  EXPECT_TRUE(folder.names().empty());

  ScriptedSession quoted("1\"my,run.dat\"  \r");
  dataFileMenu(quoted.session);
  EXPECT_TRUE(quoted.terminal.finished());
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"my,run.dat"}));
}

TEST(DataFileSave, AnEmptyNameIsRefusedAndNothingIsWritten) {
  for (const char* typed : {"", "   "}) {
    DataFolder folder;
    ScriptedSession t("1" + std::string(typed) + "\r\r");
    dataFileMenu(t.session);
    EXPECT_TRUE(t.terminal.finished());
    EXPECT_EQ(rowText(t.screen(), 6), "ERROR: no file name given; nothing has been saved.");
    EXPECT_EQ(rowText(t.screen(), 7), " hit ENTER to continue.?");
    EXPECT_TRUE(folder.names().empty());
  }
}

TEST(DataFileSave, NamesThatTakeNoFileAreReported) {
  struct Case {
    const char* name;
    const char* message;
  };
  for (const Case& c : {Case{"nofolder/x.dat", " No such file or directory."}, Case{"sub", " Is a directory."},
                        Case{"pipe", " not a regular file."}}) {
    DataFolder folder;
    fs::create_directory("sub");
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    ScriptedSession t("1" + std::string(c.name) + "\r\r");
    dataFileMenu(t.session);
    EXPECT_TRUE(t.terminal.finished());
    EXPECT_EQ(rowText(t.screen(), 6), "ERROR: data file \"" + std::string(c.name) + "\" not saved:");
    EXPECT_EQ(rowText(t.screen(), 7), c.message);
    EXPECT_EQ(rowText(t.screen(), 8), " A file already under that name is unchanged.");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"pipe", "sub"}));
    EXPECT_TRUE(fs::is_empty("sub"));
  }
}

// A write that fails part-way (here the file size limit, as a full disk
// would) leaves the older file as it was and no temporary file behind.
TEST(DataFileSave, AFailedWriteLeavesTheOlderFileIntact) {
  DataFolder folder;
  writeBytes("old.dat", kNumberedFile);
  ScriptedSession t("1old.dat\r\r");
  Session& s = t.session;
  setThreeComponents(s);
  setNumberedWork(s.work);
  s.work.pressure = 1;

  std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit small = previous;
  small.rlim_cur = 40;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  dataFileMenu(s);
  setrlimit(RLIMIT_FSIZE, &previous);

  EXPECT_TRUE(t.terminal.finished());
  EXPECT_EQ(rowText(t.screen(), 6), "ERROR: data file \"old.dat\" not saved:");
  EXPECT_EQ(rowText(t.screen(), 7), " File too large.");
  EXPECT_EQ(readBytes("old.dat"), kNumberedFile);
  EXPECT_EQ(folder.names(), std::vector<std::string>{"old.dat"});
}

TEST(DataFileSave, ReplacesAnOlderFileAndKeepsItsLinkAndMode) {
  DataFolder folder;
  writeBytes("real.dat", "older\r\n");
  fs::permissions("real.dat", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("real.dat", "link.dat");
  ScriptedSession t("1link.dat  \r");  // trailing blanks are not part of the name
  dataFileMenu(t.session);
  EXPECT_EQ(rowText(t.screen(), 6), "");
  EXPECT_TRUE(fs::is_symlink("link.dat"));
  EXPECT_EQ(readBytes("real.dat"), kStartUpFile);
  EXPECT_EQ(fs::status("real.dat").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"link.dat", "real.dat"}));
}

// A dangling link is not replaced by a file of its own: the save is refused
// and the link stays, still leading where it led.
TEST(DataFileSave, ALinkThatLeadsToNoFileIsRefusedAndKept) {
  DataFolder folder;
  fs::create_symlink("missing.dat", "link.dat");
  ScriptedSession t("1link.dat\r\r");
  dataFileMenu(t.session);
  EXPECT_TRUE(t.terminal.finished());
  EXPECT_EQ(screenText(t.screen(), 6, 9),
            "ERROR: data file \"link.dat\" not saved:                                          |\n"
            " it is a symbolic link that leads to no file.                                   |\n"
            " A file already under that name is unchanged.                                   |\n"
            " hit ENTER to continue.?                                                        |\n");
  EXPECT_TRUE(fs::is_symlink("link.dat"));
  EXPECT_EQ(fs::read_symlink("link.dat"), "missing.dat");
  EXPECT_EQ(folder.names(), std::vector<std::string>{"link.dat"});
}

// Characters the line cannot take are left out of it: a name that lost some
// is refused, for saving and for loading, rather than taken as the rest (an
// accented letter before ".dat" would leave the hidden file ".dat").
TEST(DataFileMenu, ANameThatLostCharactersIsRefused) {
  const std::string accented = "\xc3\xa9.dat";  // an e with an acute accent, then .dat
  const std::string tooLong(300, 'a');          // the line takes 255
  const std::string dash = "run\xe2\x80\x93" "1.dat";  // an en dash
  for (const std::string& typed : {accented, dash, tooLong}) {
    for (const char* choice : {"1", "2"}) {
      DataFolder folder;
      writeBytes(".dat", kNumberedFile);
      writeBytes(std::string(255, 'a'), kNumberedFile);
      const std::vector<std::string> names = folder.names();
      ScriptedSession t(choice + typed + "\r\r");
      fillSession(t.session);
      const Snapshot before(t.session);
      dataFileMenu(t.session);
      EXPECT_TRUE(t.terminal.finished());
      EXPECT_TRUE(Snapshot(t.session) == before);
      const std::string screen = screenText(t.screen());
      const std::string nothingDone = *choice == '1' ? " Nothing has been saved." : " Nothing has been changed.";
      EXPECT_NE(screen.find("ERROR: the file name lost characters that the line cannot take.      "
                            "           |\n"
                            " Type it in plain ASCII (no accented letters), at most 255 characters.          |\n" +
                            nothingDone),
                std::string::npos)
          << screen;
      EXPECT_EQ(folder.names(), names);
      EXPECT_EQ(readBytes(".dat"), kNumberedFile);
    }
  }
  // A name that starts with a dot as typed is a name like any other.
  DataFolder folder;
  ScriptedSession t("1.hidden.dat\r");
  dataFileMenu(t.session);
  EXPECT_TRUE(t.terminal.finished());
  EXPECT_EQ(folder.names(), std::vector<std::string>{".hidden.dat"});
}

// ---- the option-19 screen ----

TEST(DataFileMenu, ScreenAndKeysOtherThanOneAndTwoGoBack) {
  for (const char* key : {"3", "x", "\r", "9", "<Esc>", "<Up>"}) {
    DataFolder folder;
    // From the main menu: the menu comes back at once, without its question.
    ScriptedSession t(std::string("19\r") + key);
    EXPECT_TRUE(mainMenuPass(t.session)) << key;
    EXPECT_TRUE(t.terminal.finished()) << key;
    EXPECT_EQ(screenText(t.screen(), 1, 9),
              "                                                                                |\n"
              "1   Save current data to disk                                                   |\n"
              "                                                                                |\n"
              "2   Read a file from disk                                                       |\n"
              "                                                                                |\n"
              "3   Return to Main Menu                                                         |\n"
              "                                                                                |\n"
              "   Select an option.                                                            |\n"
              "                                                                                |\n")
        << key;
    EXPECT_TRUE(folder.names().empty());
  }
}

// A loaded composition is the one option 1 uses after "y".
TEST(DataFileMenu, OptionOneUsesTheLoadedComposition) {
  DataFolder folder;
  const std::string bytes = "3\r\n100\r\n\"x\",80,4\r\n\"y\",15,5\r\n\"z\",5,2\r\n" + kStartUpFile.substr(3);
  writeBytes("gas.dat", bytes);
  ScriptedSession t("19\r2gas.dat\r1\ry1x\r");
  Session& s = t.session;
  s.installDirectory = fs::path(MAROLA_EXE).parent_path();
  EXPECT_TRUE(mainMenuPass(s));
  EXPECT_EQ(s.inputs.value(field::componentCount), 3);
  EXPECT_TRUE(mainMenuPass(s));
  EXPECT_TRUE(t.terminal.finished());
  // 0.8 x 0.5539 + 0.15 x 1.0382 + 0.05 x 1.5195 from the shipped table.
  std::string screen = screenText(t.screen());
  EXPECT_NE(screen.find("0.80000 C1 "), std::string::npos) << screen;
  EXPECT_NE(screen.find("0.05000 CO2"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Gas Gravity=0.67483"), std::string::npos) << screen;
}

// ---- any bytes at all ----

// Mutations of a valid file: the parser answers every one with either
// checked contents or a fault, and applying what it accepts is safe.
TEST(DataFileParse, AnyBytesGiveContentsOrAFault) {
  std::mt19937 random(17);
  const std::string seeds[] = {kNumberedFile, kStartUpFile};
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = seeds[round % 2];
    const int edits = 1 + static_cast<int>(random() % 6);
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
      const std::size_t at = random() % bytes.size();
      switch (random() % 4) {
        case 0: bytes[at] = static_cast<char>(random() % 256); break;
        case 1: bytes.erase(at, random() % 12); break;
        case 2: bytes.insert(at, 1, "\",\r\n 9-.eD\x1a"[random() % 11]); break;
        case 3: bytes.insert(at, bytes.substr(at, random() % 20)); break;
      }
    }
    DataFileParse parsed = parseDataFile(bytes);
    ASSERT_NE(parsed.contents.has_value(), !parsed.fault.empty()) << bytes;
    if (!parsed.contents) continue;
    const DataFileContents& c = *parsed.contents;
    ASSERT_TRUE(0 <= c.componentCount && c.componentCount <= 20) << bytes;
    ASSERT_EQ(c.names.size(), c.componentNumber.size());
    ASSERT_EQ(c.molPercent.size(), c.componentNumber.size());
    for (int number : c.componentNumber) ASSERT_TRUE(1 <= number && number <= 19) << bytes;
    ScriptedSession t;
    applyDataFile(t.session, c);
    EXPECT_EQ(t.session.inputs.value(field::componentCount), c.componentCount);
  }
}

}  // namespace
}  // namespace marola
