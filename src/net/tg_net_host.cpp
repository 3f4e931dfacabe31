/*
 * Keeps one list of replicated objects: local ones it numbers and sends to every peer, and mirrors
 * of each peer's objects, rebuilt from that peer's records. Sync runs fixed steps: remove the
 * objects flagged last time, move transport events into per-peer inboxes, write this sync's local
 * creations, changes and closings (or a full snapshot for new peers) and send them, apply the
 * queued packets, then flag closed and zombie objects to leave next time. Per peer it holds the
 * mirrors by number, the highest number created, the text bytes held against a limit, and a count
 * of dropped bad records.
 */
#include "net/tg_net_host.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <string>
#include <utility>

#include "base/log.h"
#include "platform/enet_transport.h"

namespace {
std::string peerName(NetPeerId id) {
  return "peer " + std::to_string(id);
}

// Problem text shared by the creation, change and message cases where resolveSteps refuses a
// record.
const char* const kBadStep = "a step from a slot that holds no such number";
}  // namespace

TGNetHost::TGNetHost() : TGNetHost(std::make_unique<EnetTransport>()) {}

// Both writers are sized to the transport's largest packet, so every packet they produce goes out
// in one send.
TGNetHost::TGNetHost(std::unique_ptr<NetTransport> transport)
    : transport_(std::move(transport)),
      outObjects_(transport_->maxPacketBytes()),
      outSnapshot_(transport_->maxPacketBytes()) {}

TGNetHost::~TGNetHost() {
  // Close turns every peer's mirrors into zombies and drops the peers before the object list is
  // emptied below.
  Close();
  // Targets may point back at objects of this host (a player object and its
  // input object hold each other): let go of them so both can be freed.
  objects_.forEach([](TGNetObject& object) {
    object.target_ = nullptr;
    object.link_ = nullptr;
  });
  objects_.clear();
}

int TGNetHost::Listen(int port, std::string_view bindAddress) {
  if (transport_->listen(port, bindAddress)) {
    // Logs the port the transport reports bound, not the one asked for.
    printLog("net: listening on UDP port " + std::to_string(transport_->boundPort()));
    return 1;
  }
  printLog("net: could not listen on UDP port " + std::to_string(port));
  return 0;
}

int TGNetHost::ListeningPort() const {
  return transport_->boundPort();
}

// Only one host connection at a time; serverConnected_ turns true only when handleEvent sees the
// connected event for this peer.
int TGNetHost::BeginConnect(std::string_view address, int port) {
  if (serverPeer_ != 0) {
    printLog("net: already connected or connecting to a host");
    return 0;
  }
  NetPeerId peer = transport_->connect(address, port);
  if (peer == 0) {
    printLog("net: cannot connect to " + std::string(address) + ":" + std::to_string(port));
    return 0;
  }
  serverPeer_ = peer;
  serverConnected_ = false;
  return 1;
}

// Blocks, servicing the transport in slices of at most 20 ms (a 50 ms timeout waits 20, 20, then
// 10) until connected, until a disconnected event clears serverPeer_, or until the deadline;
// events from other peers are handled on the way.
int TGNetHost::Connect(std::string_view address, int port, int timeoutMs) {
  if (!BeginConnect(address, port)) return 0;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (serverPeer_ != 0 && !serverConnected_) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) break;
    NetEvent event;
    if (transport_->service(event, static_cast<int>(std::min<long long>(left.count(), 20))))
      handleEvent(event);
  }
  const std::string where = std::string(address) + ":" + std::to_string(port);
  if (serverConnected_) {
    printLog("net: connected to " + where);
    return 1;
  }
  // serverPeer_ may already be 0 when a disconnected event ended the attempt.
  if (serverPeer_ != 0) transport_->disconnect(serverPeer_);
  serverPeer_ = 0;
  printLog("net: could not connect to " + where + " within " + std::to_string(timeoutMs) + " ms");
  return 0;
}

