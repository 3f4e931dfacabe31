/*
 * Tests the pure rules behind the widgets using plain values: the button state step, which
 * characters a text box accepts, how a list splits its entries into pages, and how text wraps to a
 * column width. runButton folds stepButtonPressed over (over, click) frames, feeding each step's
 * pressed state into the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/log.h"
#include "ui/text_wrap.h"
#include "ui/widget_rules.h"

namespace {

// Feeds a button a sequence of (over, click) frames and records its states.
std::vector<int> runButton(int start, const std::vector<std::pair<bool, int>>& frames,
                           std::vector<ButtonSound>* sounds = nullptr) {
  std::vector<int> states;
  int pressed = start;
  for (auto [over, click] : frames) {
    // The expected states below read as follows: 5 outside, 3 hovering, 2 on the press frame, 1
    // held after it, 0 on release with the click sound, and 4 when entered while held.
    ButtonStep step = stepButtonPressed(pressed, over, click);
    pressed = step.pressed;
    states.push_back(pressed);
    if (sounds) sounds->push_back(step.sound);
  }
  return states;
}

TEST(ButtonStates, ClickGivesTwoThenZeroWithSoundThenThree) {
  std::vector<ButtonSound> sounds;
  // Cursor arrives, clicks (flag is 1 on the press frame only), stays.
  auto states = runButton(5, {{true, 0}, {true, 1}, {true, 0}, {true, 0}}, &sounds);
  EXPECT_EQ(states, (std::vector<int>{3, 2, 0, 3}));
  EXPECT_EQ(sounds, (std::vector<ButtonSound>{ButtonSound::mouseover, ButtonSound::none,
                                              ButtonSound::click, ButtonSound::none}));
}

TEST(ButtonStates, EnteringWhileHeldGivesFourAndNoClickOnRelease) {
  std::vector<ButtonSound> sounds;
  // A screen passing the held flag: the button is entered with the action down.
  auto states = runButton(5, {{false, 1}, {true, 1}, {true, 1}, {true, 0}}, &sounds);
  // Entered while held, the button stays at 4 until release and then goes to 3, with no click.
  EXPECT_EQ(states, (std::vector<int>{5, 4, 4, 3}));
  for (ButtonSound sound : sounds) EXPECT_NE(sound, ButtonSound::click);
}

TEST(ButtonStates, HeldAfterPressIsOneAndLeavingResets) {
  auto states = runButton(3, {{true, 1}, {true, 1}, {true, 1}, {false, 0}, {true, 0}});
  EXPECT_EQ(states, (std::vector<int>{2, 1, 1, 5, 3}));
  // clickedNow is set when pressing from hover state 3, but not from state 2, where the button is
  // already pressed.
  EXPECT_TRUE(stepButtonPressed(3, true, 1).clickedNow);
  EXPECT_FALSE(stepButtonPressed(2, true, 1).clickedNow);
}

TEST(TextBoxCharacters, AcceptTable) {
  // In strict mode only letters, digits and an allowed underscore pass. Otherwise the accepted
  // range runs from space up to 'z'. Control codes, negative values and codes above that range are
  // refused, and an underscore fails whenever allowUnderscore is 0.
  struct Case {
    int ch, allowUnderscore, strict, expected;
  } cases[] = {
      {'a', 0, 1, 1}, {'Z', 0, 1, 1}, {'7', 0, 1, 1},    {'_', 1, 1, 1}, {'_', 0, 0, 0},
      {' ', 1, 1, 0}, {' ', 1, 0, 1}, {'!', 1, 0, 1},    {'z', 1, 0, 1}, {'{', 1, 0, 0},
      {'~', 1, 0, 0}, {31, 1, 0, 0},  {0x263A, 1, 0, 0}, {-5, 1, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(acceptTextChar(c.ch, c.allowUnderscore, c.strict), c.expected)
        << "char " << c.ch << " underscore " << c.allowUnderscore << " strict " << c.strict;
}

TEST(ListPaging, ThreeHundredFiftyHighListOfFiftyHighRows) {
  // The numbers fit (350 − 32) / 50 = 6 rows with 18 to spare, which is the gapshift. pageCount is
  // the index of the last page, so 13 entries give pages 0, 1 and 2.
  ListPaging paging = pageListEntries(350, 32, 50, 13);
  EXPECT_EQ(paging.perPage, 6);
  EXPECT_EQ(paging.pageCount, 2);  // 13 entries: pages 0, 1 and 2
  EXPECT_EQ(paging.gapshift, 18);
  // Six entries fill page 0 alone, while seven spill onto page 1.
  EXPECT_EQ(pageListEntries(350, 32, 50, 6).pageCount, 0);
  EXPECT_EQ(pageListEntries(350, 32, 50, 7).pageCount, 1);
}

TEST(ListPaging, DegenerateSizesNeverDivideByZero) {
  // A list too short for a single row still holds one entry per page, so 4 entries give a last
  // page index of 3. A row height of 0 likewise gives one entry per page.
  EXPECT_EQ(pageListEntries(20, 32, 50, 4).perPage, 1);
  EXPECT_EQ(pageListEntries(20, 32, 50, 4).pageCount, 3);
  EXPECT_EQ(pageListEntries(350, 32, 0, 4).perPage, 1);
  EXPECT_EQ(pageListEntries(350, 32, 50, 0).pageCount, 0);
}

TEST(WrapText, ShortTextIsOneLine) {
  WrappedText lines = wrapTextToColumns("Hold the line", 20);
  EXPECT_EQ(lines[0], "Hold the line");
  EXPECT_EQ(countWrappedLines(lines), 1);
}

TEST(WrapText, BreaksAfterTheLastSpaceThatFits) {
  // Each break falls at the last space within the column limit, and that space is not kept. A run
  // of spaces leaves no word behind, and a word longer than the limit is cut at the limit.
  struct Case {
    std::string text;
    int columns;
    std::vector<std::string> expected;
  } cases[] = {
      {"the quick brown fox jumps", 10, {"the quick", "brown fox", "jumps"}},
      {"exactly ten chars", 10, {"exactly", "ten chars"}},
      {"abcdefghij klm", 10, {"abcdefghij", "klm"}},  // the space right after column 10
      {"a  b", 2, {"a", "b"}},
      // A word longer than a line is broken inside it rather than lost.
      {"supercalifragilistic ok", 8, {"supercal", "ifragili", "stic ok"}},
  };
  for (const Case& c : cases) {
    WrappedText lines = wrapTextToColumns(c.text, c.columns);
    std::vector<std::string> got;
    for (const std::string& line : lines)
      if (!line.empty()) got.push_back(line);
    EXPECT_EQ(got, c.expected) << "text \"" << c.text << "\" in " << c.columns;
  }
}

TEST(WrapText, TooLongTextIsCutAtThirtyTwoLinesAndLogged) {
  std::string text;
  // Forty "word " pieces at 4 columns would need 40 lines, more than the 32-line cap.
  for (int i = 0; i < 40; ++i) text += "word ";
  startLogCapture();
  WrappedText lines = wrapTextToColumns(text, 4);
  std::string log = stopLogCapture();
  EXPECT_EQ(countWrappedLines(lines), 32);
  EXPECT_NE(log.find("wrapText: text longer than 32 lines was cut"), std::string::npos);
  // Zero columns yields no lines at all.
  EXPECT_EQ(countWrappedLines(wrapTextToColumns("anything", 0)), 0);
}

}  // namespace
