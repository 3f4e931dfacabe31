/*
 * Packs replicated objects into packets and reads them back. A writer fills a row of packets, each
 * opening with the wire version byte. Each record inside has a head byte (kind in the top two
 * bits, a count in the low six), an object number sent as a delta from the previous record's
 * number in the same packet, and tagged slot values. Each number slot takes the shortest of its
 * forms: a plain varint, raw float bits, sixteenths from zero, or a step from a held value. The
 * reader checks each record as it decodes it and stops at the first problem, leaving steps for
 * resolveNetStep to apply.
 */
#include "net/net_wire.h"

#include <bit>
#include <cmath>

#include "base/log.h"

namespace {
// The low six bits of the head byte hold the slot count or close count, leaving two for the record
// kind.
constexpr int kHeadCountBits = 6;
constexpr std::size_t kRecordHeadBytes = 1 + 5;              // head byte and the longest id delta
constexpr int kCopyCountBase = TGNetObject::kSlotCount + 1;  // head count of a copying creation
// A copying creation's head count runs from kCopyCountBase up to 63, so this is the most slots it
// can name.
constexpr int kMostCopySlots = (1 << kHeadCountBits) - 1 - kCopyCountBase;
constexpr double kSixteenths = 16.0;

// The forms of a slot value (tag bits 5-7).
enum class Form : std::uint8_t {
  intValue = 0,
  floatBits = 1,
  text = 2,
  intStep = 3,
  floatSixteenths = 4,
  floatStep = 5,
};
constexpr int kFormCount = 6;

// Folds the sign into the low bit so small magnitudes stay small: 0, -1, 1 and -2 become 0, 1, 2
// and 3; for -1 the shift gives 0xFFFFFFFE and the xor with all ones gives 1.
std::uint32_t zigZag(std::int32_t value) {
  return (static_cast<std::uint32_t>(value) << 1) ^ (value < 0 ? 0xFFFFFFFFu : 0u);
}

// Seven bits per byte: 127 takes one byte, 300 takes two, and anything from 2^28 up takes five.
std::size_t varUintBytes(std::uint32_t value) {
  std::size_t bytes = 1;
  while (value >= 0x80) {
    value >>= 7;
    ++bytes;
  }
  return bytes;
}

std::size_t varIntBytes(std::int32_t value) {
  return varUintBytes(zigZag(value));
}

// The float `from + n / 16` as a float, computed the one way both ends do.
float addSixteenths(float from, std::int32_t n) {
  return static_cast<float>(static_cast<double>(from) + n / kSixteenths);
}

// n with `from + n / 16` giving exactly `value`; false when there is none.
bool sixteenthsBetween(float from, float value, std::int32_t& n) {
  // From 0, the value 2.5 scales to 40, a one-byte varint; 0.1 is no whole number of sixteenths
  // and fails.
  const double scaled = (static_cast<double>(value) - from) * kSixteenths;
  // The negated comparison also turns NaN away, and the range check keeps the cast to int32
  // defined.
  if (!(std::fabs(scaled) < 2147483647.0) || scaled != std::floor(scaled)) return false;
  n = static_cast<std::int32_t>(scaled);
  // Comparing bits rather than values rejects -0.0: it scales to n = 0, which adds back as +0.0,
  // so it travels as raw bits.
  return std::bit_cast<std::uint32_t>(addSixteenths(from, n)) ==
         std::bit_cast<std::uint32_t>(value);
}

// How one number slot travels, given what the receiver holds there.
struct Encoded {
  Form form = Form::intValue;
  std::int32_t number = 0;  // the varint, for every form but floatBits
  std::size_t bytes = 0;    // tag included
};

// `heldType` none: the receiver holds nothing there.
Encoded encodeNumber(TGNetSlotType type, std::uint32_t bits, TGNetSlotType heldType,
                     std::uint32_t heldBits) {
  // Each later candidate must be strictly shorter, so ties keep the earlier form.
  Encoded best;
  if (type == TGNetSlotType::intValue) {
    best = {Form::intValue, static_cast<std::int32_t>(bits),
            1 + varIntBytes(static_cast<std::int32_t>(bits))};
    if (heldType == TGNetSlotType::intValue) {
      // The unsigned difference wraps and the reader's unsigned add undoes it; held 1000 and new
      // 1003 give a two-byte step against a three-byte value.
      auto step = static_cast<std::int32_t>(bits - heldBits);
      std::size_t bytes = 1 + varIntBytes(step);
      if (bytes < best.bytes) best = {Form::intStep, step, bytes};
    }
    return best;
  }
  // Any type other than int is coded as a float here; both callers handle strings before reaching
  // this.
  const float value = std::bit_cast<float>(bits);
  best = {Form::floatBits, 0, 1 + 4};
  std::int32_t n = 0;
  if (sixteenthsBetween(0.0f, value, n)) {
    std::size_t bytes = 1 + varIntBytes(n);
    if (bytes < best.bytes) best = {Form::floatSixteenths, n, bytes};
  }
  // A step needs a float held in that slot, and the receiver adds it back with the same
  // addSixteenths.
  if (heldType == TGNetSlotType::floatValue &&
      sixteenthsBetween(std::bit_cast<float>(heldBits), value, n)) {
    std::size_t bytes = 1 + varIntBytes(n);
    if (bytes < best.bytes) best = {Form::floatStep, n, bytes};
  }
  return best;
}

}  // namespace

