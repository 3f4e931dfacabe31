#include "net/net_wire.h"

#include <bit>
#include <cmath>

#include "base/log.h"

namespace {
constexpr int kHeadCountBits = 6;
constexpr std::size_t kRecordHeadBytes = 1 + 5;              // head byte and the longest id delta
constexpr int kCopyCountBase = TGNetObject::kSlotCount + 1;  // head count of a copying creation
constexpr int kMostCopySlots = (1 << kHeadCountBits) - 1 - kCopyCountBase;

std::uint8_t wireType(TGNetSlotType type) {
  return static_cast<std::uint8_t>(type) - 1;
}
}  // namespace

std::size_t NetWireWriter::slotBytes(const TGNetObject& object, int slot) {
  switch (object.slots_[slot].type) {
    case TGNetSlotType::intValue:
      return 1 + 5;
    case TGNetSlotType::floatValue:
      return 1 + 4;
    default:
      return 1 + 5 + object.text(slot).size();
  }
}

PackedWriter& NetWireWriter::room(std::size_t bytes) {
  if (used_ == 0 || packets_[used_ - 1].bytes().size() + bytes > maxPacketBytes_) {
    if (used_ == packets_.size()) packets_.emplace_back();
    PackedWriter& fresh = packets_[used_++];
    fresh.clear();
    fresh.u8(kNetWireVersion);
    previousId_ = 0;
    return fresh;
  }
  return packets_[used_ - 1];
}

void NetWireWriter::writeRecord(NetRecordKind kind, std::uint32_t id, const TGNetObject& object,
                                const std::uint8_t* slots, int count, std::uint32_t copiedId) {
  std::size_t bytes = kRecordHeadBytes + (copiedId ? 5 : 0);
  for (int i = 0; i < count; ++i) bytes += slotBytes(object, slots[i]);
  PackedWriter& out = room(bytes);
  int headCount = copiedId ? kCopyCountBase + count : count;
  out.u8(static_cast<std::uint8_t>((static_cast<unsigned>(kind) << kHeadCountBits) | headCount));
  if (kind != NetRecordKind::message) {
    out.varInt(static_cast<std::int32_t>(id - previousId_));
    previousId_ = id;
  }
  if (copiedId) out.varUint(id - copiedId);
  for (int i = 0; i < count; ++i) {
    int slot = slots[i];
    const TGNetObject::Slot& held = object.slots_[slot];
    out.u8(static_cast<std::uint8_t>(slot | (wireType(held.type) << 5)));
    switch (held.type) {
      case TGNetSlotType::intValue:
        out.varInt(static_cast<std::int32_t>(held.bits));
        break;
      case TGNetSlotType::floatValue:
        out.u32(held.bits);
        break;
      default:
        out.string(object.text(slot));
        break;
    }
  }
}

void NetWireWriter::objectRecord(NetRecordKind kind, const TGNetObject& object, std::uint32_t id,
                                 std::uint32_t slots) {
  std::uint8_t chosen[TGNetObject::kSlotCount];
  int count = 0;
  std::size_t bytes = kRecordHeadBytes + 1;  // and a version byte
  for (int slot = 0; slot < TGNetObject::kSlotCount; ++slot) {
    if (!(slots & (1u << slot)) || object.slots_[slot].type == TGNetSlotType::none) continue;
    std::size_t size = slotBytes(object, slot);
    if (count > 0 && bytes + size > maxPacketBytes_) {
      // Too much for one packet (several long strings at once): the rest
      // follows as a change of the same object.
      writeRecord(kind, id, object, chosen, count);
      kind = NetRecordKind::change;
      count = 0;
      bytes = kRecordHeadBytes + 1;
    }
    chosen[count++] = static_cast<std::uint8_t>(slot);
    bytes += size;
  }
  if (count > 0 || kind != NetRecordKind::change) writeRecord(kind, id, object, chosen, count);
}

void NetWireWriter::create(const TGNetObject& object, std::uint32_t id) {
  objectRecord(NetRecordKind::create, object, id, 0xFFFFFFFFu);
}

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

std::size_t NetWireWriter::copyBytes(const TGNetObject& object, const TGNetObject& base) {
  std::uint8_t slots[TGNetObject::kSlotCount];
  int count = differingSlots(object, base, slots);
  if (count < 0) return 0;
  std::size_t bytes = kRecordHeadBytes + 5;
  for (int i = 0; i < count; ++i) bytes += slotBytes(object, slots[i]);
  return bytes;
}

std::size_t NetWireWriter::createBytes(const TGNetObject& object) {
  std::size_t bytes = kRecordHeadBytes;
  for (int slot = 0; slot < TGNetObject::kSlotCount; ++slot)
    if (object.slots_[slot].type != TGNetSlotType::none) bytes += slotBytes(object, slot);
  return bytes;
}

