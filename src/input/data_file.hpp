#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/atomic_file.hpp"
#include "input/component_table.hpp"
#include "input/session.hpp"
#include "input/working_variables.hpp"

namespace marola {

// Data files: the working data of a run saved to a text file and read back.
//
// Layout (every line ends in CR LF, items separated by one comma, numbers in
// the default format without its leading and trailing space, text between
// double quotes):
//   componentCount
//   totalMolPercent                          } only when componentCount
//   "name",molPercent,componentNumber  x n   } is not 0
//   lines A to K of working variables (kWorkLines below)
// The name on composition line i is the name of component i of the
// component table; the component of entry i is its componentNumber.
//
// Reading: blanks and line ends before an item are skipped; a number runs
// to a comma, a blank or a line end and must be a number whole (sign,
// digits with at most one point, an E or D exponent) that single precision
// can hold, or the file is refused, naming the line and the item; a text
// runs between double quotes, or to a comma or line end; after an item
// blanks and one comma are skipped. Only the order of the items matters, so
// LF-only and hand-edited files read the same way. A Ctrl-Z byte (the
// end-of-file mark of DOS editors) ends the data.

// ---- The layout of the working-variable lines ---------------------------

// One item of lines A to K: a working variable (a member of
// WorkingVariables, or of its Z-solve or pseudo-critical group), or one of
// the spare values that only the file carries.
struct WorkSlot {
  enum class Place { variable, zCoefficient, pseudoCritical, spare };
  Place place = Place::variable;
  float WorkingVariables::*variable = nullptr;
  float ZCoefficients::*zCoefficient = nullptr;         // in zCoefficients
  float PseudoCriticalResult::*pseudoCritical = nullptr;  // in pseudoCritical
  int spare = -1;                                       // index into spare
};

float& slotValue(WorkingVariables& work, const WorkSlot& slot);
float slotValue(const WorkingVariables& work, const WorkSlot& slot);

inline constexpr int kWorkLineCount = 11;      // lines A to K
inline constexpr std::size_t kWorkItems = 90;  // their items together
inline constexpr std::size_t kMaxDataFileBytes = 1 << 20;

// Items of lines A to K, in order.
inline constexpr std::array<int, kWorkLineCount> kWorkLineLengths = {10, 15, 7, 5, 10, 8, 9, 8, 6, 10, 2};

namespace detail {
constexpr WorkSlot v(float WorkingVariables::*m) { return WorkSlot{WorkSlot::Place::variable, m, nullptr, nullptr, -1}; }
constexpr WorkSlot z(float ZCoefficients::*m) { return WorkSlot{WorkSlot::Place::zCoefficient, nullptr, m, nullptr, -1}; }
constexpr WorkSlot pc(float PseudoCriticalResult::*m) {
  return WorkSlot{WorkSlot::Place::pseudoCritical, nullptr, nullptr, m, -1};
}
constexpr WorkSlot spare(int index) { return WorkSlot{WorkSlot::Place::spare, nullptr, nullptr, nullptr, index}; }
}  // namespace detail

// Lines A to K, item by item: what save writes and load sets.
inline constexpr std::array<WorkSlot, kWorkItems> kWorkSlots = [] {
  using W = WorkingVariables;
  using P = PseudoCriticalResult;
  using detail::pc;
  using detail::spare;
  using detail::v;
  using detail::z;
  return std::array<WorkSlot, kWorkItems>{{
      // A
      v(&W::gasFvfBbl), v(&W::saturatedOilFvf), v(&W::bubblePointOilFvf), v(&W::twoPhaseFvf), spare(0),
      v(&W::waterFvf), v(&W::brineWaterFvf), v(&W::gasFvf), v(&W::oilFvf), v(&W::twoPhaseFvfAbove),
      // B (viscosityX is also saturatedOilCompressibility)
      v(&W::viscosityX), v(&W::viscosityY), v(&W::waterCompressibility), v(&W::gasSaturatedWaterCompressibility),
      v(&W::brineCompressibility), spare(1), v(&W::rockCompressibility), v(&W::gasCompressibility),
      v(&W::undersaturatedOilCompressibility), v(&W::co2Fraction), v(&W::heatCapacityP),
      v(&W::reducedCompressibility), v(&W::totalCompressibility), v(&W::heatCapacityV),
      v(&W::brineBaseCompressibility),
      // C
      v(&W::gasGravity), pc(&P::hydrocarbonGravity), v(&W::correctedGasGravity), v(&W::grossHeatingValueDry),
      v(&W::grossHeatingValueWet), spare(2), v(&W::h2sFraction),
      // D
      v(&W::gasViscosity), v(&W::molecularWeight), v(&W::netHeatingValue), v(&W::n2Fraction), v(&W::oilGravity),
      // E
      v(&W::bubblePointPressure), pc(&P::pseudoCriticalPressure), pc(&P::hcPseudoCriticalPressure),
      pc(&P::correctedCriticalPressure), v(&W::saturationPressureKpa), v(&W::saturationPressure), v(&W::pressure),
      v(&W::criticalPressure), v(&W::pressureBar), v(&W::reducedPressure),
      // F
      spare(3), spare(4), v(&W::solutionGasOilRatio), v(&W::initialGasOilRatio), spare(5),
      v(&W::brineGasWaterRatio), v(&W::gasWaterRatio), v(&W::gasDensity),
      // G
      v(&W::separatorPressure), v(&W::separatorTemperature), spare(6), v(&W::salinityFactor),
      v(&W::gasSaturation), v(&W::oilSaturation), v(&W::standardPressure), v(&W::standardTemperature),
      v(&W::waterSaturation),
      // H
      v(&W::temperatureR), z(&ZCoefficients::trSquared), pc(&P::pseudoCriticalTemperature), pc(&P::hcPseudoCriticalTemperature),
      pc(&P::correctedCriticalTemperature), v(&W::temperatureF), v(&W::criticalTemperature),
      v(&W::reducedTemperature),
      // I
      v(&W::liveOilViscosity), v(&W::deadOilViscosity), spare(7), v(&W::waterViscosity), v(&W::brineViscosity),
      v(&W::undersaturatedOilViscosity),
      // J
      v(&W::saltWeightPercent), v(&W::porosity), spare(8), spare(9), spare(10), spare(11), v(&W::oilFvfRsSlope),
      v(&W::gasOilRatioSlope), spare(12), v(&W::saltConcentration),
      // K
      v(&W::reducedDensity), v(&W::zFactor),
  }};
}();

// ---- Pure parts: the file's bytes ---------------------------------------

// What a data file holds, read and checked, before anything is set.
struct DataFileContents {
  float componentCount = 0;
  // Only when componentCount is not 0: the total and one entry for each of
  // the first componentCount (at most 20) entries.
  float totalMolPercent = 0;
  std::vector<std::string> names;
  std::vector<float> molPercent;
  std::vector<int> componentNumber;
  std::array<float, kWorkItems> work{};  // lines A to K, in order
};

// The bytes of the data file for this composition, component table and
// working variables.
std::string serialiseDataFile(const Composition& composition, const ComponentTable& components,
                              const WorkingVariables& work);

// A blank between the items of a file (and after a typed file name): a
// space or a tab.
bool isBlank(char c);

// Reads and checks the bytes of a data file. Exactly one of the two is set:
// the contents, or a fault in words ("the file ends after 12 of its 95
// items", "component count 25 is outside 0 to 20", or for a damaged
// number 'line 7, item 2: "7.5abc" is not a number'). Changes nothing and
// accepts any bytes: the entry point for fuzzing.
struct DataFileParse {
  std::optional<DataFileContents> contents;
  std::string fault;
};
DataFileParse parseDataFile(std::string_view bytes);

// Sets the composition, the component names, the working variables and the
// twenty-two table entries from checked contents. When componentCount is 0
// the total and the composition lists keep their values.
void applyDataFile(Session& s, const DataFileContents& contents);

// ---- Files ----------------------------------------------------------------

// The whole of a regular file of at most kMaxDataFileBytes; a fault in words
// when it cannot be read.
std::optional<std::string> readDataFileBytes(const std::filesystem::path& name, std::string& bytes);

// Saves the session's working data under `name`; a fault in words if not.
std::optional<std::string> saveDataFileNamed(const Session& s, const std::filesystem::path& name);
// Loads the working data from `name`; a fault in words, with the session
// unchanged, if it cannot be read or checked.
std::optional<std::string> loadDataFileNamed(Session& s, const std::filesystem::path& name);

}  // namespace marola