// For numbers this is the exact size writeRecord sends; for a string it counts the tag, five bytes
// for the length, and the text.
std::size_t NetWireWriter::slotBytes(const TGNetObject& object, int slot,
                                     const TGNetObject::Slot* held) {
  const TGNetObject::Slot& value = object.slots_[slot];
  if (value.type == TGNetSlotType::stringValue) return 1 + 5 + object.text(slot).size();
  return encodeNumber(value.type, value.bits, held ? held[slot].type : TGNetSlotType::none,
                      held ? held[slot].bits : 0)
      .bytes;
}

// Returns the last packet if it can take bytes more, else a fresh one; a record larger than
// maxPacketBytes_ still goes into a fresh packet.
PackedWriter& NetWireWriter::room(std::size_t bytes) {
  if (used_ == 0 || packets_[used_ - 1].bytes().size() + bytes > maxPacketBytes_) {
    // Packets past used_ are left from earlier rounds and are cleared for reuse; a new one is
    // added only when all are in use.
    if (used_ == packets_.size()) packets_.emplace_back();
    PackedWriter& fresh = packets_[used_++];
    fresh.clear();
    fresh.u8(kNetWireVersion);
    // Object numbers are deltas within a packet, so each packet restarts from 0 and decodes
    // without the ones before it.
    previousId_ = 0;
    return fresh;
  }
  return packets_[used_ - 1];
}

void NetWireWriter::writeRecord(NetRecordKind kind, std::uint32_t id, const TGNetObject& object,
                                const std::uint8_t* slots, int count, const TGNetObject::Slot* held,
                                std::uint32_t copiedId) {
  // The size is summed before writing so the whole record lands in one packet; the copy distance
  // is counted at its longest.
  std::size_t bytes = kRecordHeadBytes + (copiedId ? 5 : 0);
  for (int i = 0; i < count; ++i) bytes += slotBytes(object, slots[i], held);
  PackedWriter& out = room(bytes);
  // A copy lifts the count above kSlotCount, which is how the reader tells it apart.
  int headCount = copiedId ? kCopyCountBase + count : count;
  out.u8(static_cast<std::uint8_t>((static_cast<unsigned>(kind) << kHeadCountBits) | headCount));
  // Messages name no object, so they carry no number and leave previousId_ alone.
  if (kind != NetRecordKind::message) {
    out.varInt(static_cast<std::int32_t>(id - previousId_));
    previousId_ = id;
  }
  // The distance back to the copied object, which is positive because createLike only copies a
  // lower number.
  if (copiedId) out.varUint(id - copiedId);
  for (int i = 0; i < count; ++i) {
    int slot = slots[i];
    const TGNetObject::Slot& value = object.slots_[slot];
    if (value.type == TGNetSlotType::stringValue) {
      out.u8(static_cast<std::uint8_t>(slot | (static_cast<unsigned>(Form::text) << 5)));
      out.string(object.text(slot));
      continue;
    }
    Encoded encoded =
        encodeNumber(value.type, value.bits, held ? held[slot].type : TGNetSlotType::none,
                     held ? held[slot].bits : 0);
    out.u8(static_cast<std::uint8_t>(slot | (static_cast<unsigned>(encoded.form) << 5)));
    // Raw float bits go as four fixed bytes; every other number form is the varint whose size
    // encodeNumber measured.
    if (encoded.form == Form::floatBits)
      out.u32(value.bits);
    else
      out.varInt(encoded.number);
  }
}

