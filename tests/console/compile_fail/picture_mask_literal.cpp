// Built by the PictureMask.*Literal tests only: with MAROLA_MASK set to a
// literal, this file compiles when the mask is a valid picture and fails to
// compile, at the mask, when it is not.
#include "console/number_format.hpp"

std::string printedThroughTheMask() { return marola::formatMasked(12.5f, MAROLA_MASK); }
