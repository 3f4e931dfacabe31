/*
 * Exercises sprites and their emitters inside a world fixture whose net host runs over an
 * in-memory transport. A sprite can be published as a replicated object or mirrored from one.
 * Frames last 1000/45 ms, so 45 updates make one second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/log.h"
#include "net/net_session_state.h"
#include "net/tg_net_host.h"
#include "platform/memory_transport.h"
#include "sim/effects.h"
#include "sim/emitter.h"
#include "sim/sprite.h"
#include "sim/world_lists.h"
#include "stage/world_fixture.h"

namespace {

class Sprites : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    host_ = makeRef<TGNetHost>(std::make_unique<MemoryTransport>(makeRef<MemoryNetwork>()));
  }
  void TearDown() override {
    // Session state is reset before the host goes, because a test may have stored host_ in it, as
    // the text-publishing test does.
    resetNetSessionState();
    host_ = nullptr;
    WorldFixture::TearDown();
  }
  // A mirror of a replicated object of this host, on the layer of slot 2.
  Ref<Sprite> mirror(const Ref<TGNetObject>& object) {
    auto sprite = makeRef<Sprite>();
    sprite->netObject = object;
    // Int slot 2 carries the layer: the mirror test puts 3 there and finds the sprite on layer 3.
    sprite->layer = object->GetInt(2);
    sprite->init();
    sprite->syncToNetObject();
    return sprite;
  }
  Ref<TGNetHost> host_;
};

TEST_F(Sprites, FloatingTextRisesAndEnds) {
  Ref<Sprite> text = stage().createText("x2!", 100, 50, 1000);
  EXPECT_EQ(text->text, "x2!");
  EXPECT_TRUE(text->inWorld());
  EXPECT_FLOAT_EQ(text->movrot, 270);
  EXPECT_FLOAT_EQ(text->speed, 25);
  float startY = text->y;
  // 45 frames of 1000/45 ms are one second, so at speed 25 and heading 270 the text climbs 25
  // pixels.
  for (int frame = 0; frame < 45; ++frame) text->update();
  EXPECT_NEAR(startY - text->y, 25.0f, 0.01f);  // one second: 25 pixels up
  EXPECT_FALSE(text->inWorld());                // and its 1000 ms are over
}

TEST_F(Sprites, AFloatingTextReachesThePlayersWithItsPlaceAndWords) {
  // With a net host in the session, createText also publishes the text as a replicated object in
  // netSprite.
  netSessionState().netHost = host_;
  Ref<Sprite> text = stage().createText("High five!", 100, 50, 1000);
  ASSERT_TRUE(text->netSprite);
  namespace slot = net_sprite_slot;
  const TGNetObject& o = *text->netSprite;
  EXPECT_EQ(o.GetString(slot::text), "High five!");
  EXPECT_FLOAT_EQ(o.GetFloat(slot::x), text->x);
  EXPECT_FLOAT_EQ(o.GetFloat(slot::y), 50);
  EXPECT_FLOAT_EQ(o.GetFloat(slot::movrot), -90);  // headings travel folded into -180..180
  EXPECT_FLOAT_EQ(o.GetFloat(slot::speed), 25);
}

TEST_F(Sprites, AStageSpriteThatAScriptInitsAgainIsListedOnce) {
  // The effect script calls sprite.init() once more; the checks below show this adds no second
  // list entry and puts the sprite on no layer.
  effectScript("again", "function init() sprite.init() end\n");
  startLogCapture();
  Ref<Sprite> made = stage().createSprite("spark.png", 10, 20, 3, 0, 0);
  stopLogCapture();
  Ref<Emitter> runner = spawnEmitter("again", 0);  // runs sprite.init() from a script
  std::size_t onLayers = 0;
  for (const RefList<Sprite>& layer : effects().spriteLayers) onLayers += layer.size();
  EXPECT_EQ(simWorld().spriteList.size(), 1u);
  EXPECT_EQ(onLayers, 0u) << "drawn through its mirror only, never from a layer too";
  EXPECT_EQ(made->className(), "sprite");
  EXPECT_FALSE(made->onLayer());
}

TEST_F(Sprites, ColourSchemesAreClampedToThePaintSchemes) {
  auto sprite = makeRef<Sprite>();
  sprite->gfxPath = std::string(VANTREL_DATA_DIR) + "/gfx/effectGraphics/spark.png";
  sprite->setGraphic();
  ASSERT_TRUE(sprite->gfx[0]);
  std::size_t before = spriteColourVariantCount();
  struct Case {
    int scheme, expected;
  } cases[] = {{3, 3}, {9, 8}, {500, 8}, {2147483647, 8}, {-7, 0}, {-2147483647 - 1, 0}, {8, 8}};
  for (const Case& c : cases) {
    sprite->recalc_color(c.scheme);
    EXPECT_EQ(sprite->colorTarget, c.expected) << c.scheme;
    EXPECT_EQ(sprite->color, c.expected) << c.scheme;
  }
  // After 1000 schemes the variant cache grows by at most 8, since every scheme above 8 clamps
  // onto one already painted.
  for (int scheme = 0; scheme < 1000; ++scheme) sprite->recalc_color(scheme);
  EXPECT_LE(spriteColourVariantCount() - before, 8u) << "one variant per painted scheme";
}

TEST_F(Sprites, InitPutsASpriteOnItsLayerOnceAndRemoveTakesItOff) {
  auto sprite = makeRef<Sprite>();
  sprite->layer = 40;
  sprite->init();
  sprite->init();
  EXPECT_EQ(sprite->className(), "sprite");
  EXPECT_EQ(sprite->ignoreCollisions, 1);
  // Layer 40 is beyond the last list, and the sprite lands on list 8.
  EXPECT_EQ(effects().spriteLayers[8].size(), 1u);
  sprite->remove();
  EXPECT_EQ(effects().spriteLayers[8].size(), 0u);
  EXPECT_FALSE(sprite->onLayer());
}

TEST_F(Sprites, MirrorCopiesItsObjectAndLeavesWhenItCloses) {
  Ref<TGNetObject> object = host_->CreateObject();
  // The slots read back below are 1 identity, 2 layer, 9 and 10 position, 11 rotation, 14 alpha,
  // 16 image path, 18 text and 21 faction.
  object->SetInt(0, 2);
  object->SetInt(1, 7);
  object->SetInt(2, 3);
  object->SetFloat(9, 10);
  object->SetFloat(10, 20);
  object->SetFloat(11, 45);
  object->SetFloat(14, 0.5f);
  object->SetString(16, "../../secret.png");  // never leaves the image folder
  object->SetString(18, "hello");
  object->SetInt(21, 3);
  object->SetInt(25, 1);
  Ref<Sprite> sprite = mirror(object);
  EXPECT_EQ(effects().spriteLayers[3].size(), 1u);
  EXPECT_FLOAT_EQ(sprite->x, 10);
  EXPECT_FLOAT_EQ(sprite->rot, 45);
  EXPECT_FLOAT_EQ(sprite->alpha, 0.5f);
  EXPECT_EQ(sprite->text, "hello");
  EXPECT_EQ(sprite->faction, 3);
  // The path that climbs out of the image folder is dropped, which leaves gfxPath empty.
  EXPECT_EQ(sprite->gfxPath, "");
  EXPECT_EQ(sprite->mirrorIdentity(), 7);
  EXPECT_EQ(findLayerSpriteByIdentity(7), sprite);

  object->SetFloat(9, 10 + 10);  // 10 px right in one 22.2 ms frame
  sprite->syncToNetObject();
  EXPECT_NEAR(sprite->movrot, 0, 1e-4);
  // Moving 10 px in one 1000/45 ms frame is 10 × 45 = 450 px per second, at heading 0.
  EXPECT_NEAR(sprite->speed, 450, 0.1);

  // While the object is still open, cleanup keeps the mirror on its layer; only after Close does
  // it take the mirror off.
  sprite->cleanUpNetObject();
  EXPECT_TRUE(sprite->onLayer());
  object->Close();  // never synced: a zombie
  sprite->cleanUpNetObject();
  EXPECT_FALSE(sprite->onLayer());
}

TEST_F(Sprites, AttachedEmitterFollowsItsSprite) {
  Ref<TGNetObject> object = host_->CreateObject();
  object->SetInt(0, 2);
  object->SetInt(1, 9);
  object->SetFloat(9, 100);
  object->SetFloat(10, 100);
  object->SetFloat(11, -90);  // facing up: offsets turn by rot + 90 = 0
  object->SetFloat(12, 2);
  Ref<Sprite> ship = mirror(object);

  EmitterMessage message;
  message.text = "[gfxfile]spark.png";
  message.name = "trail";
  message.num = -1;
  message.interval = 10;
  message.x = 10;
  message.y = 0;
  // attachIDNUM 9 matches the identity in slot 1 of the mirrored ship, so the emitter is bound to
  // that sprite.
  message.attachIDNUM = 9;
  message.onscreenOverride = 1;
  receiveEmitterMessage(message);
  Ref<Emitter> emitter = effects().emitterList.first();
  ASSERT_TRUE(emitter);
  EXPECT_EQ(emitter->attachSprite, ship);
  updateEmitters();
  ASSERT_EQ(effects().particles.count(), 1u);
  const Particle& p = effects().particles.layer(0)[0];
  EXPECT_NEAR(p.x, 120, 1e-3);  // 100 + 10 x scale 2
  EXPECT_NEAR(p.y, 100, 1e-3);

  ship->remove();  // the followed sprite leaves: so does the emitter
  updateEmitters();
  EXPECT_EQ(effects().emitterList.size(), 0u);
}

TEST_F(Sprites, EmittersOnlyEmitOnScreenUnlessTheyInsist) {
  Ref<Emitter> e = spawnEmitter("", 1);
  e->num = 5;
  e->x = 1.0e6f;  // far off screen
  e->gfxFileList = {"spark.png"};
  // The emitter still counts its five particles but makes none, because it is off screen and does
  // not set onscreenOverride.
  updateEmitters();
  EXPECT_EQ(e->emittednum, 5);  // counted all the same
  EXPECT_EQ(effects().particles.count(), 0u);
}

}  // namespace
