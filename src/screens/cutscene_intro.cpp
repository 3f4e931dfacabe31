/*
 * Plays the opening cutscene: a typewriter greeting, then scenes 1 to 6 of pictures, effects and
 * dialogue. Each scene lasts introSceneLength ms on the named timer "scene". init loads every
 * picture and sound once. play then runs a modal loop paced by a FrameTimer of introHertz: it
 * updates the pixels, moves to the next scene when the timer is done, and turns the timer into
 * progress (0 to 1 through the scene). drawScene, effects and showDialogueBoxes then draw, in that
 * order. Inside a scene, subscene counts steps that advance bumps once progress passes a
 * threshold, and cut is 1 only on a scene's first frame.
 */
#include "screens/cutscene_intro.h"

#include <algorithm>
#include <cmath>

#include "base/degrees.h"
#include "base/game_random.h"
#include "base/log.h"
#include "campaign/star_effect.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/image_font.h"
#include "screens/cutscene_common.h"
#include "screens/typewriter.h"
#include "script/named_timers.h"
#include "shell/data_directories.h"
#include "shell/display_settings.h"
#include "shell/frame_timing.h"
#include "shell/game_fonts.h"
#include "shell/image_resources.h"
#include "shell/music_player.h"
#include "shell/paint_schemes.h"
#include "shell/sound_player.h"
#include "ui/messages.h"
#include "ui/modal_frame.h"
#include "ui/ui_drawing.h"

namespace {

constexpr int introHertz = 41;

// Keeps only the first frame of what loads, or returns an empty Ref when nothing loads, so callers
// check for null rather than index into a vector.
Ref<Image> firstImage(const std::string& path) {
  std::vector<Ref<Image>> frames = loadImageCached(path, 0, 0, 1, 1);
  return frames.empty() ? Ref<Image>() : frames.front();
}

// Scales both halves of a two-picture pair by factor; any other count comes back unscaled.
std::vector<Ref<Image>> enlargedPair(const std::string& path, int factor) {
  std::vector<Ref<Image>> pair = loadImagePair(path, 1);
  return pair.size() == 2 ? scaleImages(pair, factor, 2) : pair;
}

float screenW() {
  return displaySettings.resolutionWidth;
}
float screenH() {
  return displaySettings.resolutionHeight;
}

// A null image draws nothing. Scale and rotation are reset to 1 and 0 afterwards so that later
// drawing isn't scaled or turned.
void drawAt(const Ref<Image>& image, float x, float y, float scale = 1, float rotation = 0,
            int frame = 0) {
  if (!image) return;
  setDrawScale(scale, scale);
  setDrawRotation(rotation);
  drawImage(*image, x, y, frame);
  setDrawScale(1, 1);
  setDrawRotation(0);
}

// Draws nothing at alpha 0 or below and caps alpha at 1, so callers can pass a raw ramp.
void blackOver(float alpha) {
  if (alpha <= 0) return;
  DrawState saved = drawState();
  setDrawColor(0, 0, 0);
  setDrawAlpha(std::min(alpha, 1.0f));
  drawRect(0, 0, screenW(), screenH());
  restoreDrawState(saved);
}

// A title line centred on the screen in one of the big fonts.
void drawTitle(const Ref<ImageFont>& font, const std::string& text, float top, float alpha) {
  if (!font || alpha <= 0) return;
  DrawState saved = drawState();
  Ref<ImageFont> previous = textFont();
  setTextFont(font);
  setDrawAlpha(std::min(alpha, 1.0f));
  setDrawColor(235, 240, 255);
  // Truncated so the centred text starts on a whole pixel.
  drawShadowText(text, std::trunc(screenW() / 2 - font->textWidth(text) / 2.0f), top);
  setTextFont(previous);
  restoreDrawState(saved);
}

// Gives 0 before start and 1 from start + length onward; with progress 0.26, start 0.1 and length
// 0.16 the result is exactly 1.
float fadeIn(float progress, float start, float length) {
  return std::clamp((progress - start) / length, 0.0f, 1.0f);
}

float randomReal() {
  return static_cast<float>(gameRandom().uniform(0, 1));
}

}  // namespace

