/*
 * Lays out a paged list of buttons for scripts. init or setDims fixes the rectangle and places the
 * two page buttons. update rebuilds pageList from the active entries, sizes the pages with
 * pageListEntries and turns the page on a wheel step or a page-button click. It then places and
 * updates only the current page's rows. draw uses perPage_ and pageList as the last update left
 * them, so update should run before draw in each frame.
 */
#include "ui/slist.h"

#include <algorithm>

#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "script/script_class.h"
#include "shell/cursor.h"
#include "shell/game_fonts.h"
#include "ui/ui_drawing.h"
#include "ui/widget_rules.h"

VANTREL_SCRIPT_CLASS(SList, Object) {
  script.method("init", &SList::init);
  script.method("setDims", &SList::setDims);
  script.method("update", &SList::update);
  script.method("draw", &SList::draw);
  script.method("untoggleAll", &SList::untoggleAll);
  script.method("add_button", &SList::add_button);
  script.field("x", &SList::x);
  script.field("y", &SList::y);
  script.field("wid", &SList::wid);
  script.field("het", &SList::het);
  script.field("entryList", &SList::entryList);
  script.field("highlanderToggle", &SList::highlanderToggle);
  script.field("entryHet", &SList::entryHet);
  script.field("ascend", &SList::ascend);
  script.field("page", &SList::page);
  script.field("pageCount", &SList::pageCount);
  script.field("pageList", &SList::pageList);
  script.field("pageButtonHet", &SList::pageButtonHet);
  script.field("pagebackB", &SList::pagebackB);
  script.field("pagefwdB", &SList::pagefwdB);
  script.field("pagenumwid", &SList::pagenumwid);
  script.field("gapshift", &SList::gapshift);
  script.field("hideSinglePageButtons", &SList::hideSinglePageButtons);
}

SList::SList() = default;

void SList::init(int atX, int atY, int width, int height, RefList<Button>* entries) {
  x = atX;
  y = atY;
  wid = width;
  het = height;
  // The given list's buttons are shared, not copied. Passing the list's own entryList leaves it
  // unchanged, so clearing it first cannot empty the source.
  if (entries && entries != &entryList) {
    entryList.clear();
    entries->forEach([&](Button& entry) { entryList.addLast(Ref<Button>(&entry)); });
  }
  // Below 40 px the number panel shows no text (see draw), so the arrows get shorter labels.
  bool narrow = pagenumwid < 40;
  pagebackB = makeRef<Button>();
  pagebackB->text = narrow ? "<" : "<-";
  pagebackB->text_font = gameFonts.font24;
  pagefwdB = makeRef<Button>();
  pagefwdB->text = narrow ? ">" : "->";
  pagefwdB->text_font = gameFonts.font24;
  placePageButtons();
}

void SList::placePageButtons() {
  if (!pagebackB || !pagefwdB) return;
  // For wid 300 and pagenumwid 60 each button is 124 wide, with back at x and forward at x + 176.
  // Each one overlaps the 60 px number panel at x + 120 by 4 px.
  int buttonWid = wid / 2 - pagenumwid / 2 + 4;
  pagebackB->x = x;
  pagebackB->y = y + het - pageButtonHet;
  pagefwdB->x = x + wid / 2 + pagenumwid / 2 - 4;
  pagefwdB->y = pagebackB->y;
  for (Button* button : {pagebackB.get(), pagefwdB.get()}) {
    button->wid = buttonWid;
    button->het = pageButtonHet;
  }
}

void SList::setDims(int atX, int atY, int width, int height) {
  if (atX >= 0) x = atX;
  if (atY >= 0) y = atY;
  if (width >= 0) wid = width;
  if (height >= 0) het = height;
  placePageButtons();
}

