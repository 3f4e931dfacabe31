/*
 * Runs the deploy screen in mode 0 over a parsed entry list. It can run as a blocking loop that
 * returns the chosen entry's position, name, configuration and cost. It can also run one frame per
 * call, keeping a static screen between calls that is dropped once a result other than -1 comes
 * back.
 */
#include "screens/deploy_choice.h"

#include <iterator>

#include "pilot/ship_entry.h"
#include "screens/deploy_screen.h"
#include "shell/cursor.h"
#include "ui/modal_frame.h"

DeployChoice chooseShipToDeploy(const std::string& entryText, int bank) {
  Ref<HUD_deploy> screen = makeRef<HUD_deploy>();
  screen->mode = 0;
  screen->entryList = parseEntryList(entryText);
  screen->bank = bank;
  screen->init();
  clearPendingInput();
  int chosen = -1;
  while (chosen == -1) chosen = deployMenuFrame(*screen);
  DeployChoice choice;
  if (chosen < 0 || chosen >= static_cast<int>(screen->entryList.size())) return choice;
  const Ref<Entry>& entry = *std::next(screen->entryList.begin(), chosen);
  choice.index = chosen;
  choice.chassis = entry->name;
  choice.config = entry->config;
  choice.cost = entry->cost;
  return choice;
}

int deployChoiceFrame(const std::string& entryText, int bank, bool opening) {
  static Ref<HUD_deploy> screen;
  if (opening || !screen) {
    screen = makeRef<HUD_deploy>();
    screen->mode = 0;
    screen->entryList = parseEntryList(entryText);
    screen->bank = bank;
    screen->init();
    clearPendingInput();
  }
  theCursor().update(0);
  int chosen = deployMenuStep(*screen);
  // Dropping the screen on any result makes the next call build a fresh one, even without
  // `opening`.
  if (chosen != -1) screen = nullptr;
  return chosen;
}