int introSceneLength(int scene) {
  // Index 0 is unused so the scene number can index the table directly; scene 0, or any number
  // past 6, gives 0.
  static const int lengths[] = {0, 8450, 2600, 5250, 8000, 7700, 7900};
  return scene >= 1 && scene <= 6 ? lengths[scene] : 0;
}

void CutsceneIntro::init() {
  // This timer measures every scene; drawScene resets it to the new scene's length on each cut.
  Ref<Timer> timer = namedTimerCreate(timerList, "scene", 1500);
  const DataDirectories& dirs = dataDirectories;
  stars1 = firstImage(dirs.effectGfxDir + "space_tile1.png");
  stars2 = firstImage(dirs.effectGfxDir + "space_tile2.png");
  planet = firstImage(dirs.effectGfxDir + "earth1.png");
  planetdead = firstImage(dirs.effectGfxDir + "mars1.png");
  // The pilot's ship is the lamjet chassis picture, which points along +x
  // like every ship picture; a strip of two frames (twice as wide as high)
  // splits into its halves. Enlarged to about 80 pixels.
  std::string lamjetPath = dirs.shipGfxDir + "lamjet.png";
  Ref<Image> whole = firstImage(lamjetPath);
  bool strip = whole && whole->width() >= 2 * whole->height();
  lamjet = loadImagePair(lamjetPath, strip ? 1 : 0);
  if (lamjet.size() == 2 && lamjet[0] && lamjet[1]) {
    // An integer factor that brings the width up to about 80 pixels: a 24-pixel picture gets 80 /
    // 24 = 3, which makes it 72 pixels. Anything wider than 80 stays at 1, and the inner max
    // guards against a zero width.
    int factor = std::max(1, 80 / std::max(1, lamjet[0]->width()));
    lamjet = scaleImages(recolourImages(lamjet, 1, 2), factor, 2);
  }
  pixel = loadImageCached(dirs.hudGfxDir + "iconpixel.png", 0, 0, 1, 1);
  alien.clear();
  for (const char* name : {"artilleryturret1.png", "artilleryturret2.png", "blinkturret.png",
                           "beamturret.png", "destrier.png"}) {
    Ref<Image> picture = firstImage(dirs.shipGfxDir + name);
    // A missing picture is kept as an empty slot, so the indices still line up with the five
    // names.
    alien.push_back(picture ? recolourImage(*picture, 3) : picture);
  }
  // The highest index of alien, passed as the upper bound of the random pick in scene 3.
  alienTypes = static_cast<int>(alien.size()) - 1;
  explode1 = enlargedPair(dirs.effectGfxDir + "explode1.png", 3);
  // The big explosion is the 3x pair scaled again by 8.
  explodebig = explode1.size() == 2 ? scaleImages(explode1, 8, 2) : explode1;
  std::vector<Ref<Image>> eyestrip = loadImageCached(dirs.hudGfxDir + "eyestrip.png", 64, 10, 2, 1);
  // The scale factor is ceil(screen width / 64); at 800 pixels wide that is 13, so 64 pixels span
  // 832.
  eyes = scaleImages(eyestrip, static_cast<int>(std::ceil(screenW() / 64)), 2);
  Ref<Image> pod = firstImage(dirs.shipGfxDir + "cryopod.png");
  if (pod) {
    pod_gfx = scaleImage(*pod, 10);
    podsmall_gfx = scaleImage(*pod, 3);
  }
  pew1 = loadSoundCached("gun_pew1.wav");
  splode1 = loadSoundCached("explode_ship.wav");
}

int CutsceneIntro::advance(float threshold) {
  // Bumps subscene at most once per call. Callers test subscene first and use the returned 1 to
  // run a step's one-time work exactly once.
  if (progress >= threshold) {
    ++subscene;
    return 1;
  }
  return 0;
}

void CutsceneIntro::advanceScene() {
  // cut marks the first frame of the new scene: on that frame drawScene resets the timer and play
  // reports progress 0.
  cut = 1;
  ++scene;
  subscene = 0;
}

