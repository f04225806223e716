// Oil properties.

#include "functions.hpp"
#include "vectorize.hpp"

namespace marola::python {

void defineOilFunctions(py::module_& m) { (void)m; }

}  // namespace marola::python
