#include "sim/hosted_entity.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "base/degrees.h"
#include "base/files.h"
#include "net/net_session_state.h"
#include "script/script_class.h"
#include "shell/frame_clock.h"
#include "shell/frame_timing.h"
#include "shell/image_resources.h"

VANTREL_SCRIPT_CLASS(hostedEntity, Entity) {
  script.field("netSprite", &hostedEntity::netSprite);
  script.field("netspriteIDNUM", &hostedEntity::netspriteIDNUM);
  script.method("updateNetSprite", &hostedEntity::updateNetSprite);
  script.method("initNetSprite", &hostedEntity::initNetSprite);
  script.method("getIDNUM", &hostedEntity::getIDNUM);
}

namespace {

// The file an entity's image comes from. Inside a folder the name must be a
// plain file name; without one it must be a relative path that never climbs
// out of the game's directory.
std::optional<std::string> entityImagePath(int gfxDir, const std::string& gfxFile) {
  std::string directory = graphicsDirFor(gfxDir);
  if (!directory.empty()) return dataPath(directory, gfxFile);
  if (gfxFile.empty() || gfxFile.front() == '/' || gfxFile.front() == '\\' ||
      gfxFile.find("..") != std::string::npos || gfxFile.find(':') != std::string::npos)
    return std::nullopt;
  return gfxFile;
}

// The size of the image an entity shows, loaded through the image cache; false
// when it cannot be loaded.
bool entityImageSize(int gfxDir, const std::string& gfxFile, int animated, int& width,
                     int& height) {
  std::optional<std::string> path = entityImagePath(gfxDir, gfxFile);
  if (!path || !fileExists(*path)) return false;
  std::vector<Ref<Image>> images = loadImagePair(*path, animated);
  if (images.empty() || !images[0]) return false;
  width = images[0]->width();
  height = images[0]->height();
  return true;
}

}  // namespace

namespace {

// A difference of two angles in degrees, folded into -180..180.
double foldDegrees(double degrees) {
  double folded = std::remainder(degrees, 360.0);
  return std::isfinite(folded) ? folded : 0.0;
}

// The hit flash travels in 32nds: finer steps do not show.
float coarseHitTween(float hitTween) {
  return std::round(hitTween * 32.0f) / 32.0f;
}

}  // namespace

void hostedEntity::replicate() {
  if (netSprite) {
    // The mirrors carry every anchor written in an earlier frame on by this
    // frame; the host's copy of what they show follows.
    const double ms = simFrameMs();
    const int frame = simFrameNumber();
    for (int i = 0; i < driftAnchorCount; ++i) {
      if (!drift_.anchored[i] || drift_.anchorFrame[i] == frame) continue;
      advanceDrift(drift_.shown, static_cast<DriftAnchor>(i), ms);
      ++drift_.age[i];
    }
    DriftLook now;
    now.x = x;
    now.y = y;
    now.rot = rot;
    now.scale = scale;
    now.alpha = fadeAlpha * alpha;
    drift_.earlierRates = drift_.rates;
    drift_.hasEarlierRates = drift_.hasRates;
    drift_.hasRates = drift_.hasPrevious && ms > 0;
    if (drift_.hasRates) {
      const double perSecond = 1000.0 / ms;
      const DriftLook& before = drift_.previous;
      drift_.rates.x = static_cast<float>((static_cast<double>(now.x) - before.x) * perSecond);
      drift_.rates.y = static_cast<float>((static_cast<double>(now.y) - before.y) * perSecond);
      drift_.rates.spin = static_cast<float>(foldDegrees(now.rot - before.rot) * perSecond);
      drift_.rates.scaleRate =
          static_cast<float>((static_cast<double>(now.scale) - before.scale) * perSecond);
      drift_.rates.alphaRate =
          static_cast<float>((static_cast<double>(now.alpha) - before.alpha) * perSecond);
    }
    drift_.previous = now;
    drift_.hasPrevious = true;
    // The push on the entity's own velocity over the last frame.
    const double vx = cosDeg(movrot) * speed, vy = sinDeg(movrot) * speed;
    if (drift_.hasVelocity && ms > 0) {
      drift_.earlierAccelX = drift_.accelX;
      drift_.earlierAccelY = drift_.accelY;
      drift_.accelX = (vx - drift_.velocityX) * 1000.0 / ms;
      drift_.accelY = (vy - drift_.velocityY) * 1000.0 / ms;
      drift_.accelFrames = std::min(drift_.accelFrames + 1, 2);
    } else {
      drift_.accelFrames = 0;
    }
    drift_.velocityX = vx;
    drift_.velocityY = vy;
    drift_.hasVelocity = true;
  }
  updateNetSprite();
}