// Mirrors become zombies but stay in the object list; the next Sync's flagLeavingObjects and
// retireLeavingObjects remove them.
void TGNetHost::Close() {
  transport_->close();
  for (auto& peer : peers_) loseMirrors(*peer);
  peers_.clear();
  selfMessages_.clear();
  serverPeer_ = 0;
  serverConnected_ = false;
}

// Lost peers are still found here until applyIncoming erases them.
TGNetHost::Peer* TGNetHost::findPeer(NetPeerId id) {
  for (auto& peer : peers_)
    if (peer->id == id) return peer.get();
  return nullptr;
}

// The peer stays in the list as lost and its queued packets are dropped; its mirrors turn into
// zombies, and serverPeer_ is cleared, in the next applyIncoming.
void TGNetHost::DisconnectPeer(NetPeerId id) {
  Peer* peer = findPeer(id);
  if (!peer || peer->lost) return;
  transport_->disconnect(id);
  peer->inbox.clear();
  peer->lost = true;
  if (id == serverPeer_) serverConnected_ = false;
}

int TGNetHost::PeerCount() const {
  return static_cast<int>(
      std::count_if(peers_.begin(), peers_.end(), [](const auto& peer) { return !peer->lost; }));
}

void TGNetHost::addObject(const Ref<TGNetObject>& object) {
  object->link_ = objects_.addLast(object);
}

// Numbers rise by one per object, which receivers depend on: a creation must carry a number above
// every earlier one from the same peer.
Ref<TGNetObject> TGNetHost::CreateObject() {
  Ref<TGNetObject> object(new TGNetObject(true, kNetCreated));
  object->id_ = nextId_++;
  addObject(object);
  return object;
}

// Messages join no list and get no number; they exist only until sent or read.
Ref<TGNetObject> TGNetHost::CreateMessage() {
  return Ref<TGNetObject>(new TGNetObject(true, kNetMessage));
}

// A message to this host's own object is copied into selfMessages_ and shows up in the next
// applyIncoming as if received; for a remote owner it is queued in that peer's writer and goes out
// after the object packets.
int TGNetHost::SendMessage(const TGNetObject& message, const TGNetObject& toOwnerOf) {
  if (toOwnerOf.local_) {
    Ref<TGNetObject> copy(new TGNetObject(true, kNetMessage));
    copy->slots_ = message.slots_;
    if (message.texts_)
      copy->texts_ =
          std::make_unique<std::array<std::string, TGNetObject::kSlotCount>>(*message.texts_);
    selfMessages_.push_back(std::move(copy));
    return 1;
  }
  Peer* peer = findPeer(toOwnerOf.owner_);
  if (!peer || peer->lost) return 0;
  if (!peer->outMessages.message(message)) {
    printLog("net: a message too large for one packet was not sent");
    return 0;
  }
  return 1;
}

namespace {
// Returns a snapshot, in list order, of the objects whose state passes keep.
template <class Keep>
std::vector<Ref<TGNetObject>> pick(const RefList<TGNetObject>& objects, Keep keep) {
  std::vector<Ref<TGNetObject>> picked;
  for (auto* link = objects.firstLink(); link; link = link->next)
    if (keep(link->value->State())) picked.push_back(link->value);
  return picked;
}
}  // namespace

std::vector<Ref<TGNetObject>> TGNetHost::CreatedObjects() const {
  return pick(objects_, [](int state) { return state == kNetCreated; });
}

std::vector<Ref<TGNetObject>> TGNetHost::ModifiedObjects() const {
  return pick(objects_, [](int state) { return state == kNetModified; });
}

std::vector<Ref<TGNetObject>> TGNetHost::ClosedObjects() const {
  return pick(objects_, [](int state) { return state == kNetClosed || state == kNetZombie; });
}

