// Items that stage scripts make and gather: pickups dropped onto the stage,
// and the points far from a spot drawn back toward it.
#include "base/approx_distance.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "script/lua_bridge.h"
#include "script/script_class.h"
#include "sim/item.h"
#include "sim/world_lists.h"
#include "stage/level.h"

void Level::create_item(const std::string& itemName, int x, int y) {
  Ref<Item> made = createItem(itemName, x, y);
  registerObject(made.get(), "item");
}

void Level::pullPointsTowards(int x, int y) {
  simWorld().itemList.forEach([&](Entity& entity) {
    auto* item = dynamic_cast<Item*>(&entity);
    if (!item || toLowerText(item->name) != "point") return;
    double distance =
        approxDistance(static_cast<double>(item->x) - x, static_cast<double>(item->y) - y);
    if (distance > 600) item->pull(x, y, -1, toIntSaturating(distance));
  });
}

VANTREL_SCRIPT_CLASS(Level, Object) {
  script.method("create_item", &Level::create_item);
  script.method("pullPointsTowards", &Level::pullPointsTowards);
}
