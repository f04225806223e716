#pragma once

namespace marola {

// The eight colour numbers through which every screen picks its colours.
// Entries are stored as typed (single precision) and rounded when applied.
struct ColourScheme {
  float standardForeground1 = 14;
  float standardBackground1 = 0;
  float standardForeground2 = 15;
  float standardBackground2 = 0;
  float errorForeground = 15;
  float errorBackground = 0;
  // Warnings are printed over the background in force, black in this scheme,
  // so the start scheme takes light grey rather than black.
  float warningForeground = 7;
  float warningBackground = 0;

  static ColourScheme monochrome() { return ColourScheme{}; }
  static ColourScheme preset();
};

// Applies a stored entry: rounded to the nearest whole number, half away
// from zero. A number the console cannot show (outside 0..limit, NaN)
// takes `fallback`, the entry's value in the monochrome scheme.
int applyColour(float entry, int limit, int fallback);

}  // namespace marola
