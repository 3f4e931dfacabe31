#pragma once
// The rules behind the widgets, apart from drawing and devices: the button's
// interaction states, which typed characters a text box takes, and how a
// paged list divides its height. Button, SList and the dialogs use them; the
// tests pin them.

// What a button does on one frame besides changing state.
enum class ButtonSound { none, click, mouseover };

struct ButtonStep {
  int pressed = 5;
  ButtonSound sound = ButtonSound::none;
  bool clickedNow = false;  // entered state 2 this frame (toggles switch here)
};

// The next `pressed` state of an active button from its current state, whether
// the cursor is over it and the cursor's click flag: 5 away, 3 over, 4 over
// while already held on entering, 2 the click frame, 1 held, 0 released.
ButtonStep stepButtonPressed(int pressed, bool over, int click);

// Whether a text box takes character `ch`: letters and digits always, "_" when
// allowed, any other character from 32 to 122 only when not strict.
int acceptTextChar(int ch, int allowUnderscore, int strict);

// How a paged list of `entries` rows fits its height.
struct ListPaging {
  int perPage = 1;    // entries per page
  int pageCount = 0;  // index of the last page
  int gapshift = 0;   // offset that centres the rows in the free space
};
ListPaging pageListEntries(int het, int pageButtonHet, int entryHet, int entries);
