// Multiphase and rock properties (options 10, 14 and 15).

#include "functions.hpp"
#include "multiphase/rock_compressibility.hpp"
#include "vectorize.hpp"

namespace marola::python {

void defineMultiphaseFunctions(py::module_& m) {
  define<1, 1>(m, "rock_compressibility", {{{Quantity::porosity}}}, {Quantity::rockCompressibility},
               {10, "Pore-volume compressibility of reservoir rock from its porosity",
                "cf = 1.87e-6 phi^-0.415 (phi the porosity as a fraction), a power-law fit to rock data of 2 to 26 % "
                "porosity.",
                {kRockCompressibilityRangeTable}, ""},
               [](const std::array<float, 1>& in) -> Result<std::array<float, 1>> {
                 const auto r = rockCompressibilityStep({in[0]});
                 if (!r) return r.diagnostic();
                 return std::array<float, 1>{r->rockCompressibility};
               });
}

}  // namespace marola::python
