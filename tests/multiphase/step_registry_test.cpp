// The registry of steps against the code it lists: every step the engine's
// headers declare has its row, every range table a header declares is
// checked by some row, and each row's cases run its step without a
// refusal and without an allocation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "multiphase/step_registry.hpp"
#include "support/allocation_count.hpp"

namespace marola {
namespace {

namespace fs = std::filesystem;

// The text of every header of the layers the registry lists (the table
// command, above them, is made of their steps).
std::vector<std::pair<std::string, std::string>> engineHeaders() {
  std::vector<std::pair<std::string, std::string>> headers;
  for (const char* layer : {"input", "gas", "oil", "water", "multiphase"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(MAROLA_SOURCE_DIR) / "src" / layer)) {
      if (entry.path().extension() != ".hpp") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      headers.emplace_back(entry.path().string(), text.str());
    }
  }
  return headers;
}

// The names a pattern's first group takes in the headers.
std::set<std::string> declared(const std::regex& pattern) {
  std::set<std::string> names;
  for (const auto& [path, text] : engineHeaders()) {
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) names.insert((*it)[1]);
  }
  return names;
}

TEST(StepRegistry, EveryDeclaredStepHasItsRow) {
  // A step: a function named *Step that returns a Result.
  const std::set<std::string> steps = declared(std::regex(R"(Result<\w+>\s+(\w+Step)\s*\()"));
  ASSERT_GT(steps.size(), 20u);  // the scan sees the headers
  std::set<std::string> rows;
  forEachStepRow([&](const auto& row) { rows.insert(std::string(row.name)); });
  for (const std::string& step : steps) EXPECT_EQ(rows.count(step), 1u) << step << " has no row";
  for (const std::string& row : rows) EXPECT_EQ(steps.count(row), 1u) << row << " names no declared step";
}

