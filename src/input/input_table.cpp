#include "input/input_table.hpp"

namespace marola {

InputTable::InputTable() {
  // Names and units are exact, trailing spaces included: the form prints
  // them as they stand.
  static const char* const kNames[kEntries][2] = {
      {"CO2 ", "Mol frac"},
      {"Gas grav. ", "sp. gr."},
      {"H2S ", "Mol frac"},
      {"Mol. Wt.", "        "},
      {"N2  ", "Mol frac"},
      {"Tot. # comps.", "        "},
      {"Oil grav. ", "API deg"},
      {"Option ", "        "},
      {"Option ", "       "},
      {"Bub. Pt. P", "psia    "},
      {"Pressure ", "psia    "},
      {"Crit. P ", "psia    "},
      {"Init. Gas/Oil ", "scf/bbl "},
      {"Sep. P ", "psia    "},
      {"Sep. T ", "deg F "},
      {"Gas Sat. ", "%       "},
      {"Oil Sat. ", "%       "},
      {"Std. P ", "psia    "},
      {"Water Sat. ", "%       "},
      {"T    ", "deg F "},
      {"Crit. T ", "deg R "},
      {"Porosity ", "%       "},
      {"Salt concen. ", "ppm     "},
      {"Red. density ", "       "},
  };
  for (int i = 0; i < kEntries; ++i) {
    entries_[i].name = kNames[i][0];
    entries_[i].unit = kNames[i][1];
    entries_[i].value = 0;
  }
}

}  // namespace marola