void NetWireWriter::createLike(const TGNetObject& object, std::uint32_t id, const TGNetObject& base,
                               std::uint32_t baseId) {
  std::uint8_t slots[TGNetObject::kSlotCount];
  int count = baseId != 0 && baseId < id ? differingSlots(object, base, slots) : -1;
  std::size_t bytes = kRecordHeadBytes + 5 + 1;  // and a version byte
  for (int i = 0; i < count; ++i) bytes += slotBytes(object, slots[i]);
  if (count < 0 || bytes > maxPacketBytes_ || bytes >= createBytes(object)) {
    create(object, id);
    return;
  }
  writeRecord(NetRecordKind::create, id, object, slots, count, baseId);
}

void NetWireWriter::change(const TGNetObject& object, std::uint32_t id, std::uint32_t slots) {
  objectRecord(NetRecordKind::change, object, id, slots);
}

void NetWireWriter::close(std::uint32_t id) {
  PackedWriter& out = room(kRecordHeadBytes);
  out.u8(static_cast<std::uint8_t>(static_cast<unsigned>(NetRecordKind::close) << kHeadCountBits));
  out.varInt(static_cast<std::int32_t>(id - previousId_));
  previousId_ = id;
}

bool NetWireWriter::message(const TGNetObject& object) {
  std::uint8_t chosen[TGNetObject::kSlotCount];
  int count = 0;
  std::size_t bytes = kRecordHeadBytes + 1;
  for (int slot = 0; slot < TGNetObject::kSlotCount; ++slot) {
    if (object.slots_[slot].type == TGNetSlotType::none) continue;
    chosen[count++] = static_cast<std::uint8_t>(slot);
    bytes += slotBytes(object, slot);
  }
  if (bytes > maxPacketBytes_) return false;
  writeRecord(NetRecordKind::message, 0, object, chosen, count);
  return true;
}

std::size_t NetWireWriter::byteCount() const {
  std::size_t total = 0;
  for (std::size_t i = 0; i < used_; ++i) total += packets_[i].bytes().size();
  return total;
}

void NetWireWriter::clear() {
  for (std::size_t i = 0; i < used_; ++i) packets_[i].clear();
  used_ = 0;
  previousId_ = 0;
}

NetWireReader::NetWireReader(std::string_view packet) : reader_(packet) {
  if (reader_.u8() != kNetWireVersion || !reader_.ok()) fail("not a packet of this game");
}

bool NetWireReader::fail(const char* problem) {
  if (!problem_) problem_ = problem;
  return false;
}

bool NetWireReader::next(NetRecord& record) {
  if (failed() || reader_.atEnd()) return false;
  std::uint8_t head = reader_.u8();
  record.kind = static_cast<NetRecordKind>(head >> kHeadCountBits);
  record.slotCount = head & ((1 << kHeadCountBits) - 1);
  const bool copying = record.kind == NetRecordKind::create && record.slotCount >= kCopyCountBase;
  if (copying) record.slotCount -= kCopyCountBase;
  if (record.kind == NetRecordKind::close ? record.slotCount != 0
                                          : record.slotCount > TGNetObject::kSlotCount)
    return fail("bad record head");
  record.id = 0;
  record.copiedId = 0;
  if (record.kind != NetRecordKind::message) {
    record.id = previousId_ + static_cast<std::uint32_t>(reader_.varInt());
    if (!reader_.ok()) return fail("truncated record");
    if (record.id == 0) return fail("object number 0");
    previousId_ = record.id;
  }
  if (copying) {
    std::uint32_t back = reader_.varUint();
    if (!reader_.ok()) return fail("truncated record");
    if (back == 0 || back >= record.id) return fail("copy of an object number out of range");
    record.copiedId = record.id - back;
  }
  std::uint32_t seen = 0;
  for (int i = 0; i < record.slotCount; ++i) {
    std::uint8_t tag = reader_.u8();
    if (!reader_.ok()) return fail("truncated record");
    NetSlotValue& value = record.slots[i];
    value.slot = tag & 31;
    unsigned type = (tag >> 5) & 3;
    if ((tag & 0x80) || type == 3) return fail("bad slot type");
    if (seen & (1u << value.slot)) return fail("slot given twice");
    seen |= 1u << value.slot;
    value.type = static_cast<TGNetSlotType>(type + 1);
    switch (value.type) {
      case TGNetSlotType::intValue:
        value.bits = static_cast<std::uint32_t>(reader_.varInt());
        break;
      case TGNetSlotType::floatValue:
        value.bits = reader_.u32();
        if (!std::isfinite(std::bit_cast<float>(value.bits))) return fail("float not finite");
        break;
      default:
        value.bits = 0;
        value.text = reader_.string(TGNetObject::kMaxStringBytes);
        break;
    }
    if (!reader_.ok()) return fail("truncated or oversized value");
  }
  return true;
}
