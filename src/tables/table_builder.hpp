#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tables/pvt_tables.hpp"

namespace marola {

// The tables, or the refusal: each line of it one message, in the units of
// the inputs, naming the calculation, the table row's pressure and the
// option to change.
struct PvtTablesOutcome {
  std::optional<PvtTables> tables;
  std::vector<std::string> refusal;
};
PvtTablesOutcome buildPvtTables(const PvtTableInputs& inputs);

}  // namespace marola
