#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "input/diagnostic.hpp"
#include "input/outcome.hpp"

namespace marola {

// Gas-free sodium-chloride brine over the whole range of reservoir
// conditions: 0 to 275 deg C, the saturation pressure to 200 MPa, 0 to
// 6 mol NaCl per kg of water.
//
// Density, compressibility and formation volume factor: Spivey, McCain and
// North, "Estimating density, formation volume factor, compressibility,
// methane solubility, and viscosity for oilfield brines at temperatures from
// 0 to 275 C, pressures to 200 MPa, and salinities to 5.7 mole/kg",
// J. Can. Pet. Tech. 43(7) (2004), its equations and Tables 2 and 4;
// also in McCain, Spivey and Lenn, "Petroleum Reservoir Fluid Property
// Correlations", PennWell 2011, chapter 4. Every coefficient is a rational
// function of tau = T / 100 (T in deg C):
//   X(T) = (a1 tau^2 + a2 tau + a3) / (a4 tau^2 + a5 tau + 1).
// The density of pure water at the reference pressure P0 = 70 MPa is
// rho_w0(T); from it, with E_w(T) and F_w(T),
//   I(P) = ln|E P / P0 + F| / E,   rho(T, P) = rho_0(T) exp(I(P) - I(P0)),
//   c = 1 / (P0 (E P / P0 + F)),
// and for brine of molality m the same with
//   rho_b0 = rho_w0 + D2 m^2 + D3/2 m^1.5 + D1 m + D1/2 m^0.5,
//   E_b = E_w + E_m m,  F_b = F_w + F3/2 m^1.5 + F1 m + F1/2 m^0.5.
// The saturation pressure is the vapour-pressure equation the paper takes
// from Wagner and Pruss (1993):
//   ln(Ps / Pc) = (Tc / T) (a1 v + a2 v^1.5 + a3 v^3 + a4 v^3.5 + a5 v^4 + a6 v^7.5),
//   v = 1 - T / Tc, Tc = 647.096 K, Pc = 22.064 MPa.
// Gas-free Bw is the brine's density at standard conditions (60 deg F,
// 14.696 psia) over its density at T and P: the same mass in both volumes.
//
// Viscosity: Mao and Duan, "The viscosity of aqueous alkali-chloride
// solutions up to 623 K, 1,000 bar, and high ionic strength", Int. J.
// Thermophys. 30 (2009) 1510-1523, as McCain, Spivey and Lenn give it (with
// the pure-water density above; T in kelvin, rho in g/cm3, mu in Pa s):
//   ln mu_w = sum(d_i T^(i-3), i = 1..5) + rho_w sum(d_i T^(i-8), i = 6..10),
//   ln(mu_b / mu_w) = A m + B m^2 + C m^3,
//   A = a0 + a1 T + a2 T^2, B = b0 + b1 T + b2 T^2, C = c0 + c1 T.
// Its data reach 100 MPa; above, to 200 MPa, it is carried on unchanged.
//
// The functions below work in the papers' units: deg C, MPa, mol/kg, g/cm3,
// 1/MPa and mPa s (cp), each from single-precision inputs in double
// precision, rounded once where stored. The step works in field units.

// ---- Correlations -----------------------------------------------------------

// a1 to a5 of one rational coefficient X(T).
using SpiveyCoefficients = std::array<double, 5>;

// Pure water (Table 2 of the paper).
inline constexpr SpiveyCoefficients kSpiveyWaterDensity70 = {-0.127213, 0.645486, 1.03265, -0.070291, 0.639589};
inline constexpr SpiveyCoefficients kSpiveyWaterE = {4.221, -3.478, 6.221, 0.5182, -0.4405};
inline constexpr SpiveyCoefficients kSpiveyWaterF = {-11.403, 29.932, 27.952, 0.20684, 0.3768};
// Brine (Table 4 of the paper).
inline constexpr SpiveyCoefficients kSpiveyBrineD2 = {-7.925e-05, -1.93e-06, -3.4254e-04, 0, 0};
inline constexpr SpiveyCoefficients kSpiveyBrineD32 = {1.0998e-03, -2.8755e-03, -3.5819e-03, -0.72877, 1.92016};
inline constexpr SpiveyCoefficients kSpiveyBrineD1 = {-7.6402e-03, 3.6963e-02, 4.36083e-02, -0.333661, 1.185685};
inline constexpr SpiveyCoefficients kSpiveyBrineD12 = {3.746e-04, -3.328e-04, -3.346e-04, 0, 0};
inline constexpr SpiveyCoefficients kSpiveyBrineE = {0, 0, 0.1353, 0, 0};
inline constexpr SpiveyCoefficients kSpiveyBrineF32 = {-1.409, -0.361, -0.2532, 0, 9.216};
inline constexpr SpiveyCoefficients kSpiveyBrineF1 = {0, 5.614, 4.6782, -0.307, 2.6069};
inline constexpr SpiveyCoefficients kSpiveyBrineF12 = {-0.1127, 0.2047, -0.0452, 0, 0};

// The reference pressure of the density equations, MPa.
inline constexpr double kSpiveyReferencePressure = 70;
// Standard conditions of Bw: 60 deg F and 14.696 psia.
inline constexpr double kBrineStandardTemperatureF = 60;
inline constexpr double kBrineStandardPressure = 14.696;  // psia
// Molar mass of NaCl, g/mol.
inline constexpr double kSodiumChlorideMolarMass = 58.4428;

// X(T) of one coefficient at T in deg C.
double spiveyCoefficient(const SpiveyCoefficients& a, double celsius);

// Molality of NaCl, mol per kg of water, of a brine holding `ppm` parts per
// million by weight (mg NaCl per kg of brine): m = 1000 w / (M (1 - w)),
// w = ppm / 1e6. Fault notComputable for a negative ppm or 1e6 and above.
Computed<float> sodiumChlorideMolality(float ppm);

// Saturation pressure of pure water, MPa, at T in deg C (Wagner and Pruss).
// Fault notComputable at or above the critical temperature.
Computed<float> spiveySaturationPressure(float celsius);

// Density of pure water, g/cm3, at T in deg C and P in MPa.
Computed<float> spiveyWaterDensity(float celsius, float mpa);

// Density of pure water on the saturation curve, g/cm3: the density above
// at the saturation pressure of the temperature (deg C). Fault
// notComputable at or above the critical temperature.
Computed<float> spiveySaturatedWaterDensity(float celsius);

// Density of brine, g/cm3, at T in deg C, P in MPa and molality m (pure
// water at m = 0). Fault notComputable for a negative m or a result that is
// not finite in single precision.
Computed<float> spiveyBrineDensity(float celsius, float mpa, float molality);

// Isothermal compressibility of brine, 1/MPa.
Computed<float> spiveyBrineCompressibility(float celsius, float mpa, float molality);

// Gas-free formation volume factor of brine, m3/m3 (bbl/STB): its density at
// 60 deg F and 14.696 psia over its density at T and P.
Computed<float> spiveyBrineFvf(float celsius, float mpa, float molality);

// Viscosity of brine, mPa s (cp), at T in deg C, P in MPa and molality m
// (pure water at m = 0).
Computed<float> maoDuanBrineViscosity(float celsius, float mpa, float molality);

// ---- Ranges -----------------------------------------------------------------

// 0 to 275 deg C (32 to 527 deg F); the saturation pressure at the
// temperature to 29007.5 psia (199.9997 MPa; the low bound here stands for
// the saturation pressure, which the step puts in its place); 0 to 259619
// ppm NaCl, the largest whole ppm within 6 mol/kg. Every bound included.
inline constexpr std::array<Range, 3> kSpiveyBrineRanges = {{
    {Quantity::temperature, 32, 527, "ERROR in brine: T=", " not in range 32 to 527 degF.", Next::endOption, ""},
    {Quantity::pressure, 0, 29007.5, "ERROR in brine: P=", " not in range Psat to 29007.5 psia.", Next::endOption,
     ""},
    {Quantity::saltConcentration, 0, 259619, "ERROR in brine: ppm NaCl=", " not in range 0 to 259619.",
     Next::endOption, ""},
}};
inline constexpr const Range& kSpiveyBrineTemperatureRange = kSpiveyBrineRanges[0];
inline constexpr const Range& kSpiveyBrinePressureRange = kSpiveyBrineRanges[1];
inline constexpr const Range& kSpiveyBrineSaltRange = kSpiveyBrineRanges[2];
inline constexpr RangeTable kSpiveyBrineRangeTable{"brine (Spivey, McCain and North)", kSpiveyBrineRanges};

// ---- The step ---------------------------------------------------------------

// Every property of gas-free brine at one temperature, pressure and salt
// content: the temperature range, the saturation pressure, the pressure
// range (from the saturation pressure), the salt range, then the properties.
struct SpiveyBrineInputs {
  float temperature = 0;        // deg F
  float pressure = 0;           // psia
  float saltConcentration = 0;  // ppm NaCl
};
struct SpiveyBrineResult {
  float temperatureC = 0;          // deg C
  float pressureMpa = 0;           // MPa
  float molality = 0;              // mol NaCl per kg of water
  float saturationPressure = 0;    // psia, of pure water at the temperature
  float density = 0;               // lb/cu ft, at T and P
  float standardDensity = 0;       // lb/cu ft, at 60 deg F and 14.696 psia
  float waterFvf = 0;              // bbl/STB, gas-free
  float waterCompressibility = 0;  // 1/psi
  float waterViscosity = 0;        // cp
};
Result<SpiveyBrineResult> spiveyBrineStep(const SpiveyBrineInputs& in);

}  // namespace marola
