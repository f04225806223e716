// The marola Python module: the library's steps over NumPy arrays.

#include <pybind11/pybind11.h>

#include "functions.hpp"
#include "vectorize.hpp"

namespace py = pybind11;

PYBIND11_MODULE(_marola, m) {
  py::options options;
  options.disable_function_signatures();
  m.doc() = "Reservoir fluid and rock properties from published correlations (marola's engine).";
  marola::python::rangeErrorType() = py::reinterpret_borrow<py::object>(
      PyErr_NewExceptionWithDoc("marola.RangeError",
                                "An input outside its correlation's range (a ValueError). Its message is the "
                                "plain form of the diagnostic; attributes quantity, value, low, high and index "
                                "(the first failing element, None for a scalar call).",
                                PyExc_ValueError, nullptr));
  m.attr("RangeError") = marola::python::rangeErrorType();
  m.attr("_signatures") = py::dict();

  marola::python::defineGasFunctions(m);
  marola::python::defineOilFunctions(m);
  marola::python::defineWaterFunctions(m);
  marola::python::defineMultiphaseFunctions(m);
  marola::python::defineBlackOil(m);
  marola::python::definePvtTables(m);
}
