/*
 * Implements the Chassis methods that chassis scripts call during init, and registers Chassis and
 * Sound with the script layer. A script fills a chassis by copying another with copyChassis,
 * reading a shape image with load_cshape (through readChassisShape and setTileFromColor into the
 * cshape grid), and adding components, drops, colours and a death sound. Shape bytes pass a size
 * check on the PNG header before anything is decoded. Tile positions, item counts and colour
 * channels are bounded before they are stored.
 */
#include "ships/chassis.h"

#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "base/text_format.h"
#include "platform/pixmap.h"
#include "script/script_class.h"
#include "shell/content_check.h"
#include "shell/data_directories.h"
#include "shell/sound_player.h"

namespace {

// Getter and setter behind the script property "class", which reads and writes chassisClass.
std::string chassisClassOf(Chassis& chassis) {
  return chassis.chassisClass;
}
void setChassisClassOf(Chassis& chassis, std::string value) {
  chassis.chassisClass = std::move(value);
}

// Upper bound on the count of one add_item call; a larger count is cut down to it.
constexpr int mostItemsPerCall = 100;
// Shape images are tiny; anything past these is not a shape image.
constexpr std::size_t mostShapeFileBytes = 1 << 20;
constexpr std::uint32_t mostShapeImageSide = 4096;

// Assembles four bytes starting at `at`, most significant first, so bytes 00 00 01 00 give 256;
// the caller must have checked that at + 3 lies inside the view.
std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

// The PNG header's picture size, read before anything is decoded.
bool pngSizeIsSane(std::string_view bytes) {
  // Checks the eight-byte PNG signature, then the header width and height, which a PNG stores at
  // offsets 16 and 20; the 24-byte minimum keeps both reads in range. A 4096-wide image passes,
  // while a 4097-wide or zero-high one is refused.
  static const char signature[] = "\x89PNG\r\n\x1a\n";
  if (bytes.size() < 24 || bytes.substr(0, 8) != std::string_view(signature, 8)) return false;
  std::uint32_t width = bigEndian32(bytes, 16), height = bigEndian32(bytes, 20);
  return width > 0 && height > 0 && width <= mostShapeImageSide && height <= mostShapeImageSide;
}

}  // namespace

// The loop never stops early, so when several chassis share this exact name (case counts here,
// unlike findChassis) each is copied in turn: later ones overwrite the scalars and every one
// appends its drops. Name, compList, bonus, class and the flags are not taken. Returns 0 whether
// or not anything matched.
int Chassis::copyChassis(const std::string& source) {
  for (auto* link = chassisList().firstLink(); link; link = link->next) {
    Chassis& from = *link->value;
    if (from.name != source) continue;
    Ref<Chassis> keep(&from);
    gfxFile = from.gfxFile;
    animated = from.animated;
    cshape = from.cshape;
    stat = copyStatBase(from.stat.get());
    mass = from.mass;
    behavior = from.behavior;
    trailRGB = from.trailRGB;
    explodeSound = from.explodeSound;
    explodeSoundName = from.explodeSoundName;
    explodeNum = from.explodeNum;
    material = from.material;
    debrisRGB = from.debrisRGB;
    bio = from.bio;
    // Copied first: a chassis that copies itself must not walk its own growing list.
    std::list<std::string> ships = from.dropShipList, items = from.dropItemList;
    dropShipList.insert(dropShipList.end(), ships.begin(), ships.end());
    dropItemList.insert(dropItemList.end(), items.begin(), items.end());
  }
  return 0;
}

// Records the file name and clears cshapeLoaded before reading, so a missing, oversized or
// unreadable image leaves the flag false for the content check. Returns 0 either way.
int Chassis::load_cshape(const std::string& file) {
  cshapeFile = file;
  cshapeLoaded = false;
  std::optional<std::string> path = dataPath(dataDirectories.shipSourceDir, file);
  std::optional<std::string> bytes =
      path && fileExists(*path) ? readFileBytes(*path, mostShapeFileBytes) : std::nullopt;
  if (!bytes || !readChassisShape(*this, *bytes)) {
    printLog("----- could not load cshape file " + file);
    return 0;
  }
  cshapeLoaded = true;
  return 0;
}

