/*
 * Holds the slot values of a replicated object and the local side of its state changes. Every
 * setter goes through storeNumber or storeText. These ignore bad slots and objects that are not
 * writable, set the slot's bit in changedSlots_ only when the type or value differs, and then turn
 * a synced object into a modified one. Numbers live in a slot's 32 bits, strings live in a text
 * array made on the first string write, and the getters convert whichever type a slot holds.
 */
#include "net/tg_net_object.h"

#include <bit>
#include <string>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"

namespace {
// Returned by reference from text() when no string array exists yet, so it has to outlive every
// caller.
const std::string emptyText;
}

TGNetObject::~TGNetObject() = default;

void TGNetObject::Close() {
  // Only a live local object closes; a mirror, a message, or an object already closed or zombie is
  // left as it is.
  if (!local_ || (state_ != kNetCreated && state_ != kNetModified && state_ != kNetSynced)) return;
  // An object whose creation was never sent has no mirrors to tell, so it goes straight to zombie.
  state_ = announced_ ? kNetClosed : kNetZombie;
}

bool TGNetObject::writable() const {
  if (!local_) return false;
  return state_ == kNetCreated || state_ == kNetModified || state_ == kNetSynced ||
         state_ == kNetMessage;
}

void TGNetObject::markWritten() {
  // Created and message states stay as they are. Only synced changes, and it changes even when the
  // written value equals the stored one and no slot bit was set.
  if (state_ == kNetSynced) state_ = kNetModified;
}

void TGNetObject::storeNumber(int slot, TGNetSlotType type, std::uint32_t bits) {
  if (!validSlot(slot) || !writable()) return;
  Slot& held = slots_[slot];
  if (held.type != type || held.bits != bits) {
    // Clearing the old text keeps textBytes from counting a string the slot no longer holds.
    if (held.type == TGNetSlotType::stringValue) (*texts_)[slot] = std::string();
    held.type = type;
    held.bits = bits;
    changedSlots_ |= 1u << slot;
  }
  markWritten();
}

void TGNetObject::storeText(int slot, std::string_view value) {
  if (!validSlot(slot) || !writable()) return;
  if (value.size() > kMaxStringBytes) {
    printLog("net: refused a string of " + std::to_string(value.size()) + " bytes for slot " +
             std::to_string(slot) + " (the limit is " + std::to_string(kMaxStringBytes) + ")");
    return;
  }
  if (!texts_) texts_ = std::make_unique<std::array<std::string, kSlotCount>>();
  Slot& held = slots_[slot];
  std::string& text = (*texts_)[slot];
  if (held.type != TGNetSlotType::stringValue || text != value) {
    held.type = TGNetSlotType::stringValue;
    // Zeroed so a string slot never carries a stale number in its bits.
    held.bits = 0;
    text.assign(value);
    changedSlots_ |= 1u << slot;
  }
  markWritten();
}

void TGNetObject::SetInt(int slot, int value) {
  // A negative int is kept as its two's-complement bits: -1 is stored as 0xFFFFFFFF, and GetInt
  // casts it back to -1.
  storeNumber(slot, TGNetSlotType::intValue, static_cast<std::uint32_t>(value));
}

void TGNetObject::SetFloat(int slot, float value) {
  storeNumber(slot, TGNetSlotType::floatValue, std::bit_cast<std::uint32_t>(finiteOrZero(value)));
}

void TGNetObject::SetString(int slot, std::string_view value) {
  storeText(slot, value);
}

const std::string& TGNetObject::text(int slot) const {
  // The caller must pass a slot in 0..31; the index is not checked here.
  return texts_ ? (*texts_)[slot] : emptyText;
}

std::size_t TGNetObject::textBytes() const {
  std::size_t total = 0;
  if (texts_)
    for (const std::string& text : *texts_) total += text.size();
  return total;
}

TGNetSlotType TGNetObject::SlotType(int slot) const {
  return validSlot(slot) ? slots_[slot].type : TGNetSlotType::none;
}

int TGNetObject::GetInt(int slot) const {
  if (!validSlot(slot)) return 0;
  const Slot& held = slots_[slot];
  switch (held.type) {
    case TGNetSlotType::intValue:
      return static_cast<int>(held.bits);
    case TGNetSlotType::floatValue:
      return toIntSaturating(std::bit_cast<float>(held.bits));
    case TGNetSlotType::stringValue:
      return parseIntText(text(slot));
    default:
      return 0;
  }
}

float TGNetObject::GetFloat(int slot) const {
  if (!validSlot(slot)) return 0.0f;
  const Slot& held = slots_[slot];
  switch (held.type) {
    case TGNetSlotType::intValue:
      // The bits are read as a signed int first, so a stored -1 reads as -1.0 and not
      // 4294967295.0.
      return static_cast<float>(static_cast<int>(held.bits));
    case TGNetSlotType::floatValue:
      return std::bit_cast<float>(held.bits);
    case TGNetSlotType::stringValue:
      // Text may parse to a non-finite value; finiteOrZero keeps the rule SetFloat keeps for
      // stored floats.
      return finiteOrZero(parseFloatText(text(slot)));
    default:
      return 0.0f;
  }
}

std::string TGNetObject::GetString(int slot) const {
  if (!validSlot(slot)) return {};
  const Slot& held = slots_[slot];
  switch (held.type) {
    case TGNetSlotType::intValue:
      return std::to_string(static_cast<int>(held.bits));
    case TGNetSlotType::floatValue:
      return formatDecimal(std::bit_cast<float>(held.bits));
    case TGNetSlotType::stringValue:
      return text(slot);
    default:
      return {};
  }
}
