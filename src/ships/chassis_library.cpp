// The chassis list: loading every chassis script, deleting a chassis with
// its files and configurations, and rewriting a chassis's shape.
#include <cmath>

#include "base/files.h"
#include "base/log.h"
#include "base/lua_string_literal.h"
#include "base/text_format.h"
#include "platform/clock.h"
#include "platform/pixmap.h"
#include "script/lua_bridge.h"
#include "shell/content_check.h"
#include "shell/data_directories.h"
#include "ships/chassis.h"
#include "ships/content_script.h"

namespace {

constexpr int mostScriptLinesForTools = 900;
constexpr int scriptSaveAttempts = 10;
constexpr int scriptSaveRetryMs = 500;

bool endsWithLua(const std::string& name) {
  return name.size() >= 4 && toLowerText(name.substr(name.size() - 4)) == ".lua";
}

std::string withoutExtension(const std::string& file) {
  std::size_t dot = file.rfind('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

// What a loaded chassis must not hold; the reason, or "" when it is sound.
std::string chassisFault(const Chassis& c) {
  for (const std::string* text : {&c.name, &c.displayName, &c.desc})
    if (hasStructureCharacters(*text))
      return "its name or description contains one of [ ] { } (configuration files use them)";
  if (!c.name.empty() && !isSafeFileName(c.name))
    return "its name \"" + c.name + "\" cannot be part of a file name";
  return "";
}

// The chassis part of a configuration file name (owner_chassis_configuration.ship);
// nothing when the name is no configuration file name.
std::optional<std::string> configChassisPart(const std::string& file) {
  if (file.size() < 5 || toLowerText(file.substr(file.size() - 5)) != ".ship") return std::nullopt;
  std::size_t first = file.find('_');
  if (first == std::string::npos) return std::nullopt;
  std::size_t second = file.find('_', first + 1);
  if (second == std::string::npos) return std::nullopt;
  return file.substr(first + 1, second - first - 1);
}

// Points the script's shape line at `shapeFile`: every line holding
// "c.load_cshape" is replaced; with none, the line goes just before the line
// that closes init (the first line beginning with "end" after "function
// init"). "" on success, else why the script cannot be edited.
std::string editShapeLine(std::vector<std::string>& lines, const std::string& shapeFile) {
  const std::string shapeLine = "        c.load_cshape(" + luaStringLiteral(shapeFile) + ")";
  bool found = false;
  for (std::string& line : lines)
    if (line.find("c.load_cshape") != std::string::npos) {
      line = shapeLine;
      found = true;
    }
  if (found) return "";
  std::size_t at = 0;
  while (at < lines.size() && lines[at].find("function init") == std::string::npos) ++at;
  if (at == lines.size()) return "the chassis script has no function init";
  for (++at; at < lines.size(); ++at)
    if (lines[at].compare(0, 3, "end") == 0) {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), shapeLine);
      return "";
    }
  return "the chassis script's init has no closing end";
}

// Reports a refusal of writeChassisShape: logged, and given back.
std::string refuse(const std::string& why) {
  printLog("could not write the chassis shape: " + why);
  return why;
}

}  // namespace

RefList<Chassis>& chassisList() {
  static RefList<Chassis> list;
  return list;
}

Chassis* findChassis(const std::string& name) {
  for (auto* link = chassisList().firstLink(); link; link = link->next)
    if (equalsIgnoringCase(link->value->name, name)) return link->value.get();
  return nullptr;
}

void loadAllChassis() {
  // 1. Start afresh.
  const std::string& folder = dataDirectories.shipSourceDir;
  printLog("clearing and setting up chassis:   " + folder);
  chassisList().clear();
  scriptIndex& table = scriptTables().shipScripts;
  table.clear();
  // 2. Every ".lua" file of the folder, in listing order.
  for (const std::string& file : listDirectory(folder)) {
    if (file.empty() || file == "." || file == ".." || !endsWithLua(file)) continue;
    if (!isSafeFileName(file)) {
      noteContentProblem("chassis script " + folder + file + ": not a plain file name, skipped");
      continue;
    }
    // 2.1 A fresh chassis with the loader's trail colour.
    Ref<Chassis> c = makeRef<Chassis>();
    c->fileName = file;
    c->trailRGB = {64, 64, 64};
    // 2.2 and 2.3 The script's init fills it in.
    std::string problem;
    if (!runContentScriptInit(table, file, folder + file, c.get(), "c", &problem))
      noteContentProblem("chassis script " + folder + file + ": " + problem);
    std::string fault = chassisFault(*c);
    if (!fault.empty()) {
      noteContentProblem("chassis script " + folder + file + ": " + fault + ", refused");
      continue;
    }
    if (c->name.empty()) noteContentProblem("chassis script " + folder + file + ": no name set");
    if (c->name.find_first_of("_.") != std::string::npos)
      noteContentProblem("chassis script " + folder + file + ": its name \"" + c->name +
                         "\" contains _ or . (ship configuration file names cannot hold it)");
    // A hull without mass would divide by zero in the physics.
    if (!(c->mass > 0) || !std::isfinite(c->mass)) {
      printLog("chassis " + c->name + " (" + file + ") has mass " + formatDecimal(c->mass) +
               "; it counts as mass 1");
      c->mass = 1;
    }
    // 2.4 The shown name defaults to the name.
    if (c->displayName.empty()) c->displayName = c->name;
    // 2.5 Into the list.
    chassisList().addLast(c);
  }
  registerObject(nullptr, "c");
}

