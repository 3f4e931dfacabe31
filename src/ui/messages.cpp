/*
 * Keeps the battle's dialogue boxes, floating texts and latest flash banner in one function-local
 * static, which the accessors hand out by reference. showDialogue and showMessage build their
 * objects, set default timings and append them to the end of the lists. Scripts reach both
 * classes' fields and the two show functions through the registrations.
 */
#include "ui/messages.h"

#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "platform/image.h"
#include "script/script_class.h"
#include "shell/data_directories.h"
#include "shell/image_resources.h"
#include "ui/ui_drawing.h"

VANTREL_SCRIPT_CLASS(Messagebox, Object) {
  script.method("addText", &Messagebox::addText);
  script.field("box", &Messagebox::box);
  script.field("picture", &Messagebox::picture);
  script.field("bigpicture", &Messagebox::bigpicture);
  script.field("pictureName", &Messagebox::pictureName);
  script.field("message", &Messagebox::message);
  script.field("text", &Messagebox::text);
  script.field("linenum", &Messagebox::linenum);
  script.field("icon", &Messagebox::icon);
  script.field("progress", &Messagebox::progress);
  script.field("pdelay", &Messagebox::pdelay);
  script.field("ptimer", &Messagebox::ptimer);
  script.field("mugwid", &Messagebox::mugwid);
  script.field("wid", &Messagebox::wid);
  script.field("het", &Messagebox::het);
  script.field("x", &Messagebox::x);
  script.field("y", &Messagebox::y);
  script.field("fin", &Messagebox::fin);
}

VANTREL_SCRIPT_CLASS(Messagetext, Object) {
  script.field("text", &Messagetext::text);
  script.field("lifetime", &Messagetext::lifetime);
  script.field("lifetimer", &Messagetext::lifetimer);
}

VANTREL_SCRIPT_FUNCTIONS(messages) {
  script.function("showDialogue", &showDialogue);
  script.function("showMessage", &showMessage);
}

namespace {
struct MessageLists {
  RefList<Messagebox> dialogues;
  RefList<Messagetext> texts;
  FlashTextRequest flash;
};
MessageLists& lists() {
  static MessageLists instance;
  return instance;
}
}  // namespace

RefList<Messagebox>& dialogueList() {
  return lists().dialogues;
}
RefList<Messagetext>& messageTextList() {
  return lists().texts;
}

void clearMessageLists() {
  lists().dialogues.clear();
  lists().texts.clear();
  // serial is left as it is, so a banner queued after a clear still reads as new.
  lists().flash.text.clear();
  lists().flash.shake = 0;
}

void queueFlashText(const std::string& text, int shake) {
  FlashTextRequest& flash = lists().flash;
  flash.text = text;
  // Shake is kept within 0 to 12 pixels. serial grows on every call, even when the text repeats.
  flash.shake = std::clamp(shake, 0, 12);
  ++flash.serial;
}

const FlashTextRequest& latestFlashText() {
  return lists().flash;
}

Messagebox::Messagebox() {
  auto frames = loadImageCached(dataDirectories.hudGfxDir + "dialoguebox.png", 0, 0, 1, 1);
  // When the image fails to load, box stays null.
  if (!frames.empty()) box = frames[0];
}

void Messagebox::addText(const std::string& more) {
  message += more;
  // addText wraps to wid - 18 while showDialogue wraps to wid - 12, so appending can rewrap the
  // lines narrower.
  text = wrapText(message, wid - 18);
  linenum = static_cast<float>(countWrappedLines(text));
}

Ref<Messagebox> showDialogue(const std::string& text, const std::string& speaker, int delay) {
  printLog(speaker + ": " + text);
  Ref<Messagebox> box = makeRef<Messagebox>();
  // 0 becomes 30 ms per character, but a negative delay is kept. advanceFirstDialogue treats a
  // negative delay like 0 and reveals the whole text at once.
  box->pdelay = delay == 0 ? 30 : delay;
  box->message = text;
  box->text = wrapText(text, box->wid - 12);
  box->linenum = static_cast<float>(countWrappedLines(box->text));
  if (!speaker.empty()) {
    box->pictureName = speaker;
    // The speaker comes from scripts and maps: it never leaves the folder.
    if (auto path = dataPath(dataDirectories.hudGfxDir, "char_" + speaker + ".png")) {
      box->picture = loadImageCached(*path, 0, 0, 1, 0);
      // The big portrait is frame 0 scaled by 2; it stays null when no frames load.
      if (!box->picture.empty()) box->bigpicture = scaleImage(*box->picture[0], 2);
    } else {
      printLog("dialogue portrait name refused: " + speaker);
    }
  }
  dialogueList().addLast(box);
  return box;
}

Ref<Messagetext> showMessage(const std::string& text, int lifetime) {
  Ref<Messagetext> message = makeRef<Messagetext>();
  message->text = text;
  // Example: a lifetime of 0 gives 2000 ms, and the countdown starts full.
  message->lifetime = lifetime > 0 ? lifetime : 2000;
  message->lifetimer = message->lifetime;
  messageTextList().addLast(message);
  return message;
}
