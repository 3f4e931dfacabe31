/*
 * Implements the seen-only sprite. `init` loads the image and puts the sprite on a drawing layer
 * list, unless the world list already holds it. `setGraphic` and `recalc_color` swap in the loaded
 * image or a cached recoloured variant, and `update` moves the sprite and then drifts its look
 * until its life ends. Mirrors copy a replicated object: `syncToNetObject` and `followNetObject`
 * both go through `applyNetObject`, and `copiedThisFrame_` stops a sync and a follow in one frame
 * from drifting twice. `makeText` builds the floating text, and the last block exposes fields and
 * methods to scripts.
 */
#include "sim/sprite.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "base/degrees.h"
#include "base/files.h"
#include "base/game_random.h"
#include "base/numbers.h"
#include "script/script_class.h"
#include "shell/frame_clock.h"
#include "shell/frame_timing.h"
#include "shell/game_fonts.h"
#include "shell/image_resources.h"
#include "shell/paint_schemes.h"
#include "sim/effects.h"
#include "sim/sprite_look.h"
#include "sim/world_lists.h"

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

void Sprite::setClass() {
  setClassName("sprite");
}

void Sprite::init() {
  setClass();
  setGraphic();
  // Only the low bit matters to drawing, where it offsets this sprite's animation half against the
  // blink.
  frameoffset = gameRandom().range(0, 1);
  ignorePhysics = 1;
  ignoreCollisions = 1;
  // A sprite the world list already holds (the stage's createSprite, floating
  // texts) is drawn through its mirror; it never takes a layer place too.
  if (!layerLink_ && !inWorld()) {
    layerList_ = &effects().spriteLayers[static_cast<std::size_t>(clampSpriteLayer(layer))];
    // The list holds a reference, so a sprite on a layer stays alive until `remove` unlinks it;
    // the link and list are kept for that unlink.
    layerLink_ = layerList_->addLast(Ref<Sprite>(this));
  }
}

namespace {

// The colour variants of sprite images, made once per image and scheme.
std::map<std::pair<const Image*, int>, std::pair<Ref<Image>, Ref<Image>>>& colourVariants() {
  static std::map<std::pair<const Image*, int>, std::pair<Ref<Image>, Ref<Image>>> variants;
  return variants;
}

// The first request for an (image, scheme) pair recolours it and stores the result, so each pair
// is recoloured at most once per run.
Ref<Image> colourVariant(const Ref<Image>& image, int scheme) {
  auto& variants = colourVariants();
  auto key = std::make_pair(image.get(), scheme);
  auto found = variants.find(key);
  if (found != variants.end()) return found->second.second;
  Ref<Image> variant = recolourImage(*image, scheme);
  variants.emplace(key, std::make_pair(image, variant));  // the source stays alive with its key
  return variant;
}

}  // namespace

std::size_t spriteColourVariantCount() {
  return colourVariants().size();
}

// A missing path leaves the current images untouched. A fresh load always shows scheme 0, so
// `color` is reset and the next `recalc_color` recolours it.
void Sprite::setGraphic() {
  if (gfxPath.empty() || !fileExists(gfxPath)) return;
  std::vector<Ref<Image>> pair = loadImagePair(gfxPath, animated);
  if (pair.empty() || !pair[0]) return;
  gfx[0] = pair[0];
  gfx[1] = hitImageFor(pair[0]);
  hitgfx = gfx[1];
  color = 0;
  wid = gfx[0]->width();
  het = gfx[0]->height();
}

// With c == -1 the stored target stays. Otherwise c becomes the target before clamping: a peer's
// 12 becomes the last scheme, and -5 becomes 0.
void Sprite::recalc_color(int c) {
  if (c != -1) colorTarget = c;
  // The scheme may come from a peer: only the schemes that exist are made.
  colorTarget = std::clamp(colorTarget, 0, paintSchemeCount - 1);
  if (colorTarget == color || gfxPath.empty() || !fileExists(gfxPath)) return;
  std::vector<Ref<Image>> pair = loadImagePair(gfxPath, animated);
  if (pair.empty() || !pair[0]) return;
  // Only gfx[0] is recoloured; the hit image stays the one `setGraphic` derived.
  Ref<Image> variant = colorTarget == 0 ? pair[0] : colourVariant(pair[0], colorTarget);
  if (!variant) return;
  gfx[0] = variant;
  color = colorTarget;
  wid = variant->width();
  het = variant->height();
}

