"""marola: reservoir fluid and rock properties from published correlations.

Every function takes scalars or NumPy arrays (broadcast together as NumPy
does) by position or by keyword, and returns floats for scalar inputs or
float64 arrays holding the library's single-precision results. Field units
by default; units="metric" takes and gives OPM's METRIC units. An input
outside a correlation's range raises RangeError (a ValueError) naming the
first failing element; errors="nan" gives NaN there instead. threads= sets
how many threads a large array is split over (0, the default: all cores).
"""

from ._marola import *  # noqa: F401,F403
from ._marola import RangeError  # noqa: F401
