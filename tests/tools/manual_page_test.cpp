// The manual page, docs/marola.1, held to the program it describes: the
// options that the two help texts print, the main menu's twenty options as
// the menu draws them, and the bounds of every published range table; and,
// where groff is installed, a page that renders without a warning.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gas/gas_composition.hpp"
#include "gas/gas_fvf.hpp"
#include "gas/gas_viscosity.hpp"
#include "gas/pseudo_critical.hpp"
#include "gas/z_factor.hpp"
#include "multiphase/rock_compressibility.hpp"
#include "multiphase/total_compressibility.hpp"
#include "oil/bubble_point.hpp"
#include "oil/range_checks.hpp"
#include "shell/main_menu.hpp"
#include "support/screen_text.hpp"
#include "support/temp_folder.hpp"
#include "water/gas_water_ratio.hpp"
#include "water/water_compressibility.hpp"
#include "water/water_fvf.hpp"
#include "water/water_viscosity.hpp"

namespace marola {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::TempFolder;

const fs::path kPage = fs::path(MAROLA_SOURCE_DIR) / "docs/marola.1";

// The exit status of a command run by bash, its standard output to `out`
// and its standard error to `err`.
int run(const std::string& command, const fs::path& out, const fs::path& err) {
  const std::string script = command + " >'" + out.string() + "' 2>'" + err.string() + "'";
  const int status = std::system(("bash -c \"" + script + "\"").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string programOutput(const std::string& arguments) {
  TempFolder folder("marola-manual");
  const int status = run(std::string(MAROLA_EXE) + " " + arguments, folder / "out", folder / "err");
  EXPECT_EQ(status, 0) << arguments << ": " << readBytes(folder / "err");
  return readBytes(folder / "out");
}

// ---- The page read as text ----------------------------------------------------

// A line of roff with its escapes undone as a reader sees them: fonts
// dropped, \- a hyphen, \(xx a character or nothing, \e a backslash.
std::string plainText(const std::string& roff) {
  std::string out;
  for (std::size_t i = 0; i < roff.size(); ++i) {
    if (roff[i] != '\\' || i + 1 >= roff.size()) {
      out += roff[i];
      continue;
    }
    const char e = roff[++i];
    if (e == 'f') {  // \fB, \f(CW, \f[CR]
      if (i + 1 < roff.size() && roff[i + 1] == '(') i += 3;
      else if (i + 1 < roff.size() && roff[i + 1] == '[') i = roff.find(']', i);
      else ++i;
    } else if (e == '(') {  // \(lq and the like
      const std::string name = roff.substr(i + 1, 2);
      out += name == "lq" || name == "rq" || name == "dq" ? "\"" : name == "aq" ? "'" : name == "em" ? "--" : "";
      i += 2;
    } else if (e == 'e') {
      out += '\\';
    } else if (e == '-' || e == ' ' || e == '.') {
      out += e == ' ' ? ' ' : e;
    }  // \& \% \c: nothing
    if (i == std::string::npos) break;
  }
  return out;
}

// A macro line's arguments: blank-separated words, or "quoted words".
std::vector<std::string> macroArguments(const std::string& rest) {
  std::vector<std::string> args;
  for (std::size_t i = 0; i < rest.size();) {
    if (rest[i] == ' ') {
      ++i;
    } else if (rest[i] == '"') {
      const std::size_t close = rest.find('"', i + 1);
      args.push_back(rest.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1));
      i = close == std::string::npos ? rest.size() : close + 1;
    } else {
      const std::size_t blank = rest.find(' ', i);
      args.push_back(rest.substr(i, blank == std::string::npos ? std::string::npos : blank - i));
      i = blank == std::string::npos ? rest.size() : blank;
    }
  }
  return args;
}

// One tagged paragraph (.TP) of the page, with the section and subsection it
// stands in.
struct TaggedParagraph {
  std::string section;
  std::string subsection;
  std::string tag;
  std::string body;
};

struct Page {
  std::map<std::string, std::string> sectionText;  // the whole text of each section
  std::vector<TaggedParagraph> tagged;

  std::vector<const TaggedParagraph*> in(const std::string& section, const std::string& subsection) const {
    std::vector<const TaggedParagraph*> found;
    for (const TaggedParagraph& p : tagged)
      if (p.section == section && p.subsection == subsection) found.push_back(&p);
    return found;
  }
};

Page readPage(const std::string& roff) {
  Page page;
  std::string section;
  std::string subsection;
  bool tagNext = false;
  TaggedParagraph* open = nullptr;
  std::istringstream lines(roff);
  std::string line;
  while (std::getline(lines, line)) {
    std::string text;
    bool isText = true;
    if (line.rfind(".\\\"", 0) == 0) continue;
    if (!line.empty() && line[0] == '.') {
      const std::size_t blank = line.find(' ');
      const std::string macro = line.substr(1, blank == std::string::npos ? std::string::npos : blank - 1);
      const std::vector<std::string> args =
          macroArguments(blank == std::string::npos ? std::string() : line.substr(blank + 1));
      const bool alternating = macro.size() == 2 && std::string("BIR").find(macro[0]) != std::string::npos &&
                               std::string("BIR").find(macro[1]) != std::string::npos;
      if (macro == "B" || macro == "I" || macro == "SH" || macro == "SS") {
        for (const std::string& a : args) text += (text.empty() ? "" : " ") + a;
      } else if (alternating) {
        for (const std::string& a : args) text += a;
      } else {
        isText = false;
      }
      if (macro == "SH" || macro == "SS") {
        (macro == "SH" ? section : subsection) = plainText(text);
        if (macro == "SH") subsection.clear();
        open = nullptr;
        continue;
      }
      if (macro == "TP") {
        tagNext = true;
        open = nullptr;
        continue;
      }
      if (macro == "PP" || macro == "P" || macro == "LP" || macro == "IP") open = nullptr;
    } else {
      text = line;
    }
    if (!isText) continue;
    text = plainText(text);
    page.sectionText[section] += text + "\n";
    if (tagNext) {
      page.tagged.push_back({section, subsection, text, ""});
      open = &page.tagged.back();
      tagNext = false;
    } else if (open) {
      open->body += text + "\n";
    }
  }
  return page;
}

// Runs of blanks as one space, none at the ends.
std::string squeezed(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The option names of a help text or a tag: "-h, --help" gives -h and
// --help, "--gas-gravity G" --gas-gravity.
std::set<std::string> optionNames(const std::string& usage) {
  std::set<std::string> names;
  std::istringstream words(usage);
  std::string word;
  while (words >> word) {
    if (!word.empty() && word.back() == ',') word.pop_back();
    if (word.size() > 1 && word[0] == '-') names.insert(word.substr(0, word.find('=')));
  }
  return names;
}

// The options a help text lists: its lines "  -x, --name VALUE   words",
// the part before the gap that precedes the words.
std::set<std::string> helpOptions(const std::string& help) {
  std::set<std::string> names;
  std::istringstream lines(help);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("  -", 0) != 0) continue;
    const std::size_t gap = line.find("  ", 2);
    for (const std::string& name : optionNames(line.substr(2, gap == std::string::npos ? std::string::npos : gap - 2)))
      names.insert(name);
  }
  return names;
}

std::set<std::string> tagOptions(const Page& page, const std::string& subsection) {
  std::set<std::string> names;
  for (const TaggedParagraph* p : page.in("OPTIONS", subsection))
    for (const std::string& name : optionNames(p->tag)) names.insert(name);
  return names;
}

TEST(ManualPage, EveryOptionOfTheHelpTextsIsUnderOptions) {
  const Page page = readPage(readBytes(kPage));

  const std::set<std::string> program = helpOptions(programOutput("--help"));
  ASSERT_TRUE(program.count("--help") && program.count("--version"));
  const std::set<std::string> programTags = tagOptions(page, "marola");
  for (const std::string& option : program) EXPECT_TRUE(programTags.count(option)) << option << " of marola --help";

  const std::set<std::string> tables = helpOptions(programOutput("pvt-tables --help"));
  ASSERT_TRUE(tables.count("--gas-gravity") && tables.count("--output"));
  const std::set<std::string> tableTags = tagOptions(page, "marola pvt-tables");
  for (const std::string& option : tables)
    EXPECT_TRUE(tableTags.count(option)) << option << " of marola pvt-tables --help";

  // The command the program's help names is in the synopsis.
  EXPECT_NE(page.sectionText.at("SYNOPSIS").find("marola pvt-tables"), std::string::npos);
}

TEST(ManualPage, EachOfTheTwentyMenuOptionsIsListedUnderItsLabel) {
  // The labels as the menu draws them: "N  label" in the left half (columns
  // 1 to 44) or the right half of a row.
  testing::ScriptedSession t;
  drawMainMenu(t.session);
  std::map<int, std::string> labels;
  for (int row = 1; row <= Screen::kRows; ++row) {
    const std::string text = testing::rowText(t.screen(), row);
    for (const std::string& half : {text.substr(0, std::min<std::size_t>(44, text.size())),
                                    text.size() > 44 ? text.substr(44) : std::string()}) {
      const std::string item = squeezed(half);
      const std::size_t space = item.find(' ');
      if (space == std::string::npos || item.find_first_not_of("0123456789") != space) continue;
      labels[std::stoi(item.substr(0, space))] = item.substr(space + 1);
    }
  }
  ASSERT_EQ(labels.size(), 20u);
  ASSERT_EQ(labels.begin()->first, 1);
  ASSERT_EQ(labels.rbegin()->first, 20);

  const Page page = readPage(readBytes(kPage));
  std::map<std::string, std::string> listed;  // tag -> its paragraph
  for (const TaggedParagraph* p : page.in("MAIN MENU", "")) listed[squeezed(p->tag)] = squeezed(p->body);
  for (const auto& [number, label] : labels) {
    const auto found = listed.find(std::to_string(number));
    ASSERT_NE(found, listed.end()) << "option " << number << " is not listed";
    EXPECT_EQ(found->second.rfind(label, 0), 0u) << "option " << number << " should begin with \"" << label
                                                 << "\": " << found->second;
  }
}

// The numbers a text writes ("76 to 150", "0.511", "-459.7", "1.87e-6"),
// leaving out digits written onto a letter (CO2, H2S).
std::vector<double> numbersIn(const std::string& text) {
  std::vector<double> found;
  for (std::size_t i = 0; i < text.size();) {
    const auto digitAt = [&](std::size_t k) {
      return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]));
    };
    const auto pointAndDigitAt = [&](std::size_t k) { return k < text.size() && text[k] == '.' && digitAt(k + 1); };
    const bool starts =
        digitAt(i) || pointAndDigitAt(i) || (text[i] == '-' && (digitAt(i + 1) || pointAndDigitAt(i + 1)));
    const bool ontoWord = i > 0 && (std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '.');
    if (!starts || ontoWord) {
      ++i;
      continue;
    }
    char* end = nullptr;
    found.push_back(std::strtod(text.c_str() + i, &end));
    i = static_cast<std::size_t>(end - text.c_str());
  }
  return found;
}