void NetWireWriter::objectRecord(NetRecordKind kind, const TGNetObject& object, std::uint32_t id,
                                 std::uint32_t slots, const TGNetObject::Slot* held) {
  std::uint8_t chosen[TGNetObject::kSlotCount];
  int count = 0;
  // The extra byte leaves room for the version byte a fresh packet would start with.
  std::size_t bytes = kRecordHeadBytes + 1;  // and a version byte
  for (int slot = 0; slot < TGNetObject::kSlotCount; ++slot) {
    if (!(slots & (1u << slot)) || object.slots_[slot].type == TGNetSlotType::none) continue;
    std::size_t size = slotBytes(object, slot, held);
    // The first slot is always taken even if it overflows on its own, so each split makes
    // progress.
    if (count > 0 && bytes + size > maxPacketBytes_) {
      // Too much for one packet (several long strings at once): the rest
      // follows as a change of the same object.
      writeRecord(kind, id, object, chosen, count, held);
      kind = NetRecordKind::change;
      count = 0;
      bytes = kRecordHeadBytes + 1;
    }
    chosen[count++] = static_cast<std::uint8_t>(slot);
    bytes += size;
  }
  // A create goes out even with no slots, so the object still appears; a change with nothing left
  // sends nothing.
  if (count > 0 || kind != NetRecordKind::change)
    writeRecord(kind, id, object, chosen, count, held);
}

void NetWireWriter::create(const TGNetObject& object, std::uint32_t id) {
  objectRecord(NetRecordKind::create, object, id, 0xFFFFFFFFu, nullptr);
}

// Fills slots with the indices where object differs from base and returns their count, or -1 when
// a copy cannot describe object.
int NetWireWriter::differingSlots(const TGNetObject& object, const TGNetObject& base,
                                  std::uint8_t* slots) {
  int count = 0;
  for (int slot = 0; slot < TGNetObject::kSlotCount; ++slot) {
    const TGNetObject::Slot& mine = object.slots_[slot];
    const TGNetObject::Slot& theirs = base.slots_[slot];
    if (mine.type == TGNetSlotType::none) {
      if (theirs.type != TGNetSlotType::none) return -1;  // no way to say "never written"
      continue;
    }
    bool same = mine.type == theirs.type && mine.bits == theirs.bits &&
                (mine.type != TGNetSlotType::stringValue || object.text(slot) == base.text(slot));
    if (same) continue;
    if (count == kMostCopySlots) return -1;
    slots[count++] = static_cast<std::uint8_t>(slot);
  }
  return count;
}

// The size of a copy record of object from base, or 0 when no copy can be made.
std::size_t NetWireWriter::copyBytes(const TGNetObject& object, const TGNetObject& base) {
  std::uint8_t slots[TGNetObject::kSlotCount];
  int count = differingSlots(object, base, slots);
  if (count < 0) return 0;
  std::size_t bytes = kRecordHeadBytes + 5;
  // Base's values serve as the held ones, so steps are measured from the copied object.
  for (int i = 0; i < count; ++i) bytes += slotBytes(object, slots[i], base.slots_.data());
  return bytes;
}

// The size of a full create, counted without the version byte.
std::size_t NetWireWriter::createBytes(const TGNetObject& object) {
  std::size_t bytes = kRecordHeadBytes;
  for (int slot = 0; slot < TGNetObject::kSlotCount; ++slot)
    if (object.slots_[slot].type != TGNetSlotType::none) bytes += slotBytes(object, slot, nullptr);
  return bytes;
}

