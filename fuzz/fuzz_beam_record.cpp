// Feeds arbitrary slot values to a beam record, as a peer's mirror of one
// would carry them, and traces and draws it: the record is read into a beam
// graphic (refused when out of range) and traced across an arena with a
// ship in it. Nothing may crash, hang or read outside a buffer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/log.h"
#include "base/packed_reader.h"
#include "net/net_session_state.h"
#include "net/tg_net_host.h"
#include "platform/memory_transport.h"
#include "sim/beam.h"
#include "stage/battle_harness.h"
#include "stage/world_step.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  startLogCapture();
  netSessionState().netHost =
      makeRef<TGNetHost>(std::make_unique<MemoryTransport>(makeRef<MemoryNetwork>()));
  {
    BattleHarness battle(4, 4, 1);
    battle.addShip(200, 0, 0, 0);
    enterWorldIntoGrid(battle.stage());
    Ref<TGNetObject> record = makeBeamRecord(0, 0, 0, 0, 0);
    PackedReader reader(bytes);
    for (int slot = beam_slot::active; slot <= beam_slot::pierce && reader.ok(); ++slot) {
      if (reader.u8() & 1)
        record->SetFloat(slot, reader.f32());
      else
        record->SetInt(slot, reader.i32());
    }
    record->SetInt(beam_slot::kind, beamRecordKind);
    beamGraphicFromRecord(*record);
    int x2 = reader.ok() ? reader.i32() : 0;
    int y2 = reader.ok() ? reader.i32() : 0;
    battle.stage().makeBeam(record.get(), nullptr, 0, 0, x2, y2);
    updateDeflectedBeams(battle.stage().deflectedBeamList);
    updateDeflectedBeams(battle.stage().deflectedBeamList);
  }
  netSessionState().netHost = nullptr;
  stopLogCapture();
  return 0;
}