void hostedEntity::updateNetSprite() {
  if (!netSprite) return;
  TGNetObject& o = *netSprite;
  namespace slot = net_sprite_slot;
  o.SetInt(slot::skipDraw, skipDraw);
  o.SetInt(slot::red, RGB[0]);
  o.SetInt(slot::green, RGB[1]);
  o.SetInt(slot::blue, RGB[2]);
  o.SetInt(slot::shade, shade);
  o.SetFloat(slot::dist, dist);
  o.SetFloat(slot::hitTween, coarseHitTween(hitTween));
  o.SetString(slot::text, text);
  o.SetInt(slot::color, color);
  o.SetString(slot::blend, blend);
  o.SetInt(slot::faction, faction);
  o.SetInt(slot::minimap, minimap);

  // The entity as its mirrors should show it, with how it is changing.
  DriftLook truth;
  truth.x = x;
  truth.y = y;
  truth.speed = speed;
  truth.movrot = movrot;
  // A rate the entity showed over the last two frames alike; a one-off jump
  // (a bounce, a teleport) is sent as a jump, not as a rate.
  const double seconds = simFrameMs() / 1000.0;
  const DriftLook& rates = drift_.rates;
  const DriftLook& earlier = drift_.earlierRates;
  auto steady = [&](float now, float before, double perFrame) {
    return drift_.hasRates && drift_.hasEarlierRates &&
           std::fabs(static_cast<double>(now) - before) * seconds <= perFrame;
  };
  namespace tolerance = drift_tolerance;
  // A push the entity showed alike over the last two frames carries on.
  bool ownMotion = ignoreMovement == 0;
  if (drift_.hasRates) {
    // An entity that did not move by its own velocity (placed by a script,
    // held still, carried along) is sent with the motion it showed.
    const double ownX = cosDeg(movrot) * speed, ownY = sinDeg(movrot) * speed;
    const double offBy = std::max(std::fabs(rates.x - ownX), std::fabs(rates.y - ownY));
    if (ignoreMovement != 0 || offBy * seconds > 0.5) {
      ownMotion = false;
      if (steady(rates.x, earlier.x, 0.5) && steady(rates.y, earlier.y, 0.5)) {
        truth.speed = static_cast<float>(std::hypot(rates.x, rates.y));
        if (truth.speed != 0) truth.movrot = static_cast<float>(atan2Deg(rates.y, rates.x));
      } else if (ignoreMovement != 0) {
        truth.speed = 0;
      }
    }
  } else if (ignoreMovement != 0) {
    truth.speed = 0;
  }
  if (ownMotion && drift_.accelFrames == 2 &&
      std::max(std::fabs(drift_.accelX - drift_.earlierAccelX),
               std::fabs(drift_.accelY - drift_.earlierAccelY)) *
              seconds * seconds <=
          tolerance::pixels / 16) {
    truth.accelX = static_cast<float>(drift_.accelX);
    truth.accelY = static_cast<float>(drift_.accelY);
  }
  truth.rot = rot;
  truth.spin = steady(rates.spin, earlier.spin, tolerance::degrees / 2) ? rates.spin : 0;
  truth.scale = scale;
  truth.scaleRate =
      steady(rates.scaleRate, earlier.scaleRate, tolerance::scale / 2) ? rates.scaleRate : 0;
  truth.scaleCeiling = noDriftCeiling;
  truth.alpha = fadeAlpha * alpha;
  truth.alphaRate =
      steady(rates.alphaRate, earlier.alphaRate, tolerance::alpha / 2) ? rates.alphaRate : 0;
  truth.alphaCeiling = noDriftCeiling;
  LookTrend trend;
  const bool trended = netLookTrend(trend);
  for (int i = 0; i < driftAnchorCount; ++i)
    anchorDrift(static_cast<DriftAnchor>(i), truth, trended ? &trend : nullptr);
}

