/*
 * Turns the raw values of the player's HUD object into what the battle HUD draws. readPlayerObject
 * copies and range-checks each value every frame and raises the flash strengths. stepCounters then
 * runs once per frame, after "pointDisplay" was ticked, rolling new points into the counter and
 * fading the flashes. The free functions read only their arguments: they parse the beacon and
 * gun-mark texts through one bracketed-record reader and turn the model's values into gauge
 * shapes, colours, radar blips, edge arrows and the map layout.
 */
#include "screens/hud_game_model.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/approx_distance.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "net/tg_net_object.h"
#include "script/named_timers.h"
#include "session/player_slots.h"
#include "shell/paint_schemes.h"

namespace {

// A float from the player object that is safe to compare, divide and draw:
// finite, and within a range no honest battle leaves.
float checkedValue(float value, float low, float high) {
  // NaN and infinities become 0, not the nearest bound: an infinite armour reads 0, while a finite
  // 5e8 is clamped to 1e7.
  if (!std::isfinite(value)) return 0;
  return std::clamp(value, low, high);
}

// Bound for the gauge values, far inside float range so sums and ratios of them stay finite.
constexpr float kLargestHudValue = 1.0e7f;

// A number written as text: its value when the text starts with one.
std::optional<double> readNumber(std::string_view text) {
  // Leading spaces and tabs are skipped; an empty or blank text, or any other first character,
  // gives no number.
  std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return std::nullopt;
  char first = text[start];
  bool numeric = (first >= '0' && first <= '9') || first == '-' || first == '+' || first == '.';
  if (!numeric) return std::nullopt;
  double value = parseFloatText(text.substr(start));
  // A value that parses to an infinity or NaN is refused too, so callers only ever receive finite
  // numbers.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// The records of a bracketed key-value text "[k1]v[k2]v[k3]v...", one per
// occurrence of the first key, last record first. A record holds its three
// values when all three keys were read; otherwise it is dropped.
std::vector<std::array<double, 3>> bracketRecords(std::string_view text,
                                                  const std::array<std::string_view, 3>& keys,
                                                  int limit) {
  std::vector<std::array<double, 3>> records;
  std::array<double, 3> values{};
  std::array<bool, 3> seen{};
  bool open = false;
  auto finish = [&] {
    if (open && seen[0] && seen[1] && seen[2]) records.push_back(values);
    values = {};
    seen = {};
    open = false;
  };
  // Example with keys wp, x, y: "[wp]1[x]5[y]7[wp]2[x]3" gives one record {1, 5, 7}; the second
  // lacks y and the final finish drops it. Keys before the first keys[0] are ignored because no
  // record is open yet.
  std::size_t at = text.find('[');
  while (at != std::string_view::npos) {
    std::size_t close = text.find(']', at + 1);
    // A '[' with no ']' after it ends the scan; the rest of the text is ignored.
    if (close == std::string_view::npos) break;
    std::string_view key = text.substr(at + 1, close - at - 1);
    // A value runs up to the next '[' or the end of the text, so it can never contain '['.
    std::size_t next = text.find('[', close + 1);
    std::string_view value = text.substr(
        close + 1, next == std::string_view::npos ? std::string_view::npos : next - close - 1);
    // Each occurrence of the first key closes the record before it and opens a new one; a repeated
    // x or y inside one record overwrites the earlier value.
    if (key == keys[0]) {
      finish();
      open = true;
    }
    for (int k = 0; k < 3; ++k) {
      if (key != keys[k] || !open) continue;
      std::optional<double> number = readNumber(value);
      if (number) {
        values[k] = *number;
        seen[k] = true;
      } else {
        open = false;  // an unreadable value spoils the whole record
      }
    }
    at = next;
  }
  finish();
  // Reversed before truncating, so `limit` keeps the last records of the text, not the first.
  std::reverse(records.begin(), records.end());
  if (records.size() > static_cast<std::size_t>(limit)) records.resize(limit);
  return records;
}

// True when the integer part moves: 3.9 to 3.1 is false, 3.1 to 2.9 is true, and -0.5 to 0.5 is
// false since both truncate to zero.
bool wholePartChanged(float before, float after) {
  return std::trunc(before) != std::trunc(after);
}

}  // namespace

HudGameModel::HudGameModel() = default;

void HudGameModel::readPlayerObject(const TGNetObject& player) {
  namespace slot = player_slots;
  // Clamped to 0..7; any value outside lands on the nearer end.
  faction = std::clamp(player.GetInt(slot::faction), 0, 7);

  float newArmour =
      checkedValue(player.GetFloat(slot::armour), -kLargestHudValue, kLargestHudValue);
  // Compared with the previous frame's armour before it is overwritten, so these two lines must
  // stay in this order.
  if (wholePartChanged(armour, newArmour)) armourTween = 1;
  armour = newArmour;
  armourMax = checkedValue(player.GetFloat(slot::armourMax), 0, kLargestHudValue);

  float newBarrier =
      checkedValue(player.GetFloat(slot::barrier), -kLargestHudValue, kLargestHudValue);
  // Only a positive barrier flashes the shield; a barrier that is zero or negative changes without
  // a flash.
  if (newBarrier > 0 && wholePartChanged(barrier, newBarrier)) shieldTween = 1;
  barrier = newBarrier;
  barrierMax = checkedValue(player.GetFloat(slot::barrierMax), 0, kLargestHudValue);

  // Points get a wider range than the gauges, ±1e9, and may be negative.
  points = checkedValue(player.GetFloat(slot::points), -1.0e9f, 1.0e9f);
  overheat = checkedValue(player.GetFloat(slot::overheat), 0, kLargestHudValue);
  emp = checkedValue(player.GetFloat(slot::empTime), 0, kLargestHudValue);
  mtween = checkedValue(player.GetFloat(slot::multiplierTween), 0, 1000);
  fadeCurrent = checkedValue(player.GetFloat(slot::fade), 0, 1);
  beacons = player.GetString(slot::beacons);
  gunblips = player.GetString(slot::gunBlips);

  drawinfo = player.GetInt(slot::hudMode);
  // Mode 2 latches minimalHUD to 1; nothing here sets it back.
  if (drawinfo == 2) minimalHUD = 1;

  int relation = player.GetInt(slot::bossFriendly);
  // Anything but 0 or 1 becomes -1, which bossBarColour draws as hostile.
  bossFriendly = (relation == 0 || relation == 1) ? relation : -1;
  bossName = player.GetString(slot::bossName);
  if (bossName.size() > 64) bossName.resize(64);
  float newBossHP = checkedValue(player.GetFloat(slot::bossHealth), 0, 1);
  // A jump of half the bar or more flashes it, such as 0.9 to 0.3; a drain in small steps never
  // does.
  if (std::fabs(newBossHP - bossHP) >= 0.5f) bossTween = 1;
  bossHP = newBossHP;
}

void HudGameModel::stepCounters(TimerList& timers, float frameScale) {
  // 2. A counter at 0 starts at the points held.
  if (pointCount == 0) pointCount = points;
  // 3. New points wait as "+n" while "pointDisplay" runs, then roll in one
  //    per frame; spent points snap the counter at once.
  if (pointCount != points) {
    // pointNew holds the points still waiting. During a roll-in the difference equals pointNew
    // each frame because both shrink together, so only fresh or spent points take the first
    // branch. Example: counter 90 and points 100 give pointNew 10; once the timer dings, the
    // counter steps 91, 92 and so on up to 100.
    float difference = points - pointCount;
    if (pointNew != difference) {
      if (difference >= 0) {
        pointTween = 1;
        namedTimerReset(timers, "pointDisplay", -1);
        pointNew = difference;
      } else {
        pointCount = points;
        pointNew = 0;
      }
    } else if (namedTimerDinged(timers, "pointDisplay")) {
      // Steps are at most one point; a fractional rest such as 0.5 goes in a single step.
      float step = std::min(1.0f, pointNew);
      pointCount += step;
      pointNew -= step;
      // Below 0.05 the counter snaps exactly to points, and the timer restarts so the next gain
      // waits again.
      if (std::fabs(pointNew) < 0.05f) {
        pointCount = points;
        pointNew = 0;
        if (step != 0) namedTimerReset(timers, "pointDisplay", -1);
      }
    }
  }
  // 4. The flashes fade.
  for (float* tween : {&pointTween, &armourTween, &shieldTween})
    *tween = *tween > 0.05f ? *tween * 0.85f * frameScale : 0;
}

// Entries are read from the end, so when two entries name the same cell the earlier one in the
// text is written last and wins.
int HudGameModel::readTerrainList(std::string_view list) {
  int stored = 0;
  std::size_t end = list.size();
  while (end > 0) {
    // An empty entry, such as the one after a trailing '|', fails the colon check below and is
    // skipped.
    std::size_t bar = list.rfind('|', end - 1);
    std::size_t begin = bar == std::string_view::npos ? 0 : bar + 1;
    std::string_view entry = list.substr(begin, end - begin);
    end = bar == std::string_view::npos ? 0 : bar;
    // The name ends at the last ':', so a name may contain colons itself; the comma must come
    // after that colon.
    std::size_t colon = entry.rfind(':');
    std::size_t comma = entry.find(',', colon == std::string_view::npos ? 0 : colon);
    // Rejects a missing colon or comma, an empty name, and a name longer than hudMaxTerrainName
    // (64).
    if (colon == std::string_view::npos || comma == std::string_view::npos || colon == 0 ||
        colon > hudMaxTerrainName)
      continue;
    std::optional<double> col = readNumber(entry.substr(colon + 1, comma - colon - 1));
    std::optional<double> row = readNumber(entry.substr(comma + 1));
    // Column and row must be whole numbers in 0..99, so "3.5" or "-1" skips the entry. Example:
    // "rock:3,4" stores "rock" at terrain[3][4].
    if (!col || !row || *col < 0 || *row < 0 || *col >= hudTerrainGridSize ||
        *row >= hudTerrainGridSize || *col != std::floor(*col) || *row != std::floor(*row))
      continue;
    terrain[static_cast<std::size_t>(*col)][static_cast<std::size_t>(*row)] =
        std::string(entry.substr(0, colon));
    // Counts each store, so a cell written twice counts twice.
    ++stored;
  }
  return stored;
}

const std::string& HudGameModel::terrainAt(int col, int row) const {
  // A static empty string lets out-of-range cells return a reference that outlives the call.
  static const std::string none;
  if (col < 0 || row < 0 || col >= hudTerrainGridSize || row >= hudTerrainGridSize) return none;
  return terrain[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
}

std::vector<HudBeacon> parseBeacons(std::string_view text) {
  std::vector<HudBeacon> beacons;
  for (const auto& record : bracketRecords(text, {"wp", "x", "y"}, hudMaxBeacons)) {
    // A record whose type is 0 or whose coordinate is exactly 0 is left out, even when its other
    // values are valid.
    if (record[0] == 0 || record[1] == 0 || record[2] == 0) continue;
    beacons.push_back(
        {toIntSaturating(record[0]), finiteOrZero(record[1]), finiteOrZero(record[2])});
  }
  return beacons;
}

std::vector<HudGunBlip> parseGunBlips(std::string_view text) {
  std::vector<HudGunBlip> blips;
  for (const auto& record : bracketRecords(text, {"blip", "x", "y"}, hudMaxGunBlips)) {
    // Offsets are clamped to ±16 tiles and the state to -1..1; unlike beacons, zero values are
    // kept.
    float x = std::clamp(finiteOrZero(record[1]), -16.0f, 16.0f);
    float y = std::clamp(finiteOrZero(record[2]), -16.0f, 16.0f);
    blips.push_back({std::clamp(toIntSaturating(record[0]), -1, 1), x, y});
  }
  return blips;
}

ArmourGaugeShape armourGaugeShape(const HudGameModel& hud, int blinkOn) {
  ArmourGaugeShape shape;
  // Set before the early return, so even an empty gauge carries the flash size, from 4 up to 8.
  shape.cellSize = 4 + 4 * std::clamp(hud.armourTween, 0.0f, 1.0f);
  if (!(hud.armourMax > 0) || !(hud.armour > 0) || !std::isfinite(hud.armourMax) ||
      !std::isfinite(hud.armour))
    return shape;
  // Half of armourMax capped at 25, rounded down: 25 gives 12 cells, 1 gives none. Example: armour
  // 5 of 20 gives 10 cells, fraction 0.25 and ceil(2.5) = 3 lit; armour 4 gives 0.2, 2 lit and
  // danger.
  shape.cells = static_cast<int>(std::min(hud.armourMax, 25.0f) / 2);
  float fraction = std::clamp(hud.armour / hud.armourMax, 0.0f, 1.0f);
  shape.lit = std::min(shape.cells, static_cast<int>(std::ceil(fraction * shape.cells)));
  shape.danger = fraction <= 0.2f;
  // In danger the look alternates with blinkOn: red cells on a lighter grey while on, light grey
  // text while off.
  if (shape.danger && blinkOn) {
    shape.litColour = {223, 56, 56};
    shape.emptyGrey = 70;
  }
  if (shape.danger && !blinkOn) shape.dangerText = {212, 212, 212};
  return shape;
}

ShieldGaugeShape shieldGaugeShape(const HudGameModel& hud, int blinkOn) {
  ShieldGaugeShape shape;
  if (!(hud.barrierMax > 0) || !std::isfinite(hud.barrierMax) || !std::isfinite(hud.barrier))
    return shape;
  // One cell per 4 of barrierMax, rounded up and capped. Example: barrierMax 10 and barrier 7 give
  // 3 cells and 2.1 lit, so 2 full cells plus one partial.
  shape.cells = std::min(hudMaxShieldCells, toIntSaturating(std::ceil(hud.barrierMax / 4.0)));
  // Uses the magnitude, so a negative barrier fills the same cells, in the dark red set below.
  float fraction = std::clamp(std::fabs(hud.barrier) / hud.barrierMax, 0.0f, 1.0f);
  float lit = fraction * shape.cells;
  shape.full = std::min(shape.cells, static_cast<int>(lit));
  shape.partial = shape.full < shape.cells && lit - shape.full > 0.001f;
  if (hud.barrier < 0) {
    shape.fullColour = {112, 0, 0};
    shape.partialColour = {66, 0, 0};
  }
  // An empty shield blinks its unlit cells darker.
  if (hud.barrier == 0 && blinkOn) shape.unlitGrey = 10;
  return shape;
}

std::array<HudColour, 6> overheatPips(float overheat) {
  std::array<HudColour, 6> pips{};
  // Overheat is rounded up: 2.3 lights the first three pips, and above 6 all six turn the paler
  // green.
  float left = std::ceil(std::max(0.0f, overheat));
  for (int k = 1; k <= 6; ++k) {
    HudColour& pip = pips[static_cast<std::size_t>(k - 1)];
    if (left > 6)
      pip = {130, 200, 100};
    else if (k <= left)
      pip = {70, 170, 40};
    else
      pip = {20, 20, 20};
  }
  return pips;
}

std::string hudShortNumber(float value) {
  // Cut, not rounded: a formatted "12.75" becomes "12.7".
  return formatDecimal(value).substr(0, 4);
}

HudColour bossBarColour(int bossFriendly, float bossTween) {
  HudColour colour = bossFriendly == 1   ? HudColour{50, 170, 70}
                     : bossFriendly == 0 ? HudColour{50, 100, 200}
                                         : HudColour{190, 40, 40};
  // The flash adds up to 65 to each channel, capped at 255; friendly at full flash is {115, 235,
  // 135}.
  int lift = static_cast<int>(std::clamp(bossTween, 0.0f, 1.0f) * 65);
  for (int& channel : colour) channel = std::min(255, channel + lift);
  return colour;
}

EdgeArrow edgeArrowToward(float pointX, float pointY, float screenWidth, float screenHeight,
                          float margin) {
  float cx = screenWidth / 2, cy = screenHeight / 2;
  float dx = pointX - cx, dy = pointY - cy;
  EdgeArrow arrow;
  arrow.angle = static_cast<float>(std::atan2(dy, dx) * 180.0 / 3.14159265358979323846);
  // Half-sizes of at least 1 keep the divisions finite on a tiny screen.
  float halfW = std::max(1.0f, cx - margin), halfH = std::max(1.0f, cy - margin);
  // reach counts how many inset half-screens away the point lies on its longer axis; dividing by
  // it moves the point onto the inset rectangle. Example: on 800 x 600 with margin 20, the point
  // (1200, 300) gives reach 800 / 380 and an arrow at (780, 300), angle 0. A point inside the
  // screen is pushed out to the edge as well.
  float reach = std::max(std::fabs(dx) / halfW, std::fabs(dy) / halfH);
  // A point at the exact centre has no direction, so the arrow stays at the centre.
  if (!(reach > 0)) return {cx, cy, arrow.angle};
  arrow.x = cx + dx / reach;
  arrow.y = cy + dy / reach;
  return arrow;
}

RadarBlip radarBlipFor(float dx, float dy, int kind, int paintScheme, float radius, int blinkOn) {
  RadarBlip blip;
  if (kind < 1 || kind > 3 || !std::isfinite(dx) || !std::isfinite(dy)) return blip;
  // Anything farther than hudRadarRange, as measured by approxDistance, stays hidden.
  if (approxDistance(dx, dy) > hudRadarRange) return blip;
  blip.shown = true;
  // Linear scaling: 900 px east on a 60 px radar lands 30 px right of centre.
  blip.x = dx * radius / hudRadarRange;
  blip.y = dy * radius / hudRadarRange;
  // Only schemes 1..8 count as painted; kind 2 with any other scheme falls back to the grey 2 px
  // blip.
  bool painted = paintScheme >= 1 && paintScheme <= 8;
  if (kind == 3) {
    blip.size = 2;
    blip.colour = blinkOn ? HudColour{60, 60, 200} : HudColour{70, 70, 200};
  } else if (kind == 2 && painted) {
    PaintColour paint = paintColour(paintScheme, 1);
    blip.size = 4;
    blip.colour = {paint.r, paint.g, paint.b};
    blip.greyCentre = true;
  } else {
    blip.size = 2;
    blip.colour = {120, 120, 120};
  }
  return blip;
}

MapViewLayout mapViewLayout(float halfWidth, float halfHeight, float screenWidth,
                            float screenHeight) {
  // Half the terrain grid in world pixels, 100 x 256 / 2 = 12800.
  constexpr float wholeGrid = hudTerrainGridSize * 256.0f / 2;
  constexpr float largest = 1.0e6f;
  // Below a pixel (a denormal from a host, say) the scale would overflow.
  auto usable = [&](float half) {
    return std::isfinite(half) && half >= 1 ? std::min(half, largest) : wholeGrid;
  };
  MapViewLayout layout;
  layout.halfWidth = usable(halfWidth);
  layout.halfHeight = usable(halfHeight);
  // A screen size that is not finite leaves no room and gives a scale of 0.
  float roomWidth = std::max(0.0f, std::isfinite(screenWidth) ? screenWidth : 0) * 0.7f;
  float roomHeight = std::max(0.0f, std::isfinite(screenHeight) ? screenHeight : 0) * 0.7f;
  // The tighter side sets the scale so the arena keeps its shape. Example: on a 1280 x 720 screen
  // with half sizes 4000 x 2000, the scale is min(896 / 8000, 504 / 4000) = 0.112, giving an 896 x
  // 448 panel at (192, 136).
  layout.scale = std::min(roomWidth / (2 * layout.halfWidth), roomHeight / (2 * layout.halfHeight));
  layout.width = 2 * layout.halfWidth * layout.scale;
  layout.height = 2 * layout.halfHeight * layout.scale;
  layout.left = std::round((std::max(0.0f, screenWidth) - layout.width) / 2);
  layout.top = std::round((std::max(0.0f, screenHeight) - layout.height) / 2);
  return layout;
}
