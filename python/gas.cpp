// Gas properties.

#include "functions.hpp"
#include "vectorize.hpp"

namespace marola::python {

void defineGasFunctions(py::module_& m) { (void)m; }

}  // namespace marola::python