void Sprite::update() {
  // Movement comes first, so the drift and life tick apply to the position just reached.
  physics();
  if (!advanceSpriteLook(*this, static_cast<float>(simFrameMs()),
                         static_cast<float>(simFrameScale())))
    death();
}

void Sprite::death() {
  remove();
}

// Both members are cleared before `removeLink`, because that call may destroy this sprite and
// nothing of it may be touched afterwards.
void Sprite::remove() {
  hostedEntity::remove();
  if (layerLink_) {
    RefList<Sprite>* list = layerList_;
    RefList<Sprite>::Link* layerNode = layerLink_;
    layerLink_ = nullptr;
    layerList_ = nullptr;
    list->removeLink(layerNode);  // may drop the list's reference to this sprite last
  }
}

int Sprite::mirrorIdentity() const {
  return netObject ? netObject->GetInt(1) : 0;
}

void Sprite::cleanUpNetObject() {
  if (!netObject) return;
  // Only a closed or zombie object removes the mirror; any other state leaves it showing.
  int state = netObject->State();
  if (state == kNetClosed || state == kNetZombie) remove();
}

void Sprite::syncToNetObject() {
  // Zero milliseconds means the anchors are taken without drift. The flag makes the frame's
  // `followNetObject` skip its drift too.
  applyNetObject(0, true);
  copiedThisFrame_ = true;
}

bool Sprite::followNetObject(double ms, bool copyLook) {
  // After a sync, follow(16) in the same frame drifts by 0. The cleared flag lets the next frame's
  // follow drift the full 16.
  bool ok = applyNetObject(copiedThisFrame_ ? 0 : ms, copyLook);
  copiedThisFrame_ = false;
  return ok;
}

bool Sprite::applyNetObject(double ms, bool copyLook) {
  if (!netObject) return true;
  const TGNetObject& o = *netObject;
  namespace slot = net_sprite_slot;
  bool ok = true;
  for (int i = 0; i < driftAnchorCount; ++i) {
    const auto anchor = static_cast<DriftAnchor>(i);
    DriftAnchorBits bits = readDriftAnchorBits(o, anchor);
    // Bits equal to those last taken mean nothing new was written, so this anchor only drifts on.
    if (mirrorAnchored_[i] && bits == mirrorAnchors_[i]) {
      if (ms > 0) advanceDrift(mirrorLook_, anchor, ms);
      continue;
    }
    const float oldX = mirrorLook_.x, oldY = mirrorLook_.y;
    const bool hadPlace = mirrorAnchored_[i];
    // The bits are recorded before reading, so refused values match next frame and are drifted
    // rather than re-read.
    mirrorAnchors_[i] = bits;
    mirrorAnchored_[i] = true;
    if (!readDriftAnchor(o, anchor, mirrorLook_)) {
      ok = false;
      // Refused from the start: shown as it would be without a ceiling.
      if (!hadPlace && anchor == DriftAnchor::scale) mirrorLook_.scaleCeiling = noDriftCeiling;
      if (!hadPlace && anchor == DriftAnchor::alpha) mirrorLook_.alphaCeiling = noDriftCeiling;
      if (ms > 0) advanceDrift(mirrorLook_, anchor, ms);
      continue;
    }
    // An object that carries no motion of its own (a hand-made one) is
    // followed by its movement since the last copy, over one frame.
    if (anchor == DriftAnchor::motion && o.SlotType(slot::speed) == TGNetSlotType::none &&
        o.SlotType(slot::movrot) == TGNetSlotType::none) {
      mirrorLook_.speed = speed;
      mirrorLook_.movrot = movrot;
      if (hadPlace) {
        double dx = static_cast<double>(mirrorLook_.x) - oldX;
        double dy = static_cast<double>(mirrorLook_.y) - oldY;
        double frame = simFrameMs();
        if (dx != 0 || dy != 0) mirrorLook_.movrot = finiteOrZero(atan2Deg(dy, dx));
        mirrorLook_.speed =
            frame > 0 ? finiteOrZero(std::sqrt(dx * dx + dy * dy) * 1000.0 / frame) : 0.0f;
      }
    }
  }
  // The pose is copied on every call, even when `copyLook` is false.
  x = mirrorLook_.x;
  y = mirrorLook_.y;
  speed = mirrorLook_.speed;
  movrot = mirrorLook_.movrot;
  rot = mirrorLook_.rot;
  scale = mirrorLook_.shownScale();
  alpha = mirrorLook_.shownAlpha();
  // A mirror's opacity is what its anchors show; its own end-of-life fade is not applied.
  fadeAlpha = 1;
  if (!copyLook) return ok;

  animated = o.GetInt(slot::animated);
  skipDraw = o.GetInt(slot::skipDraw);
  RGB = {o.GetInt(slot::red), o.GetInt(slot::green), o.GetInt(slot::blue)};
  shade = o.GetInt(slot::shade);
  dist = o.GetFloat(slot::dist);
  hitTween = o.GetFloat(slot::hitTween);
  // The image: a plain file name in the folder slot 17 names.
  std::string file = o.GetString(slot::gfxFile);
  // Any change of name clears the images before loading. A name that is empty, refused or missing
  // therefore shows no image instead of the old one.
  std::string path = file.empty() || !isSafeFileName(file)
                         ? std::string()
                         : graphicsDirFor(o.GetInt(slot::gfxDir)) + file;
  if (path != gfxPath) {
    gfxPath = path;
    gfx = {};
    hitgfx = nullptr;
    setGraphic();
  }
  text = o.GetString(slot::text);
  // This runs after any reload, which reset `color` to 0, so a non-zero scheme from the object is
  // applied again.
  recalc_color(o.GetInt(slot::color));
  blend = o.GetString(slot::blend);
  faction = o.GetInt(slot::faction);
  minimap = o.GetInt(slot::minimap);
  iconable = o.GetInt(slot::iconable);
  return ok;
}

