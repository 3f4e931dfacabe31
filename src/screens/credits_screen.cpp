/*
 * Runs the end-of-campaign credits as a scene machine, which runCredits drives once per frame.
 * init loads and enlarges the cutscene pictures and reads credits.txt. update dispatches on scene:
 * 0 scrolls the roll over an animated scene, 1 and 2 play the opening dialogue, 3 runs the closing
 * scene, 4 fades the music, and any later value sets abort. The shared progress value drives both
 * the animation and the black overlay that update draws at either end of its range. epilogue
 * chooses between two sets of pictures and dialogue.
 */
#include "screens/credits_screen.h"

#include <algorithm>
#include <cmath>

#include "base/files.h"
#include "base/game_random.h"
#include "base/log.h"
#include "base/text_format.h"
#include "campaign/star_effect.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/image_font.h"
#include "platform/input.h"
#include "screens/cutscene_common.h"
#include "script/named_timers.h"
#include "session/autopilot.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "shell/data_directories.h"
#include "shell/display_settings.h"
#include "shell/frame_timing.h"
#include "shell/game_fonts.h"
#include "shell/image_resources.h"
#include "shell/music_player.h"
#include "shell/sound_player.h"
#include "ui/messages.h"
#include "ui/modal_frame.h"
#include "ui/ui_drawing.h"

namespace {

// How long the autopilot lets the roll run before it skips it.
constexpr int autopilotCreditFrames = 90;

// Loads the image's first frame and scales it by factor; null when nothing loads.
Ref<Image> enlargedImage(const std::string& path, int factor) {
  std::vector<Ref<Image>> frames = loadImageCached(path, 0, 0, 1, 1);
  if (frames.empty() || !frames.front()) return nullptr;
  return scaleImage(*frames.front(), factor);
}

std::vector<Ref<Image>> enlargedPair(const std::string& path, int factor) {
  std::vector<Ref<Image>> pair = loadImagePair(path, 1);
  // The images are scaled only when exactly two came back; any other result is returned unscaled.
  return pair.size() == 2 ? scaleImages(pair, factor, 2) : pair;
}

void drawCentred(const Ref<Image>& image) {
  if (!image) return;
  setDrawColor(255, 255, 255);
  // Passes the truncated half of the resolution as the position: 1024x768 gives (512, 384).
  drawImage(*image, std::trunc(displaySettings.resolutionWidth / 2),
            std::trunc(displaySettings.resolutionHeight / 2));
}

int fontHeight(const Ref<ImageFont>& font, const std::string& text) {
  // Without the image font, the current text font measures the text instead.
  if (font) return font->height();
  return textHeight(text);
}
int fontWidth(const Ref<ImageFont>& font, const std::string& text) {
  if (font) return font->textWidth(text);
  return textWidth(text);
}

// The lines of speech: text, speaker, speed factor over tdelay.
struct Speech {
  const char* text;
  const char* speaker;
  // When the line is queued, tdelay is multiplied by this factor.
  int speedFactor = 1;
};

}  // namespace

// Lays out each line once per call, with no state kept between calls. Its x comes from its kind
// and measured width, and its height from the font that kind uses.
std::vector<CreditLine> layoutCredits(const std::vector<std::string>& lines, float width) {
  std::vector<CreditLine> laid;
  bool nextOnLeft = true;
  for (const std::string& line : lines) {
    CreditLine out;
    std::size_t space = line.find(' ');
    // The lower-cased first word picks the kind, so "TITLE Crew" is a title; a line without a
    // space is always plain.
    std::string word = space == std::string::npos ? "" : toLowerText(line.substr(0, space));
    if (word == "title" || word == "center") {
      const Ref<ImageFont>& font = word == "title" ? gameFonts.font44 : gameFonts.font24;
      out.kind = word == "title" ? CreditLine::Title : CreditLine::Centred;
      out.text = line.substr(space + 1);
      // Centred by its measured width: a width of 800 and a text 200 pixels wide give x = 300.
      out.x = std::trunc(width / 2 - static_cast<float>(fontWidth(font, out.text)) / 2);
      out.height = static_cast<float>(fontHeight(font, out.text));
      // A title or centred line resets the alternation, so the next plain line goes left.
      nextOnLeft = true;
    } else {
      out.text = line;
      out.kind = nextOnLeft ? CreditLine::Left : CreditLine::Right;
      // Plain lines alternate sides: after a title, lines A, B and C go left, right, left. Left
      // lines start 50 pixels from the left edge, and right lines end 50 pixels from the right
      // edge.
      out.x = nextOnLeft ? 50 : width - 50 - static_cast<float>(textWidth(line));
      out.height = static_cast<float>(textHeight(line));
      nextOnLeft = !nextOnLeft;
    }
    laid.push_back(std::move(out));
  }
  return laid;
}

