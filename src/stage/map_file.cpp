/*
 * Reads and writes the binary stage map as a headerless run of records, each led by a one-byte
 * key. MapReader steps through the bytes key by key and hands each record to a reader that takes
 * the fields in fixed order, then keeps the record or logs and drops it. The half sizes read so
 * far decide which coordinates lie on the map, so size records must precede the records they
 * bound. MapWriter emits each record of a MapFile in the same field order through std::visit and
 * stops at the first value it cannot encode. The MapFile add methods only append, with no checks.
 */
#include "stage/map_file.h"

#include <fmt/format.h>

#include "base/files.h"
#include "base/log.h"
#include "base/packed_reader.h"

namespace {

// Spawn records carry factions 0..7.
constexpr int factionCount = 8;

// Reads a "line": bytes up to a line feed or a zero byte, carriage returns
// dropped. A line cut off by the end of the file is a truncated record (the
// reader's flag is set). A line longer than the format allows marks `tooLong`
// but is still consumed, so reading goes on after it.
std::string readLine(PackedReader& reader, bool& tooLong) {
  std::string line;
  tooLong = false;
  // reader.ok() is checked after each u8, so reading past the end breaks out with the failure flag
  // set for the caller.
  while (reader.ok()) {
    std::uint8_t byte = reader.u8();
    // A zero byte ends the line just as a line feed does, and neither is kept.
    if (!reader.ok() || byte == 10 || byte == 0) break;
    if (byte == 13) continue;
    // Bytes past 255 are read but dropped, which keeps the reader aligned with the next record: a
    // 300-byte name keeps its first 255 bytes and sets tooLong.
    if (line.size() < maxMapLineLength)
      line.push_back(static_cast<char>(byte));
    else
      tooLong = true;
  }
  return line;
}

// One unsigned length byte, then that many bytes.
std::string readCountedString(PackedReader& reader) {
  // The length runs 0..255. If the data runs out, the loop stops early, leaving a short string and
  // the failed flag for the caller.
  std::size_t length = reader.u8();
  std::string text;
  text.reserve(length);
  for (std::size_t i = 0; i < length && reader.ok(); ++i)
    text.push_back(static_cast<char>(reader.u8()));
  return text;
}

// Names that become script file names must pass the one file-name check.
bool scriptNameIsSafe(std::string_view prefix, const std::string& name) {
  // With prefix "terrain_" and name "rock", the check runs on "terrain_rock.lua". An empty name is
  // refused before the check.
  return !name.empty() && isSafeFileName(std::string(prefix) + name + ".lua");
}

// Ship, configuration and behaviour names are looked up as files by the ship
// factory; an empty configuration or behaviour means "none".
bool optionalNameIsSafe(const std::string& name) {
  return name.empty() || isSafeFileName(name);
}

class MapReader {
 public:
  explicit MapReader(std::string_view bytes) : reader_(bytes) {}

  MapReadResult read() {
    MapReadResult result;
    while (!reader_.atEnd() && result.ok()) {
      char key = static_cast<char>(reader_.u8());
      // The record count is saved so that anything a cut-off record pushed can be rolled back.
      std::size_t before = records_.size();
      switch (key) {
        case 'x':
        case 'y':
          readSize(key, result);
          break;
        case 't':
          readTerrain();
          break;
        case 'e':
          readSpawn();
          break;
        case 'b':
          readBackdrop();
          break;
        case 'w':
          readWaypoint();
          break;
        default:
          // Skipping goes straight back to the loop test, so the ok check below only follows a
          // known record.
          continue;  // junk between records is skipped byte by byte
      }
      // A truncated record ends reading without refusing the file; the records before it are kept.
      if (!reader_.ok()) {
        printLog(fmt::format("map ends inside a \"{}\" record; the rest is ignored", key));
        records_.resize(before);
        break;
      }
    }
    if (result.ok() && (!haveWidth_ || !haveHeight_))
      result.error = "the map gives no width or no height (\"x\" and \"y\" records)";
    // Records move into the result only when the map is usable, so a refused file yields an empty
    // map.
    if (result.ok()) result.map.records = std::move(records_);
    return result;
  }

 private:
  void readSize(char axis, MapReadResult& result) {
    int half = reader_.u8();
    if (!reader_.ok()) return;
    // A half above 49 refuses the whole file. A half of 20 allows columns 0..40, a map 41 tiles
    // wide.
    if (half > maxMapHalfTiles) {
      result.error = fmt::format("the map's half {} is {} tiles; at most {} fit a stage",
                                 axis == 'x' ? "width" : "height", half, maxMapHalfTiles);
      return;
    }
    (axis == 'x' ? halfWidth_ : halfHeight_) = half;
    (axis == 'x' ? haveWidth_ : haveHeight_) = true;
    records_.push_back(MapSizeRecord{axis, half});
  }