void CutsceneIntro::textbox(const std::string& text) {
  showDialogue(text, "stolenrobot", 40);
}

Ref<StarEffect> CutsceneIntro::explosion(int x, int y, int big) {
  Ref<StarEffect> effect = makeRef<StarEffect>();
  effect->xoffset = static_cast<float>(x);
  effect->yoffset = static_cast<float>(y);
  effect->gfx = big ? explodebig : explode1;
  // The start frame and the lifetime (1000 to 1500 ms) are random, so blasts made on the same
  // frame don't animate in step.
  effect->frameOffset = gameRandom().range(0, 1);
  effect->lifetimer = static_cast<float>(gameRandom().range(1000, 1500));
  effect->fade = 1;
  effectList.addLast(effect);
  return effect;
}

Ref<StarEffect> CutsceneIntro::survivor() {
  Ref<StarEffect> effect = makeRef<StarEffect>();
  effect->gfx = pixel;
  effect->animated = 0;
  effect->lifetimer = 4000;
  // A single random r sets the pixel's look and motion together. With r = 0.5 the alpha and scale
  // are 0.6, the speed is 8, and it starts 85% of the way down the screen.
  float r = randomReal();
  effect->alpha = effect->scale = std::min(1.0f, r + 0.1f);
  effect->speed = (r + 0.5f) * 8;
  effect->angle = 180;
  effect->xoffset = screenW() + 50;
  effect->yoffset = 0.7f * screenH() + 0.3f * screenH() * r;
  pixelList.addLast(effect);
  return effect;
}

void CutsceneIntro::effects() {
  // Each effect is updated, drawn with no offset, and then dropped once it has expired, so its
  // last frame is still drawn.
  effectList.forEach([this](StarEffect& effect) {
    effect.update();
    effect.draw(0, 0);
    if (effect.expired()) effectList.remove(&effect);
  });
}

// Works the same as effects but for the survivors, who are kept in their own list so a scene can
// retarget all of them at once.
void CutsceneIntro::pixels() {
  pixelList.forEach([this](StarEffect& effect) {
    effect.update();
    effect.draw(0, 0);
    if (effect.expired()) pixelList.remove(&effect);
  });
}

void CutsceneIntro::drawStars(int x, int y, float alpha) {
  DrawState saved = drawState();
  setDrawAlpha(alpha);
  setDrawColor(255, 255, 255);
  // The back layer moves at a quarter of the shift and the front layer at three quarters, which
  // gives the parallax.
  const Ref<Image> layers[2] = {stars1, stars2};
  const float shares[2] = {0.25f, 0.75f};
  for (int layer = 0; layer < 2; ++layer) {
    const Ref<Image>& tile = layers[layer];
    // Tiles smaller than 8 pixels are skipped, which keeps the number of tiles per frame bounded.
    if (!tile || tile->width() < 8 || tile->height() < 8) continue;
    float tw = static_cast<float>(tile->width()), th = static_cast<float>(tile->height());
    // fmod keeps the offset within one tile, and a positive offset is moved back one tile so
    // tiling starts at or left of 0. For example, x = 400 on the back layer with a 256-pixel tile
    // gives 100, then -156.
    float ox = std::fmod(static_cast<float>(x) * shares[layer], tw);
    float oy = std::fmod(static_cast<float>(y) * shares[layer], th);
    if (ox > 0) ox -= tw;
    if (oy > 0) oy -= th;
    for (float ty = oy; ty < screenH(); ty += th)
      for (float tx = ox; tx < screenW(); tx += tw)
        drawImage(*tile, tx + tile->handleX, ty + tile->handleY);
  }
  restoreDrawState(saved);
}

