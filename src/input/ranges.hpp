#pragma once

// Ranges as data and their one check live with the diagnostics they give.
#include "input/diagnostic.hpp"
