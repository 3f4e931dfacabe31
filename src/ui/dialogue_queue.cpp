/*
 * Times the first box of the dialogue list. It reveals the text one character per pdelay ms, or
 * all at once when the delay is 0 or less. It then holds the whole text for queuedDialogueHoldMs
 * and removes the box.
 */
#include "ui/dialogue_queue.h"

#include <algorithm>

#include "ui/messages.h"

int queuedDialogueHoldMs(int characters) {
  // Example: 100 characters give 1800 + 4500 = 6300 ms; 138 or more reach the 8000 cap.
  return std::clamp(1800 + 45 * std::max(0, characters), 1800, 8000);
}

void advanceFirstDialogue(int elapsedMs) {
  RefList<Messagebox>& boxes = dialogueList();
  Ref<Messagebox> box = boxes.first();
  if (!box) return;
  int length = static_cast<int>(box->message.size());
  box->progress = std::clamp(box->progress, 0, length);
  box->ptimer -= elapsedMs;
  if (box->progress < length) {
    int delay = std::max(0, box->pdelay);
    while (box->ptimer <= 0 && box->progress < length) {
      box->progress = delay == 0 ? length : box->progress + 1;
      box->ptimer += std::max(1, delay);
    }
    if (box->progress >= length) box->ptimer = queuedDialogueHoldMs(length);
  } else if (box->ptimer <= 0) {
    box->fin = 1;
    boxes.remove(box.get());
  }
}
