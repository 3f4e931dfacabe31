/*
 * Tests for entities mirrored as net sprites. Without a net host, initNetSprite does nothing. With
 * a TGNetHost over an in-memory transport, it creates a net object whose slots are filled from the
 * entity, numbers the sprites in creation order, and sets the entity's size from its image.
 * replicate() refreshes the slots and remove() closes the object. The fixture resets the net
 * session state around each test so a host set by one test does not reach the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "base/log.h"
#include "net/net_session_state.h"
#include "platform/memory_transport.h"
#include "shell/data_directories.h"
#include "sim/hosted_entity.h"
#include "sim/world_lists.h"
#include "stage/world_step.h"

namespace {

// setClass gives the class name "sprite", which only appears once a host exists, as
// NothingWithoutAHost shows.
struct Hosted : hostedEntity {
  void setClass() override { setClassName("sprite"); }
};

class HostedEntity : public ::testing::Test {
 protected:
  void SetUp() override {
    resetNetSessionState();
    network = makeRef<MemoryNetwork>();
  }
  void TearDown() override {
    resetSimWorld();
    resetNetSessionState();
  }
  Ref<MemoryNetwork> network;
};

TEST_F(HostedEntity, NothingWithoutAHost) {
  Hosted e;
  e.initNetSprite("ship.png", 0, 0, 4);
  EXPECT_FALSE(e.netSprite);
  EXPECT_EQ(e.netspriteIDNUM, 0);
  EXPECT_EQ(e.className(), "") << "not even setClass";
  EXPECT_EQ(e.getIDNUM(), 0);
}

TEST_F(HostedEntity, NetSpriteCarriesTheEntity) {
  netSessionState().netHost = makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network));
  Ref<Hosted> first = makeRef<Hosted>();
  Ref<Hosted> second = makeRef<Hosted>();
  first->x = 12.5f;
  first->alpha = 0.5f;
  first->fadeAlpha = 0.5f;
  first->faction = 3;
  first->initNetSprite("ship.png", 1, 1, 4);
  second->setRGB(10, 0, 0);
  second->initNetSprite("other.png", 0, 0, 2);
  ASSERT_TRUE(first->netSprite);
  namespace slot = net_sprite_slot;
  const TGNetObject& o = *first->netSprite;
  EXPECT_EQ(first->className(), "sprite");
  EXPECT_EQ(o.GetInt(slot::kind), 2);
  EXPECT_EQ(first->netspriteIDNUM, 1);
  EXPECT_EQ(second->getIDNUM(), 2);
  EXPECT_EQ(first->RGB, (std::array<int, 3>{255, 255, 255})) << "black becomes white";
  EXPECT_EQ(second->RGB, (std::array<int, 3>{10, 0, 0}));
  EXPECT_EQ(o.GetInt(slot::red), 255);
  EXPECT_EQ(o.GetFloat(slot::x), 12.5f);
  EXPECT_EQ(o.GetFloat(slot::alpha), 0.25f);
  EXPECT_EQ(o.GetString(slot::gfxFile), "ship.png");
  EXPECT_EQ(o.GetInt(slot::gfxDir), 1);
  EXPECT_EQ(o.GetInt(slot::layer), 4);
  EXPECT_EQ(o.GetInt(slot::animated), 1);
  EXPECT_EQ(o.GetInt(slot::faction), 3);
  EXPECT_EQ(o.GetInt(slot::iconable), 1);

  first->y = -7;
  first->replicate();
  EXPECT_EQ(o.GetFloat(slot::y), -7.0f);

  // remove() must drop the object, reset the number to 0, take the entity out of the world, and
  // move the object out of the created state.
  first->enterWorld(simWorld().spriteList);
  Ref<TGNetObject> object = first->netSprite;
  first->remove();
  EXPECT_FALSE(first->netSprite);
  EXPECT_EQ(first->netspriteIDNUM, 0);
  EXPECT_FALSE(first->inWorld());
  EXPECT_NE(object->State(), kNetCreated) << "closed";
}

// The working directory and data directories are switched to the data tree for the lookup and
// restored at the end. A bare name with gfxDir 1 and a data-relative path with gfxDir 2 are found.
// A missing file and paths containing ".." leave the size at 1 × 1.
TEST_F(HostedEntity, SizeComesFromTheImage) {
  netSessionState().netHost = makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network));
  std::filesystem::path previous = std::filesystem::current_path();
  DataDirectories previousDirectories = dataDirectories;
  setDataDirectories(VANTREL_DATA_DIR);
  std::filesystem::current_path(VANTREL_DATA_DIR);
  struct Case {
    const char* file;
    int gfxDir;
    bool found;
  } cases[] = {{"spark.png", 1, true},
               {"gfx/effectGraphics/spark.png", 2, true},
               {"missing.png", 1, false},
               {"../data/gfx/effectGraphics/spark.png", 2, false},
               {"../effectGraphics/spark.png", 0, false}};
  for (const Case& c : cases) {
    Hosted e;
    startLogCapture();
    e.initNetSprite(c.file, c.gfxDir, 0, 4);
    stopLogCapture();
    if (c.found) {
      EXPECT_GT(e.wid, 1) << c.file;
      EXPECT_GT(e.het, 1) << c.file;
    } else {
      EXPECT_EQ(e.wid, 1) << c.file;
      EXPECT_EQ(e.het, 1) << c.file;
    }
    // Each entity is removed so its net object is closed before the next case.
    e.remove();
  }
  std::filesystem::current_path(previous);
  dataDirectories = previousDirectories;
}

// Only an object whose kind is netSpriteKind and whose number is still 0 gets one (1 here), with a
// log line saying so.
TEST_F(HostedEntity, TheWorldStepNumbersNetSpritesWithoutIdentity) {
  netSessionState().netHost = makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network));
  Ref<TGNetObject> bare = netSessionState().netHost->CreateObject();
  bare->SetInt(net_sprite_slot::kind, netSpriteKind);
  Ref<TGNetObject> other = netSessionState().netHost->CreateObject();  // kind 0: left alone
  startLogCapture();
  giveIdentitiesToNetSprites();
  std::string log = stopLogCapture();
  EXPECT_EQ(bare->GetInt(net_sprite_slot::idnum), 1);
  EXPECT_EQ(other->GetInt(net_sprite_slot::idnum), 0);
  EXPECT_NE(log.find("----- caught netsprite with unassigned IDNUM"), std::string::npos);
}

}  // namespace
