/*
 * Cleans every value read from a peer before use. fromHost picks local or remote ownership by
 * role. Names are filtered to letters and digits and numbers are clamped. An emitter message is
 * rejected when a text is too long and is otherwise clamped in place. A stage result is held to
 * three known words.
 */
#include "session/peer_checks.h"

#include <algorithm>
#include <cctype>

#include "net/tg_net_object.h"
#include "session/lan_slots.h"
#include "sim/effects.h"
#include "sim/particle_layers.h"

bool fromHost(const TGNetObject& object, bool hosting) {
  // On the host its own objects are local; on a client the host's objects arrive as remote
  // mirrors.
  return hosting ? object.IsLocal() : object.IsRemote();
}

std::string checkedPilotName(const std::string& name) {
  std::string kept;
  for (char c : name) {
    // The cast avoids undefined behaviour for negative chars; bytes outside ASCII letters and
    // digits are dropped.
    if (std::isalnum(static_cast<unsigned char>(c))) kept.push_back(c);
    // For example, "Ace-Pilot_99!" becomes "AcePilot99"; only kept characters count toward the
    // limit.
    if (kept.size() >= static_cast<std::size_t>(lan::maxPilotNameBytes)) break;
  }
  // An empty name or one of only punctuation becomes "PILOT".
  return kept.empty() ? "PILOT" : kept;
}

int checkedSpriteLayer(int layer) {
  return std::clamp(layer, 0, spriteLayerCount - 1);
}

bool checkEmitterMessage(EmitterMessage& message) {
  // Rejected before any clamping, so an oversized message is left untouched.
  if (message.text.size() > maxReceivedEmitterText || message.name.size() > maxReceivedEmitterName)
    return false;
  message.num = std::clamp(message.num, 0, maxReceivedEmitterNum);
  message.interval = std::clamp(message.interval, 0, maxReceivedEmitterInterval);
  message.layer = checkedSpriteLayer(message.layer);
  message.attachIDNUM = std::max(message.attachIDNUM, 0);
  message.onscreenOverride = message.onscreenOverride ? 1 : 0;
  message.active = message.active ? 1 : 0;
  message.camshake = std::clamp(message.camshake, 0.0f, 100.0f);
  return true;
}

int checkedStageExtent(int extent) {
  // A map is at most 100 tiles of 256 pixels each way from its centre.
  return std::clamp(extent, 0, 100 * 256);
}

std::string checkedStageResult(const std::string& result) {
  // Exact and case-sensitive: "Cleared" becomes "unknown".
  if (result == "cleared" || result == "failed" || result == "aborted") return result;
  return "unknown";
}
