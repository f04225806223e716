#include "water/spivey_brine.hpp"

#include <cmath>
#include <utility>

#include "input/units.hpp"
#include "input/stored_values.hpp"

namespace marola {

namespace {

constexpr std::string_view kRoutine = "brine";

// The vapour-pressure equation's constants.
constexpr double kCriticalTemperatureK = 647.096;
constexpr double kCriticalPressureMpa = 22.064;
constexpr std::array<double, 6> kVapourPressure = {-7.85951783, 1.84408259, -11.7866497,
                                                   22.6807411,  -15.9618719, 1.80122502};

// Mao and Duan: d1 to d10 of pure water, then NaCl's a0..a2, b0..b2, c0, c1.
constexpr std::array<double, 10> kMaoDuanWater = {0.28853170e7,  -0.11072577e5, -0.90834095e1, 0.30925651e-1,
                                                  -0.27407100e-4, -0.19283851e7, 0.56216046e4,  0.13827250e2,
                                                  -0.47609523e-1, 0.35545041e-4};
constexpr std::array<double, 3> kMaoDuanA = {-0.21319213, 0.13651589e-2, -0.12191756e-5};
constexpr std::array<double, 3> kMaoDuanB = {0.69161945e-1, -0.27292263e-3, 0.20852448e-6};
constexpr std::array<double, 2> kMaoDuanC = {-0.25988855e-2, 0.77989227e-5};

Diagnostic notComputable(Quantity quantity, float value, std::string_view result) {
  return problemDiagnostic(Problem::notComputable, quantity, value, notComputableText(kRoutine, result), "");
}

double saturationPressureMpa(double celsius) {
  const double kelvin = celsius + si::kelvinAtZeroCelsius;
  const double v = 1 - kelvin / kCriticalTemperatureK;
  if (!(v > 0)) return std::nan("");
  const double sum = kVapourPressure[0] * v + kVapourPressure[1] * std::pow(v, 1.5) +
                     kVapourPressure[2] * v * v * v + kVapourPressure[3] * std::pow(v, 3.5) +
                     kVapourPressure[4] * v * v * v * v + kVapourPressure[5] * std::pow(v, 7.5);
  return kCriticalPressureMpa * std::exp(kCriticalTemperatureK / kelvin * sum);
}

// rho_0 (at 70 MPa), E and F of brine of molality m at T (pure water at 0).
struct DensityCoefficients {
  double density70 = 0;
  double e = 0;
  double f = 0;
};

DensityCoefficients densityCoefficients(double celsius, double molality) {
  const double root = std::sqrt(molality);
  const double m15 = molality * root;
  DensityCoefficients k;
  k.density70 = spiveyCoefficient(kSpiveyWaterDensity70, celsius) +
                spiveyCoefficient(kSpiveyBrineD2, celsius) * molality * molality +
                spiveyCoefficient(kSpiveyBrineD32, celsius) * m15 + spiveyCoefficient(kSpiveyBrineD1, celsius) * molality +
                spiveyCoefficient(kSpiveyBrineD12, celsius) * root;
  k.e = spiveyCoefficient(kSpiveyWaterE, celsius) + spiveyCoefficient(kSpiveyBrineE, celsius) * molality;
  k.f = spiveyCoefficient(kSpiveyWaterF, celsius) + spiveyCoefficient(kSpiveyBrineF32, celsius) * m15 +
        spiveyCoefficient(kSpiveyBrineF1, celsius) * molality + spiveyCoefficient(kSpiveyBrineF12, celsius) * root;
  return k;
}

double density(double celsius, double mpa, double molality) {
  const DensityCoefficients k = densityCoefficients(celsius, molality);
  const auto integral = [&](double p) { return std::log(std::fabs(k.e * p / kSpiveyReferencePressure + k.f)) / k.e; };
  return k.density70 * std::exp(integral(mpa) - integral(kSpiveyReferencePressure));
}

double compressibility(double celsius, double mpa, double molality) {
  const DensityCoefficients k = densityCoefficients(celsius, molality);
  return 1 / (kSpiveyReferencePressure * (k.e * mpa / kSpiveyReferencePressure + k.f));
}

double standardDensity(double molality) {
  return density(units::celsiusFromFahrenheit(kBrineStandardTemperatureF),
                 units::megapascalsFromPsi(kBrineStandardPressure), molality);
}

double viscosity(double celsius, double mpa, double molality) {
  const double t = celsius + si::kelvinAtZeroCelsius;
  const double rho = density(celsius, mpa, 0);
  double lnWater = 0;
  for (int i = 1; i <= 5; ++i) lnWater += kMaoDuanWater[i - 1] * std::pow(t, i - 3);
  for (int i = 6; i <= 10; ++i) lnWater += rho * kMaoDuanWater[i - 1] * std::pow(t, i - 8);
  const double a = kMaoDuanA[0] + kMaoDuanA[1] * t + kMaoDuanA[2] * t * t;
  const double b = kMaoDuanB[0] + kMaoDuanB[1] * t + kMaoDuanB[2] * t * t;
  const double c = kMaoDuanC[0] + kMaoDuanC[1] * t;
  const double m = molality;
  const double lnRelative = ((c * m + b) * m + a) * m;
  return std::exp(lnWater + lnRelative) * 1000;  // Pa s to mPa s
}

bool usable(float molality) { return molality >= 0 && std::isfinite(molality); }

}  // namespace

double spiveyCoefficient(const SpiveyCoefficients& a, double celsius) {
  const double tau = celsius / 100;
  return ((a[0] * tau + a[1]) * tau + a[2]) / ((a[3] * tau + a[4]) * tau + 1);
}

Computed<float> sodiumChlorideMolality(float ppm) {
  if (!(0 <= ppm && ppm < 1e6)) return withFault(Computed<float>{}, Fault::notComputable);
  const double w = static_cast<double>(ppm) / 1e6;
  return singlePrecision(1000 * w / (kSodiumChlorideMolarMass * (1 - w)));
}

Computed<float> spiveySaturationPressure(float celsius) { return singlePrecision(saturationPressureMpa(celsius)); }

Computed<float> spiveyWaterDensity(float celsius, float mpa) { return singlePrecision(density(celsius, mpa, 0)); }

Computed<float> spiveySaturatedWaterDensity(float celsius) {
  const double saturation = saturationPressureMpa(celsius);
  if (!std::isfinite(saturation)) return withFault(Computed<float>{}, Fault::notComputable);
  return singlePrecision(density(celsius, saturation, 0));
}

Computed<float> spiveyBrineDensity(float celsius, float mpa, float molality) {
  if (!usable(molality)) return withFault(Computed<float>{}, Fault::notComputable);
  return singlePrecision(density(celsius, mpa, molality));
}

Computed<float> spiveyBrineCompressibility(float celsius, float mpa, float molality) {
  if (!usable(molality)) return withFault(Computed<float>{}, Fault::notComputable);
  return singlePrecision(compressibility(celsius, mpa, molality));
}

Computed<float> spiveyBrineFvf(float celsius, float mpa, float molality) {
  if (!usable(molality)) return withFault(Computed<float>{}, Fault::notComputable);
  return singlePrecision(standardDensity(molality) / density(celsius, mpa, molality));
}

Computed<float> maoDuanBrineViscosity(float celsius, float mpa, float molality) {
  if (!usable(molality)) return withFault(Computed<float>{}, Fault::notComputable);
  return singlePrecision(viscosity(celsius, mpa, molality));
}

Result<SpiveyBrineResult> spiveyBrineStep(const SpiveyBrineInputs& in) {
  if (auto d = checkRange(kSpiveyBrineTemperatureRange, in.temperature)) return std::move(*d);
  SpiveyBrineResult r;
  r.temperatureC = toSingle(units::celsiusFromFahrenheit(in.temperature));
  const double saturation = units::psiFromMegapascals(saturationPressureMpa(r.temperatureC));
  if (!storeSingle(saturation, r.saturationPressure)) {
    return notComputable(Quantity::temperature, in.temperature, "the saturation pressure");
  }
  Range pressureRange = kSpiveyBrinePressureRange;
  pressureRange.low = r.saturationPressure;
  if (auto d = checkRange(pressureRange, in.pressure)) return std::move(*d);
  if (auto d = checkRange(kSpiveyBrineSaltRange, in.saltConcentration)) return std::move(*d);
  const Computed<float> molality = sodiumChlorideMolality(in.saltConcentration);
  if (!molality.ok()) return notComputable(Quantity::saltConcentration, in.saltConcentration, "the molality");
  r.molality = molality.value;
  r.pressureMpa = toSingle(units::megapascalsFromPsi(in.pressure));

  const double t = r.temperatureC;
  const double p = r.pressureMpa;
  const double m = r.molality;
  const double rho = density(t, p, m);
  const double rhoStandard = standardDensity(m);
  const double perPsi = units::megapascalsFromPsi(1);
  if (!storeSingle(units::poundsPerCubicFootFromGramsPerCc(rho), r.density) ||
      !storeSingle(units::poundsPerCubicFootFromGramsPerCc(rhoStandard), r.standardDensity) ||
      !storeSingle(rhoStandard / rho, r.waterFvf) ||
      !storeSingle(compressibility(t, p, m) * perPsi, r.waterCompressibility) ||
      !storeSingle(viscosity(t, p, m), r.waterViscosity)) {
    return notComputable(Quantity::pressure, in.pressure, "the brine properties");
  }
  return r;
}

}  // namespace marola
