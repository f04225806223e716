/*
 * Follows the component constants from bytes to screen: the record layout, the search for gasprop,
 * the reading of the records a gas names, and the refusal of missing or unphysical ones. A typical
 * test makes a PropertyFileFolder, writes a small file into it and calls readComponentConstants,
 * which returns nullopt on success or the error line to show. The folder object changes the
 * current directory of the whole process, so it has to exist before a file is written or searched
 * for. A refused read must leave the component table as it was. The CSV tests cover the parser
 * whose rows the built file is compared with.
 */
#include "gas/property_file.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "component_csv.hpp"
#include "gas/gas_composition_screen.hpp"
#include "gas/property_file_fixture.hpp"
#include "support/screen_text.hpp"

namespace marola {
namespace {

using testing::PropertyFileFolder;

// Tc and Pc default to positive values, so a record passes the checks on its constants unless a
// test spoils one on purpose.
ComponentConstants constants(const char* name, float sg, float tc = 343, float pc = 667) {
  ComponentConstants c;
  c.name = name;
  c.specificGravity = sg;
  c.criticalTemperature = tc;
  c.criticalPressure = pc;
  return c;
}

// Slots count from 1: gasOf({5, 4}) puts 5 in slot 1 and 4 in slot 2 and sets the count, a float,
// to 2.
Composition gasOf(std::initializer_list<int> numbers) {
  Composition composition;
  int k = 0;
  for (int number : numbers) composition.componentNumber[static_cast<std::size_t>(++k)] = number;
  composition.componentCount = static_cast<float>(k);
  return composition;
}

// A file that cannot be opened gives an empty string, which the caller catches by checking the
// size.
std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// One record written byte by byte: every byte that must not be read is "Z".
PropertyRecord handWrittenRecord() {
  PropertyRecord r;
  r.fill('Z');
  // Offsets count from 0. A number takes the first 4 bytes of a wider field: S.G. fills 7 to 10
  // and Tc starts at 13, so 11 and 12 stay "Z" and would show up if the reader took them in.
  auto put = [&r](std::size_t offset, std::initializer_list<int> bytes) {
    for (int b : bytes) r[offset++] = static_cast<std::uint8_t>(b);
  };
  put(2, {'C', '1', ' ', ' ', ' '});
  put(7, {0x00, 0x00, 0x00, 0x81});   // S.G. 1
  put(13, {0x00, 0x00, 0x00, 0x80});  // Tc 0.5
  put(20, {0x00, 0x00, 0x20, 0x84});  // Pc 10
  put(25, {0x00, 0x00, 0x00, 0x00});  // NHV 0
  put(31, {0x00, 0x00, 0x20, 0x84});  // GHVD 10
  put(37, {0x55, 0x66, 0x77, 0x02});  // A: exponent 2 reads as 0
  put(42, {0x00, 0x00, 0xC0, 0x82});  // B -3
  return r;
}

TEST(PropertyFile, RecordLayoutReadBackFromAFile) {
  PropertyFileFolder folder;
  PropertyRecord record = handWrittenRecord();
  {
    // The inner block closes the stream, so the bytes have reached the file before it is read
    // back.
    std::ofstream out(folder.here() / "gasprop", std::ios::binary);
    // Three whole records of filler put the hand-written one in fourth place, at offset (4 - 1) x
    // kRecordLength, where component 4 is looked up.
    std::string filler(3 * kRecordLength, '\xEE');
    out.write(filler.data(), static_cast<std::streamsize>(filler.size()));
    out.write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
  }
  ComponentTable table;
  loadBuiltInNames(table);
  // With an empty second path the current directory is the one place searched.
  ASSERT_EQ(readComponentConstants(table, gasOf({4}), {}), std::nullopt);
  const Component& c1 = table[4];
  // The name keeps its padding to five characters, unlike the built-in "C1".
  EXPECT_EQ(c1.name, "C1   ");
  EXPECT_EQ(c1.specificGravity, 1.0f);
  EXPECT_EQ(c1.criticalTemperature, 0.5f);
  EXPECT_EQ(c1.criticalPressure, 10.0f);
  EXPECT_EQ(c1.netHeatingValue, 0.0f);
  EXPECT_EQ(c1.grossHeatingValueDry, 10.0f);
  EXPECT_EQ(c1.cpA, 0.0f);
  EXPECT_EQ(c1.cpB, -3.0f);
}

TEST(PropertyFile, WriterFillsWithSpacesAndNumbersTheRecord) {
  ComponentConstants c = decodeRecord(handWrittenRecord());
  c.name = "C1";
  c.cpA = 0;
  PropertyRecord expected = handWrittenRecord();
  // Works because none of the bytes written by hand equals "Z"; each one found is padding, which
  // the writer must fill with spaces.
  for (std::uint8_t& b : expected)
    if (b == 'Z') b = ' ';
  // The record number is two bytes, low byte first.
  expected[0] = 4;
  expected[1] = 0;
  expected[37] = expected[38] = expected[39] = expected[40] = 0;  // A = 0 is written as 00 00 00 00
  EXPECT_EQ(encodeRecord(4, c), expected);

  // Five characters fill the name field. A sixth makes the writer refuse the record instead of
  // cutting the name.
  c.name = "nC10x";
  EXPECT_TRUE(encodeRecord(15, c));
  c.name = "nC10xy";
  EXPECT_FALSE(encodeRecord(15, c));
}

TEST(PropertyFile, ReadsOnlyTheRecordsInUse) {
  PropertyFileFolder folder;
  PropertyFileFolder::write(folder.here() / "gasprop", 5,
                            {{4, constants("C1", 0.6f, 343)}, {5, constants("C2", 1.0f, 550)}});
  ComponentTable table;
  loadBuiltInNames(table);
  // Marker values on components outside the gas. Record 1 of the file is filler and record 6 does
  // not exist, so reading either would change a marker or fail the call.
  table[1].specificGravity = 7;
  table[6].specificGravity = 8;
  // The gas lists 5 before 4, so records have to be found by number and not by their place in the
  // list.
  ASSERT_EQ(readComponentConstants(table, gasOf({5, 4}), folder.install()), std::nullopt);
  EXPECT_EQ(table[4].name, "C1   ");
  EXPECT_EQ(table[4].specificGravity, 0.6f);
  EXPECT_EQ(table[5].name, "C2   ");
  EXPECT_EQ(table[5].criticalTemperature, 550.0f);
  EXPECT_EQ(table[1].name, "N2");
  EXPECT_EQ(table[1].specificGravity, 7.0f);
  EXPECT_EQ(table[3].name, "H2S");
  EXPECT_EQ(table[6].specificGravity, 8.0f);
}

TEST(PropertyFile, CurrentDirectoryFirstThenBesideTheExecutable) {
  PropertyFileFolder folder;
  // The two files differ in S.G. alone, so the value read tells which of them was used.
  PropertyFileFolder::write(folder.here() / "gasprop", 4, {{4, constants("C1", 0.25f)}});
  PropertyFileFolder::write(folder.install() / "gasprop", 4, {{4, constants("C1", 0.75f)}});
  ComponentTable table;
  ASSERT_EQ(readComponentConstants(table, gasOf({4}), folder.install()), std::nullopt);
  EXPECT_EQ(table[4].specificGravity, 0.25f);

  std::filesystem::remove(folder.here() / "gasprop");
  ASSERT_EQ(readComponentConstants(table, gasOf({4}), folder.install()), std::nullopt);
  EXPECT_EQ(table[4].specificGravity, 0.75f);
  // The search gives the path of the file it found, or an empty path when there is none.
  EXPECT_EQ(findPropertyFile(folder.install()), folder.install() / "gasprop");
  EXPECT_EQ(findPropertyFile({}), std::filesystem::path());
}

TEST(PropertyFile, MissingFileIsNamedAndNotCreated) {
  PropertyFileFolder folder;
  ComponentTable table;
  loadBuiltInNames(table);
  // The message names the places that were searched: the current directory alone for an empty
  // second path, both folders otherwise.
  EXPECT_EQ(readComponentConstants(table, gasOf({4}), {}),
            "ERROR: property file gasprop not found in the current directory.");
  EXPECT_EQ(readComponentConstants(table, gasOf({4}), folder.install()),
            "ERROR: property file gasprop not found in the current directory or in " +
                folder.install().string() + ".");
  // A failed read must not leave an empty gasprop behind, as a later search would find that one
  // first.
  EXPECT_FALSE(std::filesystem::exists(folder.here() / "gasprop"));
  EXPECT_FALSE(std::filesystem::exists(folder.install() / "gasprop"));
  EXPECT_EQ(table[4].name, "C1");
}

TEST(PropertyFile, ShortFileNamesTheMissingRecordAndChangesNothing) {
  PropertyFileFolder folder;
  PropertyFileFolder::write(folder.install() / "gasprop", 4, {{4, constants("C1", 0.6f)}});
  ComponentTable table;
  loadBuiltInNames(table);
  EXPECT_EQ(readComponentConstants(table, gasOf({4, 5}), folder.install()),
            "ERROR: no record for component #5 (C2) in " + (folder.install() / "gasprop").string() + ".");
  // Record 4 was complete, yet nothing of it is in the table: the name is still the unpadded
  // built-in one. Values may be stored once all the records asked for are good.
  EXPECT_EQ(table[4].name, "C1");
  EXPECT_EQ(table[4].specificGravity, 0.0f);

  // A record cut short counts as missing too.
  std::filesystem::resize_file(folder.install() / "gasprop", 4 * kRecordLength - 1);
  // The copy in the current directory is now found first, so the message says plain gasprop
  // instead of a full path.
  std::filesystem::copy_file(folder.install() / "gasprop", folder.here() / "gasprop");
  EXPECT_EQ(readComponentConstants(table, gasOf({4}), folder.install()),
            "ERROR: no record for component #4 (C1) in gasprop.");
  // The short file keeps its length; reading does not pad it out to a whole record.
  EXPECT_EQ(std::filesystem::file_size(folder.here() / "gasprop"), 4 * kRecordLength - 1);
}

TEST(PropertyFile, BuiltFileHoldsTheComponentTable) {
  std::ifstream in(std::string(MAROLA_SOURCE_DIR) + "/data/components.csv", std::ios::binary);
  std::ostringstream csv;
  csv << in.rdbuf();
  std::vector<ComponentRow> rows = parseComponentTable(csv.str());
  ASSERT_EQ(rows.size(), 19u);

  std::string bytes = fileBytes(PropertyFileFolder::builtPropertyFile());
  // Nineteen records and nothing else, with no header or trailer, so a record's place follows from
  // its number.
  ASSERT_EQ(bytes.size(), 19 * kRecordLength);
  for (const ComponentRow& row : rows) {
    SCOPED_TRACE(row.constants.name);
    PropertyRecord record;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>((row.number - 1) * kRecordLength), kRecordLength,
                reinterpret_cast<char*>(record.data()));
    ComponentConstants expected = row.constants;
    // Decoded names come back padded to five characters, so the name from the CSV is padded before
    // comparing.
    expected.name.resize(5, ' ');
    EXPECT_EQ(decodeRecord(record), expected);
    EXPECT_EQ(record[0], row.number);
    EXPECT_EQ(record[1], 0);
    // The loop starts 4 bytes into each field, after the number itself. The reserved field holds
    // no number, so it is passed in starting 4 bytes early and 4 bytes longer, which makes the
    // loop cover it from its first byte to its last.
    for (RecordField field : {record::specificGravity, record::criticalTemperature, record::criticalPressure,
                              record::netHeatingValue, record::grossHeatingValueDry, record::cpA, record::cpB,
                              RecordField{record::reserved.offset - 4, record::reserved.width + 4}})
      for (std::size_t i = field.offset + 4; i < field.offset + field.width; ++i) EXPECT_EQ(record[i], ' ') << i;
  }
  EXPECT_EQ(rows[0].cpForm, "log");
  EXPECT_EQ(rows[3].constants.criticalTemperature, 343.01f);
}

TEST(PropertyFile, ComponentTableFaultsNameTheLine) {
  const char* header = "number,name,sg,tc_R,pc_psia,nhv,ghv,cp_A,cp_B,cp_form,dev,notes\n";
  // The row ends in CR LF and has a quoted note with a comma inside; neither may upset the columns
  // before it.
  std::vector<ComponentRow> rows =
      parseComponentTable(std::string(header) + "4,C1,0.5539,343.01,667.1,909.4,1010.0,5.3,6e-03,linear,0,\"a, b\"\r\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].constants.cpB, 6e-03f);
  EXPECT_EQ(rows[0].cpForm, "linear");
  try {
    parseComponentTable(std::string(header) + "4,C1,0.55x,343.01,667.1,909.4,1010.0,5.3,6e-03,linear\n");
    FAIL() << "no fault";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "line 2: column sg is not a number: \"0.55x\"");
  }
}

// The number column is checked before it becomes an int: "nan" or "3e9"
// there has no int value. Values that are not finite are no numbers at all.
TEST(PropertyFile, ComponentTableRefusesNumbersWithoutAnIntValue) {
  // This header stops at cp_form: the dev and notes columns may be left out.
  const std::string header = "number,name,sg,tc_R,pc_psia,nhv,ghv,cp_A,cp_B,cp_form\n";
  const struct {
    const char* number;
    const char* sg;
    const char* message;
  } cases[] = {
      {"nan", "0.5", "line 2: column number is not a number: \"nan\""},
      {"3e9", "0.5", "line 2: number is not a whole number from 0 to 65535: \"3e9\""},
      {"-1", "0.5", "line 2: number is not a whole number from 0 to 65535: \"-1\""},
      {"4.5", "0.5", "line 2: number is not a whole number from 0 to 65535: \"4.5\""},
      {"65536", "0.5", "line 2: number is not a whole number from 0 to 65535: \"65536\""},
      {"4", "inf", "line 2: column sg is not a number: \"inf\""},
      {"4", "-nan", "line 2: column sg is not a number: \"-nan\""},
  };
  for (const auto& c : cases) {
    const std::string row = std::string(c.number) + ",C1," + c.sg + ",343,667,909,1010,5.3,6e-03,linear\n";
    try {
      parseComponentTable(header + row);
      // ADD_FAILURE records the fault and lets the remaining cases run, where FAIL would leave the
      // test.
      ADD_FAILURE() << "no fault for " << row;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  // The highest number accepted, and also the largest that the two number bytes of a record can
  // hold.
  EXPECT_EQ(parseComponentTable(header + "65535,C1,0.5,343,667,909,1010,5.3,6e-03,linear\n").at(0).number, 65535);
}

TEST(PropertyFile, ConstantsThatCannotServeTheMixingRulesAreNamed) {
  const ComponentConstants good = [] {
    ComponentConstants c = constants("C1", 0.5539f, 343.01f, 667.1f);
    c.cpA = -5.3f;  // the heat-capacity coefficients may take either sign
    c.cpB = -6e-3f;
    return c;
  }();
  EXPECT_EQ(constantsFault(good), std::nullopt);
  ComponentConstants inert = good;
  // Both heating values may be 0, as for a gas that does not burn; below 0 they are refused.
  inert.netHeatingValue = inert.grossHeatingValueDry = 0;
  EXPECT_EQ(constantsFault(inert), std::nullopt);

  const float inf = std::numeric_limits<float>::infinity();
  // The member pointer lets each case spoil one field of a good set, so the fault named can come
  // from that field alone.
  const struct {
    float ComponentConstants::*field;
    float value;
    const char* fault;
  } cases[] = {
      {&ComponentConstants::specificGravity, -1e20f, "S.G. = -1E+20, must be above 0"},
      {&ComponentConstants::specificGravity, 0, "S.G. = 0, must be above 0"},
      {&ComponentConstants::criticalTemperature, -343, "Tc = -343, must be above 0"},
      {&ComponentConstants::criticalPressure, 0, "Pc = 0, must be above 0"},
      {&ComponentConstants::criticalPressure, std::nanf(""), "Pc is not a finite number"},
      {&ComponentConstants::netHeatingValue, -1, "NHV = -1, must not be below 0"},
      {&ComponentConstants::grossHeatingValueDry, inf, "GHVD is not a finite number"},
      {&ComponentConstants::cpA, -inf, "A is not a finite number"},
      {&ComponentConstants::cpB, std::nanf(""), "B is not a finite number"},
  };
  for (const auto& c : cases) {
    ComponentConstants bad = good;
    bad.*c.field = c.value;
    EXPECT_EQ(constantsFault(bad), c.fault);
  }
}

// A file whose values are not physical (here a specific gravity of -1e20 for
// C1, which would give option 1 a Tc of -inf and a Pc that is not a number)
// is refused, naming the component and the field; the table is unchanged.
TEST(PropertyFile, UnphysicalRecordIsRefusedNamingComponentAndField) {
  PropertyFileFolder folder;
  // C2 is sound and comes first in the gas, C1 is the bad one. That C2 stays unset afterwards
  // shows the values are not stored one component at a time.
  PropertyFileFolder::write(folder.here() / "gasprop", 5,
                            {{4, constants("C1", -1e20f)}, {5, constants("C2", 1.0382f, 549.58f, 706.7f)}});
  ComponentTable table;
  loadBuiltInNames(table);
  EXPECT_EQ(readComponentConstants(table, gasOf({5, 4}), {}),
            "ERROR: component #4 (C1) in gasprop: S.G. = -1E+20, must be above 0.");
  EXPECT_EQ(table[5].name, "C2");
  EXPECT_EQ(table[5].specificGravity, 0.0f);
  EXPECT_EQ(table[4].specificGravity, 0.0f);
}

// Option 1 on such a file: the message instead of a Tc and a Pc.
TEST(PropertyFile, OptionOneRefusesTheUnphysicalFile) {
  PropertyFileFolder folder;
  // The gas uses records 2 and 4. Records 1 and 3 are filler, and the error must name component 4,
  // not one of those.
  PropertyFileFolder::write(folder.here() / "gasprop", 4,
                            {{2, constants("CO2", 1.5195f, 547.43f, 1070)}, {4, constants("C1", -1e20f)}});
  testing::ScriptedSession t("n2\rC1,50\rCO2,50\r5");
  t.session.showResults = 1;
  // The option stops at its try-again prompt, where the keys run out, so the error is still on the
  // screen to be read.
  EXPECT_THROW(gasFromCompositionScreen(t.session), ScriptExhausted);
  const std::string screen = testing::screenText(t.screen());
  EXPECT_NE(screen.find("ERROR: component #4 (C1) in gasprop: S.G. = -1E+20, must be above 0.            |\n"
                        "  HIT ENTER TO TRY AGAIN.?                                                      |\n"),
            std::string::npos)
      << screen;
  EXPECT_EQ(screen.find("Tc="), std::string::npos) << screen;
}

}  // namespace
}  // namespace marola
