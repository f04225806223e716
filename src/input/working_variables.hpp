#pragma once

#include <array>

#include "input/stored_values.hpp"

namespace marola {

// The working variables that one calculation leaves for another (and that a
// data file saves). Every stored value is single precision; one name is one
// variable throughout the program. All start at 0.
struct WorkingVariables {
  // Inputs copied from the input table.
  float pressure = 0;              // psia
  float temperatureF = 0;          // deg F
  float temperatureR = 0;          // deg R
  float criticalPressure = 0;      // psia
  float criticalTemperature = 0;   // deg R
  float standardPressure = 0;      // psia
  float standardTemperature = 0;   // deg R
  float gasGravity = 0;            // air = 1
  float co2Fraction = 0;           // mole fraction
  float h2sFraction = 0;           // mole fraction
  float n2Fraction = 0;            // mole fraction
  float molecularWeight = 0;
  float oilGravity = 0;            // deg API
  float bubblePointPressure = 0;   // psia
  float initialGasOilRatio = 0;    // scf/STB
  float separatorPressure = 0;     // psia
  float separatorTemperature = 0;  // deg F
  float gasSaturation = 0;         // percent
  float oilSaturation = 0;         // percent
  float waterSaturation = 0;       // percent
  float porosity = 0;              // percent
  float saltConcentration = 0;     // ppm

  // Z factor and its solve.
  float reducedPressure = 0;
  float reducedTemperature = 0;
  float zFactor = 0;
  float reducedDensity = 0;
  float iterationCount = 0;
  float iterationLimit = 0;
  ZCoefficients zCoefficients;    // of the last solve
  ZEvaluation zLastEvaluation;    // at the iterate before the final update

  // Pseudo-critical constants from gas gravity.
  PseudoCriticalResult pseudoCritical;

  // Gas properties.
  float gasFvf = 0;                  // cu ft/scf
  float gasFvfBbl = 0;               // bbl/scf
  float densityDerivative = 0;
  float reducedCompressibility = 0;
  float gasCompressibility = 0;      // 1/psi
  float gasDensity = 0;              // g/cc
  // viscosityX is also saturatedOilCompressibility: one stored value.
  float viscosityX = 0;
  float viscosityY = 0;
  float gasViscosity = 0;            // cp
  float& saturatedOilCompressibility() { return viscosityX; }

  // Gas from composition.
  float netHeatingValue = 0;         // BTU/scf
  float grossHeatingValueDry = 0;    // BTU/scf
  float grossHeatingValueWet = 0;    // BTU/scf
  float mixtureMolecularWeight = 0;
  float heatCapacityP = 0;
  float heatCapacityV = 0;
  float heatCapacityRatio = 0;

  // Oil.
  float correctedGasGravity = 0;
  float solutionGasOilRatio = 0;     // scf/STB
  float gasOilRatioSlope = 0;        // scf/STB per psi
  float saturatedOilFvf = 0;
  float bubblePointOilFvf = 0;
  float oilFvf = 0;
  float oilFvfRsSlope = 0;
  float undersaturatedOilCompressibility = 0;
  float liveOilViscosity = 0;
  float deadOilViscosity = 0;
  float undersaturatedOilViscosity = 0;

  // Water.
  float waterFvf = 0;
  float brineWaterFvf = 0;
  float waterCompressibility = 0;
  float gasSaturatedWaterCompressibility = 0;
  float brineCompressibility = 0;
  float brineBaseCompressibility = 0;
  float saturationPressureKpa = 0;
  float saturationPressure = 0;
  float pressureBar = 0;
  float waterViscosity = 0;
  float brineViscosity = 0;
  float brineGasWaterRatio = 0;
  float gasWaterRatio = 0;
  float salinityFactor = 0;
  float saltWeightPercent = 0;
  // The water viscosity works in kelvin and deg C and keeps them in these
  // stored values: temperatureK is temperatureR, temperatureC is
  // zCoefficients.trSquared.
  float& temperatureK() { return temperatureR; }
  float& temperatureC() { return zCoefficients.trSquared; }

  // Multiphase and rock.
  float saturationSum = 0;  // Sw + So + Sg, percent
  float oilFraction = 0;    // So / saturationSum
  float waterFraction = 0;  // Sw / saturationSum
  float gasFraction = 0;    // Sg / saturationSum
  float twoPhaseFvf = 0;
  float twoPhaseFvfAbove = 0;
  float totalCompressibility = 0;
  float rockCompressibility = 0;

  // Values a data file carries that no calculation uses.
  std::array<float, 13> spare{};
};

}  // namespace marola