// Objects a peer creates, changes or closes in this sync's applyIncoming keep that state until the
// next Sync, where retireLeavingObjects resets or removes them, so the game sees each such event
// for exactly one interval between Syncs.
void TGNetHost::Sync() {
  retireLeavingObjects();
  pumpTransport(0);
  sendLocalChanges();
  applyIncoming();
  flagLeavingObjects();
  transport_->flush();
}

// Clearing target_ breaks the object-to-object references the destructor also breaks, so a removed
// pair can be freed.
void TGNetHost::retireLeavingObjects() {
  objects_.forEach([this](TGNetObject& object) {
    if (object.leaving_) {
      objects_.removeLink(object.link_);
      object.link_ = nullptr;
      object.target_ = nullptr;
    } else if (!object.local_ && (object.state_ == kNetCreated || object.state_ == kNetModified)) {
      object.state_ = kNetSynced;
    }
  });
}

void TGNetHost::flagLeavingObjects() {
  objects_.forEach([](TGNetObject& object) {
    if (object.state_ == kNetClosed || object.state_ == kNetZombie) object.leaving_ = true;
  });
}

// Takes at most limits.maxPacketsPerSync events, waiting only for the first; the rest stay in the
// transport for later syncs.
void TGNetHost::pumpTransport(int waitMs) {
  NetEvent event;
  for (int taken = 0; taken < limits.maxPacketsPerSync; ++taken) {
    if (!transport_->service(event, taken == 0 ? waitMs : 0)) break;
    handleEvent(event);
  }
}

void TGNetHost::handleEvent(NetEvent& event) {
  Peer* peer = findPeer(event.peer);
  switch (event.kind) {
    case NetEvent::Kind::connected:
      if (!peer) {
        peers_.push_back(std::make_unique<Peer>(transport_->maxPacketBytes()));
        peers_.back()->id = event.peer;
        printLog("net: " + peerName(event.peer) + " connected");
      }
      if (event.peer == serverPeer_) serverConnected_ = true;
      break;
    case NetEvent::Kind::received:
      if (!peer || peer->lost) break;
      // Nothing a writer here produces is larger, so such a packet is refused before it is queued.
      if (event.data.size() > transport_->maxPacketBytes()) {
        dropBadInput(*peer, "oversized packet");
        break;
      }
      // Queued, not applied: records are applied in applyIncoming, after this sync's local changes
      // are sent.
      peer->inbox.push_back(std::move(event.data));
      break;
    case NetEvent::Kind::disconnected:
      if (peer) peer->lost = true;
      if (event.peer == serverPeer_) {
        if (!serverConnected_) serverPeer_ = 0;  // the attempt failed
        serverConnected_ = false;
      }
      break;
  }
}

void TGNetHost::sendPackets(Peer& peer, const NetWireWriter& writer) {
  for (std::size_t i = 0; i < writer.packetCount(); ++i) {
    std::string_view packet = writer.packet(i);
    // Only sends the transport accepts count toward bytesSent_.
    if (transport_->send(peer.id, packet)) bytesSent_ += packet.size();
  }
}