// The grid is not cleared first: pixels that are not fully opaque leave their tile unchanged, and
// each opaque pixel goes through setTileFromColor. Only the top-left shipGridSize square of a
// larger image is read.
bool readChassisShape(Chassis& chassis, std::string_view pngBytes) {
  if (!pngSizeIsSane(pngBytes)) return false;
  std::optional<LoadedPicture> picture = loadPictureFromBytes(pngBytes);
  if (!picture) return false;
  const Pixmap& pixels = picture->pixels;
  int width = std::min(pixels.width(), shipGridSize);
  int height = std::min(pixels.height(), shipGridSize);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Rgba p = pixels.pixel(x, y);
      if (p.a == 255) chassis.setTileFromColor(x, y, p.r, p.g, p.b);
    }
  return true;
}

int Chassis::setTileFromColor(int x, int y, int r, int g, int b) {
  if (x < 0 || y < 0 || x >= shipGridSize || y >= shipGridSize) {
    printLog("chassis " + name + ": tile (" + std::to_string(x) + ", " + std::to_string(y) +
             ") is off the 11 x 11 grid, ignored");
    return 0;
  }
  int& tile = cshape[x][y];
  // Reset first, so any opaque colour not matched below, such as white, empties the tile; matching
  // is exact, so (0, 254, 0) is not an engine.
  tile = tileNone;
  auto is = [&](int wr, int wg, int wb) { return r == wr && g == wg && b == wb; };
  if (is(0, 0, 0)) {
    tile = tileHull;
  } else if (is(0, 255, 0)) {
    tile = tileHull;
    printLog("       FOUND ENGINE");
    // Each green pixel adds one locked engine component at the raw position (x, y), without the +5
    // shift, besides making the tile hull.
    add_comp("engine", x, y, 1, 1);
  } else if (is(0, 0, 255)) {
    tile = tileUtility;
  } else if (is(255, 0, 0)) {
    tile = tileTurret;
  } else if (is(255, 255, 0)) {
    tile = tileFixedForward;
  } else if (is(255, 0, 255)) {
    tile = tileFixedAngle;
  } else if (is(0, 255, 255)) {
    tile = tileFixedReverse;
  }
  return 0;
}

int Chassis::add_dropship(const std::string& shipName) {
  dropShipList.push_back(shipName);
  return 0;
}

Ref<Component> Chassis::add_comp(const std::string& componentName, int x, int y, int locked,
                                 int raw) {
  // The template is found ignoring case, but the new component is made from the template's own
  // spelling of the name. Without raw 1 the position is centred, so x = 0 lands on column 5.
  Component* found = findComponentTemplateIgnoringCase(componentName);
  if (!found) {
    noteContentProblem("chassis script " + fileName + ": no component named \"" + componentName +
                       "\" to add");
    return nullptr;
  }
  Ref<Component> c = newComponent(found->name);
  c->x = raw == 1 ? x : x + 5;
  c->y = raw == 1 ? y : y + 5;
  c->locked = locked;
  compList.addLast(c);
  return c;
}

int Chassis::add_item(const std::string& itemName, int count) {
  if (count > mostItemsPerCall) {
    printLog("chassis " + name + ": add_item count " + std::to_string(count) + " cut to " +
             std::to_string(mostItemsPerCall));
    count = mostItemsPerCall;
  }
  // max(count, 1) makes zero and negative counts add one entry; after the cut above, 250 adds 100
  // entries.
  for (int i = 0; i < std::max(count, 1); ++i) dropItemList.push_back(itemName);
  return 0;
}

