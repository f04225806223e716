#include "shell/main_menu.hpp"

#include <array>

#include "oil/bubble_point_screen.hpp"
#include "oil/oil_compressibility_screen.hpp"
#include "oil/oil_fvf_screen.hpp"
#include "oil/oil_viscosity_screen.hpp"
#include "gas/gas_composition_screen.hpp"
#include "gas/gas_compressibility_screen.hpp"
#include "gas/gas_fvf_screen.hpp"
#include "gas/gas_viscosity_screen.hpp"
#include "gas/pseudo_critical_screen.hpp"
#include "gas/z_factor_screen.hpp"
#include "input/data_file_screen.hpp"
#include "multiphase/rock_compressibility_screen.hpp"
#include "multiphase/total_compressibility_screen.hpp"
#include "multiphase/two_phase_fvf_screen.hpp"
#include "shell/title_screen.hpp"
#include "water/gas_water_ratio_screen.hpp"
#include "water/water_compressibility_screen.hpp"
#include "water/water_fvf_screen.hpp"
#include "water/water_viscosity_screen.hpp"

namespace marola {

namespace {

struct Option {
  OptionScreen screen;
  bool backAtOnce;  // the screen has its own "Return to Main Menu" choice
};

// Main-menu options 1 to 19.
const std::array<Option, 19> kOptions = {{
    /*  1 gas properties from composition */ {gasFromCompositionScreen, true},
    /*  2 gas formation volume factor     */ {gasFvfScreen, false},
    /*  3 gas isothermal compressibility  */ {gasCompressibilityScreen, false},
    /*  4 Pc & Tc from gas gravity        */ {pseudoCriticalScreen, false},
    /*  5 gas viscosity                   */ {gasViscosityScreen, false},
    /*  6 Z factor                        */ {zFactorScreen, false},
    /*  7 oil formation volume factor     */ {oilFvfScreen, false},
    /*  8 oil isothermal compressibility  */ {oilCompressibilityScreen, false},
    /*  9 oil viscosity                   */ {oilViscosityScreen, true},
    /* 10 rock compressibility            */ {rockCompressibilityScreen, false},
    /* 11 bubble point pressure           */ {bubblePointScreen, false},
    /* 12 gas/oil ratio                   */ {gasOilRatioScreen, false},
    /* 13 gas/water ratio                 */ {gasWaterRatioScreen, false},
    /* 14 two-phase formation vol. factor */ {twoPhaseFvfScreen, false},
    /* 15 total isothermal compressibility*/ {totalCompressibilityScreen, false},
    /* 16 water formation volume factor   */ {waterFvfScreen, true},
    /* 17 water isothermal compressibility*/ {waterCompressibilityScreen, true},
    /* 18 water viscosity & saturation P  */ {waterViscosityScreen, true},
    /* 19 read/write to file              */ {dataFileMenu, true},
}};

constexpr float kExitOption = 20;
// Where a reply that is not a number is named, below the prompt on row 16.
constexpr int kMenuMessageRow = 18;

// Selected option 1..19 for a typed number, or 0 when it selects no screen.
int selectedOption(float typed) {
  for (int option = 1; option <= 19; ++option) {
    if (typed == static_cast<float>(option)) return kOptions[option - 1].screen ? option : 0;
  }
  return 0;
}

void headingRow(Session& s, const char* left, int rightColumn, const char* right) {
  s.standardColours2();
  s.console.print(left);
  s.console.tab(rightColumn);
  s.console.print(right);
  s.console.tab(79);  // the band runs through column 78
  s.console.endLine();
}

void optionRow(Session& s, const char* left, const char* right, int fillThrough = 0) {
  s.standardColours1();
  s.console.print(left);
  if (right) {
    s.console.tab(45);
    s.console.print(right);
  }
  if (fillThrough) s.console.tab(fillThrough + 1);
  s.console.endLine();
}

// Asks "Back in Main Menu" and returns true when the answer is x or X.
bool askBackInMainMenu(Session& s) {
  Console& c = s.console;
  c.endLine();
  c.printLine("Back in Main Menu.  Would you like to try another option? ");
  c.endLine();
  s.standardForeground2();
  c.printLine(" Hit x to Exit, any other key to try again!");
  s.standardForeground1();
  c.discardKeys();
  std::string key = c.readKey();
  return key == "x" || key == "X";
}

}  // namespace

void drawMainMenu(Session& s) {
  Console& c = s.console;
  c.clear();
  s.standardColours2();
  c.spaces(4);
  headingRow(s, "G a s", 50, "M u l t i p h a s e");
  optionRow(s, "  1  Gas Properties from composition", "11  Bubble Pt. Pressure", 76);
  optionRow(s, "  2  Formation Volume Factor", "12  Gas/Oil Ratio               ");
  optionRow(s, "  3  Isothermal compressibility", "13  Gas/Water Ratio             ");
  optionRow(s, "  4  Pc & Tc from gas gravity", "14  Two Phase Form. Vol. Factor ");
  optionRow(s, "  5  Viscosity", "15  Total Isothermal Compress.  ");
  optionRow(s, "  6  Z factor ", nullptr, 36);
  headingRow(s, "     O I L", 45, "     W a t e r");
  optionRow(s, "  7  Formation Vol. Factor", "16  Formation Vol. Factor     ");
  optionRow(s, "  8  Isothermal Compressibility", "17  Isothermal Compressibility");
  optionRow(s, "  9  Viscosity ", "18  Viscosity  & Saturation P ");
  optionRow(s, "", nullptr);
  headingRow(s, "      R o c k", 45, "19  Read/Write to File");
  optionRow(s, " 10  Compressibility", "20  E X I T  this program", 74);
  optionRow(s, "", nullptr);
  s.standardColours1();
  c.print("select option & hit enter ");
  c.tab(35);
}

bool mainMenuPass(Session& s) {
  drawMainMenu(s);
  float menuOption = s.console.readNumber({}, kMenuMessageRow);
  s.standardColours1();
  s.showResults = 1;

  if (menuOption == kExitOption) {
    exitSequence(s);
    return false;
  }
  int option = selectedOption(menuOption);
  if (option) {
    kOptions[option - 1].screen(s);
    if (kOptions[option - 1].backAtOnce) return true;
  }
  if (askBackInMainMenu(s)) {
    exitSequence(s);
    return false;
  }
  return true;
}

void exitSequence(Session& s) {
  s.console.clear();
  s.console.printLine(" e x i t i n g   f r o m   m a r o l a 1 ");
  Console::pause(1000);
}

void runMarola(Session& s) {
  s.errorFlag = 0;
  titleAndDisplayOptions(s);
  while (mainMenuPass(s)) {
  }
}

}  // namespace marola
