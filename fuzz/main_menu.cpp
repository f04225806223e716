// The whole program from its first screen, driven by arbitrary keys: the
// title, the display options, the main menu and whatever option screens it
// offers (every option the menu gains is reached through it). No crash, no
// hang, no exception but the end of the keys, the cursor never outside the
// screen, and no "inf" or "nan" on it (typed text cannot spell either: see
// fuzz_support.hpp). The component property file is the one the build
// writes; the program runs in a scratch folder, so whatever it saves lands
// there and is removed after each run.
#include "fuzz_support.hpp"
#include "input/session.hpp"
#include "shell/main_menu.hpp"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  marola::fuzz::enterScratchFolder(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  marola::fuzz::WatchedTerminal terminal(data, size);
  marola::Session s(terminal);
  s.installDirectory = MAROLA_GASPROP_DIR;
  try {
    marola::runMarola(s);
  } catch (const marola::ScriptExhausted&) {
  }
  marola::fuzz::checkScreen(s.console.screen());
  marola::fuzz::showFinalScreen(s.console.screen());
  marola::fuzz::emptyScratchFolder();
  return 0;
}
