#include "sim/hosted_entity.h"

#include <optional>
#include <vector>

#include "base/files.h"
#include "net/net_session_state.h"
#include "script/script_class.h"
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

void hostedEntity::updateNetSprite() {
  if (!netSprite) return;
  TGNetObject& o = *netSprite;
  namespace slot = net_sprite_slot;
  o.SetInt(slot::skipDraw, skipDraw);
  o.SetInt(slot::red, RGB[0]);
  o.SetInt(slot::green, RGB[1]);
  o.SetInt(slot::blue, RGB[2]);
  o.SetInt(slot::shade, shade);
  o.SetFloat(slot::x, x);
  o.SetFloat(slot::y, y);
  o.SetFloat(slot::rot, rot);
  o.SetFloat(slot::scale, scale);
  o.SetFloat(slot::dist, dist);
  o.SetFloat(slot::alpha, fadeAlpha * alpha);
  o.SetFloat(slot::hitTween, hitTween);
  o.SetString(slot::text, text);
  o.SetInt(slot::color, color);
  o.SetString(slot::blend, blend);
  o.SetInt(slot::faction, faction);
  o.SetInt(slot::minimap, minimap);
  o.SetFloat(slot::speed, speed);
  o.SetFloat(slot::movrot, movrot);
}

void hostedEntity::initNetSprite(const std::string& gfxFile, int gfxDir, int animated, int layer) {
  const Ref<TGNetHost>& host = netSessionState().netHost;
  if (!host) return;
  namespace slot = net_sprite_slot;
  setClass();
  if (!netSprite) netSprite = host->CreateObject();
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
