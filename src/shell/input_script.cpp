/*
 * Parses a text script of timed pointer, key and typing events, with "wait" lines that pause until
 * a log line contains given text. The events are fed to the input layer as frames are presented.
 * parseInputScript starts a new part at each wait and sorts events by part, then frame.
 * setInputScript installs the list and resets the cursor and the wait state. feedScriptedInput,
 * called once per presented frame, plays every due event and stops at a wait not yet seen. The log
 * watcher is installed only while the next event is a wait.
 */
#include "shell/input_script.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "base/files.h"
#include "base/log.h"
#include "platform/input.h"

namespace {

// Input caps: the script file is read up to 1 << 20 bytes, typed words up to 64 characters,
// coordinates within ±100000 and wait text up to 200 characters.
constexpr std::size_t longestScript = 1 << 20;
constexpr std::size_t longestTypedText = 64;
constexpr int farthestPointer = 100000;
constexpr std::size_t longestWaitText = 200;

std::vector<ScriptedInput>& scriptedEvents() {
  static std::vector<ScriptedInput> events;
  return events;
}
std::size_t& nextEvent() {
  static std::size_t next = 0;
  return next;
}

// A wait in progress: the event list stops at a Wait until the log shows its
// text; the events after it count frames from the frame it showed up on.
struct WaitState {
  bool watching = false;
  bool seen = false;
  // Event frame F of the current part plays at presented frame partStart + F.
  long partStart = 0;
};
WaitState& waitState() {
  static WaitState state;
  return state;
}

void watchLog(std::string_view line) {
  WaitState& wait = waitState();
  const std::vector<ScriptedInput>& events = scriptedEvents();
  std::size_t next = nextEvent();
  // Acts only while watching, before the text is seen and while an event remains. Once seen, the
  // flag stays set until the wait is consumed.
  if (!wait.watching || wait.seen || next >= events.size()) return;
  // A match anywhere in the line counts.
  if (line.find(events[next].text) != std::string_view::npos) wait.seen = true;
}

// Starts watching when the next event is a wait.
void watchForNextWait() {
  WaitState& wait = waitState();
  const std::vector<ScriptedInput>& events = scriptedEvents();
  std::size_t next = nextEvent();
  bool waiting = next < events.size() && events[next].kind == ScriptedInput::Kind::Wait;
  // Only a wait not already being watched is reset, so a repeated call keeps a sighting that has
  // already arrived.
  if (waiting && !wait.watching) {
    wait.watching = true;
    wait.seen = false;
  }
  // Between waits the watcher is removed.
  setLogWatcher(waiting ? watchLog : nullptr);
}

bool readNumber(const std::string& word, long& out) {
  const char* end = word.data() + word.size();
  auto result = std::from_chars(word.data(), end, out);
  // The whole word must parse: "12x" and "" fail, and values outside long's range fail through ec.
  return !word.empty() && result.ec == std::errc() && result.ptr == end;
}

bool readCoordinate(const std::string& word, int& out) {
  long value = 0;
  if (!readNumber(word, value) || value < -farthestPointer || value > farthestPointer) return false;
  out = static_cast<int>(value);
  return true;
}

// One line into an event; the reason when it is not one.
std::string parseLine(const std::string& line, ScriptedInput& event) {
  // "wait" must end the line or be followed by a space or tab; "waiting" falls through and fails
  // as a frame.
  if (line.rfind("wait", 0) == 0 && (line.size() == 4 || line[4] == ' ' || line[4] == '\t')) {
    std::size_t start = line.find_first_not_of(" \t", 4);
    // The text is trimmed of spaces and tabs at both ends; inner spaces stay.
    if (start == std::string::npos) return "wait needs the text of a log line";
    std::size_t end = line.find_last_not_of(" \t");
    event.text = line.substr(start, end - start + 1);
    if (event.text.size() > longestWaitText) return "the text to wait for is too long";
    event.kind = ScriptedInput::Kind::Wait;
    return "";
  }
  std::istringstream words(line);
  std::string frame, verb, a, b, extra;
  words >> frame >> verb >> a >> b;
  // A fifth word rejects the line. Missing words stay empty and fail the checks below.
  if (words >> extra) return "too many values";
  if (!readNumber(frame, event.frame) || event.frame < 1)
    return "the frame is not a number above 0";
  if (verb == "move" || verb == "press" || verb == "release") {
    if (!readCoordinate(a, event.x) || !readCoordinate(b, event.y))
      return "a pointer position needs two whole numbers";
    event.kind = verb == "move"    ? ScriptedInput::Kind::Move
                 : verb == "press" ? ScriptedInput::Kind::Press
                                   : ScriptedInput::Kind::Release;
    return "";
  }
  if (verb == "key") {
    long code = 0;
    // Accepts codes 1 to keyCodeCount - 1.
    if (!readNumber(a, code) || code < 1 || code >= keyCodeCount) return "no such key code";
    if (b != "down" && b != "up") return "a key goes down or up";
    event.x = static_cast<int>(code);
    event.kind = b == "down" ? ScriptedInput::Kind::KeyDown : ScriptedInput::Kind::KeyUp;
    return "";
  }
  if (verb == "type") {
    // Words are split on whitespace, so only one word can be typed.
    if (a.empty() || !b.empty() || a.size() > longestTypedText) return "type needs one short word";
    event.text = a;
    event.kind = ScriptedInput::Kind::Type;
    return "";
  }
  // The verb is cut to 16 characters in the message.
  return "unknown event '" + verb.substr(0, 16) + "'";
}

}  // namespace

