#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "input/component_table.hpp"

namespace marola {

// The project's readable component table (data/components.csv), from which
// make_gasprop writes the property file. Not part of the program.

// One row of the project's readable component table (data/components.csv),
// from which the property file is written.
struct ComponentRow {
  int number = 0;
  ComponentConstants constants;
  std::string cpForm;  // "linear" or "log"
};

// Parses the component table: a header line, then one row per component
// with the columns number, name, sg, tc_R, pc_psia, nhv_btu_scf,
// ghv_btu_scf, cp_A, cp_B, cp_form, followed by further columns that are not
// used (double-quoted fields may hold commas). Numbers are read as single
// precision, correctly rounded; "nan" and "inf" are not numbers, and the
// number column must hold a whole number from 0 to 65535. Throws
// std::runtime_error naming the line of the first fault.
std::vector<ComponentRow> parseComponentTable(std::string_view csvText);

}  // namespace marola
