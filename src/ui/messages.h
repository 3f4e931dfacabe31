#pragma once
// The two kinds of in-battle messages: dialogue boxes (a speaker's portrait
// and a line revealed letter by letter) and short floating texts. Both wait
// in a process-wide list that the battle HUD reveals, draws and expires; the
// stage clears them between stages.

#include <string>
#include <vector>

#include "base/object.h"
#include "base/ref_list.h"
#include "ui/text_wrap.h"

class Image;

// One dialogue line in a battle.
class Messagebox : public Object {
 public:
  Messagebox();
  // Appends to the message and wraps it again to wid - 18 pixels.
  void addText(const std::string& more);

  Ref<Image> box;                   // frame 0 of "dialoguebox.png", centred
  std::vector<Ref<Image>> picture;  // speaker portrait (handle top-left)
  Ref<Image> bigpicture;            // the portrait enlarged 2 times
  std::string pictureName;          // speaker name
  std::string message;              // full text
  WrappedText text;                 // the text wrapped into lines
  float linenum = 0;                // number of non-empty lines
  Ref<Image> icon;
  int progress = 0;  // characters revealed so far
  int pdelay = 0;    // ms per revealed character
  int ptimer = 1;    // count-down to the next character
  int mugwid = 76;   // width kept for the portrait
  int wid = 300, het = 56;
  int x = 0, y = 0;
  int fin = 0;
};

// A short floating text in a battle.
class Messagetext : public Object {
 public:
  std::string text;
  int lifetime = 2000;   // display time in ms
  int lifetimer = 2000;  // ms left
};

// The live messages of the battle.
RefList<Messagebox>& dialogueList();
RefList<Messagetext>& messageTextList();
// Empties both lists (between stages, and in tests).
void clearMessageLists();

// Logs the line, makes a dialogue box (text speed `delay` ms per character,
// 30 when 0) with the portrait "char_" + speaker + ".png" when a speaker is
// named, and queues it.
Ref<Messagebox> showDialogue(const std::string& text, const std::string& speaker, int delay);

// Queues a floating text living `lifetime` ms (2000 when 0 or less).
Ref<Messagetext> showMessage(const std::string& text, int lifetime);

// A banner for the battle HUD's flash text ("WAVE 2"): the HUD shows the
// latest one centred, shaking by `shake` pixels as it comes and goes, for
// its own flash time. `serial` grows with every request, so the HUD tells a
// repeated text from the one it already shows.
struct FlashTextRequest {
  std::string text;
  int shake = 0;
  unsigned serial = 0;
};
void queueFlashText(const std::string& text, int shake);
const FlashTextRequest& latestFlashText();
