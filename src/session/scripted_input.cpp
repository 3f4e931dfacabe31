/*
 * Parses the comma-separated input script into a list of held actions, each with a frame range,
 * plus an optional aim point, and replays it. Parsing stops at the first bad item and gives its
 * reason through `error`. Each call of apply writes the current frame's action flags and the aim
 * into an input object and then advances the frame counter, so one call is one scripted frame.
 */
#include "session/scripted_input.h"

#include <charconv>
#include <cmath>

#include "net/tg_net_object.h"
#include "session/lan_slots.h"

namespace {

// Longer scripts are refused before any item is read.
constexpr std::size_t kMaxScriptBytes = 4096;
// Aim coordinates past ±100000 are refused, as are NaN and infinities.
constexpr float kMaxAim = 100000.0f;

// Accepts only a whole text that is a non-negative integer; from_chars takes no leading spaces or
// '+', so "+5" fails, and "-3" parses but is refused.
bool wholeNumber(const std::string& text, long& out) {
  if (text.empty()) return false;
  auto result = std::from_chars(text.data(), text.data() + text.size(), out);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() && out >= 0;
}

bool number(const std::string& text, float& out) {
  if (text.empty()) return false;
  auto result = std::from_chars(text.data(), text.data() + text.size(), out);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() &&
         std::isfinite(out) && std::fabs(out) <= kMaxAim;
}

// Returns -1 for any other name, which parse uses to reject unknown actions.
int slotOf(const std::string& action) {
  if (action == "fire") return input_object_slot::fire;
  if (action == "ability") return input_object_slot::secondary;
  if (action == "thrust") return input_object_slot::thrust;
  if (action == "afterburn") return input_object_slot::afterburn;
  return -1;
}

}  // namespace

std::optional<ScriptedInput> ScriptedInput::parse(const std::string& text, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<ScriptedInput> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (text.size() > kMaxScriptBytes) return fail("the input script is too long");
  ScriptedInput script;
  std::size_t start = 0;
  // The `<=` lets the item after a final comma, or an empty text, be visited. An empty item ends
  // the loop only at the end of the text, so "fire,,thrust" and "fire," both parse.
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    std::string item = text.substr(start, end - start);
    start = end + 1;
    if (item.empty()) {
      if (end == text.size()) break;
      continue;
    }
    if (item.rfind("aim=", 0) == 0) {
      std::string point = item.substr(4);
      std::size_t colon = point.find(':');
      if (colon == std::string::npos || !number(point.substr(0, colon), script.aimX_) ||
          !number(point.substr(colon + 1), script.aimY_))
        return fail("bad aim \"" + item + "\" (aim=X:Y)");
      script.aims_ = true;
      continue;
    }
    Hold hold;
    std::size_t at = item.find('@');
    // With no '@', `at` is npos and the whole item is the action; the hold keeps from 0 and to -1,
    // which means every frame.
    hold.action = item.substr(0, at);
    if (slotOf(hold.action) < 0)
      return fail("unknown action \"" + hold.action + "\" (fire, ability, thrust, afterburn)");
    if (at != std::string::npos) {
      std::string range = item.substr(at + 1);
      std::size_t dash = range.find('-');
      if (!wholeNumber(range.substr(0, dash), hold.from))
        return fail("bad frame range in \"" + item + "\"");
      // "thrust@10" holds frame 10 only, "afterburn@200-" leaves `to` at -1 so the hold never
      // ends, and "thrust@90-10" is refused.
      if (dash == std::string::npos) {
        hold.to = hold.from;
      } else if (dash + 1 < range.size()) {
        if (!wholeNumber(range.substr(dash + 1), hold.to) || hold.to < hold.from)
          return fail("bad frame range in \"" + item + "\"");
      }
    }
    script.holds_.push_back(hold);
  }
  return script;
}

// Holds of the same action combine, so the action is held if any one of them covers the frame.
bool ScriptedInput::held(const std::string& action, long frame) const {
  for (const Hold& hold : holds_)
    if (hold.action == action && frame >= hold.from && (hold.to < 0 || frame <= hold.to))
      return true;
  return false;
}

void ScriptedInput::apply(TGNetObject& input) {
  for (const char* action : {"fire", "ability", "thrust", "afterburn"})
    input.SetInt(slotOf(action), held(action, frame_) ? 1 : 0);
  // The ability slot gets the same flag that was written to the secondary slot above.
  input.SetInt(input_object_slot::ability, held("ability", frame_) ? 1 : 0);
  if (aims_) {
    input.SetFloat(input_object_slot::aimX, aimX_);
    input.SetFloat(input_object_slot::aimY, aimY_);
  }
  // The counter only grows here, so a script's frame numbers count calls of apply.
  ++frame_;
}
