#pragma once
// The network host of a session: it listens for peers and/or connects to one,
// owns the local replicated objects, mirrors its peers' objects, and once per
// frame (`Sync`) sends its changes and takes in theirs. It lists every object
// it knows (its own at once, mirrors from the sync that brought them) and the
// messages that arrived in the last sync.
//
// Every peer may create, change and close only its own objects; bad or
// hostile input is dropped whole, logged once per peer, and never applied.
// A peer's updates to one object in one sync are applied together, in the
// order they were sent. Objects closed (or lost) stay listed, in their closed
// or zombie state, until the sync after the one that closed them; an object
// leaving the list lets go of its target (targets often point back at objects
// that hold it), and so does every object when the host goes.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/object.h"
#include "base/ref_list.h"
#include "net/net_wire.h"
#include "net/tg_net_object.h"
#include "platform/net_transport.h"

// What one peer may hold and send. The string size limit is
// TGNetObject::kMaxStringBytes.
struct TGNetLimits {
  std::size_t maxObjectsPerPeer = 32768;
  std::size_t maxStringBytesPerPeer = 64 * 1024 * 1024;
  int maxMessagesPerSync = 1024;
  int maxPacketsPerSync = 4096;
};

class TGNetHost : public Object {
 public:
  // A host over ENet.
  TGNetHost();
  // A host over any transport (tests use MemoryTransport).
  explicit TGNetHost(std::unique_ptr<NetTransport> transport);
  ~TGNetHost() override;

  TGNetLimits limits;

  // Listens on a UDP port (0 = any free one) on every interface, or on
  // `bindAddress`. 1 on success, 0 when the port cannot be bound.
  int Listen(int port, std::string_view bindAddress = {});
  // The port listened on, 0 when not listening.
  int ListeningPort() const;
  // Connects to a host and waits up to `timeoutMs` for it: 1 when connected,
  // 0 on failure or time-out.
  int Connect(std::string_view address, int port, int timeoutMs);
  // Starts connecting without waiting; `Sync` completes it. 0 when the
  // address cannot be used.
  int BeginConnect(std::string_view address, int port);
  // Whether the connection made by Connect/BeginConnect is up.
  bool IsConnected() const { return serverPeer_ != 0 && serverConnected_; }
  // Disconnects every peer and stops listening; objects stay readable.
  void Close();

  // Once per frame: sends local creations, changes, closings and messages to
  // every peer, takes in the peers' updates, and moves every state on.
  void Sync();
  // Waits up to `waitMs` for network traffic and keeps it for the next sync
  // (a loop with nothing else to do calls this instead of spinning).
  void Wait(int waitMs) { pumpTransport(waitMs); }

  // Every object, local and remote, in the order they became known.
  RefList<TGNetObject>& Objects() { return objects_; }
  // The objects in state created, modified, or closed/zombie.
  std::vector<Ref<TGNetObject>> CreatedObjects() const;
  std::vector<Ref<TGNetObject>> ModifiedObjects() const;
  std::vector<Ref<TGNetObject>> ClosedObjects() const;
  // The messages received in the last sync.
  const std::vector<Ref<TGNetObject>>& Messages() const { return messages_; }

  // A new local object, listed at once in state created.
  Ref<TGNetObject> CreateObject();
  // A new message object to fill and send.
  Ref<TGNetObject> CreateMessage();
  // Sends a message (as it is now) to the owner of an object at the next
  // sync; a message to this host's own object arrives here at the next sync.
  // 0 when the owner is gone.
  int SendMessage(const TGNetObject& message, const TGNetObject& toOwnerOf);

  // Ends the connection of a peer this host no longer serves: its packets
  // still waiting are dropped, and at the next sync its objects turn zombie.
  void DisconnectPeer(NetPeerId peer);
  // Connected peers.
  int PeerCount() const;
  // Bad records dropped so far, from all peers.
  std::uint64_t DroppedRecords() const { return droppedRecords_; }
  // Bytes handed to the transport so far.
  std::uint64_t BytesSent() const { return bytesSent_; }

 private:
  struct Peer {
    NetPeerId id = 0;
    std::unordered_map<std::uint32_t, Ref<TGNetObject>> mirrors;
    std::deque<std::string> inbox;  // packets waiting for the next sync
    NetWireWriter outMessages;
    std::uint32_t highestId = 0;
    std::size_t textBytes = 0;
    int messagesThisSync = 0;
    std::uint64_t dropped = 0;
    bool needsSnapshot = true;
    bool lost = false;
    explicit Peer(std::size_t maxPacketBytes) : outMessages(maxPacketBytes) {}
  };

  Peer* findPeer(NetPeerId id);
  void addObject(const Ref<TGNetObject>& object);
  // Takes every waiting transport event (bounded), waiting up to waitMs for the first.
  void pumpTransport(int waitMs);
  void handleEvent(NetEvent& event);
  void retireLeavingObjects();
  void sendLocalChanges();
  void sendPackets(Peer& peer, const NetWireWriter& writer);
  void applyIncoming();
  void applyPacket(Peer& peer, std::string_view packet);
  void applyRecord(Peer& peer, NetRecord& record);
  void applySlots(Peer& peer, TGNetObject& object, NetRecord& record);
  // Turns the record's steps into values from what `held` holds (null:
  // nothing); false when a step has nothing to start from.
  static bool resolveSteps(NetRecord& record, const TGNetObject* held);
  // Whether a peer's text stays within its budget after the record; a
  // copying creation also brings the text of the object it copies.
  bool slotsFitBudget(const Peer& peer, const TGNetObject* object, const NetRecord& record,
                      bool copying = false) const;
  // Writes a creation, as a copy of one of the `recent` creations when that
  // is shorter, and remembers it among them.
  void writeCreation(NetWireWriter& writer, std::vector<Ref<TGNetObject>>& recent,
                     TGNetObject& object);
  void dropBadInput(Peer& peer, const std::string& problem);
  void loseMirrors(Peer& peer);
  void flagLeavingObjects();

  std::unique_ptr<NetTransport> transport_;
  RefList<TGNetObject> objects_;
  std::vector<Ref<TGNetObject>> messages_;
  std::vector<Ref<TGNetObject>> selfMessages_;  // sent to ourselves, delivered at the next sync
  std::vector<std::unique_ptr<Peer>> peers_;    // in connection order
  NetWireWriter outObjects_;
  NetWireWriter outSnapshot_;
  std::vector<Ref<TGNetObject>> recentCreations_;  // live objects a creation may copy
  std::vector<std::uint32_t> closing_;             // objects closing in this sync
  NetRecord record_;
  std::uint32_t nextId_ = 1;
  NetPeerId serverPeer_ = 0;
  bool serverConnected_ = false;
  std::uint64_t droppedRecords_ = 0;
  std::uint64_t bytesSent_ = 0;
};