void deleteChassis(const std::string& name) {
  // 1.
  printLog("DELETING CHASSIS " + name);
  // 2. Its configurations, whatever the letter case of their file names.
  const std::string& configs = dataDirectories.configSourceDir;
  for (const std::string& file : listDirectory(configs)) {
    std::optional<std::string> chassisPart = configChassisPart(file);
    if (!chassisPart || !equalsIgnoringCase(*chassisPart, name) || !isSafeFileName(file)) continue;
    printLog("deleting ship config:" + configs + file);
    deleteFile(configs + file);
  }
  // 3. Its script and shape image.
  if (Chassis* found = findChassis(name)) {
    const std::string& folder = dataDirectories.shipSourceDir;
    if (isSafeFileName(found->fileName)) {
      printLog("deleting file [" + folder + found->fileName + "]");
      deleteFile(folder + found->fileName);
      deleteFile(folder + withoutExtension(found->fileName) + ".png");
    }
  }
  // 5. The list without it.
  loadAllChassis();
}

std::string writeChassisShape(Chassis& chassis, const TileGrid& grid) {
  const std::string& folder = dataDirectories.shipSourceDir;
  // Validate everything before anything is written.
  if (!isSafeFileName(chassis.fileName) || !endsWithLua(chassis.fileName))
    return refuse("the chassis has no plain script file name (\"" + chassis.fileName + "\")");
  const std::string scriptPath = folder + chassis.fileName;
  const std::string shapeFile = withoutExtension(chassis.fileName) + ".png";
  const std::string shapePath = folder + shapeFile;
  std::optional<std::vector<std::string>> lines =
      fileExists(scriptPath) ? readTextLines(scriptPath) : std::nullopt;
  if (!lines) {
    printLog("failed to read chassis script!");
    return "failed to read chassis script!";
  }
  if (lines->size() > static_cast<std::size_t>(mostScriptLinesForTools))
    return refuse("chassis script is bigger than I thought would ever happen");
  std::string editProblem = editShapeLine(*lines, shapeFile);
  if (!editProblem.empty()) return refuse(editProblem);

  // 1. Hull black, no hull white.
  Pixmap pixels(shipGridSize, shipGridSize);
  for (int x = 0; x < shipGridSize; ++x)
    for (int y = 0; y < shipGridSize; ++y)
      pixels.setPixel(x, y, grid[x][y] != 0 ? Rgba{0, 0, 0, 255} : Rgba{255, 255, 255, 255});
  std::optional<std::string> png = encodePng(pixels, 5);
  if (!png) return refuse("the shape image could not be encoded");

  // 2. The shape image, keeping the old one to put back if the script fails.
  std::optional<std::string> oldShape =
      fileExists(shapePath) ? readFileBytes(shapePath) : std::nullopt;
  printLog("writing new shape to " + shapePath);
  if (!writeFileWhole(shapePath, *png)) return refuse("could not write " + shapePath);

  // 6. The script, retried; on failure the old shape image comes back.
  for (int attempt = 0; attempt < scriptSaveAttempts; ++attempt) {
    if (attempt > 0) {
      printLog("attempting to save new chassis script file (try " + std::to_string(attempt) + ") ");
      sleepMs(scriptSaveRetryMs);
    }
    if (writeTextLinesWhole(scriptPath, *lines)) return "";
  }
  printLog("could not save new chassis script file");
  if (oldShape)
    writeFileWhole(shapePath, *oldShape);
  else
    deleteFile(shapePath);
  return "could not save new chassis script file";
}
