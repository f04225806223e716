#include "gas/gas_composition_screen.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "console/number_format.hpp"
#include "gas/property_file.hpp"
#include "gas/pseudo_critical_screen.hpp"
#include "input/messages.hpp"

namespace marola {

namespace {

constexpr int kAttemptsPerComponent = 3;
constexpr int kReturnToMainMenu = 6;

void leave(Session& s) { s.standardColours1(); }

// A fault of the property file in the error foreground, broken at blanks
// into lines of the screen's width (a path stays whole where it fits a line).
void propertyFileFaultLines(Session& s, const std::string& fault) {
  s.errorForeground();
  for (const std::string& line : wrapWords(fault, Screen::kColumns)) s.console.printLine(line);
}

// An error line of the option's own kind, then the " hit ENTER to continue."
// prompt, for the faults that end the option before it computes anything.
void reportAndLeave(Session& s, const std::string& message) {
  Console& c = s.console;
  c.endLine();
  reportError(s, message);
  leave(s);
}

// ---- composition entry ----

// Steps through the typed composition. False when the option is to end:
// three wrong attempts for one component (the colours stay as they are), or
// a count or total it cannot use (reported, standard colours 1).
bool enterComposition(Session& s) {
  Console& c = s.console;
  Composition& comp = s.composition;

  float count = c.readNumber(" Enter total number of components ");
  if (!isWholeComponentCount(count)) {
    reportAndLeave(s, "ERROR: number of components must be a whole number from 1 to 20.");
    return false;
  }
  comp = Composition{};
  comp.componentCount = count;
  comp.totalMolPercent = 0;

  const int entries = static_cast<int>(count);
  for (int k = 1; k <= entries; ++k) {
    const std::size_t slot = static_cast<std::size_t>(k);
    int attempts = 0;
    for (;;) {
      c.print(" Enter name and mol % of component #");
      c.printNumber(static_cast<float>(k));
      c.endLine();
      // The name's fault, if any.
      auto nameFault = [&](int number) -> const char* {
        if (number == 0) return "ERROR: component name not in list.  Please try again.";
        for (int j = 1; j < k; ++j)
          if (comp.componentNumber[static_cast<std::size_t>(j)] == number)
            return "ERROR: component already entered.  Please try again.";
        return nullptr;
      };
      // A mol % that is not a number, after a name that serves, is refused
      // as every number reply is: the line is asked for again in its place,
      // and no attempt is spent.
      InputLine line = c.readCheckedLine([&](const InputLine& typed) -> std::optional<std::string> {
        InputLine items = typed;
        const int number = lookUpComponent(s.components, items.text());
        const std::string percentText = items.field();
        if (nameFault(number) != nullptr || parseWholeNumber(percentText)) return std::nullopt;
        return refusedNumberMessage(percentText);
      });
      std::string name = line.text();
      const std::optional<float> percent = parseWholeNumber(line.field());

      int number = lookUpComponent(s.components, name);
      const char* fault = nameFault(number);
      comp.molPercent[slot] = percent.value_or(0.0f);
      if (!fault && !(comp.molPercent[slot] >= 0)) fault = "ERROR: mol % must not be negative.  Please try again.";
      if (!fault) {
        comp.totalMolPercent += comp.molPercent[slot];  // beyond single range: inf, rejected below
        comp.componentNumber[slot] = number;
        break;
      }
      c.endLine();
      s.errorForeground();
      c.printLine(fault);
      s.standardForeground2();
      if (++attempts >= kAttemptsPerComponent) {
        c.endLine();
        // The option ends here: the message waits to be read.
        reportError(s, "ERROR: leaving Gas Properties routine.");
        return false;
      }
    }
  }

  const float total = comp.totalMolPercent;
  if (total == 0) {
    reportAndLeave(s, "ERROR: sum of mol %=" + formatNumber(total) + ", no mol fractions can be formed.");
    return false;
  }
  if (!std::isfinite(total)) {
    reportAndLeave(s, "ERROR: sum of mol % too large, no mol fractions can be formed.");
    return false;
  }
  if (normalisationChangesComposition(total)) {
    c.endLine();
    s.warningForeground();
    c.print("WARNING: sum of mol %=");
    c.printNumber(total);
    c.print(", not equal to 100.  Mol fraction being normalized.");
    c.endLine();
    s.standardForeground2();
  }
  return true;
}

// ---- the properties ----

CompositionInputs compositionOf(const Session& s) { return {s.components, s.composition}; }

void netHeatingValueCore(Session& s) {
  Console& c = s.console;
  s.work.netHeatingValue = netHeatingValueStep(compositionOf(s))->netHeatingValue;
  c.endLine();
  s.standardForeground2();
  c.print("Net Heating Value=");
  c.printMasked(s.work.netHeatingValue, "#.#####^^^^");
  c.print(" (BTU/scf)");
  c.endLine();
  s.standardForeground1();
}

void grossHeatingValueCore(Session& s) {
  Console& c = s.console;
  const GrossHeatingValues values = *grossHeatingValueStep(compositionOf(s));
  s.work.grossHeatingValueDry = values.dry;
  s.work.grossHeatingValueWet = values.wet;
  c.endLine();
  s.standardForeground2();
  c.print("Gross Heating Value, dry =");
  c.printMasked(s.work.grossHeatingValueDry, "#.#####^^^^");
  c.print(" (BTU/scf)");
  c.endLine();
  c.tab(20);
  c.print(", wet =");
  c.printMasked(s.work.grossHeatingValueWet, "#.#####^^^^");
  c.endLine();
  s.standardForeground2();
}

void specificHeatsCore(Session& s) {
  Console& c = s.console;
  WorkingVariables& w = s.work;
  for (;;) {
    c.endLine();
    w.temperatureF = c.readNumber(" Enter temperature,degF ");
    const Result<SpecificHeatsOutputs> r = specificHeatsStep({.components = s.components,
                                                              .composition = s.composition,
                                                              .temperature = w.temperatureF});
    const SpecificHeatsOutputs& v = r.value();
    w.temperatureR = v.temperatureR;
    w.gasGravity = v.gasGravity;
    if (!r && r.diagnostic().next == Next::retry) {
      // The temperature alone is asked again.
      s.errorForeground();
      c.endLine();
      c.print(r.diagnostic().screenText);
      c.endLine();
      s.standardForeground1();
      c.endLine();
      continue;
    }
    if (!r) {
      showDiagnostic(s, r.diagnostic(), {.blankLine = true, .setsErrorFlag = false, .wait = DiagnosticWait::none});
      return;
    }
    w.mixtureMolecularWeight = v.molecularWeight;
    w.heatCapacityP = v.cp;
    w.heatCapacityV = v.cv;
    w.heatCapacityRatio = v.ratio;
    break;
  }

  c.endLine();
  s.standardForeground2();
  c.print("Cp=");
  c.printMasked(w.heatCapacityP, "##.####");
  c.print(" (BTU/Lb degF), Cv=");
  c.printMasked(w.heatCapacityV, "##.####");
  c.print(",  Cp/Cv=");
  c.printMasked(w.heatCapacityRatio, "###.###");
  c.endLine();
  s.standardForeground2();
}

// Whole-gas values with the Wichert-Aziz corrected ones.
void printCriticalsWithCorrection(Session& s) {
  Console& c = s.console;
  const WorkingVariables& w = s.work;
  s.standardForeground2();
  c.print(" Tc=");
  c.printMasked(w.pseudoCritical.pseudoCriticalTemperature, "####.##");
  c.print(" degR, Tc with Wichert-Aziz = ");
  c.printMasked(w.pseudoCritical.correctedCriticalTemperature, "####.##");
  c.endLine();
  c.print(" Pc=");
  c.printMasked(w.pseudoCritical.pseudoCriticalPressure, "#.#####^^^^");
  c.print(" psia,   Pc with Wichert-Aziz = ");
  c.printNumber(w.pseudoCritical.correctedCriticalPressure);
  c.endLine();
  s.standardForeground1();
}

// A gas of CO2 or H2S alone: no correction applies.
void printCriticalsUncorrected(Session& s) {
  Console& c = s.console;
  const WorkingVariables& w = s.work;
  s.standardForeground2();
  c.print("  Tc=");
  c.printMasked(w.pseudoCritical.pseudoCriticalTemperature, "####.##");
  c.print(" degR");
  c.endLine();
  c.print("  Pc=");
  c.printNumber(w.pseudoCritical.pseudoCriticalPressure);
  c.print(" psia");
  c.endLine();
  s.standardColours1();
}

void criticalConstantsCore(Session& s) {
  WorkingVariables& w = s.work;
  const Result<CompositionCriticalsOutputs> r = compositionCriticalsStep(compositionOf(s));
  const CompositionCriticalsOutputs& v = r.value();
  w.pseudoCritical.pseudoCriticalTemperature = v.pseudoCritical.pseudoCriticalTemperature;
  w.pseudoCritical.pseudoCriticalPressure = v.pseudoCritical.pseudoCriticalPressure;
  w.pseudoCritical.correctedCriticalTemperature = v.pseudoCritical.correctedCriticalTemperature;
  w.pseudoCritical.correctedCriticalPressure = v.pseudoCritical.correctedCriticalPressure;
  w.gasGravity = v.gasGravity;
  w.co2Fraction = v.co2Fraction;
  w.h2sFraction = v.h2sFraction;
  w.n2Fraction = v.n2Fraction;
  switch (v.route) {
    case CompositionCriticalsRoute::sweet: printCriticalsWithCorrection(s); break;
    case CompositionCriticalsRoute::pureAcidGas: printCriticalsUncorrected(s); break;
    case CompositionCriticalsRoute::gravityRoute: {
      if (r) {
        w.pseudoCritical = v.pseudoCritical;
      } else {
        // The gas is corrected on option 4's form, silently.
        SilentResults silent(s);
        pseudoCriticalAfterRefusal(s, r.diagnostic());
      }
      printCriticalsWithCorrection(s);
      break;
    }
  }
}

void listComposition(Session& s) {
  Console& c = s.console;
  c.printLine(" For a gas composed of");
  const int count = entryCount(s.composition);
  for (int k = 1; k <= count; ++k) {
    const Component& component = s.components[s.composition.componentNumber[static_cast<std::size_t>(k)]];
    c.printMasked(component.moleFraction, "#.#####");
    c.print(" ");
    c.print(component.name);
    c.endLine();
  }
}

void drawOptionMenu(Session& s) {
  Console& c = s.console;
  c.endLine();
  c.tab(10);
  c.printLine("O P T I O N   M E N U");
  c.endLine();
  c.printLine("  1  Specific Gravity");
  c.printLine("  2  Net Heating Value");
  c.printLine("  3  Gross Heating Value");
  c.printLine("  4  Specific heats, Cp, Cv, & Cp/Cv");
  c.printLine("  5  Critical T and P");
  c.printLine("  6  Return to Main menu");
  c.endLine();
}

// The wait after a fault or a wrong reply, before a fresh menu on a cleared
// screen.
void tryAgainPrompt(Session& s) {
  s.standardForeground1();
  s.console.readLine("  HIT ENTER TO TRY AGAIN.");
  s.standardForeground2();
}

// The option menu until the user leaves.
void optionMenu(Session& s) {
  Console& c = s.console;
  for (;;) {
    drawOptionMenu(s);
    s.standardForeground1();
    c.printLine(" Hit option number ");
    std::string key = c.readKey();
    int option = (key.size() == 1 && key[0] >= '0' && key[0] <= '9') ? key[0] - '0' : 0;
    s.standardForeground2();

    if (std::optional<std::string> fault = readComponentConstants(s.components, s.composition, s.installDirectory)) {
      c.endLine();
      propertyFileFaultLines(s, *fault);
      tryAgainPrompt(s);
      if (option == kReturnToMainMenu) return;
      c.clear();
      continue;
    }
    if (option == kReturnToMainMenu) return;

    listComposition(s);
    switch (option) {
      case 1: compositionGravityCore(s); break;
      case 2: netHeatingValueCore(s); break;
      case 3: grossHeatingValueCore(s); break;
      case 4: specificHeatsCore(s); break;
      case 5: criticalConstantsCore(s); break;
      default: break;
    }

    c.endLine();
    // The reply is read as a text item: blanks before it do not count.
    const std::string reply = c.readLine(" Hit enter to try another property, Enter x to return to Main Menu").text();
    if (reply == "x") return;
    if (reply.empty()) continue;
    c.endLine();
    s.errorForeground();
    c.print("ERROR: You entered ");
    c.print(reply);
    c.print(".  Please hit Enter or x ");
    c.endLine();
    tryAgainPrompt(s);
    c.clear();
  }
}

}  // namespace

// ---- the screen ----

void compositionGravityCore(Session& s) {
  s.work.gasGravity = compositionGravityStep({.components = s.components, .composition = s.composition})->gasGravity;
  if (s.showResults == 0) return;
  Console& c = s.console;
  c.endLine();
  s.standardForeground1();
  c.print("Gas Gravity=");
  c.printMasked(s.work.gasGravity, "#.#####");
  c.endLine();
  s.standardForeground2();
}

void gasFromCompositionScreen(Session& s) {
  Console& c = s.console;
  c.clear();
  s.standardColours2();
  c.tab(10);
  c.printLine("G A S   Properties from Composition");
  c.endLine();
  // Every property needs the file's constants: without a file that can be
  // read, the option says so and ends before anything is typed.
  if (std::optional<std::string> fault = propertyFileFault(s.installDirectory)) {
    propertyFileFaultLines(s, *fault);
    s.standardForeground2();
    s.errorFlag = 1;
    waitForEnter(s);
    leave(s);
    return;
  }
  loadBuiltInNames(s.components);
  c.endLine();
  c.printLine("The components available are: N2  CO2  H2S  C1   C2   C3   iC4  nC4");
  c.tab(30);
  c.printLine(" iC5  nC5  nC6  nC7  nC8  nC9  nC10 O2   H2   He   H2O");
  c.endLine();

  c.printLine("Have you read data from the disk (y/n)? ");
  std::string key = c.readKey();
  c.print(key);
  c.endLine();
  if (key == "Y" || key == "y") {
    if (!isUsableComposition(s.composition)) {
      // Nothing held (no load, no earlier composition): say so, then ask for
      // a new composition as the message promises.
      c.endLine();
      reportError(s, "ERROR: no gas composition in memory.  Please enter one.");
      if (!enterComposition(s)) return;
    }
  } else if (!enterComposition(s)) {
    return;
  }

  normaliseComposition(s.components, s.composition);
  optionMenu(s);
  leave(s);
}

}  // namespace marola