TEST(StepRegistry, EveryDeclaredRangeTableIsCheckedByARow) {
  const std::set<std::string> tables = declared(std::regex(R"(constexpr RangeTable \w+\{\s*"([^"]+)\")"));
  ASSERT_GT(tables.size(), 10u);
  std::set<std::string> checked;
  forEachStepRow([&](const auto& row) {
    for (std::size_t i = 0; i < row.rangeCount(); ++i) checked.insert(std::string(row.ranges[i]->correlation));
  });
  EXPECT_EQ(checked, tables);
}

// Each row names its step, lists its range tables without a gap and reads
// each of its results; it has cases (all
// but those whose inputs hold the component table, which no constant can);
// each case passes, and the row's results read what the step worked out:
// the first is a finite number other than 0.
TEST(StepRegistry, EachCasePassesAndItsResultsAreRead) {
  forEachStepRow([](const auto& row) {
    using In = typename std::remove_cvref_t<decltype(row)>::Inputs;
    if constexpr (std::is_default_constructible_v<In>) {
      EXPECT_FALSE(row.cases.empty()) << row.name;
    }
    ASSERT_NE(row.step, nullptr) << row.name;
    for (std::size_t i = row.rangeCount(); i < row.ranges.size(); ++i) {
      EXPECT_EQ(row.ranges[i], nullptr) << row.name << ": a range table after a gap";
    }
    for (std::size_t i = 0; i < row.resultCount(); ++i) {
      EXPECT_TRUE(row.results[i].member != nullptr || row.results[i].read != nullptr) << row.name << " " << i;
    }
    for (const In& in : row.cases) {
      const auto r = row.step(in);
      ASSERT_TRUE(r.ok()) << row.name << ": " << r.diagnostic().plain();
      for (std::size_t i = 0; i < row.resultCount(); ++i) {
        EXPECT_TRUE(std::isfinite(row.results[i].of(*r))) << row.name << " " << i;
      }
      EXPECT_NE(row.results[0].of(*r), 0.0f) << row.name;
    }
  });
}

// A caller in a tight loop (the Python module, the table command) pays no
// allocation for a result: a diagnostic builds its text only on refusal.
TEST(StepRegistry, ResultsAllocateNothing) {
  forEachStepRow([](const auto& row) {
    for (const auto& in : row.cases) {
      bool ok = false;
      std::size_t allocations = 0;
      {
        const testing::AllocationCount count;
        ok = row.step(in).ok();
        allocations = count.count();
      }
      EXPECT_TRUE(ok) << row.name;
      EXPECT_EQ(allocations, 0u) << row.name;
    }
  });
  // The count sees a refusal's text.
  RockCompressibilityInputs refused = multiphase_rows::kRockCompressibilityCases[0];
  refused.porosity = 30;
  const testing::AllocationCount count;
  EXPECT_FALSE(kRockCompressibilityStepRow.step(refused).ok());
  EXPECT_GT(count.count(), 0u);
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The README's tables of steps as the rows give them: the option steps by
// option, then the parts they are made of.
std::string stepTables() {
  const auto line = [](const auto& row) {
    return "| `" + std::string(row.name) + "` | " + std::string(row.formula) + " | " + std::string(row.source) + " |\n";
  };
  std::string text = "| Option | Step | Formula | Source |\n|---|---|---|---|\n";
  for (int option = 1; option <= 18; ++option) {
    forEachStepRow([&](const auto& row) {
      if (row.option == option) text += "| " + std::to_string(option) + " " + line(row);
    });
  }
  text += "\nThe parts the options' steps are made of, each a step of its own:\n\n";
  text += "| Step | Formula | Source |\n|---|---|---|\n";
  forEachStepRow([&](const auto& row) {
    if (row.option == 0) text += line(row);
  });
  return text;
}

TEST(StepRegistry, TheReadmeListsEveryStepAsItsRowSays) {
  const std::string readme = readFile(fs::path(MAROLA_SOURCE_DIR) / "README.md");
  const std::string begin = "<!-- steps:begin -->\n";
  const std::string end = "<!-- steps:end -->";
  const std::size_t from = readme.find(begin);
  const std::size_t to = readme.find(end);
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  const std::string listed = readme.substr(from + begin.size(), to - from - begin.size());
  EXPECT_EQ(listed, stepTables()) << "the README's tables of steps, as the registry gives them:\n" << stepTables();
}

// The files the README's recipe for a correlation names, each with its
// <layer> and <name> filled in from every step's row: each names a file
// that is there for every layer, so the recipe says where things really go.
TEST(StepRegistry, TheReadmeRecipeNamesTheFilesAStepLivesIn) {
  const std::string readme = readFile(fs::path(MAROLA_SOURCE_DIR) / "README.md");
  const std::size_t from = readme.find("<!-- recipe:begin -->");
  const std::size_t to = readme.find("<!-- recipe:end -->");
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  const std::string recipe = readme.substr(from, to - from);
  std::vector<std::string> paths;
  static const std::regex quoted("`((src|tests)/[^`]+|README\\.md)`");
  for (std::sregex_iterator it(recipe.begin(), recipe.end(), quoted), end; it != end; ++it) paths.push_back((*it)[1]);
  ASSERT_GE(paths.size(), 6u);

  // Besides its tests, a correlation touches at most four files (the
  // catalogue of quantities is read, not edited, unless it lacks one).
  std::set<std::string> touched;
  for (const std::string& path : paths) {
    if (path.rfind("tests/", 0) != 0 && path != "src/input/quantities.hpp") touched.insert(path);
  }
  EXPECT_LE(touched.size(), 4u);

  // A step of each layer, and the file it lives in.
  const struct {
    std::string layer;
    std::string name;
  } examples[] = {{"gas", "gas_fvf"}, {"oil", "oil_fvf"}, {"water", "water_fvf"}, {"multiphase", "two_phase_fvf"}};
  for (const auto& e : examples) {
    for (std::string path : paths) {
      for (const auto& [key, value] : {std::pair<std::string, std::string>{"<layer>", e.layer}, {"<name>", e.name}}) {
        for (std::size_t at = path.find(key); at != std::string::npos; at = path.find(key)) {
          path.replace(at, key.size(), value);
        }
      }
      EXPECT_TRUE(fs::exists(fs::path(MAROLA_SOURCE_DIR) / path)) << path;
    }
    // The layer takes its core from its folder, so the step's source needs
    // no line of its own, and it is not one of the layer's screens.
    const std::string cmake = readFile(fs::path(MAROLA_SOURCE_DIR) / "src" / e.layer / "CMakeLists.txt");
    EXPECT_NE(cmake.find("CORE_FROM_FOLDER"), std::string::npos) << e.layer;
    EXPECT_EQ(cmake.find(e.name + ".cpp"), std::string::npos) << e.layer;
  }
  // Every row lives in the rows header the recipe names for its layer.
  std::string rowsHeaders;
  for (const auto& e : examples) {
    rowsHeaders += readFile(fs::path(MAROLA_SOURCE_DIR) / "src" / e.layer / (e.layer + "_steps.hpp"));
  }
  forEachStepRow([&](const auto& row) {
    EXPECT_NE(rowsHeaders.find(".name = \"" + std::string(row.name) + "\""), std::string::npos) << row.name;
  });
}

}  // namespace
}  // namespace marola
