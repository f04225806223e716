// Water properties.

#include "functions.hpp"
#include "vectorize.hpp"

namespace marola::python {

void defineWaterFunctions(py::module_& m) { (void)m; }

}  // namespace marola::python
