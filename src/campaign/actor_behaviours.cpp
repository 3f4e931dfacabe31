// The actors' drawing and their animated behaviours on the starmap. Only the
// timings matter to play; speeds, scales and alphas are decoration.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/degrees.h"
#include "base/game_random.h"
#include "campaign/actor.h"
#include "campaign/hud_starnode.h"
#include "campaign/node.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "script/named_timers.h"
#include "shell/data_directories.h"
#include "shell/frame_timing.h"
#include "shell/image_resources.h"

namespace {

int randomInt(int low, int high) {
  return gameRandom().range(low, high);
}

// 1 on the frame the named timer runs out; it is made with `first` ms.
bool timerRunsOut(RefList<Timer>& timers, const std::string& name, int first) {
  // `first` is used only when the timer is created, so random arguments evaluated every frame
  // affect only the first interval; later intervals come from namedTimerReset.
  if (!namedTimerExists(timers, name)) namedTimerCreate(timers, name, first);
  return namedTimerTick(timers, name, -1) == 1;
}

// How far a looping timer of `period` ms has come, 0 to 1 (made at a random
// point of its period when `anyStart`).
float timerPhase(RefList<Timer>& timers, const std::string& name, int period,
                 bool anyStart = false) {
  // The period is fixed when the timer is created, so comet and colonies pick a random period once
  // per timer, not once per frame.
  if (!namedTimerExists(timers, name)) namedTimerAdd(timers, name, period, anyStart ? 1 : 0);
  namedTimerTick(timers, name, -1);
  return 1 - namedTimerFraction(timers, name);
}

float spinOnce(float rot) {
  // Adds 0.05 degrees per call and wraps below 360; behave calls it once per frame.
  return std::fmod(rot + 0.05f, 360.0f);
}

const char* const distressCalls[] = {"SOS!", "Distress beacon detected!", "Human lifesigns!",
                                     "Help me!", "Immediate assistance requested!"};

void setColour(const std::array<int, 3>& colour) {
  setDrawColor(colour[0], colour[1], colour[2]);
}

}  // namespace

float Actor::screenX(int nodeX) const {
  return starmapTileToPixel(nodeX + x, true, dist);
}

float Actor::screenY(int nodeY) const {
  return starmapTileToPixel(nodeY + y, false, dist);
}

void Actor::draw(int atX, int atY) {
  drawShaded(atX, atY, false);
}

void Actor::drawShaded(int atX, int atY, bool dimmed) {
  // Saved and restored so the colour, alpha, blend, scale and rotation set here do not carry over
  // to later drawing.
  DrawState saved = drawState();
  float hop = 0;
  const Ref<HUD_starnode>& screen = currentStarmap();
  // Only a node-label actor with a display name gets the faint tile-sized box centred on the point
  // and the 4-pixel hop.
  if (screen && !displayName.empty() && screen->actorLabelList.contains(this)) {
    float tile = static_cast<float>(screen->tileSize);
    setDrawColor(128, 128, 128);
    setDrawAlpha(0.2f);
    setDrawBlend(BlendMode::Alpha);
    drawRect(static_cast<float>(atX) - tile / 2, static_cast<float>(atY) - tile / 2, tile, tile);
    if (frameTiming.blinkOn == jumpoffset) hop = 4;
  }
  if (icon) {
    std::array<int, 3> colour{};
    for (int i = 0; i < 3; ++i) {
      colour[i] = std::max(0, RGB[i] - shade);
      // Shade darkens each channel, floored at 0. Dimming then scales by 150/255 in integer maths,
      // so 200 with shade 0 becomes 117.
      if (dimmed) colour[i] = colour[i] * 150 / 255;
    }
    setColour(colour);
    setDrawAlpha(alpha);
    setDrawBlend(BlendMode::Alpha);
    setDrawScale(scale, scale);
    setDrawRotation(rot);
    drawImage(*icon, static_cast<float>(atX + offsetx), static_cast<float>(atY + offsety) + hop);
  }
  restoreDrawState(saved);
}

