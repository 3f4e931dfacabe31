/*
 * Exposes the Entry record to scripts and builds entries from bracketed "[key]value" text.
 * parseEntryList turns the text into a list with one entry per "[name]", capped in size, in count
 * and in list lengths. entryListToArray then lays that list into a square table whose rows gather
 * the configurations of one chassis, and both are registered as script functions. launchCost
 * derives a price from an entry cost.
 */
#include "pilot/ship_entry.h"

#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "platform/image.h"
#include "script/script_class.h"

// The first strings are the script-side names; several differ from the fields, such as "class" for
// entryClass.
VANTREL_SCRIPT_CLASS(Entry, Object) {
  script.field("class", &Entry::entryClass);
  script.field("name", &Entry::name);
  script.field("cost", &Entry::cost);
  script.field("unlocked", &Entry::unlocked);
  script.field("config", &Entry::config);
  script.field("gfx", &Entry::gfx);
  script.field("halogfx", &Entry::halogfx);
  script.field("gfxPath", &Entry::gfxPath);
  script.field("color", &Entry::color);
  script.field("armourMax", &Entry::armourMax);
  script.field("barrierMax", &Entry::barrierMax);
  script.field("speedMax", &Entry::speedMax);
  script.field("juiceMax", &Entry::juiceMax);
  script.field("turnRate", &Entry::turnRate);
  script.field("abilityList", &Entry::abilityList);
  script.field("gunList_1", &Entry::gunList_1);
  script.field("gunList_2", &Entry::gunList_2);
  script.field("comptype", &Entry::comptype);
  script.field("desc", &Entry::desc);
  script.field("needs_space", &Entry::needs_space);
  script.field("shape", &Entry::shape);
  script.field("rgb", &Entry::rgb);
  script.field("scheme", &Entry::scheme);
  script.field("slot", &Entry::slot);
  script.field("prefix", &Entry::prefix);
  script.field("mapname", &Entry::mapname);
  script.method("draw", &Entry::draw);
  script.method("draw_halo", &Entry::draw_halo);
  script.method("draw_cost", &Entry::draw_cost);
}

namespace {

float floatOf(const std::string& value) {
  return finiteOrZero(parseFloatText(value));
}

void appendCapped(std::list<std::string>& list, const std::string& value) {
  // Values past maxEntryListLength are dropped without a log line.
  if (list.size() < maxEntryListLength) list.push_back(value);
}

}  // namespace

std::list<Ref<Entry>> parseEntryList(const std::string& text) {
  std::list<Ref<Entry>> entries;
  std::string_view rest = text;
  // Oversized text yields an empty list.
  if (rest.size() > maxEntryTextBytes) {
    printLog("ship entry text of " + std::to_string(rest.size()) + " bytes refused (the most is " +
             std::to_string(maxEntryTextBytes) + ")");
    rest = {};
  }
  // The entry count is capped at the table's capacity, entryArraySize squared.
  const std::size_t maxEntries = std::size_t{entryArraySize} * entryArraySize;
  Entry* entry = nullptr;
  while (!rest.empty()) {
    std::size_t open = rest.find('[');
    if (open == std::string_view::npos) break;
    rest.remove_prefix(open + 1);
    std::size_t close = rest.find(']');
    std::string key = toLowerText(rest.substr(0, close));
    rest.remove_prefix(close == std::string_view::npos ? rest.size() : close + 1);
    std::size_t next = rest.find('[');
    std::string value(rest.substr(0, next));
    rest.remove_prefix(next == std::string_view::npos ? rest.size() : next);

    // "[name]falcon[config]alpha[gun1]laser[gun1]flak" gives one entry with two guns. Keys are
    // lowered, and keys before the first [name] and unknown keys are ignored. entryClass is never
    // set here, and a rejected gfxpath leaves the earlier value.
    if (key == "name") {
      // Parsing stops at the first name beyond the cap; later text is not read.
      if (entries.size() >= maxEntries) {
        printLog("ship entry text: more than " + std::to_string(maxEntries) +
                 " entries; the rest are left out");
        break;
      }
      entries.push_back(makeRef<Entry>());
      entry = entries.back().get();
      entry->name = value;
    } else if (!entry) {
      continue;
    } else if (key == "config") {
      entry->config = value;
    } else if (key == "gfxpath") {
      // A picture is named bare; the drawing joins it to its own folder.
      if (value.empty() || isSafeFileName(value))
        entry->gfxPath = value;
      else
        printLog("ship entry text: the picture \"" + value.substr(0, 64) +
                 "\" is not a plain file name; it is left out");
    } else if (key == "color") {
      entry->color = parseIntText(value);
    } else if (key == "desc") {
      entry->desc = value;
    } else if (key == "armourmax") {
      entry->armourMax = floatOf(value);
    } else if (key == "barriermax") {
      entry->barrierMax = floatOf(value);
    } else if (key == "speedmax") {
      entry->speedMax = floatOf(value);
    } else if (key == "juicemax") {
      entry->juiceMax = floatOf(value);
    } else if (key == "turnrate") {
      entry->turnRate = floatOf(value);
    } else if (key == "abilityname") {
      appendCapped(entry->abilityList, value);
    } else if (key == "gun1") {
      appendCapped(entry->gunList_1, value);
    } else if (key == "gun2") {
      appendCapped(entry->gunList_2, value);
    } else if (key == "cost") {
      entry->cost = parseIntText(value);
    }
  }
  return entries;
}

std::vector<std::vector<Ref<Entry>>> entryListToArray(std::list<Ref<Entry>>& entries) {
  std::vector<std::vector<Ref<Entry>>> table(entryArraySize,
                                             std::vector<Ref<Entry>>(entryArraySize));
  printLog("turning in entry list to an array:");
  for (const Ref<Entry>& entry : entries)
    if (entry) printLog("   " + entry->name + " '" + entry->config + "'");
  for (const Ref<Entry>& entry : entries) {
    if (!entry) continue;
    bool placed = false;
    for (auto& row : table) {
      // falcon/alpha, hawk/alpha and falcon/beta give row 0 [falcon alpha, falcon beta] and row 1
      // [hawk alpha]. Names are compared exactly, and an entry whose entryClass is not 0 joins no
      // row and takes the next empty one.
      if (!row[0]) {
        row[0] = entry;
        placed = true;
        break;
      }
      if (entry->entryClass != 0 || row[0]->name != entry->name) continue;
      for (auto& cell : row)
        if (!cell) {
          cell = entry;
          printLog("  put '" + entry->config + "' config in array");
          placed = true;
          break;
        }
      // A full matching row ends the search, so the entry is logged and left out rather than
      // opening a second row.
      break;  // the chassis's row is full
    }
    if (!placed)
      printLog("no room in the entry table for " + entry->name + " '" + entry->config + "'");
  }
  return table;
}

VANTREL_SCRIPT_FUNCTIONS(shipEntries) {
  script.function("parseEntryList", &parseEntryList);
  script.function("entryListToArray", &entryListToArray);
}

int launchCost(int entryCost) {
  // 20 percent, truncated toward zero: 99 gives 19, 250 gives 50, -7 gives -1.
  return static_cast<int>(entryCost * 0.2);
}
