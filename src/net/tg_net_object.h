#pragma once
// A replicated object: 32 typed slots (int, float or string) owned by one
// host and mirrored on every peer connected to it, with a state telling what
// happened to it in the last sync. Local objects are written by their owner;
// remote ones (mirrors) only ever change through the owner's updates. A
// message object is a one-off record of slots sent to one peer. The target is
// a local-only reference to any game object, never sent.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/object.h"
#include "base/ref_list.h"
#include "platform/net_transport.h"

// The states of a replicated object, as the game reads them.
enum TGNetState : int {
  kNetZombie = -1,   // gone without a proper close (never synced, or its peer was lost)
  kNetCreated = 1,   // new since the last sync
  kNetModified = 2,  // slots changed in the last sync
  kNetClosed = 3,    // closed: mirrors close at the next sync
  kNetSynced = 4,    // unchanged
  kNetMessage = 5,   // a message object
};

// What a slot holds. A slot never written reads as 0, 0.0 and "".
enum class TGNetSlotType : std::uint8_t { none = 0, intValue = 1, floatValue = 2, stringValue = 3 };

class TGNetObject : public Object {
 public:
  static constexpr int kSlotCount = 32;
  // The longest string a slot holds; room for the largest stage map text.
  static constexpr std::size_t kMaxStringBytes = 512 * 1024;

  ~TGNetObject() override;

  // The state (TGNetState).
  int State() const { return state_; }
  // Closes a local object: one never synced becomes a zombie, a synced one
  // becomes closed and its mirrors close at the next sync. Mirrors and
  // messages are not closed this way.
  void Close();

  // Writers: local objects and messages only; mirrors ignore them, and so do
  // closed objects and slots outside 0..31. A written local object reads as
  // modified until the next sync. Floats are stored finite (NaN as 0); a
  // string longer than kMaxStringBytes is refused and logged.
  void SetInt(int slot, int value);
  void SetFloat(int slot, float value);
  void SetString(int slot, std::string_view value);

  // Readers; a slot of another type is converted (a float truncates to an int,
  // numbers become text, text is read as a number).
  int GetInt(int slot) const;
  float GetFloat(int slot) const;
  std::string GetString(int slot) const;
  // The type of what a slot holds.
  TGNetSlotType SlotType(int slot) const;

  // Whether this process owns the object (local) or mirrors it (remote).
  bool IsLocal() const { return local_; }
  bool IsRemote() const { return !local_; }
  // The peer a mirror or received message came from (0 for local objects):
  // the host tells its clients apart by it, whatever they write in slots.
  NetPeerId OwnerPeer() const { return owner_; }

  // The local-only reference to a game object.
  void SetTarget(Ref<Object> target) { target_ = std::move(target); }
  const Ref<Object>& GetTarget() const { return target_; }

 private:
  friend class TGNetHost;
  friend class NetWireWriter;

  struct Slot {
    std::uint32_t bits = 0;  // the int, or the float's bit pattern
    TGNetSlotType type = TGNetSlotType::none;
  };

  TGNetObject(bool local, int state) : state_(state), local_(local) {}
  static bool validSlot(int slot) { return slot >= 0 && slot < kSlotCount; }
  bool writable() const;
  // Stores a number; marks the slot changed when its value or type differs.
  void storeNumber(int slot, TGNetSlotType type, std::uint32_t bits);
  // Stores text; the same for strings.
  void storeText(int slot, std::string_view text);
  const std::string& text(int slot) const;
  // Bytes held in string slots.
  std::size_t textBytes() const;
  void markWritten();

  std::array<Slot, kSlotCount> slots_{};
  std::unique_ptr<std::array<std::string, kSlotCount>> texts_;  // made on the first string
  std::array<Slot, kSlotCount> sent_{};  // local: the numbers peers hold, as last sent
  std::uint32_t changedSlots_ = 0;       // local: slots to send at the next sync
  int state_;
  bool local_;
  bool announced_ = false;                      // local: its creation has been sent
  bool closeSent_ = false;                      // local: its closing has been sent
  bool leaving_ = false;                        // leaves the host's list at the next sync
  std::uint32_t id_ = 0;                        // the owner's number for it
  NetPeerId owner_ = 0;                         // remote: the peer that owns it
  RefList<TGNetObject>::Link* link_ = nullptr;  // its place in the host's list
  Ref<Object> target_;
};