void Actor::behave(Node* node) {
  if (!node || behavior.empty()) return;
  int tile = starmapTileSize();
  int atX = x * tile, atY = y * tile;
  if (behavior == "sos") {
    // The first call comes after 2.2 to 2.6 s and each later one after a fresh 2.2 to 2.6 s;
    // randomInt(0, 4) picks one of the five texts.
    if (timerRunsOut(timerList, "distress", randomInt(2200, 2600))) {
      namedTimerReset(timerList, "distress", randomInt(2200, 2600));
      node->addText(distressCalls[randomInt(0, 4)], atX, atY)->lifetimer = 800;
    }
  } else if (behavior == "explodes") {
    // A quick first blast 50 to 300 ms in, then one every 800 to 2800 ms; storm below uses the
    // same timing.
    if (timerRunsOut(timerList, "explode", randomInt(50, 300))) {
      namedTimerReset(timerList, "explode", randomInt(800, 2800));
      node->addExplosionEffect(atX, atY);
    }
  } else if (behavior == "storm") {
    if (timerRunsOut(timerList, "strike", randomInt(50, 300))) {
      namedTimerReset(timerList, "strike", randomInt(800, 2800));
      Ref<StarEffect> bolt = node->addEffect("lightning0.png", "", atX + randomInt(-10, 10),
                                             atY + randomInt(-10, 10), 200, 1);
      bolt->rot = static_cast<float>(randomInt(0, 359));
      bolt->lblend = 1;
    }
    rot = spinOnce(rot);
  } else if (behavior == "orbit") {
    // One full circle a minute at radius 140; rot follows the angle, so the icon turns as it goes
    // round.
    float angle = 360 * timerPhase(timerList, "circle", 60000);
    rot = angle;
    offsetx = static_cast<int>(140 * cosDeg(angle));
    offsety = static_cast<int>(140 * sinDeg(angle));
    // Shade is 0 while the cosine is non-negative and rises to 220 at 180 degrees.
    shade = static_cast<int>(std::max(0.0, -220 * cosDeg(angle)));
  } else if (behavior == "comet") {
    float angle = 360 * timerPhase(timerList, "circle", randomInt(25000, 35000));
    // The path is an ellipse of radius 200 across and 70 down, shifted 60 to the right; rot is the
    // angle plus 90 degrees.
    offsetx = static_cast<int>(60 + 200 * cosDeg(angle));
    offsety = static_cast<int>(70 * sinDeg(angle));
    rot = angle + 90;
    if (timerRunsOut(timerList, "trail", 400)) {
      Ref<StarEffect> trail =
          node->addEffect("trailcomet.png", "", atX + offsetx, atY + offsety, 3000, 1);
      trail->fade = 1;
      trail->alpha = 0.6f;
    }
  } else if (behavior == "micrometeors") {
    if (timerRunsOut(timerList, "shower", randomInt(1200, 1800))) {
      namedTimerReset(timerList, "shower", randomInt(1200, 1800));
      // Seven streaks per shower, each with a heading of 19 to 31 degrees and its picture turned
      // 90 degrees from that heading, placed around an offset of -160, -90.
      for (int i = 0; i < 7; ++i) {
        float heading = static_cast<float>(25 + randomInt(-6, 6));
        Ref<StarEffect> streak = node->addEffect("trail.png", "", atX - 160 + randomInt(-60, 60),
                                                 atY - 90 + randomInt(-90, 90), 900, 1);
        streak->angle = heading;
        streak->rot = heading + 90;
        streak->speed = static_cast<float>(5 + randomInt(0, 3));
        streak->fade = 1;
      }
    }
  } else if (behavior == "slowspin") {
    rot = spinOnce(rot);
  }
}

void Actor::behave_draw(Node* node) {
  if (!node || behavior.empty()) return;
  float fromX = screenX(node->x) + static_cast<float>(offsetx);
  float fromY = screenY(node->y) + static_cast<float>(offsety);
  DrawState saved = drawState();
  setDrawBlend(BlendMode::Alpha);
  if (behavior == "node") {
    // Each pair of "node" actors on the same node is linked twice, once from each end.
    node->actorList.forEach([&](Actor& other) {
      if (&other == this || other.behavior != "node") return;
      float toX = other.screenX(node->x) + static_cast<float>(other.offsetx);
      float toY = other.screenY(node->y) + static_cast<float>(other.offsety);
      setDrawColor(255, 255, 255);
      setDrawAlpha(0.2f);
      drawLine(fromX, fromY, toX, toY);
      setDrawColor(80, 230, 255);
      // Three cyan strands whose ends shake by up to 1, 2 and 3 pixels, each with a random alpha.
      for (int jitter = 1; jitter <= 3; ++jitter) {
        setDrawAlpha(static_cast<float>(gameRandom().uniform(0.05, 0.35)));
        auto shake = [&] { return static_cast<float>(randomInt(-jitter, jitter)); };
        drawLine(fromX + shake(), fromY + shake(), toX + shake(), toY + shake());
      }
    });
  } else if (behavior == "colonies") {
    const std::vector<Ref<Image>>& colony =
        loadImageCached(dataDirectories.effectGfxDir + "colony.png", 0, 0, 1, 1);
    setDrawColor(255, 255, 255);
    setDrawAlpha(1);
    float ringScale = 1;
    for (int ring = 0; ring < 7; ++ring) {
      // Each ring has its own timer, circle0 to circle6, with a period of 30 to 70 s chosen once
      // and a random starting point.
      float phase =
          timerPhase(timerList, "circle" + std::to_string(ring), 30000 + randomInt(0, 40000), true);
      // Even rings turn one way and odd rings the other.
      float angle = 360 * phase * (ring % 2 == 0 ? 1 : -1);
      // Radii run 120, 110 and so on down to 60. Each ring is drawn at 0.95 times the previous
      // scale, so the seventh is at about 0.74.
      float radius = static_cast<float>(120 - 10 * ring);
      setDrawScale(ringScale, ringScale);
      drawImage(*colony.front(), fromX + radius * static_cast<float>(cosDeg(angle)),
                fromY + radius * static_cast<float>(sinDeg(angle)));
      ringScale *= 0.95f;
    }
  }
  restoreDrawState(saved);
}