void TGNetHost::sendLocalChanges() {
  // Objects that close in this sync can no longer be copied from: their
  // closing may reach a peer before a creation copying them.
  std::erase_if(recentCreations_, [](const Ref<TGNetObject>& object) {
    return object->state_ != kNetCreated && object->state_ != kNetModified &&
           object->state_ != kNetSynced;
  });

  outObjects_.clear();
  objects_.forEach([this](TGNetObject& object) {
    if (!object.local_) return;
    switch (object.state_) {
      // announced_ marks an object peers know of: only such objects send a closing or appear in
      // snapshots.
      case kNetCreated:
        writeCreation(outObjects_, recentCreations_, object);
        object.announced_ = true;
        object.state_ = kNetSynced;
        break;
      case kNetModified:
        // Only the slots changed since the last sync are written; a change that left the mask
        // empty writes nothing.
        if (object.changedSlots_) outObjects_.change(object, object.id_, object.changedSlots_);
        object.state_ = kNetSynced;
        break;
      case kNetClosed:
        // An object closed before any Sync announced it sends nothing; closeSent_ also keeps it
        // out of snapshots.
        if (object.announced_ && !object.closeSent_) {
          closing_.push_back(object.id_);
          object.closeSent_ = true;
        }
        break;
      default:
        break;
    }
    // Steps in later changes start from what every peer now holds.
    for (std::uint32_t changed = object.changedSlots_; changed != 0; changed &= changed - 1) {
      // The loop clears the lowest set bit each pass and countr_zero gives its slot: changed =
      // 0b1010 visits slots 1 and then 3.
      const int slot = std::countr_zero(changed);
      object.sent_[slot] = object.slots_[slot];
    }
    object.changedSlots_ = 0;
  });

  // Closings go last, objects numbered one after the other together (a
  // creation never copies a closing object, so none needs them sooner).
  std::sort(closing_.begin(), closing_.end());
  for (std::size_t first = 0; first < closing_.size();) {
    std::size_t end = first + 1;
    while (end < closing_.size() && closing_[end] == closing_[end - 1] + 1 &&
           end - first < NetWireWriter::kMostClosedAtOnce)
      ++end;
    outObjects_.close(closing_[first], static_cast<int>(end - first));
    first = end;
  }
  closing_.clear();

  // Peers that joined since the last sync get every live object as it now
  // stands instead of this sync's changes (steps from values they never had).
  bool anyNewPeer = std::any_of(peers_.begin(), peers_.end(), [](const auto& peer) {
    return peer->needsSnapshot && !peer->lost;
  });
  outSnapshot_.clear();
  if (anyNewPeer) {
    // The snapshot starts its own recent list, so a copy there names only an object written
    // earlier in the same snapshot, which the new peer will hold; objects created this sync are
    // already announced and included.
    std::vector<Ref<TGNetObject>> snapshotCreations;
    objects_.forEach([this, &snapshotCreations](TGNetObject& object) {
      if (object.local_ && object.announced_ && !object.closeSent_)
        writeCreation(outSnapshot_, snapshotCreations, object);
    });
  }

  for (auto& peer : peers_) {
    if (peer->lost) continue;
    sendPackets(*peer, peer->needsSnapshot ? outSnapshot_ : outObjects_);
    peer->needsSnapshot = false;
    sendPackets(*peer, peer->outMessages);
    peer->outMessages.clear();
  }
}

// Picks the candidate whose copy is strictly shorter than a plain creation; copyBytes returns 0
// for a candidate that cannot be copied.
void TGNetHost::writeCreation(NetWireWriter& writer, std::vector<Ref<TGNetObject>>& recent,
                              TGNetObject& object) {
  // The cheapest copy among the objects written just before (a burst of
  // shots from one gun differs in little more than place and direction).
  const TGNetObject* best = nullptr;
  std::size_t bestBytes = NetWireWriter::createBytes(object);
  for (const Ref<TGNetObject>& candidate : recent) {
    std::size_t bytes = NetWireWriter::copyBytes(object, *candidate);
    if (bytes != 0 && bytes < bestBytes) {
      best = candidate.get();
      bestBytes = bytes;
    }
  }
  if (best)
    writer.createLike(object, object.id_, *best, best->id_);
  else
    writer.create(object, object.id_);
  constexpr std::size_t kRecentCreations = 8;
  // recent holds the last eight creations, dropping the oldest first, and keeps each object alive
  // through its Ref.
  if (recent.size() == kRecentCreations) recent.erase(recent.begin());
  recent.push_back(Ref<TGNetObject>(&object));
}