void hostedEntity::anchorDrift(DriftAnchor anchor, const DriftLook& truth, const LookTrend* trend) {
  const auto i = static_cast<std::size_t>(anchor);
  const DriftLook& shown = drift_.shown;
  const double slack = netDriftSlack();
  bool send = !drift_.anchored[i];
  if (!send) {
    namespace tolerance = drift_tolerance;
    const bool refresh = drift_.age[i] >= tolerance::refreshFrames;
    switch (anchor) {
      case DriftAnchor::motion:
        send = std::max(std::fabs(shown.x - truth.x), std::fabs(shown.y - truth.y)) >
                   tolerance::pixels * slack ||
               (refresh && (shown.speed != 0 || shown.accelX != 0 || shown.accelY != 0));
        break;
      case DriftAnchor::turn:
        send = std::fabs(foldDegrees(static_cast<double>(shown.rot) - truth.rot)) >
                   tolerance::degrees * slack ||
               (refresh && shown.spin != 0);
        break;
      // With a known trend the lines count too: they tell the future.
      case DriftAnchor::scale:
        send = std::fabs(shown.shownScale() - truth.scale) > tolerance::scale * slack ||
               (trend && std::fabs(shown.scale - trend->scale) > tolerance::scale * slack);
        break;
      case DriftAnchor::alpha:
        send = std::fabs(shown.shownAlpha() - truth.alpha) > tolerance::alpha * slack ||
               (trend && std::fabs(shown.alpha - trend->alpha) > tolerance::alpha * slack);
        break;
    }
  }
  if (!send) return;
  DriftLook next = truth;
  if (trend) {
    next.scale = trend->scale;
    next.scaleRate = trend->scaleRate;
    next.scaleCeiling = trend->scaleCeiling;
    next.alpha = trend->alpha;
    next.alphaRate = trend->alphaRate;
    next.alphaCeiling = trend->alphaCeiling;
  }
  roundDriftAnchor(next, anchor);
  TGNetObject& o = *netSprite;
  const DriftAnchorBits written = readDriftAnchorBits(o, anchor);
  writeDriftAnchor(o, anchor, next);
  if (drift_.anchored[i] && readDriftAnchorBits(o, anchor) == written) {
    // Nothing new for the mirrors: they carry on as they were.
    drift_.age[i] = 0;
    return;
  }
  DriftLook& kept = drift_.shown;
  switch (anchor) {
    case DriftAnchor::motion:
      kept.x = next.x;
      kept.y = next.y;
      kept.speed = next.speed;
      kept.movrot = next.movrot;
      kept.accelX = next.accelX;
      kept.accelY = next.accelY;
      break;
    case DriftAnchor::turn:
      kept.rot = next.rot;
      kept.spin = next.spin;
      break;
    case DriftAnchor::scale:
      kept.scale = next.scale;
      kept.scaleRate = next.scaleRate;
      kept.scaleCeiling = next.scaleCeiling;
      break;
    case DriftAnchor::alpha:
      kept.alpha = next.alpha;
      kept.alphaRate = next.alphaRate;
      kept.alphaCeiling = next.alphaCeiling;
      break;
  }
  drift_.anchored[i] = true;
  drift_.anchorFrame[i] = simFrameNumber();
  drift_.age[i] = 0;
}

void hostedEntity::initNetSprite(const std::string& gfxFile, int gfxDir, int animated, int layer) {
  const Ref<TGNetHost>& host = netSessionState().netHost;
  if (!host) return;
  namespace slot = net_sprite_slot;
  setClass();
  if (!netSprite) netSprite = host->CreateObject();
  drift_ = DriftSender{};
  TGNetObject& o = *netSprite;
  o.SetInt(slot::kind, netSpriteKind);
  if (netspriteIDNUM == 0) netspriteIDNUM = nextNetSpriteIdentity();
  o.SetInt(slot::idnum, netspriteIDNUM);
  if (RGB[0] == 0 && RGB[1] == 0 && RGB[2] == 0) Entity::resetRGB();
  updateNetSprite();
  o.SetInt(slot::animated, animated);
  o.SetInt(slot::layer, layer);
  o.SetString(slot::text, "");
  o.SetInt(slot::gfxDir, gfxDir);
  o.SetString(slot::gfxFile, gfxFile);
  o.SetInt(slot::minimap, minimap);
  o.SetInt(slot::faction, faction);
  o.SetInt(slot::iconable, iconable);
  if (!entityImageSize(gfxDir, gfxFile, animated, wid, het)) {
    wid = 1;
    het = 1;
  }
}

int hostedEntity::getIDNUM() {
  return netSprite ? netSprite->GetInt(net_sprite_slot::idnum) : 0;
}

void hostedEntity::resetRGB() {
  Entity::resetRGB();
  if (!netSprite) return;
  netSprite->SetInt(net_sprite_slot::red, RGB[0]);
  netSprite->SetInt(net_sprite_slot::green, RGB[1]);
  netSprite->SetInt(net_sprite_slot::blue, RGB[2]);
}

void hostedEntity::remove() {
  if (netSprite) {
    netSprite->Close();
    netSprite = nullptr;
    netspriteIDNUM = 0;
  }
  Entity::remove();
}