  // A tile coordinate counted from the map's first column or row.
  bool onMap(int column, int row) const {
    // With halfWidth_ 20, column 40 is accepted and 41 refused. Before any size record, only
    // column and row 0 pass.
    return column >= 0 && column <= 2 * halfWidth_ && row >= 0 && row <= 2 * halfHeight_;
  }

  void readTerrain() {
    MapTerrainRecord tile;
    tile.column = reader_.u8();
    tile.row = reader_.u8();
    bool tooLong = false;
    tile.name = readLine(reader_, tooLong);
    if (!reader_.ok()) return;
    if (!onMap(tile.column, tile.row)) {
      printLog(fmt::format("skipping terrain {} at {},{}: outside the {} x {} map", tile.name,
                           tile.column, tile.row, 2 * halfWidth_ + 1, 2 * halfHeight_ + 1));
    } else if (tooLong || !scriptNameIsSafe("terrain_", tile.name)) {
      printLog(fmt::format("skipping terrain at {},{}: unusable name \"{}\"", tile.column, tile.row,
                           tile.name));
    } else {
      records_.push_back(std::move(tile));
    }
  }

  void readSpawn() {
    MapSpawnRecord spawn;
    spawn.state = reader_.u8();
    spawn.spawnmode = reader_.u8();
    // spawndelay is the one four-byte signed field; every other number is one byte, and behaviour
    // and config carry a length byte.
    spawn.spawndelay = reader_.i32();
    spawn.count = reader_.u8();
    spawn.faction = reader_.u8();
    spawn.group = reader_.u8();
    spawn.trigger = reader_.u8();
    spawn.behavior = readCountedString(reader_);
    spawn.config = readCountedString(reader_);
    spawn.column = reader_.u8();
    spawn.row = reader_.u8();
    bool tooLong = false;
    spawn.shipName = readLine(reader_, tooLong);
    if (!reader_.ok()) return;
    if (!onMap(spawn.column, spawn.row)) {
      printLog(fmt::format("skipping ship {} at {},{}: outside the {} x {} map", spawn.shipName,
                           spawn.column, spawn.row, 2 * halfWidth_ + 1, 2 * halfHeight_ + 1));
    } else if (spawn.faction >= factionCount) {
      printLog(
          fmt::format("skipping ship {}: faction {} is not 0..7", spawn.shipName, spawn.faction));
    } else if (tooLong || !isSafeFileName(spawn.shipName) || !optionalNameIsSafe(spawn.config) ||
               !optionalNameIsSafe(spawn.behavior)) {
      printLog(fmt::format("skipping ship \"{}\" config \"{}\" behavior \"{}\": unusable name",
                           spawn.shipName, spawn.config, spawn.behavior));
    } else {
      records_.push_back(std::move(spawn));
    }
  }

  void readBackdrop() {
    bool tooLong = false;
    MapBackdropRecord backdrop{readLine(reader_, tooLong)};
    if (!reader_.ok()) return;
    if (tooLong || !scriptNameIsSafe("backdrop_", backdrop.name))
      printLog(fmt::format("skipping backdrop: unusable name \"{}\"", backdrop.name));
    else
      records_.push_back(std::move(backdrop));
  }

  void readWaypoint() {
    MapWaypointRecord waypoint;
    waypoint.index = reader_.u8();
    waypoint.column = reader_.u8();
    waypoint.row = reader_.u8();
    waypoint.beacon = reader_.u8();
    waypoint.playerProx = reader_.u8();
    if (!reader_.ok()) return;
    // Slots run 0..63, and a waypoint off the map is dropped like any other record.
    if (waypoint.index >= mapWaypointSlots)
      printLog(fmt::format("skipping waypoint {}: slots are 0..{}", waypoint.index,
                           mapWaypointSlots - 1));
    else if (!onMap(waypoint.column, waypoint.row))
      printLog(fmt::format("skipping waypoint {} at {},{}: outside the map", waypoint.index,
                           waypoint.column, waypoint.row));
    else
      records_.push_back(waypoint);
  }

  PackedReader reader_;
  std::vector<MapRecord> records_;
  int halfWidth_ = 0;
  int halfHeight_ = 0;
  bool haveWidth_ = false;
  bool haveHeight_ = false;
};

class MapWriter {
 public:
  bool write(const MapFile& map) {
    for (const MapRecord& record : map.records)
      if (!std::visit([this](const auto& r) { return put(r); }, record)) return false;
    return true;
  }

