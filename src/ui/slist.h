#pragma once
// A vertical, paged list of same-sized buttons with a page bar at its foot
// (back button, page number, forward button). Used for every chooser in the
// game: stage lists, pilot lists, ship lists, the list dialog.

#include <string>

#include "base/object.h"
#include "base/ref_list.h"
#include "ui/button.h"

class Image;

class SList : public Object {
 public:
  SList();

  // Sets the rectangle and (when given) the entries, and makes the page
  // buttons. Scripts pass a list (another list's view or a table of buttons)
  // or nothing.
  void init(int x, int y, int wid, int het, RefList<Button>* entries);
  // Changes every value that is not negative and moves the page buttons.
  void setDims(int x, int y, int wid, int het);
  // Pages, places and updates the entries of the current page.
  void update(int click);
  // Draws the current page's entries and the page bar.
  void draw();
  // Every entry whose toggle is above 0 gets 1.
  void untoggleAll();
  // A new entry `wid` wide and `entryHet` high, inserted before entry `index`
  // (when index >= 0 and the list is not empty), else appended.
  Ref<Button> add_button(const std::string& text, int text_x, int text_y, const Ref<Image>& gfx,
                         int gfx_x, int gfx_y, int index);

  int x = 0, y = 0, wid = 0, het = 0;
  RefList<Button> entryList;
  int highlanderToggle = 0;
  int entryHet = 50;
  int ascend = 0;
  int page = 0, pageCount = 0;
  RefList<Button> pageList;  // the active entries in the order shown
  int pageButtonHet = 32;
  Ref<Button> pagebackB, pagefwdB;
  int pagenumwid = 60;
  int gapshift = 0;
  int hideSinglePageButtons = 0;

 private:
  void placePageButtons();
  int perPage_ = 1;
};