const RangeTable* const kPublished[] = {
    &kZFactorRangeTable,            &kGasFvfRangeTable,               &kGasViscosityRangeTable,
    &kPseudoCriticalRangeTable,     &kSpecificHeatRangeTable,         &kRockCompressibilityRangeTable,
    &kGasWaterRatioRangeTable,      &kWaterCompressibilityRangeTable, &kWaterFvfRangeTable,
    &kSaturationPressureRangeTable, &kWaterViscosityRangeTable,       &kVazquezBeggsRangeTable,
    &kBeggsRobinsonRangeTable,      &kDeadOilRangeTable,              &kTotalCompressibilityRangeTable,
    &kBubblePointFormulaRangeTable,
};

TEST(ManualPage, LimitsNameEveryBoundOfTheRangeTables) {
  const Page page = readPage(readBytes(kPage));
  std::map<std::string, std::string> limits;  // correlation -> its paragraph
  for (const TaggedParagraph* p : page.in("LIMITS", "")) limits[lower(squeezed(p->tag))] = p->tag + "\n" + p->body;

  for (const RangeTable* table : kPublished) {
    const auto found = limits.find(lower(std::string(table->correlation)));
    ASSERT_NE(found, limits.end()) << "LIMITS has no paragraph for the " << table->correlation;
    const std::vector<double> written = numbersIn(found->second);
    for (const Range& r : table->ranges) {
      for (const double bound : {r.low, r.high}) {
        if (std::isinf(bound)) continue;
        // A bound set a hair inside a printed one (14.6999 for 14.7) is that
        // one.
        bool named = false;
        for (const double w : written) named = named || w == bound || std::fabs(w - bound) <= 1e-4 * std::fabs(w);
        EXPECT_TRUE(named) << table->correlation << ": " << quantityInfo(r.quantity).name << " bound " << bound
                           << " is not in \"" << squeezed(found->second) << "\"";
      }
    }
  }
}

TEST(ManualPage, RendersWithoutAWarningInEightyColumns) {
  if (std::system("command -v groff >/dev/null 2>&1") != 0) GTEST_SKIP() << "groff is not installed";
  TempFolder folder("marola-manual");
  const std::string groff = "groff -man -Tutf8 -ww '" + kPage.string() + "'";
  ASSERT_EQ(run(groff, folder / "page", folder / "warnings"), 0) << readBytes(folder / "warnings");
  EXPECT_EQ(readBytes(folder / "warnings"), "");

  // Every line fits a terminal of 80 columns: characters, not bytes, and a
  // bold or underlined one struck over itself after a backspace is one.
  std::istringstream lines(readBytes(folder / "page"));
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    long columns = 0;
    for (unsigned char c : line) columns += c == '\b' ? -1 : (c & 0xC0) != 0x80 ? 1 : 0;
    EXPECT_LE(columns, 80) << "line " << number << ": " << line;
  }
}

}  // namespace
}  // namespace marola