HUD_credits::HUD_credits() {
  // The borders centre an 800x600 scene: at 1024x768 they are 112 and 84.
  borderwid = static_cast<int>((displaySettings.resolutionWidth - 800) / 2);
  borderhet = static_cast<int>((displaySettings.resolutionHeight - 600) / 2);
}

void HUD_credits::init() {
  const std::string& hud = dataDirectories.hudGfxDir;
  planet_gfx = enlargedImage(hud + "cutscene_planet.png", 4);
  reentry_gfx = enlargedImage(hud + "cutscene_reentry.png", 4);
  hand_gfx = enlargedImage(hud + "cutscene_hand.png", 4);
  flag_gfx = enlargedImage(hud + "cutscene_flags.png", 4);
  ship_gfx = enlargedPair(hud + "cutscene_lamjet.png", 4);
  explode_gfx = enlargedPair(dataDirectories.effectGfxDir + "explode1.png", 3);
  creditList.clear();
  // A missing file leaves the roll empty instead of failing.
  std::optional<std::vector<std::string>> lines = readTextLines(rootPath("credits.txt"));
  if (lines)
    creditList = *lines;
  else
    printLog("no credits.txt in the game directory: the roll is empty");
}

Ref<StarEffect> HUD_credits::explosion(int x, int y) {
  Ref<StarEffect> effect = makeRef<StarEffect>();
  effect->xoffset = static_cast<float>(x);
  effect->yoffset = static_cast<float>(y);
  effect->gfx = explode_gfx;
  effect->lifetimer = 30000;
  effect->frameOffset = gameRandom().range(0, 1);
  // New effects join effectList, which rollScene updates, draws and prunes each frame.
  effectList.addLast(effect);
  return effect;
}

void HUD_credits::drawCredits() {
  float H = displaySettings.resolutionHeight;
  // Recomputed on every call as the running sum of line heights, so afterwards it holds the roll's
  // total height, which rollScene uses.
  credithet = 0;
  DrawState saved = drawState();
  Ref<ImageFont> previous = textFont();
  for (const CreditLine& line : layoutCredits(creditList, displaySettings.resolutionWidth)) {
    // Each line starts 400 pixels below the bottom edge and rises as rolly grows. The first line's
    // top is H + 400 - rolly, so it is drawn once rolly reaches 300 and stops being drawn when its
    // top passes -50.
    float top = std::trunc(static_cast<float>(credithet) + H + 400 - rolly);
    if (top > -50 && top <= H + 100) {
      if (line.kind == CreditLine::Title) {
        // A missing image font falls back to the font that was current on entry.
        setTextFont(gameFonts.font44 ? gameFonts.font44 : previous);
        setDrawColor(255, 200, 90);
      } else if (line.kind == CreditLine::Centred) {
        setTextFont(gameFonts.font24 ? gameFonts.font24 : previous);
        setDrawColor(230, 235, 250);
      } else {
        setTextFont(previous);
        setDrawColor(line.kind == CreditLine::Left ? 170 : 230,
                     line.kind == CreditLine::Left ? 180 : 235,
                     line.kind == CreditLine::Left ? 200 : 250);
      }
      drawShadowText(line.text, line.x, top);
    }
    credithet += static_cast<int>(line.height);
  }
  // Font and draw state are restored, so later drawing in the frame is unaffected.
  setTextFont(previous);
  restoreDrawState(saved);
}

