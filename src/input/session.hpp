#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "console/colour_scheme.hpp"
#include "console/console.hpp"
#include "input/component_table.hpp"
#include "input/input_table.hpp"
#include "input/working_variables.hpp"

namespace marola {

// The shared state of one run. Every screen and core receives it; a test
// builds a fresh one over a scripted terminal.
struct Session {
  explicit Session(Terminal& terminal) : console(terminal) {}

  Console console;
  ColourScheme scheme;
  InputTable inputs;
  WorkingVariables work;
  ComponentTable components;
  Composition composition;

  // Pause length after each calculation title, in empty counting steps.
  float delayCount = 800;

  // Flags shared by the calculations.
  int showResults = 0;     // not 0: the core prints its result lines
  int errorFlag = 0;       // 1 after a failed check or core
  int propertyNumber = 0;  // the menu number a range message names
  int rangeCheckMode = 0;  // 0 plain, 18 bubble point, 19 gas/oil ratio
  int bubblePointShowResults = 0;
  int oilCompSavedShowResults = 0;  // kept by the oil compressibility below Pb
  double waterOption = 0;

  // Request for the data-entry form: fieldCount entries, requestedFields
  // 1..fieldCount, table indices in display order.
  float fieldCount = 0;
  std::array<std::int16_t, 16> requestedFields{};

  // Where the component property file is looked for when the current
  // directory holds none (the folder of the executable); empty for none.
  std::filesystem::path installDirectory;

  // Sets the form request to these table indices.
  void requestFields(std::initializer_list<int> indices);

  // Colours from the scheme.
  void standardColours1();
  void standardColours2();
  void standardForeground1();
  void standardForeground2();
  void errorForeground();
  void warningForeground();

  // The short pause after a calculation title.
  void titlePause() const { Console::pause(delayCount); }

  // The opening of most calculation screens: clear, the title on row 1, an
  // empty row, the pause.
  void showTitle(std::string_view title);
};

// Runs another calculation's core as a step: keeps showResults, sets it to 0
// for the scope, and puts the kept value back when the scope ends, on every
// path. A routine that deliberately leaves the flag at 0 on a failure does
// not use it.
class SilentResults {
 public:
  explicit SilentResults(Session& s) : s_(s), saved_(s.showResults) { s.showResults = 0; }
  ~SilentResults() { s_.showResults = saved_; }
  SilentResults(const SilentResults&) = delete;
  SilentResults& operator=(const SilentResults&) = delete;
  // The value showResults had on entry.
  int saved() const { return saved_; }

 private:
  Session& s_;
  int saved_;
};

}  // namespace marola
