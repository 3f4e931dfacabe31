/*
 * Runs the host's lobby as a modal loop, one pass per frame. Each pass asks the session for a
 * fresh LobbyStatus, which stays default-constructed when serviceLobby is unavailable. It lists
 * the status's player lines and state text. It then handles START, or leaving through escape or an
 * empty lobby; START wins when both happen in the same frame. Pending input is cleared on entry
 * and on return.
 */
#include "screens/lobby.h"

#include "base/numbers.h"
#include "platform/graphics.h"
#include "screens/menu_actions.h"
#include "screens/menu_drawing.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "shell/display_settings.h"
#include "shell/game_fonts.h"
#include "ui/button.h"
#include "ui/modal_frame.h"
#include "ui/ui_drawing.h"

int runLobby() {
  int w = toIntSaturating(displaySettings.resolutionWidth);
  int h = toIntSaturating(displaySettings.resolutionHeight);
  Ref<Button> startB = makeRef<Button>();
  startB->text = "START";
  startB->wid = 160;
  startB->het = 60;
  startB->x = w - 170;
  // Placed 10 px in from the right edge, its top 70 px above the screen's middle.
  startB->y = h / 2 - 70;
  startB->text_font = gameFonts.font24;
  clearPendingInput();
  for (;;) {
    beginModalFrame();
    requestMenuMusic();
    LobbyStatus status;
    if (menuActionAvailable(static_cast<bool>(menuActions().serviceLobby), "serviceLobby"))
      status = menuActions().serviceLobby();
    setDrawColor(255, 255, 255);
    drawFontText(gameFonts.font44, "LOBBY", 40, 30);
    setDrawColor(200, 200, 200);
    drawShadowText("PLAYERS:", 40, 100);
    float y = 130;
    setDrawColor(255, 255, 255);
    for (const std::string& line : status.players) {
      drawShadowText(line, 60, y);
      // Each player line advances by the current font's text height plus 4 px.
      y += static_cast<float>(textHeight("DORIDA") + 4);
    }
    setDrawColor(160, 160, 160);
    drawShadowText(status.stateText, 40, y + 20);
    drawShadowText("press START when everyone is in, escape to leave", 40,
                   static_cast<float>(h - 60));
    setDrawColor(255, 255, 255);
    startB->update(theCursor().click);
    startB->draw();
    // 0 keeps the loop running; only 1 or -1 ends it.
    int result = 0;
    if (startB->pressed == 2 &&
        menuActionAvailable(static_cast<bool>(menuActions().startHostedGame), "startHostedGame")) {
      menuActions().startHostedGame();
      result = 1;
    }
    // Reached only when START did not succeed this frame. A status with no players left quits the
    // same way escape does, telling the session through leaveLobby before returning -1.
    if (result == 0 && (!status.playersLeft || actionHit("escape", -1) > 0)) {
      if (menuActionAvailable(static_cast<bool>(menuActions().leaveLobby), "leaveLobby"))
        menuActions().leaveLobby();
      result = -1;
    }
    endModalFrame();
    if (result != 0) {
      clearPendingInput();
      return result;
    }
  }
}