void NetWireWriter::createLike(const TGNetObject& object, std::uint32_t id, const TGNetObject& base,
                               std::uint32_t baseId) {
  std::uint8_t slots[TGNetObject::kSlotCount];
  // The reader accepts only a positive distance back, so the base needs a nonzero number below id.
  int count = baseId != 0 && baseId < id ? differingSlots(object, base, slots) : -1;
  std::size_t bytes = kRecordHeadBytes + 5 + 1;  // and a version byte
  for (int i = 0; i < count; ++i) bytes += slotBytes(object, slots[i], base.slots_.data());
  // Falls back to a full create when no copy can be made, when the copy would not fit one packet,
  // or when it saves nothing.
  if (count < 0 || bytes > maxPacketBytes_ || bytes >= createBytes(object)) {
    create(object, id);
    return;
  }
  writeRecord(NetRecordKind::create, id, object, slots, count, base.slots_.data(), baseId);
}

void NetWireWriter::change(const TGNetObject& object, std::uint32_t id, std::uint32_t slots) {
  // Steps are measured from object.sent_.
  objectRecord(NetRecordKind::change, object, id, slots, object.sent_.data());
}

// Closes count consecutive numbers from id in one record; count travels as count - 1 in six bits,
// so it ranges from 1 to 64.
void NetWireWriter::close(std::uint32_t id, int count) {
  PackedWriter& out = room(kRecordHeadBytes);
  out.u8(static_cast<std::uint8_t>((static_cast<unsigned>(NetRecordKind::close) << kHeadCountBits) |
                                   static_cast<unsigned>(count - 1)));
  out.varInt(static_cast<std::int32_t>(id - previousId_));
  // Like the reader, moves to the last closed number: close(10, 3) closes 10, 11 and 12, and the
  // next delta counts from 12.
  previousId_ = id + static_cast<std::uint32_t>(count - 1);
}

// Sends every slot that holds a value, coded from scratch; having no number, it cannot split like
// objectRecord, so an oversized message is refused with false.
bool NetWireWriter::message(const TGNetObject& object) {
  std::uint8_t chosen[TGNetObject::kSlotCount];
  int count = 0;
  std::size_t bytes = kRecordHeadBytes + 1;
  for (int slot = 0; slot < TGNetObject::kSlotCount; ++slot) {
    if (object.slots_[slot].type == TGNetSlotType::none) continue;
    chosen[count++] = static_cast<std::uint8_t>(slot);
    bytes += slotBytes(object, slot, nullptr);
  }
  if (bytes > maxPacketBytes_) return false;
  writeRecord(NetRecordKind::message, 0, object, chosen, count, nullptr);
  return true;
}

std::size_t NetWireWriter::byteCount() const {
  std::size_t total = 0;
  for (std::size_t i = 0; i < used_; ++i) total += packets_[i].bytes().size();
  return total;
}

// Keeps the packets' storage for the next round.
void NetWireWriter::clear() {
  for (std::size_t i = 0; i < used_; ++i) packets_[i].clear();
  used_ = 0;
  previousId_ = 0;
}

// An older version gets its own message; any other bad first byte means the data is not a packet
// of this game.
NetWireReader::NetWireReader(std::string_view packet) : reader_(packet) {
  std::uint8_t version = reader_.u8();
  if (!reader_.ok() || version != kNetWireVersion)
    fail(reader_.ok() && version == kNetWireOlderVersion
             ? "a packet of an older version of the game, which this one does not speak"
             : "not a packet of this game");
}

// Turns a step into a plain value using the held one, and passes plain values through; it fails
// when the held type differs (none included) or a float sum is not finite.
bool resolveNetStep(NetSlotValue& value, TGNetSlotType heldType, std::uint32_t heldBits) {
  if (!value.step) return true;
  if (heldType != value.type) return false;
  if (value.type == TGNetSlotType::intValue) {
    // Wraps just as the writer's subtraction did: held 1000 plus step 3 gives 1003.
    value.bits += heldBits;
  } else {
    // The step's bits hold n; held 1.0 with n = 8 gives 1.5, bit for bit what the writer checked.
    float sum =
        addSixteenths(std::bit_cast<float>(heldBits), static_cast<std::int32_t>(value.bits));
    if (!std::isfinite(sum)) return false;
    value.bits = std::bit_cast<std::uint32_t>(sum);
  }
  value.step = false;
  return true;
}

// Only the first problem is kept; returning false lets callers fail in one statement.
bool NetWireReader::fail(const char* problem) {
  if (!problem_) problem_ = problem;
  return false;
}