void HUD_credits::rollScene() {
  float W = displaySettings.resolutionWidth, H = displaySettings.resolutionHeight;
  drawCentred(planet_gfx);
  // Effects and the ship are clipped to the scene rectangle until resetDrawViewport.
  setDrawViewport(borderwid, borderhet, scenewid, scenehet);
  effectList.forEach([this](StarEffect& effect) {
    effect.update();
    effect.draw(0, 0);
    // Expired effects are removed as they are visited.
    if (effect.expired()) effectList.remove(&effect);
  });
  if (epilogue == 0) {
    float shipX = std::trunc(W / 2);
    // The ship descends with progress, starting 40 pixels below the scene's top; the rectangle
    // above it runs from the screen's top down to the ship.
    float shipY =
        std::trunc(static_cast<float>(scenehet) * progress + static_cast<float>(borderhet) + 40);
    setDrawColor(255, 230, 80);
    drawRect(shipX - 2, 0, 4, shipY);
    setDrawColor(255, 255, 255);
    // blinkOn picks which of the two frames is shown.
    if (ship_gfx.size() == 2) drawImage(*ship_gfx[frameTiming.blinkOn ? 1 : 0], shipX, shipY);
    // Explosions are topped up to progress × 100 living effects, so at progress 0.3 there are up
    // to 30.
    while (static_cast<float>(effectList.size()) < progress * 100) {
      int x = borderwid + gameRandom().range(0, scenewid);
      int y = static_cast<int>(H - static_cast<float>(borderhet) -
                               static_cast<float>(gameRandom().range(0, 190)));
      explosion(x, y);
    }
  } else if (reentry_gfx) {
    // The re-entry image follows an arc with a radius of half the scene height. The angle runs
    // from -90 degrees at progress 0 to -150 at progress 1. At progress 0 the image sits at x =
    // scenewid + borderwid, half the height above 0.75 scenehet + borderhet.
    double a = -60.0 * progress - 90;
    float half = static_cast<float>(scenehet / 2);
    float x = std::trunc(static_cast<float>(scenewid + borderwid) +
                         half * static_cast<float>(std::cos(a * 3.14159265358979 / 180)));
    float y = std::trunc(0.75f * static_cast<float>(scenehet) + static_cast<float>(borderhet) +
                         half * static_cast<float>(std::sin(a * 3.14159265358979 / 180)));
    setDrawColor(255, 255, 255);
    drawImage(*reentry_gfx, x, y);
  }
  resetDrawViewport();
  drawCredits();
  // The scroll length is the roll's height plus the screen height plus the 400-pixel lead. With
  // 2000 pixels of credits on a 600-high screen it is 3000, so at 1.8 pixels a frame the roll
  // takes about 1667 frames.
  float total = std::trunc(static_cast<float>(credithet) + H + 400);
  // progress is taken before rolly advances, so it stays within 0..1, and the overlay in update
  // fades the first and last tenth of the roll.
  progress = rolly / total;
  rolly += 1.8f;
  if (rolly > total) scene = 1;
}

void HUD_credits::closingScene() {
  drawCentred(epilogue == 0 ? flag_gfx : hand_gfx);
  namedTimerAdd(timerList, "scene3", 1500, 0);
  namedTimerSetLoop(timerList, "scene3", 0);
  // When scene3 fires, the closing speech is queued and endscene3 is started with its time set to
  // 3000.
  if (namedTimerTick(timerList, "scene3", -1)) {
    namedTimerAdd(timerList, "endscene3", 30000, 0);
    namedTimerSetTime(timerList, "endscene3", 3000);
    namedTimerSetLoop(timerList, "endscene3", 0);
    std::vector<Speech> closing;
    if (epilogue == 0)
      closing = {{"EDEN SHALL SERVE AS FINE NEW PLANET HOME", "stolenrobot"},
                 {"PILOT WILL CONTINUE TO SERVE AND PROTECT AS HUMAN LAST HOPE", "stolenrobot"},
                 {"CONGRATULATIONS!", "stolenrobot"},
                 {"FOREVER TOGETHER!!", "stolenrobot_blank"},
                 {"A WINNER IS YOU!!!", "stolenrobot"},
                 {"...", "pilot_eyesclosed", 2}};
    else
      closing = {{"Fresh air, at last!", "pilot"},
                 {"It's beautiful... ", "pilot"},
                 {"Earnest hope; great joy to finally encounter another lifeform in universe.",
                  "archangel"},
                 {"I'm pleased to meet you, as well.", "pilot"},
                 {"My name's Leto.", "pilot"}};
    for (const Speech& line : closing)
      showDialogue(line.text, line.speaker, tdelay * line.speedFactor);
  }
  if (!namedTimerDinged(timerList, "scene3")) {
    // Before scene3 dings, progress is capped at 0.8, below the 0.9 at which update starts
    // darkening the screen.
    progress = std::min(1 - namedTimerFraction(timerList, "scene3"), 0.8f);
  } else {
    bool over =
        namedTimerTick(timerList, "endscene3", -1) || namedTimerDinged(timerList, "endscene3");
    // After scene3 dings, progress is floored at 0.5, so only the closing darkening can appear.
    progress = std::max(1 - namedTimerFraction(timerList, "endscene3"), 0.5f);
    // The scene ends only when endscene3 is over and every queued line has been shown.
    if (over && dialogueList().empty()) scene = 4;
  }
  // In this scene, only the first ending fades the music, once stopMusic ticks at 19000.
  if (epilogue == 0 && namedTimerTick(timerList, "stopMusic", 19000))
    musicState().musicFadingOut = 1;
  showDialogueBoxes();
}

