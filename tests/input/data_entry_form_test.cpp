/*
 * Drives the data entry form with scripted keys and compares the screen, the cursor and the stored
 * inputs with what is expected. Requested entries that hold 0 are asked for line by line in a
 * first section; entries that already have a value are offered for change in a second section
 * below it. Values must therefore be set before the form is called, since they decide where an
 * entry appears. Most scripts stop while the form still waits for a key, so that the screen can be
 * examined before the form clears it on leaving.
 */
#include "input/data_entry_form.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "support/screen_text.hpp"

namespace marola {
namespace {

using namespace testing;  // the screen helpers of the test support

// One empty row as screenText renders it: 80 columns, then a bar that makes trailing blanks
// visible. The expected screens below are built from the same shape.
const std::string kBlank = std::string(80, ' ') + "|\n";

std::string blankRows(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += kBlank;
  return out;
}

// Runs the form until the script runs out, leaving the screen as it stood.
void runUntilKeysRunOut(Session& s, std::initializer_list<int> fields) {
  // The exception comes out of the form's wait for the next key, so the clearing that a normal
  // exit does has not happened. If the form returned instead, the expectation would fail.
  EXPECT_THROW(dataEntryForm(s, fields), ScriptExhausted);
}

// The marker starts on the last of the three entries, row 5. The keys take it to row 4, to row 3,
// leave it at row 3 on the third Up, and bring it down to row 4. All three rows have been visited,
// so no question mark is left on them.
TEST(DataEntryForm, AllZeroRequestIsAskedLineByLineThenOfferedUnderTheMarker) {
  ScriptedSession t("1000\r700\r150\r<Up><Up><Up><Down>");
  runUntilKeysRunOut(t.session, {field::pressure, field::criticalPressure, field::temperature});
  EXPECT_EQ(screenText(t.screen()),
            "    Input the following data:                                                   |\n"
            "______________________                                                          |\n"
            "    Pressure       psia                 1000                                    |\n"
            "    Crit. P        psia               _ 700                                     |\n"
            "    T              deg F                150                                     |\n" +
                blankRows(14) +
                "     If all values are as desired, hit ESC                                      |\n"
                " Otherwise, use Up or Down Arrow to locate, then Enter.                         |\n" +
                blankRows(4));
  EXPECT_EQ(t.session.inputs.value(field::pressure), 1000);
  EXPECT_EQ(t.session.inputs.value(field::criticalPressure), 700);
  EXPECT_EQ(t.session.inputs.value(field::temperature), 150);
}

TEST(DataEntryForm, LineInputShowsTheQuestionMarkAtColumn39) {
  // No Enter follows the 12, so the first question is still open and the second entry shows its
  // name and unit without a question mark.
  ScriptedSession t("12");
  runUntilKeysRunOut(t.session, {field::pressure, field::temperature});
  EXPECT_EQ(rowText(t.screen(), 3), "    Pressure       psia               ? 12");
  EXPECT_EQ(rowText(t.screen(), 4), "    T              deg F");
  EXPECT_EQ(t.screen().at(3, 5).fg, 15);  // standard colours 2
  EXPECT_EQ(t.screen().at(1, 4), (Cell{' ', 7, 0}));  // the heading starts at column 5
}

TEST(DataEntryForm, EscAfterTheLineInputsLeavesWithAClearedScreen) {
  ScriptedSession t("5\r\r<Esc>");
  // Colours other than the form's own are set first; finding 15 at the end then proves that the
  // form changed them and did not put the caller's back.
  t.session.console.setColours(14, 0);
  dataEntryForm(t.session, {field::pressure, field::temperature});
  EXPECT_EQ(t.session.inputs.value(field::pressure), 5);
  EXPECT_EQ(t.session.inputs.value(field::temperature), 0);  // an empty line gives 0
  EXPECT_EQ(screenText(t.screen()), blankRows(25));
  EXPECT_EQ(t.session.console.foreground(), 15);  // left at standard colours 2
  // The script ends with the Esc that leaves the form, so nothing may be left over and no further
  // key may have been asked for.
  EXPECT_TRUE(t.terminal.finished());
}

TEST(DataEntryForm, ALineReplyThatIsNotANumberIsRefusedAndAskedAgain) {
  struct Case {
    const char* reply;
    const char* message;
  };
  // The first message offers the number with its comma taken out; the other two texts contain no
  // separator and get the general hint.
  const Case cases[] = {
      {"3,000", "Not a number: \"3,000\". Type it without separators: 3000"},
      {"3000xyz", "Not a number: \"3000xyz\". Type digits, e.g. 1500 or 1.5E3."},
      {"abc", "Not a number: \"abc\". Type digits, e.g. 1500 or 1.5E3."},
  };
  for (const Case& c : cases) {
    ScriptedSession t(std::string(c.reply) + "\r");
    runUntilKeysRunOut(t.session, {field::pressure, field::temperature});
    EXPECT_EQ(screenText(t.screen(), 1, 4),
              "    Input the following data:                                                   |\n"
              "______________________                                                          |\n"
              "    Pressure       psia               ?                                         |\n"
              "    T              deg F                                                        |\n")
        << c.reply;
    EXPECT_EQ(rowText(t.screen(), 22), c.message);
    // The reply starts at column 41, after the question mark at 39 and a blank. The cursor must be
    // back there, with the refused text wiped, or a new reply would be mixed with the old one.
    EXPECT_EQ(t.session.console.row(), 3);  // the same question again
    EXPECT_EQ(t.session.console.column(), 41);
    EXPECT_EQ(t.session.inputs.value(field::pressure), 0);
  }
}

TEST(DataEntryForm, AfterARefusedReplyTheNumberTypedIsTakenAndTheMessageGoes) {
  // Three replies: 3,000 is refused, 3000 answers the same question, and the empty line answers
  // the temperature. The refusal must not use up the question, or 3000 would land in the
  // temperature.
  ScriptedSession t("3,000\r3000\r\r");
  runUntilKeysRunOut(t.session, {field::pressure, field::temperature});
  EXPECT_EQ(t.session.inputs.value(field::pressure), 3000);
  EXPECT_EQ(t.session.inputs.value(field::temperature), 0);  // an empty reply: not given
  EXPECT_EQ(screenText(t.screen(), 3, 4),
            "    Pressure       psia               ? 3000                                    |\n"
            "    T              deg F              ?                                         |\n");
  EXPECT_EQ(rowText(t.screen(), 20), "     If all values are as desired, hit ESC");
  EXPECT_EQ(rowText(t.screen(), 22), "");
}

TEST(DataEntryForm, AnUndecodedEndKeyTypesNothing) {
  // End from a terminal whose description curses lacks: Esc [ 4 ~ at once.
  ScriptedSession t("\x1b[4~12\r\x1b[4~");
  runUntilKeysRunOut(t.session, {field::pressure, field::temperature});
  EXPECT_EQ(t.session.inputs.value(field::pressure), 12);
  EXPECT_EQ(rowText(t.screen(), 3), "    Pressure       psia               ? 12");
  EXPECT_EQ(rowText(t.screen(), 4), "    T              deg F              ?");
  EXPECT_EQ(rowText(t.screen(), 22), "");
}

TEST(DataEntryForm, AllSetRequestStartsTheSecondSectionOnRow4InTheCallersColours) {
  ScriptedSession t("<Down>");
  Session& s = t.session;
  s.inputs.setValue(field::pressure, 2000);
  s.inputs.setValue(field::criticalTemperature, 400.5f);
  s.inputs.setValue(field::gasGravity, -0.7f);
  // With nothing to ask line by line, the first section is skipped, and with it the switch to
  // standard colours 2. The heading on row 4 therefore still has the caller's 14 on 1, unlike in
  // the mixed request below, where it is 15 on 0.
  s.console.setColours(14, 1);
  runUntilKeysRunOut(s, {field::pressure, field::criticalTemperature, field::gasGravity});
  EXPECT_EQ(screenText(t.screen(), 1, 8),
            blankRows(3) +
                "    Change any of these or <ESC> to calculate.                                  |\n"
                "    Pressure       psia      2.00000E+03                                        |\n"
                "    Crit. T        deg R    _4.00500E+02                                        |\n"
                "    Gas grav.      sp. gr.   %-.7                                               |\n" +
                kBlank);
  EXPECT_EQ(rowText(t.screen(), 20), "     If all values are as desired, hit ESC");
  EXPECT_EQ(rowText(t.screen(), 21), " Otherwise, use Up or Down Arrows to locate, then Enter.");
  EXPECT_EQ(t.screen().at(4, 5), (Cell{'C', 14, 1}));
  // The marker starts on the first entry; Down has moved it to the second.
  EXPECT_EQ(t.screen().at(5, 29).ch, ' ');
  EXPECT_EQ(t.screen().at(6, 29).ch, '_');
}

TEST(DataEntryForm, MixedRequestDrawsTheSecondSectionBelowTheFirst) {
  // The request names a set entry, an unset one and another set one. The unset gravity is asked
  // for first, on row 3; Esc then goes on to the second section instead of leaving the form. Down
  // moves to the critical temperature, and 12 replaces its value there.
  ScriptedSession t("0.7\r<Esc><Down>12\r");
  Session& s = t.session;
  s.inputs.setValue(field::pressure, 2000);
  s.inputs.setValue(field::criticalTemperature, 400.5f);
  runUntilKeysRunOut(s, {field::pressure, field::gasGravity, field::criticalTemperature});
  EXPECT_EQ(screenText(t.screen(), 1, 8),
            "    Input the following data:                                                   |\n"
            "______________________                                                          |\n"
            "    Gas grav.      sp. gr.            ? 0.7                                     |\n" +
                kBlank +
                "    Change any of these or <ESC> to calculate.                                  |\n"
                "    Pressure       psia      2.00000E+03                                        |\n"
                "    Crit. T        deg R    _ 12                                                |\n" +
                kBlank);
  // Cells the form has written are 15 on 0, while the gaps it skips, such as the one between a
  // name and its unit, keep 7 on 0. This catches a form that pads its rows with blanks, which the
  // text comparison cannot see.
  EXPECT_EQ(screenColours(t.screen(), 5, 7),
            "a=7/0 b=15/0\n"
            "aaaabbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa|\n"
            "aaaabbbbbbbbbaaaaaabbbbbbbbbbbbbbbbbbbbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa|\n"
            "aaaabbbbbbbbaaaaaaabbbbbbbbbbbbbbbbbbbbbbbbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa|\n");
  EXPECT_FLOAT_EQ(s.inputs.value(field::gasGravity), 0.7f);
  EXPECT_EQ(s.inputs.value(field::criticalTemperature), 12);
}

TEST(DataEntryForm, MarkerStopsAtBothEndsAndRowsItLeavesLoseTheirQuestionMark) {
  // The first section's marker starts on its last entry.
  ScriptedSession t("1\r2\r3\r<Down><Up><Up><Up><Up>");
  runUntilKeysRunOut(t.session, {field::pressure, field::criticalPressure, field::temperature});
  EXPECT_EQ(t.screen().at(3, 39).ch, '_');
  EXPECT_EQ(t.screen().at(4, 39).ch, ' ');
  EXPECT_EQ(t.screen().at(5, 39).ch, ' ');

  ScriptedSession u("1\r2\r3\r<Down>");
  runUntilKeysRunOut(u.session, {field::pressure, field::criticalPressure, field::temperature});
  EXPECT_EQ(u.screen().at(5, 39).ch, '_');  // Down at the last row: nothing moves
  // Row 4 was never visited, so its question mark from the line input is still there.
  EXPECT_EQ(u.screen().at(4, 39).ch, '?');
}

TEST(DataEntryForm, RetypingAValueInTheSecondSection) {
  // Enter with the marker shown does nothing; 1, 2, Enter stores 12 and moves down.
  ScriptedSession t("<Up>\rx12\r");
  Session& s = t.session;
  s.inputs.setValue(field::pressure, 2000);
  s.inputs.setValue(field::temperature, 180);
  runUntilKeysRunOut(s, {field::pressure, field::temperature});
  EXPECT_EQ(s.inputs.value(field::pressure), 12);
  // The value typed stays as typed, at column 31, while the entry not touched keeps its exponent
  // form.
  EXPECT_EQ(rowText(t.screen(), 5), "    Pressure       psia       12");
  EXPECT_EQ(rowText(t.screen(), 6), "    T              deg F    _1.80000E+02");
}

TEST(DataEntryForm, RetypedTextIsReadAsOneWholeNumber) {
  // Backspace takes back the last character typed, the first one too; Esc
  // and the arrows are ignored while a value is typed.
  struct Case {
    const char* keys;
    float stored;
  };
  // A D exponent counts as an E, so 2D2 is 200. A number too large is held to the largest float
  // and one too small becomes 0. An x is accepted once typing has begun, so Backspace has to
  // remove it before the 2 for the text to read 12. Taking back the only character leaves an empty
  // reply, which stores 0.
  const Case cases[] = {{"2e2", 200},       {"2D2", 200},   {"1e39", std::numeric_limits<float>::max()},
                        {"-1e-60", 0},      {"2<Bs>5", 5},  {"12<Bs><Bs>-7.5", -7.5f},
                        {"1<Esc><Up>x<Bs>2", 12}, {" 3 ", 3}, {"4<Bs>", 0}};
  for (Case c : cases) {
    ScriptedSession t(std::string("<Down>") + c.keys + "\r<Esc>");
    // The entry starts at 1, a value no case expects, so a stored 0 cannot be mistaken for an
    // entry left alone.
    t.session.inputs.setValue(field::pressure, 1);
    dataEntryForm(t.session, {field::pressure});
    EXPECT_EQ(t.session.inputs.value(field::pressure), c.stored) << c.keys;
    EXPECT_TRUE(t.terminal.finished()) << c.keys;
  }
}

TEST(DataEntryForm, BackspaceRemovesTheLastTypedCharacterFromTheScreen) {
  ScriptedSession t("<Up>2<Bs>5");
  Session& s = t.session;
  s.inputs.setValue(field::pressure, 2000);
  s.inputs.setValue(field::temperature, 180);
  runUntilKeysRunOut(s, {field::pressure, field::temperature});
  EXPECT_EQ(rowText(t.screen(), 5), "    Pressure       psia     _ 5");
  // One character is on the screen at column 31, so the cursor stands at 32: Backspace moved it
  // back as well as wiping the 2.
  EXPECT_EQ(t.session.console.column(), 32);

  // The third Backspace has nothing left to remove and must neither move past the start of the
  // field nor end the typing; the Enter after it still stores the empty reply.
  ScriptedSession u("<Up>23<Bs><Bs><Bs>\r");
  u.session.inputs.setValue(field::pressure, 2000);
  u.session.inputs.setValue(field::temperature, 180);
  runUntilKeysRunOut(u.session, {field::pressure, field::temperature});
  EXPECT_EQ(rowText(u.screen(), 5), "    Pressure       psia");  // an empty reply: 0, as on a line
  EXPECT_EQ(u.session.inputs.value(field::pressure), 0);
}

// A retyped value that is not a number in full is refused as a line reply
// is: the message on row 22, the field wiped for the value to be typed
// again, and the old value kept.
TEST(DataEntryForm, ARetypedValueThatIsNotANumberIsRefusedAndTypedAgain) {
  struct Case {
    const char* keys;
    const char* message;
  };
  // In 0,75 the comma is not offered for removal, as 075 would be another number; in 3,000 it is.
  // A lone minus sign is enough to start typing, but it is no number by itself.
  const Case cases[] = {
      {"0,75", "Not a number: \"0,75\". Type digits, e.g. 1500 or 1.5E3."},
      {"1.2.3", "Not a number: \"1.2.3\". Type digits, e.g. 1500 or 1.5E3."},
      {"3,000", "Not a number: \"3,000\". Type it without separators: 3000"},
      {"-", "Not a number: \"-\". Type digits, e.g. 1500 or 1.5E3."},
      {"2x", "Not a number: \"2x\". Type digits, e.g. 1500 or 1.5E3."},
  };
  for (const Case& c : cases) {
    ScriptedSession t(std::string("<Up>") + c.keys + "\r");
    Session& s = t.session;
    s.inputs.setValue(field::pressure, 2000);
    s.inputs.setValue(field::temperature, 180);
    runUntilKeysRunOut(s, {field::pressure, field::temperature});
    EXPECT_EQ(screenText(t.screen(), 4, 6),
              "    Change any of these or <ESC> to calculate.                                  |\n"
              "    Pressure       psia     _                                                   |\n"
              "    T              deg F     1.80000E+02                                        |\n")
        << c.keys;
    EXPECT_EQ(rowText(t.screen(), 22), c.message);
    EXPECT_EQ(t.session.console.row(), 5) << c.keys;  // typed again where it was typed
    EXPECT_EQ(t.session.console.column(), 31) << c.keys;
    // The wiped field shows nothing, yet the input still holds 2000: the store happens once the
    // whole text has been accepted.
    EXPECT_EQ(s.inputs.value(field::pressure), 2000) << c.keys;
  }
}

TEST(DataEntryForm, AfterARefusedRetypeTheNumberIsTakenAndRow22ComesBack) {
  // Row 22 held a message of the key wait; it is back once a number is taken.
  ScriptedSession t("1\r2\rH<Up>0,75\r<Esc>0.75\r<Esc>");
  Session& s = t.session;
  dataEntryForm(s, {field::pressure, field::temperature});
  EXPECT_FLOAT_EQ(s.inputs.value(field::pressure), 0.75f);
  EXPECT_EQ(s.inputs.value(field::temperature), 2);
  EXPECT_TRUE(t.terminal.finished());

  ScriptedSession u("1\r2\rH<Up>0,75\r0.75\r");
  runUntilKeysRunOut(u.session, {field::pressure, field::temperature});
  EXPECT_EQ(screenText(u.screen(), 3, 4),
            "    Pressure       psia                 0.75                                    |\n"
            "    T              deg F              _ 2                                       |\n");
  EXPECT_EQ(rowText(u.screen(), 22), "Unrecognizable character in sub 6800.");
  // The refusal borrowed row 22 and did not push the older message down to the next row.
  EXPECT_EQ(rowText(u.screen(), 23), "");
}

TEST(DataEntryForm, AtMostFourteenCharactersAreTakenAndShown) {
  ScriptedSession t("<Down>12345678901234567\r");
  t.session.inputs.setValue(field::pressure, 1);
  runUntilKeysRunOut(t.session, {field::pressure});
  EXPECT_EQ(rowText(t.screen(), 5), "    Pressure       psia     _ 12345678901234");
  // Of the seventeen digits typed the last three are dropped, on the screen and in the value
  // alike, and the Enter after them still works.
  EXPECT_EQ(t.session.inputs.value(field::pressure), 12345678901234.0f);
}

TEST(DataEntryForm, FirstSectionLineStaysOnItsRow) {
  ScriptedSession t(std::string(60, '9') + "\r");
  runUntilKeysRunOut(t.session, {field::pressure});
  // From column 41 to column 80 there is room for 40 characters, so 40 of the 60 nines appear. A
  // 41st would have wrapped to row 4, where another entry may stand.
  EXPECT_EQ(rowText(t.screen(), 3), "    Pressure       psia               ? " + std::string(40, '9'));
  EXPECT_EQ(rowText(t.screen(), 4), "");
}

TEST(DataEntryForm, CapitalHAndPAreReportedFromRow22Down) {
  // The x is ignored, leaving six keys that are reported. The first four messages fill rows 22 to
  // 25, and the last two are written on row 25 again.
  ScriptedSession t("1\rHxPHPPH");
  runUntilKeysRunOut(t.session, {field::pressure});
  for (int row = 22; row <= 25; ++row) EXPECT_EQ(rowText(t.screen(), row), "Unrecognizable character in sub 6800.") << row;
  // Further messages stay on the last row: the form never scrolls.
  EXPECT_EQ(rowText(t.screen(), 1), "    Input the following data:");
}

TEST(DataEntryForm, FifteenEntriesEndOnRow19) {
  std::string keys;
  for (int i = 1; i <= 5; ++i) keys += std::to_string(i) + "\r";
  keys += "<Esc>";
  ScriptedSession t(keys);
  Session& s = t.session;
  // Ten entries are set and five are not. The five take rows 3 to 7, row 8 stays blank, the second
  // heading is on row 9 and the ten take rows 10 to 19, directly above the prompt on row 20. One
  // entry more would run into it.
  const int set[] = {field::pressure, field::criticalPressure, field::temperature, field::criticalTemperature,
                     field::standardPressure, field::gasSaturation, field::oilSaturation, field::waterSaturation,
                     field::porosity, field::saltConcentration};
  for (int index : set) s.inputs.setValue(index, 1);
  runUntilKeysRunOut(s, {field::co2, field::gasGravity, field::h2s, field::molecularWeight, field::n2, field::pressure,
                         field::criticalPressure, field::temperature, field::criticalTemperature,
                         field::standardPressure, field::gasSaturation, field::oilSaturation,
                         field::waterSaturation, field::porosity, field::saltConcentration});
  EXPECT_EQ(rowText(t.screen(), 7), "    N2             Mol frac           ? 5");
  EXPECT_EQ(rowText(t.screen(), 9), "    Change any of these or <ESC> to calculate.");
  EXPECT_EQ(rowText(t.screen(), 19), "    Salt concen.   ppm       1.00000E+00");
  EXPECT_EQ(rowText(t.screen(), 20), "     If all values are as desired, hit ESC");
  EXPECT_EQ(t.screen().at(10, 29).ch, ' ');  // the marker waits for the first key
}

TEST(DataEntryForm, AnEntrySetToZeroIsAskedForAgain) {
  // A stored 0 means not given. The first call offers 100 for change and stores 0; the second
  // therefore asks on a line, where 7 and Enter answer it and Esc leaves.
  ScriptedSession t("<Down>0\r<Esc>|7\r<Esc>");
  Session& s = t.session;
  s.inputs.setValue(field::pressure, 100);
  dataEntryForm(s, {field::pressure});
  EXPECT_EQ(s.inputs.value(field::pressure), 0);
  dataEntryForm(s, {field::pressure});
  EXPECT_EQ(s.inputs.value(field::pressure), 7);
}

TEST(DataEntryForm, CountZeroOnlyClears) {
  // The script is empty, so any wait for a key would throw and fail the test.
  ScriptedSession t;
  t.session.console.print("old");
  t.session.fieldCount = 0;
  dataEntryForm(t.session);
  EXPECT_EQ(screenText(t.screen()), blankRows(25));
}

TEST(DataEntryForm, CountThatIsNotAWholeNumberIsReported) {
  for (float count : {1.5f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    ScriptedSession t;
    Session& s = t.session;
    s.requestFields({field::pressure, field::temperature});
    // The count is set after the request, so the form sees two requested fields and a count that
    // does not agree with them. With no keys scripted, it stops at its wait for Enter and both
    // lines of the message can be read.
    s.fieldCount = count;
    EXPECT_THROW(dataEntryForm(s), ScriptExhausted) << count;
    EXPECT_EQ(rowText(t.screen(), 1), " in sub 6300, no. Manditory + Modify vars <> nv.") << count;
    EXPECT_EQ(rowText(t.screen(), 2), "hit ENTER to continue.?") << count;
    EXPECT_EQ(t.screen().at(1, 2).fg, 15);
  }
  // After the wait the form goes on with the entries it sorted: one of 1.5.
  ScriptedSession t("\r");
  Session& s = t.session;
  s.requestFields({field::pressure, field::temperature});
  s.inputs.setValue(field::pressure, 3);
  s.fieldCount = 1.5f;
  EXPECT_THROW(dataEntryForm(s), ScriptExhausted);
  EXPECT_EQ(rowText(t.screen(), 5), "    Pressure       psia      3.00000E+00");
  // The temperature is the second field requested and lies beyond the one entry that a count of
  // 1.5 covers, so no row is drawn for it.
  EXPECT_EQ(rowText(t.screen(), 6), "");
}

}  // namespace
}  // namespace marola