void CutsceneIntro::drawScene() {
  float W = screenW(), H = screenH();
  // The planets are centred 90% of the way down the screen, so only their tops show.
  float cx = std::trunc(W * 0.5f), cy = std::trunc(H * 0.9f);
  float planetScale = W / 400;  // the planets fill the lower screen like a horizon
  float titleTop = std::trunc(H * 0.16f);
  // On a cut the timer restarts at the new scene's length, so progress runs from 0 to 1 over that
  // scene.
  if (cut) namedTimerReset(timerList, "scene", introSceneLength(scene));
  setDrawColor(255, 255, 255);
  switch (scene) {
    case 1: {
      drawStars(0, 0, 1);
      // The planet brightens from black and rises from 0.7 screen heights below its resting place
      // as progress goes from 0 to 1.
      float light = 255 * progress;
      setDrawColor(static_cast<int>(light), static_cast<int>(light), static_cast<int>(light));
      drawAt(planet, cx, cy + (1 - progress) * H * 0.7f, planetScale);
      setDrawColor(255, 255, 255);
      // Subscene 0 is a one-frame step that queues the theme music.
      if (subscene == 0) {
        musicState().nextMusic = loadSoundCached("music_theme.ogg");
        ++subscene;
      }
      if (subscene == 1) {
        // The first title fades in over progress 0.1 to 0.26, the second over 0.36 to 0.99.
        drawTitle(gameFonts.font64, "ZEVUVEDO", titleTop, fadeIn(progress, 0.1f, 0.16f));
        drawTitle(gameFonts.font124, "VANTREL", titleTop + 50, fadeIn(progress, 0.36f, 0.63f));
        advance(0.95f);
      } else {
        drawTitle(gameFonts.font64, "ZEVUVEDO", titleTop, 1);
        drawTitle(gameFonts.font124, "VANTREL", titleTop + 50, 1);
      }
      break;
    }
    case 2:
      drawStars(0, 0, 1);
      drawAt(planet, cx, cy, planetScale);
      drawTitle(gameFonts.font64, "ZEVUVEDO", titleTop, 1);
      drawTitle(gameFonts.font124, "VANTREL", titleTop + 50, 1);
      break;
    case 3: {
      drawStars(0, 0, 1);
      // Earth is shown until the flash at subscene 3, then the dead planet at half size.
      if (subscene < 3)
        drawAt(planet, cx, cy, planetScale);
      else
        drawAt(planetdead, cx, cy, planetScale * 0.5f);
      // The first frame scatters 22 ships, with the scale growing every four ships: i 1 to 3 gives
      // 0.4, i 4 to 7 gives 0.525, and i 20 to 22 gives 1.025.
      if (subscene == 0) {
        for (int i = 1; i <= 22; ++i) {
          Ref<StarEffect> ship = makeRef<StarEffect>();
          if (!alien.empty())
            ship->gfx = {alien[static_cast<std::size_t>(gameRandom().range(0, alienTypes))]};
          ship->animated = 0;
          ship->scale = 0.4f + 0.5f * static_cast<float>(i / 4) / 4;
          ship->xoffset = static_cast<float>(gameRandom().uniform(W / 10, 9 * W / 10));
          ship->yoffset =
              static_cast<float>(gameRandom().uniform(200, std::max(200.0f, 4 * H / 5)));
          // The pictures point up: turned toward Earth.
          ship->rot = static_cast<float>(atan2Deg(cy - ship->yoffset, cx - ship->xoffset)) + 90;
          // The ships outlive the scene by 2 s, so they are still in effectList when scene 4 sends
          // them off.
          ship->lifetimer = static_cast<float>(introSceneLength(3) + 2000);
          effectList.addLast(ship);
        }
        ++subscene;
      }
      // Subscene 1 covers the screen with a rectangle in the current colour (white, set above)
      // that fades out over the first 5% of the scene, giving a flash.
      if (subscene == 1) {
        DrawState saved = drawState();
        setDrawAlpha(std::max(0.0f, 1 - progress / 0.05f));
        drawRect(0, 0, W, H);
        restoreDrawState(saved);
        advance(0.05f);
      }
      // From subscene 2 on, each frame adds one small blast at an angle of 180 to 360 degrees,
      // which is above a point 50 pixels below the planet's centre, and up to 320 pixels from it.
      // It also adds a survivor whenever the blink flag changes.
      if (subscene >= 2) {
        float angle = static_cast<float>(gameRandom().uniform(180, 360));
        float distance = static_cast<float>(gameRandom().uniform(0, 320));
        Ref<StarEffect> blast = explosion(static_cast<int>(cx + cosDeg(angle) * distance),
                                          static_cast<int>(cy + 50 + sinDeg(angle) * distance), 0);
        blast->angle = angle;
        blast->speed = randomReal();
        if (frameTiming.blinkChanged) survivor();
      }
      // Once, at the halfway point: 12 big blasts every 15 degrees from -180 to -15, 60 pixels
      // from the planet's centre. Every pixel is also slowed to speed 1 at angle 270.
      if (subscene == 2 && advance(0.5f)) {
        for (int k = 0; k < 12; ++k) {
          float angle = -180.0f + 15.0f * static_cast<float>(k);
          Ref<StarEffect> burst = explosion(static_cast<int>(cx + cosDeg(angle) * 60),
                                            static_cast<int>(cy + sinDeg(angle) * 60), 1);
          burst->angle = angle;
          burst->speed = 5 * (0.5f + randomReal());
          burst->lblend = 1;
        }
        pixelList.forEach([](StarEffect& p) {
          p.angle = 270;
          p.speed = 1;
        });
        if (splode1) playSound(splode1, nullptr, 1, 1);
      }
      break;
    }
    case 4: {
      survivor();
      // slide grows from 0 at progress 0.05 to 1.5 screen widths at 0.2. The dead planet moves
      // left by slide, and the stars are shifted by four times that before the parallax is
      // applied.
      float slide = std::clamp(progress - 0.05f, 0.0f, 0.15f) * 10 * W;
      drawStars(static_cast<int>(-slide * 4), 0, 1);
      drawAt(planetdead, cx - slide, cy, planetScale * 0.5f);
      float shipX;
      // The ship first crosses from -100 to 1.5 widths minus 100 over the first 5% and then waits
      // off-screen. From 0.2 it comes back left from W + 100 and stops at cx, which it reaches at
      // progress 0.3 whatever the width.
      if (progress < 0.05f)
        shipX = 30 * W * progress - 100;
      else if (progress < 0.2f)
        shipX = W + 400;  // gone past the right edge
      else
        shipX = std::max(cx, W + 100 - (W / 2 + 100) * (progress - 0.2f) / 0.1f);
      float shipY = std::trunc(H / 2);
      // The shot sound plays only on the scene's first frame.
      if (cut && pew1) playSound(pew1, nullptr, 1, 1);
      // At 5%, every pixel and every effect, including the alien ships, turns to fly left at a
      // speed of 14 to 20.
      if (subscene == 0 && advance(0.05f)) {
        auto turnLeft = [](StarEffect& e) {
          e.angle = 180;
          e.speed = 18 + static_cast<float>(gameRandom().uniform(-4, 2));
        };
        pixelList.forEach(turnLeft);
        effectList.forEach(turnLeft);
      }
      if (subscene == 1 && advance(0.35f)) pixelList.forEach([](StarEffect& p) { p.angle = 200; });
      // After 35% the newest pixel, just added by survivor at the top of this case, is moved below
      // the screen at a random x and sent at angle 200, so new survivors rise from the bottom.
      if (subscene >= 2) {
        Ref<StarEffect> rising = pixelList.last();
        if (rising) {
          rising->xoffset = static_cast<float>(gameRandom().uniform(W / 4, 2 * W));
          rising->yoffset = H + 50;
          rising->angle = 200;
        }
      }
      // The ship is drawn only within 60 pixels of the screen, with a 5-pixel-high line running
      // from the left edge to it; its frame alternates with the blink flag.
      if (shipX > -60 && shipX < W + 60) {
        setDrawColor(255, 255, 255);
        drawRect(0, shipY - 2, std::max(0.0f, shipX), 5);
        if (lamjet.size() == 2) drawAt(lamjet[frameTiming.blinkOn ? 1 : 0], shipX, shipY);
      }
      // After 45% the small pod climbs from 0.8 to 0.5 screen heights along an arc and grows from
      // scale 0 to 1; over the last 20% it darkens to black.
      if (progress > 0.45f && podsmall_gfx) {
        float f = (progress - 0.45f) / 0.55f;
        float dark = progress > 0.8f ? 1 - (progress - 0.8f) / 0.2f : 1;
        int grey = static_cast<int>(255 * std::clamp(dark, 0.0f, 1.0f));
        setDrawColor(grey, grey, grey);
        drawAt(podsmall_gfx, 0.55f * W + 0.3f * W * static_cast<float>(sinDeg(180 * f)),
               0.8f * H - 0.3f * H * f, f);
        setDrawColor(255, 255, 255);
      }
      break;
    }
    case 5:
      drawStars(0, 0, 0.6f);
      drawAt(pod_gfx, std::trunc(W / 2), std::trunc(H / 2) - 40);
      // The two lines are queued once, at 10%. The screen fades in from black over the first 10%
      // and out to black over the last 20%.
      if (subscene == 0 && advance(0.1f)) {
        textbox("PILOT! NO MORE SLEEP!  ");
        textbox("WITH DESTRUCTIVE JUSTICE SEIZE NEW HUMAN HOME... ");
      }
      blackOver(progress < 0.1f ? 1 - progress / 0.1f : 0);
      blackOver(progress > 0.8f ? (progress - 0.8f) / 0.2f : 0);
      break;
    case 6: {
      // The first frame of the last scene drops every survivor pixel.
      if (cut) pixelList.clear();
      // The eyes open (the second frame) from 45%; the index is capped in case the strip has only
      // one frame.
      int open = progress >= 0.45f ? 1 : 0;
      if (!eyes.empty()) {
        DrawState saved = drawState();
        setDrawAlpha(std::min(1.0f, progress / 0.1f));
        drawAt(
            eyes[static_cast<std::size_t>(std::min<int>(open, static_cast<int>(eyes.size()) - 1))],
            std::trunc(W / 2), std::trunc(H / 2));
        restoreDrawState(saved);
      }
      if (subscene == 0 && advance(0.25f)) textbox("EDEN");
      // Once the eyes are open, the screen fades to black over the rest of the scene.
      blackOver(open ? (progress - 0.45f) / 0.55f : 0);
      break;
    }
    // Reaching the scene after 6 sets abort to 1, which ends play's loop.
    default:
      abort = 1;
      break;
  }
  setDrawColor(255, 255, 255);
}