void HUD_credits::update(int click) {
  float W = displaySettings.resolutionWidth, H = displaySettings.resolutionHeight;
  switch (scene) {
    case 0:
      rollScene();
      break;
    case 1:
      // Scene 1 waits for scene1 to tick at 1500, queues the opening dialogue, then hands over to
      // scene 2.
      if (namedTimerTick(timerList, "scene1", 1500)) {
        if (epilogue == 0) {
          showDialogue("EARTH AVENGED", "stolenrobot", tdelay);
        } else {
          showDialogue("Awaken pilot; a new day and new beginning awaits.", "archangel", tdelay);
          showDialogue("I...", "pilot_eyesclosed", tdelay);
          showDialogue("I honestly wasn't expecting to survive all that.", "pilot", tdelay);
        }
        scene = 2;
      }
      break;
    case 2:
      // A progress of 0.5 keeps both fades off while the dialogue runs.
      progress = 0.5f;
      showDialogueBoxes();
      // Scene 2 ends once scene2 ticks and the dialogue queue is empty.
      if (namedTimerTick(timerList, "scene2", 1500) && dialogueList().empty()) scene = 3;
      break;
    case 3:
      closingScene();
      break;
    case 4:
      if (namedTimerTick(timerList, "stopmusic", 200)) musicState().musicFadingOut = 1;
      if (namedTimerTick(timerList, "scene4", 4000)) scene = 5;
      break;
    default:
      // Scene 5, and any value not listed, ends the credits.
      abort = 1;
      break;
  }
  DrawState saved = drawState();
  setDrawColor(0, 0, 0);
  // The black overlay fades from full at progress 0 to none at 0.1, and from none at 0.9 to full
  // at 1.0.
  if (progress < 0.1f) {
    setDrawAlpha((0.1f - progress) / 0.1f);
    drawRect(0, 0, W, H);
  } else if (progress > 0.9f) {
    setDrawAlpha(std::min(1.0f, (progress - 0.9f) / 0.1f));
    drawRect(0, 0, W, H);
  }
  restoreDrawState(saved);
  // Escape ends the credits from any scene.
  if (actionHit("escape", -1) > 0) abort = 1;
}

void runCredits(int epilogue) {
  clearPendingInput();
  Ref<HUD_credits> credits = makeRef<HUD_credits>();
  credits->init();
  // epilogue is set after init, which does not read it; update and its scenes read it every frame.
  credits->epilogue = epilogue;
  musicState().nextMusic = loadSoundCached("music_theme_orchestral.ogg");
  int frames = 0;
  // Loops until update or the autopilot sets abort to 1.
  while (credits->abort != 1) {
    beginModalFrame();
    credits->draw();
    credits->update(theCursor().click);
    endModalFrame(nullptr, false);
    // The autopilot watches the roll start, then skips it as Escape does.
    if (autopilotInCharge() && ++frames >= autopilotCreditFrames) credits->abort = 1;
  }
  // Lines still queued when the credits end early are dropped, so they do not appear on the next
  // screen.
  dialogueList().clear();
}
