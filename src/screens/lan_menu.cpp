/*
 * Runs the LAN menu as a modal loop, one pass per frame, until the player hosts, connects or
 * cancels. Each pass updates all four buttons with the cursor's click before any pressed state is
 * read. Once the address box reports pressed == 2, its text is cleaned again. Connect is enabled
 * only while the address is non-empty. The host, connect and cancel checks then run in that order.
 * Pending input is cleared on entry and again on return.
 */
#include "screens/lan_menu.h"

#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "platform/graphics.h"
#include "screens/menu_actions.h"
#include "screens/menu_drawing.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "shell/display_settings.h"
#include "shell/game_fonts.h"
#include "shell/options_file.h"
#include "ui/button.h"
#include "ui/modal_frame.h"
#include "ui/ui_drawing.h"

namespace {

constexpr std::size_t longestAddress = 15;

Ref<Button> lanButton(const std::string& text, int y, int het) {
  Ref<Button> button = makeRef<Button>();
  button->text = text;
  button->wid = 268;
  button->het = het;
  // Half the 268-wide button is 134, so every button is centred on the screen.
  button->x = toIntSaturating(displaySettings.resolutionWidth / 2) - 134;
  button->y = y;
  button->text_font = gameFonts.font24;
  button->setRGB(86, 85, 78);
  return button;
}

}  // namespace

std::string cleanHostAddress(const std::string& typed) {
  std::string address;
  for (char c : typed) {
    bool kept = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                c == '.' || c == ':' || c == '-';
    if (kept && address.size() < longestAddress) address += c;
  }
  return address;
}

int runLanMenu() {
  float w = displaySettings.resolutionWidth;
  int h = toIntSaturating(displaySettings.resolutionHeight);
  Ref<Button> hostB = lanButton("Host Game", 130, 40);
  Ref<Button> addressB = lanButton(cleanHostAddress(optionValues.lastIp), 290, 30);
  addressB->textBox = 1;
  addressB->toggle = 1;
  addressB->maxText = static_cast<int>(longestAddress);
  addressB->setRGB(40, 40, 40);
  Ref<Button> connectB = lanButton("Connect", addressB->y + addressB->het + 16, 40);
  // Cancel sits 80 px above the bottom edge, its 40 px height ending 40 px above it.
  Ref<Button> cancelB = lanButton("Cancel", h - 40 - 40, 40);
  clearPendingInput();
  for (;;) {
    beginModalFrame();
    requestMenuMusic();
    int click = theCursor().click;
    setDrawColor(255, 255, 255);
    drawFontTextCentred(gameFonts.font44, "LAN PLAY", w / 2, 50);
    drawFontTextCentred(gameFonts.font44, "Join Game", w / 2, static_cast<float>(addressB->y - 60));
    setDrawColor(200, 200, 200);
    drawFontTextCentred(nullptr, "Host IP address:", w / 2, static_cast<float>(addressB->y - 28));
    setDrawColor(255, 255, 255);
    for (const Ref<Button>& button : {hostB, addressB, connectB, cancelB}) button->update(click);
    if (addressB->pressed == 2) addressB->text = cleanHostAddress(addressB->text);
    // An empty address leaves Connect inactive.
    connectB->active = addressB->text.empty() ? 0 : 1;
    for (const Ref<Button>& button : {hostB, addressB, connectB, cancelB}) button->draw();
    int result = -1;
    if (hostB->pressed == 2 &&
        menuActionAvailable(static_cast<bool>(menuActions().hostLanGame), "hostLanGame")) {
      menuActions().hostLanGame();
      result = 1;
    }
    if (connectB->pressed == 2 &&
        menuActionAvailable(static_cast<bool>(menuActions().joinLanGame), "joinLanGame")) {
      // The address is cleaned once more before it goes to the session.
      std::string address = cleanHostAddress(addressB->text);
      printLog("joining the LAN game at " + address);
      menuActions().joinLanGame(address);
      setDrawColor(255, 255, 255);
      // The wait notice is drawn only in the frame that asks for the join, just before the menu
      // returns.
      drawFontTextCentred(gameFonts.font24, "Connecting, please wait...", w / 2,
                          static_cast<float>(h / 2 + 120));
      result = 1;
    }
    // Checked last, so a cancel in the same frame overrides a host or connect result of 1. Escape
    // is ignored while the address box's toggle is 2.
    if (cancelB->pressed == 2 || (addressB->toggle != 2 && actionHit("escape", -1) > 0)) result = 0;
    endModalFrame();
    // -1 means nothing was chosen this frame, and the loop goes on.
    if (result >= 0) {
      clearPendingInput();
      return result;
    }
  }
}