bool NetWireReader::next(NetRecord& record) {
  if (failed() || reader_.atEnd()) return false;
  // The remaining count before the head, so headBytes can be measured afterwards.
  std::size_t left = reader_.remaining();
  std::uint8_t head = reader_.u8();
  record.kind = static_cast<NetRecordKind>(head >> kHeadCountBits);
  record.slotCount = head & ((1 << kHeadCountBits) - 1);
  // A create whose count reaches kCopyCountBase copies another object, and the count above that
  // base is its slot count.
  const bool copying = record.kind == NetRecordKind::create && record.slotCount >= kCopyCountBase;
  if (copying) record.slotCount -= kCopyCountBase;
  record.closeCount = 1;
  if (record.kind == NetRecordKind::close) {
    // For close the six bits are count - 1, so one record closes 1 to 64 numbers and carries no
    // slots.
    record.closeCount = static_cast<std::uint32_t>(record.slotCount) + 1;
    record.slotCount = 0;
  } else if (record.slotCount > TGNetObject::kSlotCount) {
    return fail("bad record head");
  }
  record.id = 0;
  record.copiedId = 0;
  if (record.kind != NetRecordKind::message) {
    record.id = previousId_ + static_cast<std::uint32_t>(reader_.varInt());
    if (!reader_.ok()) return fail("truncated record");
    if (record.id == 0) return fail("object number 0");
    // The last closed number, id + closeCount - 1, must not wrap past the top.
    if (record.id > 0xFFFFFFFFu - (record.closeCount - 1))
      return fail("object number out of range");
    previousId_ = record.id + (record.closeCount - 1);
  }
  if (copying) {
    std::uint32_t back = reader_.varUint();
    if (!reader_.ok()) return fail("truncated record");
    // The distance must point to a lower, nonzero number.
    if (back == 0 || back >= record.id) return fail("copy of an object number out of range");
    record.copiedId = record.id - back;
  }
  record.headBytes = static_cast<std::uint32_t>(left - reader_.remaining());
  std::uint32_t seen = 0;
  for (int i = 0; i < record.slotCount; ++i) {
    left = reader_.remaining();
    std::uint8_t tag = reader_.u8();
    if (!reader_.ok()) return fail("truncated record");
    NetSlotValue& value = record.slots[i];
    // The low five bits name the slot and the top three the form; forms 6 and 7 are refused.
    value.slot = tag & 31;
    const unsigned form = tag >> 5;
    if (form >= kFormCount) return fail("bad slot type");
    // With one bit per slot in seen, a slot named twice in one record is refused.
    if (seen & (1u << value.slot)) return fail("slot given twice");
    seen |= 1u << value.slot;
    value.step = false;
    value.bits = 0;
    switch (static_cast<Form>(form)) {
      case Form::intStep:
        value.step = true;
        // A step reads like a plain int and stays a step until resolveNetStep adds the held value.
        [[fallthrough]];
      case Form::intValue:
        value.type = TGNetSlotType::intValue;
        value.bits = static_cast<std::uint32_t>(reader_.varInt());
        break;
      case Form::floatBits:
        value.type = TGNetSlotType::floatValue;
        value.bits = reader_.u32();
        // Only raw bits can give a non-finite float here, since sixteenths of an int32 stay
        // finite.
        if (!std::isfinite(std::bit_cast<float>(value.bits))) return fail("float not finite");
        break;
      case Form::floatSixteenths:
        value.type = TGNetSlotType::floatValue;
        value.bits = std::bit_cast<std::uint32_t>(addSixteenths(0.0f, reader_.varInt()));
        break;
      case Form::floatStep:
        value.type = TGNetSlotType::floatValue;
        value.step = true;
        value.bits = static_cast<std::uint32_t>(reader_.varInt());
        break;
      case Form::text:
        value.type = TGNetSlotType::stringValue;
        value.text = reader_.string(TGNetObject::kMaxStringBytes);
        break;
    }
    if (!reader_.ok()) return fail("truncated or oversized value");
    // Each slot's size on the wire, tag included.
    value.wireBytes = static_cast<std::uint32_t>(left - reader_.remaining());
  }
  return true;
}