std::vector<ScriptedInput> parseInputScript(std::string_view text) {
  std::vector<ScriptedInput> events;
  std::size_t number = 0, start = 0;
  int part = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    start = end + 1;
    ++number;
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    // Blank lines are skipped, and so are lines whose very first character is '#'.
    if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
    ScriptedInput event;
    std::string problem = parseLine(line, event);
    if (problem.empty()) {
      // Events before the first wait are part 0. For "5 key 32 down", "wait ready", "2 move 10
      // 10", the parts are 0, 1, 1: the key plays on frame 5, and the move plays two frames after
      // the part starts.
      if (event.kind == ScriptedInput::Kind::Wait) ++part;
      event.part = part;
      events.push_back(event);
    } else
      printLog("input script line " + std::to_string(number) + ": " + problem + " (skipped)");
  }
  // Stable, so events with the same part and frame keep file order.
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptedInput& a, const ScriptedInput& b) {
                     // A wait has frame 0, so it leads the events after it.
                     return a.part != b.part ? a.part < b.part : a.frame < b.frame;
                   });
  return events;
}

bool loadInputScript(const std::string& path) {
  std::optional<std::string> bytes = readFileBytes(path, longestScript);
  // On failure the current script stays installed.
  if (!bytes) {
    printLog("could not read the input script " + path);
    return false;
  }
  setInputScript(parseInputScript(*bytes));
  return true;
}

void setInputScript(std::vector<ScriptedInput> events) {
  scriptedEvents() = std::move(events);
  nextEvent() = 0;
  waitState() = WaitState();
  watchForNextWait();
}

void feedScriptedInput(long frame) {
  std::vector<ScriptedInput>& events = scriptedEvents();
  std::size_t& next = nextEvent();
  WaitState& wait = waitState();
  while (next < events.size()) {
    const ScriptedInput& event = events[next];
    if (event.kind == ScriptedInput::Kind::Wait) {
      if (!wait.seen) break;
      // The line showed up while the previous frame ran.
      wait.partStart = frame - 1;
      wait.watching = false;
      ++next;
      watchForNextWait();
      continue;
    }
    // The list is sorted, so the first event not yet due ends the call.
    if (event.frame + wait.partStart > frame) break;
    // Advanced before feeding, so watchForNextWait below looks at the following event.
    ++next;
    switch (event.kind) {
      case ScriptedInput::Kind::Move:
        feedMouseMove(event.x, event.y);
        break;
      case ScriptedInput::Kind::Press:
      case ScriptedInput::Kind::Release:
        // Presses and releases move the pointer first, then set button 1.
        feedMouseMove(event.x, event.y);
        feedMouseButton(1, event.kind == ScriptedInput::Kind::Press);
        break;
      case ScriptedInput::Kind::KeyDown:
      case ScriptedInput::Kind::KeyUp:
        feedKey(event.x, event.kind == ScriptedInput::Kind::KeyDown);
        break;
      case ScriptedInput::Kind::Type:
        feedTypedText(event.text);
        break;
      case ScriptedInput::Kind::Wait:
        break;
    }
    watchForNextWait();
  }
}