// Self messages come first, then each peer's packets in arrival order; packets that arrived before
// a disconnected event are still applied before that peer's mirrors turn into zombies.
void TGNetHost::applyIncoming() {
  messages_.clear();
  for (auto& message : selfMessages_) messages_.push_back(std::move(message));
  selfMessages_.clear();
  for (auto& peer : peers_) {
    peer->messagesThisSync = 0;
    while (!peer->inbox.empty()) {
      applyPacket(*peer, peer->inbox.front());
      peer->inbox.pop_front();
    }
  }
  for (auto& peer : peers_) {
    if (!peer->lost) continue;
    loseMirrors(*peer);
    if (peer->id == serverPeer_) serverPeer_ = 0;
  }
  std::erase_if(peers_, [](const auto& peer) { return peer->lost; });
}

void TGNetHost::applyPacket(Peer& peer, std::string_view packet) {
  NetWireReader reader(packet);
  while (reader.next(record_)) applyRecord(peer, record_);
  if (reader.failed()) dropBadInput(peer, reader.problem());
}

// Computes the peer's text total after the record: for a copy all of the base's text is added,
// since the mirror duplicates it. Holding 100 bytes, copying a base with 30 and replacing a
// 10-byte string with 20 bytes gives 100 - 10 + 30 + 20 = 140.
bool TGNetHost::slotsFitBudget(const Peer& peer, const TGNetObject* object, const NetRecord& record,
                               bool copying) const {
  std::size_t added = copying && object ? object->textBytes() : 0, removed = 0;
  for (int i = 0; i < record.slotCount; ++i) {
    const NetSlotValue& value = record.slots[i];
    if (value.type == TGNetSlotType::stringValue) added += value.text.size();
    if (object && object->slots_[value.slot].type == TGNetSlotType::stringValue)
      removed += object->text(value.slot).size();
  }
  return peer.textBytes - removed + added <= limits.maxStringBytesPerPeer;
}

// Text is counted against the peer for objects but not messages; a string slot given another type
// releases its text, and the texts array is made on the first string.
void TGNetHost::applySlots(Peer& peer, TGNetObject& object, NetRecord& record) {
  const bool counted = object.state_ != kNetMessage;
  for (int i = 0; i < record.slotCount; ++i) {
    NetSlotValue& value = record.slots[i];
    TGNetObject::Slot& held = object.slots_[value.slot];
    if (held.type == TGNetSlotType::stringValue) {
      std::string& text = (*object.texts_)[value.slot];
      if (counted) peer.textBytes -= text.size();
      if (value.type != TGNetSlotType::stringValue) text = std::string();
    }
    if (value.type == TGNetSlotType::stringValue) {
      if (!object.texts_)
        object.texts_ = std::make_unique<std::array<std::string, TGNetObject::kSlotCount>>();
      std::string& text = (*object.texts_)[value.slot];
      text = std::move(value.text);
      if (counted) peer.textBytes += text.size();
    }
    held.type = value.type;
    held.bits = value.bits;
  }
}

// Any step needs a held object, so steps in messages and in creations that copy nothing are always
// refused.
bool TGNetHost::resolveSteps(NetRecord& record, const TGNetObject* held) {
  for (int i = 0; i < record.slotCount; ++i) {
    NetSlotValue& value = record.slots[i];
    if (!value.step) continue;
    if (!held) return false;
    const TGNetObject::Slot& slot = held->slots_[value.slot];
    if (!resolveNetStep(value, slot.type, slot.bits)) return false;
  }
  return true;
}

