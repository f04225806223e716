#pragma once

// The module's functions, one file a layer of the library.

#include <pybind11/pybind11.h>

namespace marola::python {

void defineGasFunctions(pybind11::module_& m);
void defineOilFunctions(pybind11::module_& m);
void defineWaterFunctions(pybind11::module_& m);
void defineMultiphaseFunctions(pybind11::module_& m);

}  // namespace marola::python
