/*
 * Keeps one conversation as two parallel lists, the spoken lines and the portraits beside them.
 * Scripts see these lists along with the trigger, the needed characters and the said flag, and the
 * lines play in order as dialogue boxes.
 */
#include "campaign/banter.h"

#include <algorithm>

#include "script/script_class.h"
#include "ui/messages.h"

VANTREL_SCRIPT_CLASS(Banter, Object) {
  script.field("event", &Banter::event);
  script.field("freeCharList", &Banter::freeCharList);
  script.field("charList", &Banter::charList);
  script.field("lineList", &Banter::lineList);
  script.field("said", &Banter::said);
  script.method("addLine", &Banter::addLine);
  script.method("play", &Banter::play);
  script.method("addFreeCharacter", &Banter::addFreeCharacter);
}

void Banter::addLine(const std::string& text, const std::string& portrait) {
  lineList.push_back(text);
  charList.push_back(portrait);
}

void Banter::play() {
  auto portrait = charList.begin();
  for (const std::string& line : lineList) {
    // When charList is shorter than lineList, the remaining lines show with an empty portrait;
    // extra portraits are never shown.
    showDialogue(line, portrait != charList.end() ? *portrait : std::string(), 30);
    if (portrait != charList.end()) ++portrait;
  }
  said = 1;
}

int Banter::addFreeCharacter(const std::string& character) {
  // A character already in the list is not added again, and the result is 1 either way.
  if (std::find(freeCharList.begin(), freeCharList.end(), character) == freeCharList.end())
    freeCharList.push_back(character);
  return 1;
}