void SList::update(int click) {
  // With no entries, pageList, page and the button states keep what the previous update left.
  if (entryList.empty()) return;
  // Rebuilt on every update, so entries that become active or inactive take effect on the next
  // frame. With ascend set, the order is reversed.
  pageList.clear();
  entryList.forEach([&](Button& entry) {
    if (!entry.active) return;
    if (ascend) {
      pageList.addFirst(Ref<Button>(&entry));
    } else {
      pageList.addLast(Ref<Button>(&entry));
    }
  });
  ListPaging paging =
      pageListEntries(het, pageButtonHet, entryHet, static_cast<int>(pageList.size()));
  perPage_ = paging.perPage;
  pageCount = paging.pageCount;
  gapshift = paging.gapshift;

  if (pagebackB && pagefwdB) {
    pagebackB->update(click);
    pagefwdB->update(click);
    // A positive wheel step pages back and a negative one pages forward. pressed 2 is a button's
    // click frame.
    int wheel = theCursor().wheelSteps();
    if (wheel > 0 || pagebackB->pressed == 2) --page;
    if (wheel < 0 || pagefwdB->pressed == 2) ++page;
  }
  // pageCount is the index of the last page, so page stays within 0..pageCount.
  page = std::clamp(page, 0, pageCount);
  if (pagebackB && pagefwdB) {
    pagebackB->active = page != 0;
    pagefwdB->active = page != pageCount;
  }

  // State 5 means away. Inactive entries and entries on other pages get it and are not updated, so
  // they cannot click.
  entryList.forEach([](Button& entry) {
    if (!entry.active) entry.pressed = 5;
  });
  // Take het 400, pageButtonHet 32 and entryHet 50 with 10 entries. That gives perPage 7, gapshift
  // 18 and pageCount 1, so page 1 shows entries 7 to 9 at y + 18, y + 68 and y + 118.
  int first = page * perPage_;
  int k = 0;
  for (auto* link = pageList.firstLink(); link; link = link->next, ++k) {
    Button& entry = *link->value;
    if (k < first || k >= first + perPage_) {
      entry.pressed = 5;
      continue;
    }
    entry.x = x;
    entry.y = y + (k - first) * entryHet + gapshift;
    entry.update(click);
    // pressed 0 is the release frame. With highlanderToggle set, the released entry becomes the
    // only one toggled on (2).
    if (highlanderToggle && entry.pressed == 0) {
      untoggleAll();
      entry.toggle = 2;
    }
  }
}

void SList::draw() {
  int first = page * perPage_;
  int k = 0;
  for (auto* link = pageList.firstLink(); link; link = link->next, ++k) {
    if (k < first) continue;
    if (k >= first + perPage_) break;
    link->value->draw();
  }
  // pageCount 0 means a single page.
  if (pageCount == 0 && hideSinglePageButtons) return;
  int barY = y + het - pageButtonHet;
  int panelX = x + wid / 2 - pagenumwid / 2;
  drawPanel(static_cast<float>(panelX), static_cast<float>(barY), static_cast<float>(pagenumwid),
            static_cast<float>(pageButtonHet), {16, 16, 16});
  if (pagenumwid >= 40) {
    // page and pageCount are zero-based, so the text shows "1/2" on the first of two pages.
    std::string number = std::to_string(page + 1) + "/" + std::to_string(pageCount + 1);
    // Both the draw state and the text font are restored, so callers keep their colour, scale and
    // font.
    DrawState saved = drawState();
    setDrawScale(1, 1);
    setDrawColor(162, 162, 162);
    Ref<ImageFont> previous = textFont();
    if (gameFonts.font24) setTextFont(gameFonts.font24);
    drawShadowText(number, panelX + pagenumwid / 2.0f - textWidth(number) / 2.0f,
                   barY + pageButtonHet / 2.0f - textHeight(number) / 2.0f);
    setTextFont(previous);
    restoreDrawState(saved);
  }
  if (pagebackB) pagebackB->draw();
  if (pagefwdB) pagefwdB->draw();
}

void SList::untoggleAll() {
  entryList.forEach([](Button& entry) {
    // Entries whose toggle is 0 are left as they are.
    if (entry.toggle > 0) entry.toggle = 1;
  });
}

Ref<Button> SList::add_button(const std::string& caption, int captionX, int captionY,
                              const Ref<Image>& picture, int pictureX, int pictureY, int index) {
  Ref<Button> entry = makeRef<Button>();
  entry->wid = wid;
  entry->het = entryHet;
  entry->text = caption;
  entry->text_x = captionX;
  entry->text_y = captionY;
  entry->gfx = picture;
  entry->gfx_x = pictureX;
  entry->gfx_y = pictureY;
  // With entries A, B and C, index 1 gives A, new, B, C. An index of 3 or more never matches, so
  // the new entry is appended.
  if (index >= 0 && !entryList.empty()) {
    // RefList has no insert-before; rebuild around the index.
    RefList<Button> rebuilt;
    int at = 0;
    bool placed = false;
    entryList.forEach([&](Button& existing) {
      if (at++ == index) {
        rebuilt.addLast(entry);
        placed = true;
      }
      rebuilt.addLast(Ref<Button>(&existing));
    });
    if (!placed) rebuilt.addLast(entry);
    entryList.clear();
    // The rebuilt list holds the same button objects.
    rebuilt.forEach([&](Button& kept) { entryList.addLast(Ref<Button>(&kept)); });
  } else {
    entryList.addLast(entry);
  }
  return entry;
}
