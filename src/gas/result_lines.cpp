#include "gas/result_lines.hpp"

namespace marola {

void printPressureAndTemperature(Session& s) {
  Console& c = s.console;
  c.tab(10);
  c.print("at P=");
  c.printNumber(s.work.pressure);
  c.printLine(" psia");
  c.tab(13);
  c.print("T=");
  c.printNumber(s.work.temperatureF);
  c.printLine(" degF");
}

}  // namespace marola
