/*
 * Implements the starmap actor: its script bindings, its factories, its text form and its icon
 * handling. toString writes 24 scalar fields and then three list segments (click lines, waves,
 * events) in exactly the order fromTokens reads them back, so a new field must go into both at the
 * same place. The icon setters all run through loadIcon, which ends in initIcon and resets the
 * colour to white.
 */
#include "campaign/actor.h"

#include <algorithm>
#include <optional>

#include "base/files.h"
#include "base/game_random.h"
#include "base/log.h"
#include "campaign/hud_starnode.h"
#include "campaign/starmap_text.h"
#include "script/lua_bridge.h"
#include "script/script_class.h"
#include "script/script_index.h"
#include "shell/binding_queries.h"
#include "shell/data_directories.h"
#include "shell/image_resources.h"
#include "ui/slist.h"

namespace {

constexpr char fieldSep = starmap_separator::actorField;
constexpr char listSep = starmap_separator::actorList;
constexpr int fleetButtonSize = 76;

// compare on a text shorter than the prefix compares the shorter piece and returns nonzero, so
// short texts never match.
bool startsWith(const std::string& text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

bool isSurvivorWave(const MobWave& wave) {
  return startsWith(wave.behavior, "survivor");
}

// An empty configuration counts as not upgraded; otherwise only the last character is checked, so
// "mk12" counts too.
bool upgradedConfig(const std::string& config) {
  return !config.empty() && config.back() == '2';
}

}  // namespace

VANTREL_SCRIPT_CLASS(Actor, Object) {
  script.field("name", &Actor::name);
  script.field("displayName", &Actor::displayName);
  script.field("nodeName", &Actor::nodeName);
  script.field("iconType", &Actor::iconType);
  script.field("x", &Actor::x);
  script.field("y", &Actor::y);
  script.field("offsetx", &Actor::offsetx);
  script.field("offsety", &Actor::offsety);
  script.field("behavior", &Actor::behavior);
  script.field("icon", &Actor::icon);
  script.field("hiticon", &Actor::hiticon);
  script.field("scale", &Actor::scale);
  script.field("rot", &Actor::rot);
  script.field("alpha", &Actor::alpha);
  script.field("shade", &Actor::shade);
  script.field("dist", &Actor::dist);
  script.field("RGB", &Actor::RGB);
  script.field("durable", &Actor::durable);
  script.field("setpiece", &Actor::setpiece);
  script.field("solid", &Actor::solid);
  script.field("waveList", &Actor::waveList);
  script.field("eventList", &Actor::eventList);
  script.field("portrait", &Actor::portrait);
  script.field("clickDialogueList", &Actor::clickDialogueList);
  script.field("repairCost", &Actor::repairCost);
  script.field("repairTime", &Actor::repairTime);
  script.field("repairTimer", &Actor::repairTimer);
  script.field("randomizePlacement", &Actor::randomizePlacement);
  script.field("jitterPlacement", &Actor::jitterPlacement);
  script.field("jumpoffset", &Actor::jumpoffset);
  script.field("timerList", &Actor::timerList);
  script.method("copyActor", &Actor::copyActor);
  script.method("toString", &Actor::toString);
  script.method("fromString", &Actor::fromString);
  script.method("draw", &Actor::draw);
  script.method("setIcon", &Actor::setIcon);
  script.method("setShipIcon", &Actor::setShipIcon);
  script.method("setEffectIcon", &Actor::setEffectIcon);
  script.method("initIcon", &Actor::initIcon);
  script.method("setRGB", &Actor::setRGB);
  script.method("addEvent", &Actor::addEvent);
  script.method("addTerrain", &Actor::addTerrain);
  script.method("addWave", &Actor::addWave);
  script.method("addMessage", &Actor::addMessage);
  script.method("addClickText", &Actor::addClickText);
  script.method("controlName", &Actor::controlName);
  script.method("makeFleetButton", &Actor::makeFleetButton);
  script.method("isUpgraded", &Actor::isUpgraded);
  script.method("upgrade", &Actor::upgrade);
  script.method("behave", &Actor::behave);
  script.method("behave_draw", &Actor::behave_draw);
}

VANTREL_SCRIPT_FUNCTIONS(starmapActors) {
  script.function("newActor", &newActor);
}

// jumpoffset is drawn once per actor. drawShaded hops a label only on the blink phase equal to it,
// so actors with different values hop in turn.
Actor::Actor() : jumpoffset(gameRandom().range(0, 1)) {}

Actor::~Actor() = default;

// Null or self is ignored, because clearing this actor's own lists would empty the source before
// it is walked. Portrait, click lines, repair values, randomizePlacement, jitterPlacement,
// jumpoffset and timers are left unchanged.
void Actor::copyActor(Actor* source) {
  if (!source || source == this) return;
  name = source->name;
  displayName = source->displayName;
  nodeName = source->nodeName;
  behavior = source->behavior;
  x = source->x;
  y = source->y;
  iconType = source->iconType;
  icon = source->icon;
  hiticon = source->hiticon;
  scale = source->scale;
  rot = source->rot;
  alpha = source->alpha;
  shade = source->shade;
  RGB = source->RGB;
  dist = source->dist;
  offsetx = source->offsetx;
  offsety = source->offsety;
  setpiece = source->setpiece;
  durable = source->durable;
  solid = source->solid;
  waveList.clear();
  source->waveList.forEach([&](MobWave& wave) { waveList.addLast(copyWave(wave)); });
  eventList.clear();
  source->eventList.forEach([&](Event& event) { eventList.addLast(copyEvent(event)); });
}

std::string Actor::toString() const {
  std::string out;
  appendStarmapText(out, name, fieldSep);
  appendStarmapText(out, displayName, fieldSep);
  appendStarmapText(out, nodeName, fieldSep);
  // These five ints follow the three texts. The whole scalar part is 24 fields: 3 texts, 5 ints,
  // behavior, scale, rot, alpha, shade, dist, 3 colour channels, 3 flags, portrait and 3 repair
  // values.
  for (int value : {iconType, x, y, offsetx, offsety}) appendStarmapInt(out, value, fieldSep);
  appendStarmapText(out, behavior, fieldSep);
  appendStarmapFloat(out, scale, fieldSep);
  appendStarmapFloat(out, rot, fieldSep);
  appendStarmapFloat(out, alpha, fieldSep);
  appendStarmapInt(out, shade, fieldSep);
  appendStarmapFloat(out, dist, fieldSep);
  for (int value : {RGB[0], RGB[1], RGB[2], durable, setpiece, solid})
    appendStarmapInt(out, value, fieldSep);
  appendStarmapText(out, portrait, fieldSep);
  for (int value : {repairCost, repairTime, repairTimer}) appendStarmapInt(out, value, fieldSep);

  // Each list is joined with listSep and then stored as a single fieldSep segment, so fromTokens
  // can take a whole list with one raw read.
  std::string lines, waves, events;
  for (const std::string& line : clickDialogueList) appendStarmapText(lines, line, listSep);
  for (RefList<MobWave>::Link* link = waveList.firstLink(); link; link = link->next)
    appendStarmapItem(waves, link->value->toString(), listSep);
  for (RefList<Event>::Link* link = eventList.firstLink(); link; link = link->next)
    appendStarmapItem(events, link->value->toString(), listSep);
  appendStarmapItem(out, lines, fieldSep);
  appendStarmapItem(out, waves, fieldSep);
  appendStarmapItem(out, events, fieldSep);
  return out;
}

// Fields are read strictly in toString's order. Each call takes the next token, so a missing or
// extra read shifts every later field.
void Actor::fromTokens(std::vector<std::string> tokens) {
  StarmapFields in(std::move(tokens));
  name = in.text();
  displayName = in.text();
  nodeName = in.text();
  iconType = in.integer();
  x = in.integer();
  y = in.integer();
  offsetx = in.integer();
  offsety = in.integer();
  behavior = in.text();
  scale = in.real(1);
  rot = in.real(0);
  alpha = in.real(1);
  shade = in.integer();
  dist = in.real(1);
  // The colour is held aside and assigned last, because loading the icon below runs initIcon,
  // which resets RGB to white.
  std::array<int, 3> colour{};
  for (int& channel : colour) channel = in.integer();
  durable = in.integer();
  setpiece = in.integer();
  solid = in.integer();
  portrait = in.text();
  repairCost = in.integer();
  repairTime = in.integer();
  repairTimer = in.integer();

  clickDialogueList.clear();
  for (const std::string& line : splitStarmapItems(in.raw(), listSep))
    clickDialogueList.push_back(unescapeStarmapText(line));
  waveList.clear();
  // Each wave or event form is split again at starmap_separator::part and parsed by that object's
  // own fromTokens.
  for (const std::string& form : splitStarmapItems(in.raw(), listSep)) {
    Ref<MobWave> wave = makeRef<MobWave>();
    wave->fromTokens(splitStarmapItems(form, starmap_separator::part));
    waveList.addLast(wave);
  }
  eventList.clear();
  for (const std::string& form : splitStarmapItems(in.raw(), listSep)) {
    Ref<Event> event = makeRef<Event>();
    event->fromTokens(splitStarmapItems(form, starmap_separator::part));
    eventList.addLast(event);
  }

  // Only pictures that exist are loaded: a damaged form must not fill the
  // image cache with placeholders (the save refuses unknown icons anyway).
  static const std::string* const iconDirectories[] = {
      &dataDirectories.hudGfxDir, &dataDirectories.shipGfxDir, &dataDirectories.effectGfxDir};
  // iconType indexes iconDirectories, so only 0, 1 and 2 load anything. Any other type, an empty
  // name or a missing file leaves icon untouched.
  if (!name.empty() && iconType >= 0 && iconType <= 2) {
    std::optional<std::string> path = dataPath(*iconDirectories[iconType], name);
    if (path && fileExists(*path)) loadIcon(*iconDirectories[iconType], name, iconType);
  }
  RGB = colour;
}

// name and iconType are set even when the file is refused, so toString still writes the requested
// name; the log shows at most 40 characters of it.
void Actor::loadIcon(const std::string& directory, const std::string& file, int type) {
  name = file;
  iconType = type;
  icon = nullptr;
  if (std::optional<std::string> path = dataPath(directory, file))
    icon = loadImageCached(*path, 0, 0, 1, 1).front();
  else
    printLog("actor icon refused: \"" + file.substr(0, 40) + "\" is not a file name");
  // This runs in both cases, so a refused picture also clears hiticon and whitens the colour.
  initIcon();
}

void Actor::setIcon(const std::string& file) {
  loadIcon(dataDirectories.hudGfxDir, file, 0);
}

void Actor::setShipIcon(const std::string& file) {
  loadIcon(dataDirectories.shipGfxDir, file, 1);
}

void Actor::setEffectIcon(const std::string& file) {
  loadIcon(dataDirectories.effectGfxDir, file, 2);
}

void Actor::initIcon() {
  if (icon) {
    centreHandle(*icon);
    hiticon = hitImageFor(icon);
  } else {
    hiticon = nullptr;
  }
  // The colour is reset even without an icon, so any tint must be set with setRGB after the icon
  // setters.
  RGB = {255, 255, 255};
}

void Actor::setRGB(int r, int g, int b) {
  RGB = {r, g, b};
}

Ref<Event> Actor::addEvent(const std::string& eventName, int eventSelectable) {
  Ref<Event> event = makeRef<Event>();
  event->name = eventName;
  event->selectable = eventSelectable;
  eventList.addLast(event);
  registerObject(event.get(), "event");
  return event;
}

Ref<Event> Actor::addTerrain(const std::string& eventName) {
  Ref<Event> event = makeRef<Event>();
  event->name = eventName;
  eventList.addLast(event);
  registerObject(event.get(), "terrain");
  return event;
}

Ref<MobWave> Actor::addWave(const std::string& chassis, int count, int delaySeconds,
                            const std::string& waveConfig, const std::string& waveBehavior,
                            int keepPeaceful) {
  // Only the first wave of an actor that is not kept peaceful turns it into a battle. The actor
  // becomes not durable and solid, and a "battle" event with selectable 3 is added before the wave
  // itself.
  if (waveList.empty() && !keepPeaceful) {
    durable = 0;
    solid = 1;
    addEvent("battle", 3);
  }
  Ref<MobWave> wave = makeRef<MobWave>();
  wave->name = chassis;
  wave->config = waveConfig;
  wave->behavior = waveBehavior;
  wave->group = 1;
  wave->faction = 3;
  wave->spawnnum = count;
  wave->state = 0;
  wave->spawnmode = 0;
  wave->trigger = 2;
  // Seconds become milliseconds: a delay of 5 is stored as 5000.
  wave->spawndelay = 1000 * delaySeconds;
  waveList.addLast(wave);
  registerObject(wave.get(), "wave");
  return wave;
}

void Actor::addMessage(const std::string& messageText, const std::string& mug, int messageGroup,
                       int inBattle, int unskippable) {
  Ref<Event> event = makeRef<Event>();
  event->text = messageText;
  // An empty mug takes the portrait at the time of the call, so changing the portrait later does
  // not change earlier messages.
  event->mug = mug.empty() ? portrait : mug;
  event->skippable = unskippable ? 0 : 1;
  // A battle message gets group -1 and no name. Otherwise message group 0 becomes selectable 1,
  // and group 3 stays selectable 3.
  if (inBattle) {
    event->group = -1;
  } else {
    event->name = "message";
    event->group = messageGroup;
    event->selectable = messageGroup != 0 ? messageGroup : 1;
  }
  eventList.addLast(event);
}

void Actor::addClickText(const std::string& line) {
  clickDialogueList.push_back(line);
}

std::string Actor::controlName(const std::string& control) {
  return ::controlName(control);
}

void Actor::makeFleetButton(HUD_starnode* screen) {
  if (!screen || !screen->fleetSList) {
    printLog("ERROR: tried to add a character button to a nonexistant starnode fleetSList!");
    return;
  }
  // The label falls back to name when displayName is empty; the third argument works out to 76 / 2
  // - 12 = 26.
  Ref<Button> button = screen->fleetSList->add_button(displayName.empty() ? name : displayName, 0,
                                                      fleetButtonSize / 2 - 12, icon, 0, 0, -1);
  button->wid = fleetButtonSize;
  button->het = fleetButtonSize;
}

int Actor::isUpgraded() const {
  // Stops at the first survivor wave whose config ends in '2'; the other survivor waves do not
  // affect the result.
  for (RefList<MobWave>::Link* link = waveList.firstLink(); link; link = link->next)
    if (isSurvivorWave(*link->value) && upgradedConfig(link->value->config)) return 1;
  return 0;
}

void Actor::upgrade() {
  waveList.forEach([](MobWave& wave) {
    // Waves that are already upgraded are skipped, so calling upgrade twice leaves "scout2" as it
    // is instead of making "scout22".
    if (!isSurvivorWave(wave) || upgradedConfig(wave.config)) return;
    wave.config += "2";
    printLog("upgraded to " + wave.config);
  });
}

// The actor is made durable and registered before any script runs. An empty script name returns
// this bare actor, and so does a refused path, which also writes a log line.
Ref<Actor> newActor(const std::string& script) {
  Ref<Actor> actor = makeRef<Actor>();
  actor->durable = 1;
  registerObject(actor.get(), "actor");
  if (script.empty()) return actor;
  std::optional<std::string> path = dataPath(dataDirectories.starmapSourceDir, script);
  if (!path) {
    printLog("actor script refused: \"" + script.substr(0, 40) + "\" is not a file name");
    return actor;
  }
  scriptIndex& scripts = scriptTables().starmapScripts;
  scripts.call(scripts.produce(script, *path), "setup");
  return actor;
}

Ref<Actor> actorFromText(std::string_view text) {
  Ref<Actor> actor = makeRef<Actor>();
  // The whole text is split at fieldSep; the three list segments stay joined by listSep until
  // fromTokens splits them.
  actor->fromTokens(splitStarmapItems(text, fieldSep));
  return actor;
}
