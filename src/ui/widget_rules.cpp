/*
 * Holds the pure rules for widgets, free of devices and drawing, so callers pass in the cursor
 * state and apply the result. Each function depends only on its arguments.
 */
#include "ui/widget_rules.h"

#include <algorithm>

ButtonStep stepButtonPressed(int pressed, bool over, int click) {
  ButtonStep step;
  if (!over) {
    step.pressed = 5;
    return step;
  }
  if (click == 1) {
    // A click that began away from the button (5), or a press that entered while held (4), stays
    // 4. Dragging a press onto a button therefore never clicks it.
    if (pressed == 4 || pressed == 5) {
      step.pressed = 4;
    } else if (pressed == 2 || pressed == 1) {
      step.pressed = 1;
    } else {
      step.pressed = 2;
      step.clickedNow = true;
    }
    return step;
  }
  // Releasing after a click or hold gives 0 with the click sound. From 0, the next frame without a
  // click becomes 3 silently.
  if (pressed == 2 || pressed == 1) {
    step.pressed = 0;
    step.sound = ButtonSound::click;
    return step;
  }
  if (pressed == 4 || pressed == 5) step.sound = ButtonSound::mouseover;
  step.pressed = 3;
  return step;
}

int acceptTextChar(int ch, int allowUnderscore, int strict) {
  if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) return 1;
  // '_' is 95, inside 32..122, but it is tested first, so allowUnderscore 0 rejects it even when
  // not strict.
  if (ch == '_') return allowUnderscore ? 1 : 0;
  if (!strict && ch >= 32 && ch <= 122) return 1;
  return 0;
}

ListPaging pageListEntries(int het, int pageButtonHet, int entryHet, int entries) {
  ListPaging paging;
  int room = std::max(0, het - pageButtonHet);
  // A list too short for one row, or rows of no height, still shows one row
  // per page rather than dividing by zero.
  paging.perPage = entryHet > 0 ? std::max(1, room / entryHet) : 1;
  // With 7 entries and perPage 7, pageCount is 0 (one page). With 8 it is 1.
  paging.pageCount = entries > 0 ? (entries - 1) / paging.perPage : 0;
  // The remainder pushes the rows down. For room 368 and entryHet 50 that is 18.
  paging.gapshift = entryHet > 0 ? room % entryHet : 0;
  return paging;
}
