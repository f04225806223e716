// The marola Python module: the library's steps over NumPy arrays.

#include <pybind11/pybind11.h>

#include "multiphase/rock_compressibility.hpp"
#include "vectorize.hpp"

namespace py = pybind11;
using namespace marola;
using marola::python::Argument;
using marola::python::define;

namespace {


}  // namespace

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

  define<1, 1>(m, "rock_compressibility", {{{Quantity::porosity}}}, {Quantity::rockCompressibility},
               "Pore-volume compressibility of reservoir rock, 1/psi (1/bar with units='metric'),\n"
               "cf = 1.87e-6 phi^-0.415 (phi the porosity as a fraction), a power-law fit to rock data.\n"
               "porosity: % of bulk volume, 2 to 26 (option 10).",
               [](const std::array<float, 1>& in) -> Result<std::array<float, 1>> {
                 const auto r = rockCompressibilityStep({in[0]});
                 if (!r) return r.diagnostic();
                 return std::array<float, 1>{r->rockCompressibility};
               });
}
