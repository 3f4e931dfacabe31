/*
 * Keeps the shared list of drifting menu squares, sizes it to the pilot's menuParticleCount, and
 * moves and draws each square. The class and both list functions are also exposed to scripts. A
 * square's drift speed and its brightness both come from alpha, which restartParticle derives from
 * a random depth.
 */
#include "screens/menu_particles.h"

#include <algorithm>

#include "base/game_random.h"
#include "pilot/pilot_roster.h"
#include "platform/graphics.h"
#include "script/script_class.h"
#include "shell/display_settings.h"

RefList<MenuParticle>& menuParticles() {
  static RefList<MenuParticle> particles;
  return particles;
}

namespace {

// A fresh depth, brightness and size, entering at the right edge.
void restartParticle(MenuParticle& particle) {
  particle.drawMod = static_cast<float>(gameRandom().uniform(0, 1));
  // Alpha runs from 0.1 to 1.1 with depth, so even the farthest square drifts; draw clamps
  // anything above 1 back to 1.
  particle.alpha = particle.drawMod + 0.1f;
  particle.size = gameRandom().range(5, 15);
  // Starting one full size past the right edge, the square slides in rather than appearing on
  // screen.
  particle.x = static_cast<float>(particle.size) + displaySettings.resolutionWidth;
}

}  // namespace

void MenuParticle::update(float speed) {
  x -= alpha * speed;
  if (x > -20) return;
  restartParticle(*this);
}

void MenuParticle::draw(float rise, int band) {
  float H = displaySettings.resolutionHeight;
  float b = static_cast<float>(band);
  // With y unset, the square sits in the bottom band by depth. Height 600, band 100, drawMod 0.5
  // and rise 1 give 550; rise 0 adds 0.2 x band and gives 570.
  float drawY = y != 0 ? y : H - b + b * drawMod + 0.2f * (1 - rise) * b;
  DrawState saved = drawState();
  setDrawScale(1, 1);
  setDrawRotation(0);
  setDrawColor(255, 255, 255);
  setDrawAlpha(std::clamp(alpha, 0.0f, 1.0f));
  drawRect(x, drawY, static_cast<float>(size + wid), static_cast<float>(size + het));
  restoreDrawState(saved);
}

void updateMenuParticles(float speed) {
  RefList<MenuParticle>& particles = menuParticles();
  // Any change in the wanted count rebuilds the whole list rather than adding or removing single
  // squares.
  int wanted = std::clamp(pilotState.menuParticleCount, 0, 100000);
  if (wanted == 0) particles.clear();
  if (static_cast<int>(particles.size()) != wanted) {
    particles.clear();
    // A new swarm starts spread over the whole strip: entering all at the
    // right edge at once, the depth-bound speeds would draw them out into
    // one diagonal streak.
    for (int i = 0; i < wanted; ++i) {
      Ref<MenuParticle> particle = makeRef<MenuParticle>();
      restartParticle(*particle);
      particle->x = static_cast<float>(
          gameRandom().uniform(0, std::max(1.0f, displaySettings.resolutionWidth)));
      particles.addLast(particle);
    }
  }
  particles.forEach([&](MenuParticle& particle) { particle.update(speed); });
}

void drawMenuParticles(float rise, int band) {
  // draw receives 1 - rise, so a larger rise here lowers the squares by up to a fifth of the band.
  menuParticles().forEach([&](MenuParticle& particle) { particle.draw(1 - rise, band); });
}

VANTREL_SCRIPT_CLASS(MenuParticle, Object) {
  script.method("draw", &MenuParticle::draw);
  script.method("update", &MenuParticle::update);
  script.field("x", &MenuParticle::x);
  script.field("y", &MenuParticle::y);
  script.field("alpha", &MenuParticle::alpha);
  script.field("size", &MenuParticle::size);
  script.field("wid", &MenuParticle::wid);
  script.field("het", &MenuParticle::het);
  script.field("drawMod", &MenuParticle::drawMod);
}

VANTREL_SCRIPT_FUNCTIONS(menuParticles) {
  script.function("updateMenuParticles", &updateMenuParticles);
  script.function("drawMenuParticles", &drawMenuParticles);
}