void TGNetHost::applyRecord(Peer& peer, NetRecord& record) {
  switch (record.kind) {
    case NetRecordKind::create: {
      // highestId moves before the later checks, so a creation refused below still uses up its
      // number.
      if (record.id <= peer.highestId)
        return dropBadInput(peer, "creation of an object number already used");
      peer.highestId = record.id;
      if (peer.mirrors.size() >= limits.maxObjectsPerPeer)
        return dropBadInput(peer, "too many objects");
      const TGNetObject* copied = nullptr;
      if (record.copiedId != 0) {
        auto found = peer.mirrors.find(record.copiedId);
        if (found == peer.mirrors.end())
          return dropBadInput(peer, "creation copying an unknown object");
        copied = found->second.get();
      }
      if (!resolveSteps(record, copied)) return dropBadInput(peer, kBadStep);
      if (!slotsFitBudget(peer, copied, record, true))
        return dropBadInput(peer, "too much text held");
      Ref<TGNetObject> mirror(new TGNetObject(false, kNetCreated));
      mirror->id_ = record.id;
      mirror->owner_ = peer.id;
      if (copied) {
        mirror->slots_ = copied->slots_;
        if (copied->texts_)
          mirror->texts_ =
              std::make_unique<std::array<std::string, TGNetObject::kSlotCount>>(*copied->texts_);
        // Counted here for the copied text; applySlots then subtracts any string it overwrites,
        // matching slotsFitBudget.
        peer.textBytes += mirror->textBytes();
      }
      applySlots(peer, *mirror, record);
      peer.mirrors.emplace(record.id, mirror);
      addObject(mirror);
      return;
    }
    case NetRecordKind::change: {
      auto found = peer.mirrors.find(record.id);
      if (found == peer.mirrors.end()) return dropBadInput(peer, "change of an unknown object");
      TGNetObject& mirror = *found->second;
      if (!resolveSteps(record, &mirror)) return dropBadInput(peer, kBadStep);
      if (!slotsFitBudget(peer, &mirror, record)) return dropBadInput(peer, "too much text held");
      applySlots(peer, mirror, record);
      // A mirror created in this sync stays Created, so the game sees one creation rather than a
      // change.
      if (mirror.state_ != kNetCreated) mirror.state_ = kNetModified;
      return;
    }
    case NetRecordKind::close: {
      // Every number is checked first, so a run with one unknown object closes none of them.
      for (std::uint32_t i = 0; i < record.closeCount; ++i)
        if (!peer.mirrors.contains(record.id + i))
          return dropBadInput(peer, "closing of an unknown object");
      for (std::uint32_t i = 0; i < record.closeCount; ++i) {
        auto found = peer.mirrors.find(record.id + i);
        // The mirror leaves the map but stays in the object list as closed until flagged and
        // retired.
        found->second->state_ = kNetClosed;
        peer.textBytes -= found->second->textBytes();
        peer.mirrors.erase(found);
      }
      return;
    }
    case NetRecordKind::message: {
      // messagesThisSync is reset for each peer at the start of applyIncoming.
      if (++peer.messagesThisSync > limits.maxMessagesPerSync)
        return dropBadInput(peer, "too many messages in one sync");
      if (!resolveSteps(record, nullptr)) return dropBadInput(peer, kBadStep);
      Ref<TGNetObject> message(new TGNetObject(false, kNetMessage));
      message->owner_ = peer.id;
      applySlots(peer, *message, record);
      messages_.push_back(std::move(message));
      return;
    }
  }
}

void TGNetHost::dropBadInput(Peer& peer, const std::string& problem) {
  ++droppedRecords_;
  // Only the first drop from a peer is logged; loseMirrors reports the total.
  if (peer.dropped++ == 0)
    printLog("net: dropped bad input from " + peerName(peer.id) + " (" + problem +
             "); more from it is dropped without a word");
}

// Called from Close and, for peers marked lost, from applyIncoming; it zeroes the text count
// because no mirrors remain.
void TGNetHost::loseMirrors(Peer& peer) {
  for (auto& [id, mirror] : peer.mirrors) mirror->state_ = kNetZombie;
  printLog("net: " + peerName(peer.id) + " lost; " + std::to_string(peer.mirrors.size()) +
           " of its objects are zombies" +
           (peer.dropped ? "; " + std::to_string(peer.dropped) + " bad records dropped" : ""));
  peer.mirrors.clear();
  peer.textBytes = 0;
  peer.lost = true;
}
