/*
 * Exercises Button and SList through the headless screen's simulated mouse, key, text and wheel
 * events. Each step posts events, then calls inputFrame so the cursor and key state take them in,
 * then passes the cursor's click or down flag to update. Without inputFrame between posting and
 * update, the widget would read the previous frame's input. The tests cover clicks, toggles and
 * tabs, typing into a text box, list paging, and a list that keeps a single entry on.
 */
#include <gtest/gtest.h>

#include "support/headless_screen.h"
#include "ui/button.h"
#include "ui/slist.h"

namespace {

using Widgets = HeadlessScreen;

// The button's top-left corner is at (x, y), and its size is wid × het.
Ref<Button> buttonAt(int x, int y, int wid, int het) {
  Ref<Button> button = makeRef<Button>();
  button->x = x;
  button->y = y;
  button->wid = wid;
  button->het = het;
  return button;
}

TEST_F(Widgets, ButtonClickThroughRealMouseEvents) {
  Ref<Button> button = buttonAt(100, 100, 200, 50);
  std::vector<int> states;
  auto frame = [&] {
    inputFrame();
    button->update(theCursor().click);
    states.push_back(button->pressed);
  };
  mouseAt(150, 120);
  frame();  // arrives
  mouseButton(1, true, 150, 120);
  frame();  // the click
  mouseButton(1, false, 150, 120);
  frame();
  frame();
  // x 100 is the left edge, and a pointer on the edge counts as outside, so the state returns to
  // 5.
  mouseAt(100, 120);  // on the border: outside
  frame();
  EXPECT_EQ(states, (std::vector<int>{3, 2, 0, 3, 5}));
}

TEST_F(Widgets, ButtonEnteredWhileHeldNeverClicks) {
  Ref<Button> button = buttonAt(100, 100, 200, 50);
  std::vector<int> states;
  // The button goes down at (10, 10), far from the widget, so the pointer enters it already held.
  mouseButton(1, true, 10, 10);
  for (int x : {10, 150, 160}) {
    mouseAt(x, 120);
    inputFrame();
    button->update(theCursor().down);  // a screen passing the held flag
    states.push_back(button->pressed);
  }
  mouseButton(1, false, 160, 120);
  inputFrame();
  button->update(theCursor().down);
  states.push_back(button->pressed);
  // The states are 5 outside, 4 on entering while held, 4 again, then 3 after release, with no
  // click.
  EXPECT_EQ(states, (std::vector<int>{5, 4, 4, 3}));
}

TEST_F(Widgets, TogglesAndTabs) {
  Ref<Button> toggle = buttonAt(0, 0, 100, 40);
  toggle->toggle = 1;
  Ref<Button> tab = buttonAt(0, 100, 100, 40);
  tab->toggle = 1;
  tab->tab = 1;
  // Each clickAt runs three frames: the pointer arrives, the button is pressed, then released.
  auto clickAt = [&](Button& button, int x, int y) {
    mouseAt(x, y);
    inputFrame();
    button.update(theCursor().click);
    mouseButton(1, true, x, y);
    inputFrame();
    button.update(theCursor().click);
    mouseButton(1, false, x, y);
    inputFrame();
    button.update(theCursor().click);
  };
  clickAt(*toggle, 50, 20);
  // A toggle flips between 1 and 2 on each click.
  EXPECT_EQ(toggle->toggle, 2);
  clickAt(*toggle, 50, 20);
  EXPECT_EQ(toggle->toggle, 1);
  clickAt(*tab, 50, 120);
  clickAt(*tab, 50, 120);
  EXPECT_EQ(tab->toggle, 2) << "clicking a tab again keeps it on";
}

TEST_F(Widgets, TextBoxTakesTypedCharactersWithinItsRules) {
  Ref<Button> box = buttonAt(0, 0, 400, 30);
  box->textBox = 1;
  // With textBox set, toggle 2 lets the box take typed text, and Enter drops it back to 1.
  box->toggle = 2;
  auto typeAndRun = [&](const std::string& text) {
    ASSERT_TRUE(postTextEvent(text));
    // One frame per character, plus one extra frame after the last.
    for (std::size_t i = 0; i <= text.size(); ++i) {  // one character a frame
      inputFrame();
      box->update(0);
    }
  };
  typeAndRun("abcdefghijklmnopq");
  EXPECT_EQ(box->text, "abcdefghijklmnop") << "the 17th character is ignored";
  box->text.clear();
  box->strictText = 1;
  typeAndRun("a b_c!");
  // Strict mode drops the space and the '!'.
  EXPECT_EQ(box->text, "ab_c");
  box->allow_underscores = 0;
  typeAndRun("_d");
  // With underscores now refused, '_' is dropped and 'd' is taken.
  EXPECT_EQ(box->text, "ab_cd");
  ASSERT_TRUE(postKeyEvent(8, true));
  inputFrame();
  box->update(0);
  EXPECT_EQ(box->text, "ab_c") << "Backspace removes the last character";
  ASSERT_TRUE(postKeyEvent(13, true));
  inputFrame();
  box->update(0);
  EXPECT_EQ(box->toggle, 1) << "Enter ends editing";
  typeAndRun("zz");
  EXPECT_EQ(box->text, "ab_c") << "no typing once editing ended";
}

TEST_F(Widgets, ListPagesWithItsButtonsAndTheWheel) {
  Ref<SList> list = makeRef<SList>();
  // Passing nullptr for the entries starts the list empty.
  list->init(100, 50, 300, 350, nullptr);
  for (int i = 0; i < 13; ++i)
    list->add_button("entry " + std::to_string(i), 0, 0, nullptr, 0, 0, -1);
  inputFrame();
  list->update(theCursor().click);
  // Thirteen entries in a 350-high list give six per page, a last page index of 2, and the first
  // row at y 50 + 18.
  EXPECT_EQ(list->pageCount, 2);
  EXPECT_EQ(list->gapshift, 18);
  EXPECT_EQ(list->entryList.first()->y, 50 + 18);
  EXPECT_EQ(list->pagebackB->active, 0);
  EXPECT_EQ(list->pagefwdB->active, 1);

  ASSERT_TRUE(postMouseWheelEvent(-1));  // a step toward the player: forward
  inputFrame();
  list->update(theCursor().click);
  EXPECT_EQ(list->page, 1);

  // The offset of (20, 10) puts the pointer inside the forward button.
  int fwdX = list->pagefwdB->x + 20, fwdY = list->pagefwdB->y + 10;
  mouseAt(fwdX, fwdY);
  inputFrame();
  list->update(theCursor().click);
  mouseButton(1, true, fwdX, fwdY);
  inputFrame();
  list->update(theCursor().click);
  // The press alone moves from page 1 to page 2, without a release.
  EXPECT_EQ(list->page, 2);
  EXPECT_EQ(list->pagefwdB->active, 0) << "no page past the last";
  mouseButton(1, false, fwdX, fwdY);
  ASSERT_TRUE(postMouseWheelEvent(-3));
  inputFrame();
  list->update(theCursor().click);
  // Wheeling forward on the last page leaves the page at 2.
  EXPECT_EQ(list->page, 2);

  // The last page holds the 13th entry alone, in the first row.
  Ref<Button> last = list->entryList.last();
  EXPECT_EQ(last->y, 50 + 18);
  // The first entry is on a page not shown, and it reads 5, the outside state.
  EXPECT_EQ(list->entryList.first()->pressed, 5);
}

TEST_F(Widgets, HighlanderListKeepsOneEntryOn) {
  Ref<SList> list = makeRef<SList>();
  list->highlanderToggle = 1;
  list->init(0, 0, 300, 350, nullptr);
  for (int i = 0; i < 3; ++i) list->add_button("e", 0, 0, nullptr, 0, 0, -1)->toggle = 1;
  list->add_button("first", 0, 0, nullptr, 0, 0, 0);  // inserted before entry 0
  EXPECT_EQ(list->entryList.first()->text, "first");
  list->entryList.first()->toggle = 2;
  // Entry 2 sits in the third row: y = 18 + 2 * 50.
  mouseAt(50, 18 + 100 + 25);
  // The pointer moves in, then the button is pressed and released, over three frames.
  for (bool down : {false, true, false}) {
    mouseButton(1, down, 50, 18 + 100 + 25);
    inputFrame();
    list->update(theCursor().click);
  }
  std::vector<int> toggles;
  list->entryList.forEach([&](Button& entry) { toggles.push_back(entry.toggle); });
  // Clicking entry 2 turns it on and turns "first" off, leaving only entry 2 on.
  EXPECT_EQ(toggles, (std::vector<int>{1, 1, 2, 1}));
}

}  // namespace