int Chassis::setTrailRGB(int r, int g, int b) {
  // Each channel is clamped on its own: (300, -5, 128) is stored as (255, 0, 128).
  trailRGB = {std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255)};
  return 0;
}

int Chassis::setDebrisRGB(int r, int g, int b) {
  debrisRGB = {std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255)};
  return 0;
}

int Chassis::setExplodeSound(const std::string& soundName) {
  // The name is kept even when refused, so the content check can still report it; only a plain
  // file name reaches the sound cache.
  explodeSoundName = soundName;
  if (!isSafeFileName(soundName)) {
    printLog("chassis " + name + ": explode sound \"" + soundName + "\" is not a plain file name");
    explodeSound = nullptr;
    return 0;
  }
  explodeSound = loadSoundCached(soundName);
  return 0;
}

int Chassis::GFP(const std::string& text) {
  printLog(text);
  return 0;
}

// Sounds are handles scripts pass around (a chassis's explodeSound).
VANTREL_SCRIPT_CLASS(Sound, Object) {}

// Exposes the chassis to scripts by name; chassisClass appears as the property "class", while
// cshapeFile, cshapeLoaded and explodeSoundName stay hidden.
VANTREL_SCRIPT_CLASS(Chassis, Object) {
  script.field("name", &Chassis::name);
  script.field("displayName", &Chassis::displayName);
  script.field("fileName", &Chassis::fileName);
  script.field("desc", &Chassis::desc);
  script.field("gfxFile", &Chassis::gfxFile);
  script.field("animated", &Chassis::animated);
  script.field("hitScale", &Chassis::hitScale);
  script.field("cshape", &Chassis::cshape);
  script.field("compList", &Chassis::compList);
  script.field("cshapeorigin", &Chassis::cshapeorigin);
  script.field("mass", &Chassis::mass);
  script.property("class", &chassisClassOf, &setChassisClassOf);
  script.field("stat", &Chassis::stat);
  script.field("bonus", &Chassis::bonus);
  script.field("behavior", &Chassis::behavior);
  script.field("emitFX", &Chassis::emitFX);
  script.field("trailRGB", &Chassis::trailRGB);
  script.field("trailScale", &Chassis::trailScale);
  script.field("explodeSound", &Chassis::explodeSound);
  script.field("explodeNum", &Chassis::explodeNum);
  script.field("explodeShake", &Chassis::explodeShake);
  script.field("material", &Chassis::material);
  script.field("debrisRGB", &Chassis::debrisRGB);
  script.field("dropShipList", &Chassis::dropShipList);
  script.field("dropItemList", &Chassis::dropItemList);
  script.field("backstabbable", &Chassis::backstabbable);
  script.field("iconable", &Chassis::iconable);
  script.field("bio", &Chassis::bio);
  script.field("ord", &Chassis::ord);
  script.field("stationary", &Chassis::stationary);
  script.field("invulnerable", &Chassis::invulnerable);
  script.field("ignoreShipCollisions", &Chassis::ignoreShipCollisions);
  script.field("ignoreShotCollisions", &Chassis::ignoreShotCollisions);
  script.field("minimap", &Chassis::minimap);
  script.field("unlockable", &Chassis::unlockable);
  script.field("special", &Chassis::special);
  script.field("cost", &Chassis::cost);
  script.field("custom", &Chassis::custom);
  script.method("copyChassis", &Chassis::copyChassis);
  script.method("load_cshape", &Chassis::load_cshape);
  script.method("setTileFromColor", &Chassis::setTileFromColor);
  script.method("add_dropship", &Chassis::add_dropship);
  script.method("add_comp", &Chassis::add_comp);
  script.method("add_item", &Chassis::add_item);
  script.method("setTrailRGB", &Chassis::setTrailRGB);
  script.method("setDebrisRGB", &Chassis::setDebrisRGB);
  script.method("setExplodeSound", &Chassis::setExplodeSound);
  script.method("GFP", &Chassis::GFP);
}