  std::string bytes() { return writer_.take(); }
  std::string error;

 private:
  bool byte(int value, const char* what) {
    // Rejects anything outside 0..255, such as a column of 300, rather than truncating it.
    if (value < 0 || value > 255) {
      error = fmt::format("{} {} does not fit in a byte", what, value);
      return false;
    }
    writer_.u8(static_cast<std::uint8_t>(value));
    return true;
  }

  bool line(const std::string& text) {
    // Anything the reader would cut short or alter is refused. The string_view of length 3 makes
    // the search include the zero byte, which a plain literal would end at.
    if (text.size() > maxMapLineLength ||
        text.find_first_of(std::string_view("\n\r\0", 3)) != std::string::npos) {
      error = fmt::format("the name \"{}\" cannot be written as a map line", text);
      return false;
    }
    for (char c : text) writer_.u8(static_cast<std::uint8_t>(c));
    // The line feed is the terminator readLine stops at.
    writer_.u8(10);
    return true;
  }

  bool counted(const std::string& text) {
    // The length must fit in the single length byte readCountedString reads.
    if (text.size() > 255) {
      error = fmt::format("the name \"{}\" is longer than 255 bytes", text);
      return false;
    }
    writer_.u8(static_cast<std::uint8_t>(text.size()));
    for (char c : text) writer_.u8(static_cast<std::uint8_t>(c));
    return true;
  }

  bool put(const MapSizeRecord& r) {
    if (r.axis != 'x' && r.axis != 'y') {
      error = "a size record is neither x nor y";
      return false;
    }
    // The axis character doubles as the record's key byte.
    writer_.u8(static_cast<std::uint8_t>(r.axis));
    return byte(r.halfTiles, "half size");
  }
  bool put(const MapTerrainRecord& r) {
    writer_.u8('t');
    // The && chain writes fields in the reader's order and stops at the first one that fails.
    return byte(r.column, "column") && byte(r.row, "row") && line(r.name);
  }
  bool put(const MapSpawnRecord& r) {
    writer_.u8('e');
    if (!byte(r.state, "state") || !byte(r.spawnmode, "spawnmode")) return false;
    // Written as a full signed 32-bit value with no range check.
    writer_.i32(r.spawndelay);
    return byte(r.count, "count") && byte(r.faction, "faction") && byte(r.group, "group") &&
           byte(r.trigger, "trigger") && counted(r.behavior) && counted(r.config) &&
           byte(r.column, "column") && byte(r.row, "row") && line(r.shipName);
  }
  bool put(const MapBackdropRecord& r) {
    writer_.u8('b');
    return line(r.name);
  }
  bool put(const MapWaypointRecord& r) {
    writer_.u8('w');
    return byte(r.index, "waypoint") && byte(r.column, "column") && byte(r.row, "row") &&
           byte(r.beacon, "beacon") && byte(r.playerProx, "playerProx");
  }

  PackedWriter writer_;
};

}  // namespace

void MapFile::setSize(int halfWidth, int halfHeight) {
  records.push_back(MapSizeRecord{'x', halfWidth});
  records.push_back(MapSizeRecord{'y', halfHeight});
}

void MapFile::addTerrain(int column, int row, std::string name) {
  records.push_back(MapTerrainRecord{column, row, std::move(name)});
}

void MapFile::addSpawn(MapSpawnRecord spawn) {
  records.push_back(std::move(spawn));
}

void MapFile::addBackdrop(std::string name) {
  records.push_back(MapBackdropRecord{std::move(name)});
}

void MapFile::addWaypoint(int index, int column, int row, int beacon, int playerProx) {
  records.push_back(MapWaypointRecord{index, column, row, beacon, playerProx});
}

MapReadResult readMapFile(std::string_view bytes) {
  return MapReader(bytes).read();
}

// Clears error on success, so callers can rely on error.empty() even when the map has no records
// and encodes to no bytes.
std::string writeMapFile(const MapFile& map, std::string* error) {
  MapWriter writer;
  if (!writer.write(map)) {
    if (error) *error = writer.error;
    return {};
  }
  if (error) error->clear();
  return writer.bytes();
}

bool saveMapFile(const std::string& path, const MapFile& map) {
  std::string error;
  std::string bytes = writeMapFile(map, &error);
  // Failure is judged by error, not by empty bytes, because a map with no records legitimately
  // encodes as empty.
  if (!error.empty()) {
    printLog("could not write map " + path + ": " + error);
    return false;
  }
  if (!writeFileWhole(path, bytes)) {
    printLog("could not write map " + path);
    return false;
  }
  return true;
}