Ref<Sprite> makeText(const std::string& text, int x, int y, int time) {
  auto sprite = makeRef<Sprite>();
  sprite->enterWorld(simWorld().spriteList);
  sprite->initNetSprite("", 1, 0, 4);
  sprite->text = text;
  const Ref<ImageFont>& font = gameFonts.font24;
  // Without the font the size is 0 and the text's left edge sits at x.
  sprite->wid = font ? font->textWidth(text) : 0;
  sprite->het = font ? font->height() : 0;
  // The text is centred on x: x 400 and width 60 place it at 370.
  sprite->x = static_cast<float>(static_cast<double>(x) - sprite->wid / 2);
  sprite->y = static_cast<float>(y);
  sprite->lifetimer = static_cast<float>(time);
  sprite->movrot = 270;
  sprite->speed = 25;
  sprite->scale = 1;
  // The first copy the players see already has its place and its words.
  sprite->updateNetSprite();
  return sprite;
}

// Scripts reach these fields and methods by these names; the layer link and mirror state stay out
// of reach.
VANTREL_SCRIPT_CLASS(Sprite, hostedEntity) {
  script.field("gfx", &Sprite::gfx);
  script.field("gfxPath", &Sprite::gfxPath);
  script.field("hitgfx", &Sprite::hitgfx);
  script.field("layer", &Sprite::layer);
  script.field("netObject", &Sprite::netObject);
  script.field("animated", &Sprite::animated);
  script.field("frameoffset", &Sprite::frameoffset);
  script.field("colorTarget", &Sprite::colorTarget);
  script.field("distShade", &Sprite::distShade);
  script.field("accel", &Sprite::accel);
  script.field("distSpeed", &Sprite::distSpeed);
  script.field("alphaSpeed", &Sprite::alphaSpeed);
  script.field("scaleSpeed", &Sprite::scaleSpeed);
  script.field("flicker", &Sprite::flicker);
  script.field("lifetimer", &Sprite::lifetimer);
  script.method("init", &Sprite::init);
  script.method("cleanUpNetObject", &Sprite::cleanUpNetObject);
  script.method("syncToNetObject", &Sprite::syncToNetObject);
  script.method("setGraphic", &Sprite::setGraphic);
  script.method("recalc_color", &Sprite::recalc_color);
}
