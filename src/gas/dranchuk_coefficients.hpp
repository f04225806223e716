#pragma once

// The Dranchuk-Purvis-Robinson fit as the program holds it, shared by the
// point-by-point Z solve and the batch solve (not installed).

namespace marola::dranchuk {

constexpr double kA1 = 0.3151;
constexpr double kA2 = -1.0467;
constexpr double kA3 = -0.5783;
constexpr double kA4 = 0.5353;
constexpr double kA5 = -0.6123;
constexpr double kA5A6 = 0.06423;
constexpr double kA7 = 0.6816;
constexpr double kA8 = 0.6845;
constexpr double kPressureFactor = 0.27;

// The start of the solve: 0.27 Pr / Tr + 0.24 - 0.087 Tr, held to 0.1 .. 2.
constexpr double kStartOffset = 0.24;
constexpr double kStartSlope = 0.087;
constexpr double kMinInitialDensity = 0.1;
constexpr double kMaxInitialDensity = 2.0;

}  // namespace marola::dranchuk