void CutsceneIntro::play() {
  clearPendingInput();
  // A nonzero result from the greeting skips the whole intro, because the loop below never starts.
  abort = showTypewriter({"HELLO GREETING HUMAN", "CARE FOR A GAME?"});
  Ref<FrameTimer> introTimer = makeRef<FrameTimer>(introHertz);
  while (!abort) {
    beginModalFrame();
    pixels();
    cut = 0;
    // Moves to the next scene when the timer "scene" ticks over, if scenes are timed, or on the
    // very first frame, because scene 0 draws nothing.
    if ((sceneTimed && namedTimerTick(timerList, "scene", -1)) || scene == 0) advanceScene();
    // Forced to 0 on a cut, because the timer is only reset later, inside drawScene.
    progress = cut ? 0 : 1 - namedTimerFraction(timerList, "scene");
    drawScene();
    effects();
    showDialogueBoxes();
    if (cutsceneSkipPressed()) abort = 1;
    endModalFrame(introTimer.get(), false);
  }
  // Nothing of the intro lingers in the screens that follow.
  dialogueList().clear();
  musicState().musicFade = 1;
  // A skip also sets abort to 1, so the scene number tells the two apart: a scene past 6 means the
  // last scene ran to its end.
  printLog(abort == 1 && scene <= 6 ? "intro skipped" : "intro over");
}

void runIntro() {
  Ref<CutsceneIntro> intro = makeRef<CutsceneIntro>();
  intro->init();
  intro->play();
}
