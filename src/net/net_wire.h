#pragma once
// The wire form of replicated objects. A packet is one version byte and then
// records, each whole: a head byte (kind in the top two bits, slot count in
// the low six), for object records the object number as a signed varint
// delta from the previous record's number in the packet, then per slot a tag
// byte (slot number in bits 0-4, form in bits 5-7) and the value in that
// form:
//   0  int: zig-zag varint
//   1  float: 4 little-endian bytes
//   2  string: varint length and the bytes
//   3  int step: zig-zag varint added to the int the receiver holds there
//   4  float in sixteenths: zig-zag varint n, the value n / 16
//   5  float step in sixteenths: the float the receiver holds there plus n / 16
// The writer picks the shortest form that gives back the very same value
// (a step only where the receiver holds a number of that type in the slot:
// a change of an object, or a creation copying another), so nothing is
// rounded on the way; places and angles that their owner keeps in
// sixteenths travel in two or three bytes. Only changed slots travel.
//
// A closing counts in its head the further objects it closes: those numbered
// on from the first, one by one (a volley of shots ends together).
//
// A creation may copy an earlier object of the same owner that the receiver
// still holds (a shot is mostly its gun's last shot): its head then counts
// 33 plus the slots that follow, and after the object number comes the
// distance back to the object copied, as a varint of at least 1. The new
// object starts as that copy and takes the slots given over it.
//
// NetWireReader checks every length, slot number, form, string size and
// float before it hands out a record; a bad record ends the packet. Steps are
// resolved by whoever holds the object (TGNetHost), which refuses a step
// from a slot that does not hold a number of that type.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/packed_reader.h"
#include "net/tg_net_object.h"

enum class NetRecordKind : std::uint8_t { create = 0, change = 1, close = 2, message = 3 };

// The first byte of every packet of this layer; a game speaking another form
// of it is refused (older forms by name, so the log says why).
inline constexpr std::uint8_t kNetWireVersion = 0xA8;
inline constexpr std::uint8_t kNetWireOlderVersion = 0xA7;

// One slot value as read from the wire.
struct NetSlotValue {
  std::uint8_t slot = 0;
  TGNetSlotType type = TGNetSlotType::none;
  std::uint32_t bits = 0;  // the int, or the float's bit pattern (a step: see below)
  // A step from the value the receiver holds: bits is the int to add, or
  // for a float the number of sixteenths to add (as an int).
  bool step = false;
  std::string text;
  std::uint32_t wireBytes = 0;  // bytes the slot took on the wire, tag included
};

// One decoded record: a creation, change or closing of object `id`, or a
// message (no id).
struct NetRecord {
  NetRecordKind kind = NetRecordKind::change;
  std::uint32_t id = 0;
  std::uint32_t copiedId = 0;    // a creation copying this earlier object (0 = none)
  std::uint32_t closeCount = 1;  // a closing: of id and the ones numbered on from it
  int slotCount = 0;
  std::uint32_t headBytes = 0;  // bytes of the record before its slots
  std::array<NetSlotValue, TGNetObject::kSlotCount> slots;
};

// Turns a step into the value it steps to from what the receiver holds in
// the slot (its type and bits). False, and the value untouched, when the
// slot holds no number of the step's type or the result is not finite.
bool resolveNetStep(NetSlotValue& value, TGNetSlotType heldType, std::uint32_t heldBits);

class NetWireWriter {
 public:
  explicit NetWireWriter(std::size_t maxPacketBytes) : maxPacketBytes_(maxPacketBytes) {}

  // A creation with every slot written so far.
  void create(const TGNetObject& object, std::uint32_t id);
  // A creation written as a copy of the earlier object `base` (number
  // `baseId`) with the slots that differ, when that is shorter and fits one
  // packet; otherwise a plain creation. The receiver must still hold `base`
  // as it stands now.
  void createLike(const TGNetObject& object, std::uint32_t id, const TGNetObject& base,
                  std::uint32_t baseId);
  // The bytes a creation of `object` copying `base` would take; 0 when it
  // cannot copy it (base holds a slot the object lacks, or too many differ).
  static std::size_t copyBytes(const TGNetObject& object, const TGNetObject& base);
  // The bytes a plain creation of `object` takes (before any packet split).
  static std::size_t createBytes(const TGNetObject& object);
  // The given slots of an object, as steps from what was last sent of it
  // where that is shorter.
  void change(const TGNetObject& object, std::uint32_t id, std::uint32_t slots);
  // Closes `count` objects numbered on from `id` (1 to kMostClosedAtOnce).
  void close(std::uint32_t id, int count = 1);
  static constexpr int kMostClosedAtOnce = 64;
  // A message with every slot written; false (and nothing written) when it
  // cannot fit in one packet.
  bool message(const TGNetObject& object);

  // The packets written since the last clear, each at most maxPacketBytes.
  std::size_t packetCount() const { return used_; }
  std::string_view packet(std::size_t index) const { return packets_[index].bytes(); }
  // Bytes in all packets.
  std::size_t byteCount() const;
  void clear();

 private:
  // Writes a record, splitting an object's slots over several records when
  // they cannot share one packet.
  void objectRecord(NetRecordKind kind, const TGNetObject& object, std::uint32_t id,
                    std::uint32_t slots, const TGNetObject::Slot* held);
  void writeRecord(NetRecordKind kind, std::uint32_t id, const TGNetObject& object,
                   const std::uint8_t* slots, int count, const TGNetObject::Slot* held,
                   std::uint32_t copiedId = 0);
  // The slots in which `object` differs from `base`; -1 when it cannot copy it.
  static int differingSlots(const TGNetObject& object, const TGNetObject& base,
                            std::uint8_t* slots);
  // The open packet with room for `bytes` more, starting a new one if needed.
  PackedWriter& room(std::size_t bytes);
  // The bytes a slot takes on the wire, given what the receiver holds
  // (null: nothing).
  static std::size_t slotBytes(const TGNetObject& object, int slot, const TGNetObject::Slot* held);

  std::vector<PackedWriter> packets_;
  std::size_t used_ = 0;
  std::uint32_t previousId_ = 0;
  std::size_t maxPacketBytes_;
};

class NetWireReader {
 public:
  explicit NetWireReader(std::string_view packet);

  // Reads the next record. False at the end of the packet or on bad data.
  bool next(NetRecord& record);
  // Whether the packet held bad data, and what was wrong.
  bool failed() const { return problem_ != nullptr; }
  const char* problem() const { return problem_; }

 private:
  bool fail(const char* problem);

  PackedReader reader_;
  std::uint32_t previousId_ = 0;
  const char* problem_ = nullptr;
};
