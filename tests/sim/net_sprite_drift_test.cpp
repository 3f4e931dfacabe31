// Net sprites between a host and a client over the in-memory transport: a
// shot is sent once when fired and its mirror flies and fades with it; a turn
// or a jump sends a new anchor at once; a moving entity is sent only now and
// then, a player's ship more closely; anchors out of range are refused.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "net/net_session_state.h"
#include "net/tg_net_host.h"
#include "platform/memory_transport.h"
#include "shell/frame_clock.h"
#include "sim/hosted_entity.h"
#include "sim/shot.h"
#include "sim/sprite.h"
#include "stage/world_fixture.h"

namespace {

struct Mover : hostedEntity {
  double slack = 1.0;
  void setClass() override { setClassName("sprite"); }
  double netDriftSlack() const override { return slack; }
};

class NetSpriteDrift : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    resetNetSessionState();
    ASSERT_EQ(server_->Listen(0), 1);
    ASSERT_EQ(client_->BeginConnect("127.0.0.1", server_->ListeningPort()), 1);
    for (int i = 0; i < 2; ++i) {
      server_->Sync();
      client_->Sync();
    }
    ASSERT_EQ(server_->PeerCount(), 1);
    netSessionState().netHost = server_;
  }
  void TearDown() override {
    if (mirror_) mirror_->remove();
    mirror_ = nullptr;
    resetNetSessionState();
    WorldFixture::TearDown();
  }

  // One frame as the host and a client run it: the world step (`step`, then
  // the entity's replication), the sync, and the client's mirror frame.
  // Returns the bytes the host sent.
  std::uint64_t frame(hostedEntity& entity, const std::function<void()>& step) {
    advanceSimFrame();
    step();
    entity.replicate();
    const std::uint64_t before = server_->BytesSent();
    server_->Sync();
    client_->Sync();
    for (auto* link = client_->Objects().firstLink(); link && !mirror_; link = link->next) {
      mirror_ = makeRef<Sprite>();
      mirror_->netObject = link->value;
      mirror_->init();
      mirror_->syncToNetObject();
    }
    if (mirror_) {
      const int state = mirror_->netObject->State();
      EXPECT_TRUE(
          mirror_->followNetObject(simFrameMs(), state == kNetCreated || state == kNetModified));
    }
    return server_->BytesSent() - before;
  }

  // The mirror shows the entity within the tolerances (times `slack`).
  void expectMirrorShows(const hostedEntity& entity, double slack, const std::string& when) {
    ASSERT_TRUE(mirror_) << when;
    EXPECT_NEAR(mirror_->x, entity.x, drift_tolerance::pixels * slack) << when;
    EXPECT_NEAR(mirror_->y, entity.y, drift_tolerance::pixels * slack) << when;
    EXPECT_NEAR(std::remainder(mirror_->rot - entity.rot, 360.0), 0,
                drift_tolerance::degrees * slack)
        << when;
    EXPECT_NEAR(mirror_->scale, entity.scale, drift_tolerance::scale * slack) << when;
    EXPECT_NEAR(mirror_->alpha, entity.fadeAlpha * entity.alpha, drift_tolerance::alpha * slack)
        << when;
  }

  // A shot fired in the first frame's step, as a gun fires it.
  Ref<Shot> fireShot(float movrot) {
    auto shot = makeRef<Shot>();
    shot->x = -100;
    shot->y = 50;
    shot->speed = 700;
    shot->movrot = movrot;
    shot->setRange(650);
    return shot;
  }
  void shotStep(Shot& shot, bool fired) {
    if (!fired) shot.init("shot_pulse.png", 0, 2);
    shot.update();
    if (shot.inWorld()) shot.physics();
  }

  Ref<MemoryNetwork> network_ = makeRef<MemoryNetwork>();
  Ref<TGNetHost> server_ = makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network_));
  Ref<TGNetHost> client_ = makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network_));
  Ref<Sprite> mirror_;
};

TEST_F(NetSpriteDrift, AShotIsSentOnceAndItsMirrorFliesAndFadesWithIt) {
  Ref<Shot> shot = fireShot(30);
  EXPECT_GT(frame(*shot, [&] { shotStep(*shot, false); }), 0u) << "fired";
  int frames = 1;
  std::uint64_t laterBytes = 0;
  while (shot->inWorld()) {
    expectMirrorShows(*shot, 1.0, "frame " + std::to_string(frames));
    if (HasFailure()) return;
    laterBytes += frame(*shot, [&] { shotStep(*shot, true); });
    ++frames;
  }
  EXPECT_GT(frames, 40) << "it flew its range, fading at the end";
  // Nothing but its closing (version byte, head, number) after it was fired.
  EXPECT_LE(laterBytes, 1u + 1 + 5);
  EXPECT_EQ(mirror_->netObject->State(), kNetClosed);
}

// What happens to a shot in flight, and the mirror is on it at once.
struct Swerve {
  const char* name;
  std::function<void(Shot&)> apply;
};

class ShotSwerves : public NetSpriteDrift, public ::testing::WithParamInterface<Swerve> {};

TEST_P(ShotSwerves, ANewAnchorIsSentAtOnceAndThenNothing) {
  Ref<Shot> shot = fireShot(0);
  frame(*shot, [&] { shotStep(*shot, false); });
  for (int i = 0; i < 5; ++i) EXPECT_EQ(frame(*shot, [&] { shotStep(*shot, true); }), 0u);
  EXPECT_GT(frame(*shot,
                  [&] {
                    GetParam().apply(*shot);
                    shotStep(*shot, true);
                  }),
            0u);
  expectMirrorShows(*shot, 1.0, "right after");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(frame(*shot, [&] { shotStep(*shot, true); }), 0u) << "frame " << i;
    expectMirrorShows(*shot, 1.0, "frame " + std::to_string(i));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ShotSwerves,
                         ::testing::Values(Swerve{"homing_turn", [](Shot& s) { s.movrot += 40; }},
                                           Swerve{"bounce", [](Shot& s) { s.movrot += 180; }},
                                           Swerve{"slowed", [](Shot& s) { s.speed = 200; }},
                                           Swerve{"moved", [](Shot& s) { s.x += 300; }}),
                         [](const auto& param) { return std::string(param.param.name); });

// An entity pushed along (a ship under thrust, turning) is sent only when
// its mirrors would stray; a player's ship is held four times closer.
TEST_F(NetSpriteDrift, AnAcceleratingEntityIsSentNowAndThenWithinItsTolerance) {
  struct Case {
    double slack;
    int mostFramesSent;
  };
  for (Case c : {Case{1.0, 30}, Case{0.25, 60}}) {
    const double slack = c.slack;
    SCOPED_TRACE("slack " + std::to_string(slack));
    auto mover = makeRef<Mover>();
    mover->slack = slack;
    mover->mass = 1;
    mover->initNetSprite("ship.png", 0, 0, 2);
    int framesSent = 0;
    constexpr int kFrames = 90;
    for (int i = 0; i < kFrames; ++i) {
      if (frame(*mover, [&] {
            mover->add_force(static_cast<float>(i), 0.3f);
            mover->rot += 1.5f;
            mover->physics();
          }) > 0)
        ++framesSent;
      expectMirrorShows(*mover, slack, "frame " + std::to_string(i));
      if (HasFailure()) return;
    }
    EXPECT_LE(framesSent, c.mostFramesSent);
    mover->remove();
    frame(*mover, [] {});
    mirror_->remove();
    mirror_ = nullptr;
  }
}

// A ship strafing under a steady sideways push while it turns: its anchors
// carry the push, so the mirror follows the curve and few anchors travel.
TEST_F(NetSpriteDrift, AStrafingEntityCarriesItsPushAndIsSentSeldom) {
  auto mover = makeRef<Mover>();
  mover->mass = 10;
  mover->initNetSprite("ship.png", 0, 0, 2);
  int framesSent = 0;
  for (int i = 0; i < 180; ++i) {
    const float side = i < 90 ? 90.0f : -90.0f;  // the push changes side once
    if (frame(*mover, [&] {
          mover->add_force(mover->rot + side, 0.2f * mover->mass);
          mover->rot += 0.5f;
          mover->physics();
        }) > 0)
      ++framesSent;
    expectMirrorShows(*mover, 1.0, "frame " + std::to_string(i));
    if (HasFailure()) return;
  }
  EXPECT_LE(framesSent, 24);
  EXPECT_NE(mover->netSprite->GetInt(net_sprite_slot::acceleration), 0);
}

// What travels of an anchor: sixteenths of a pixel and of a degree, headings
// folded, pushes in quarters of a px/s^2 and none past what 16 bits hold.
TEST(DriftRounding, ValuesRoundToWhatTravels) {
  struct Case {
    float value, rounded, heading;
  };
  for (Case c :
       {Case{0.0f, 0.0f, 0.0f}, Case{0.03f, 0.0f, 0.0f}, Case{-0.04f, -0.0625f, -0.0625f},
        Case{2559.97f, 2560.0f, 40.0f}, Case{-2560.01f, -2560.0f, -40.0f},
        Case{359.99f, 360.0f, 0.0f}, Case{-179.99f, -180.0f, 180.0f}, Case{180.02f, 180.0f, 180.0f},
        Case{540.0f, 540.0f, 180.0f}, Case{2.0e6f, 2.0e6f, -160.0f}}) {
    SCOPED_TRACE(c.value);
    DriftLook look;
    look.x = c.value;
    look.y = -c.value;
    look.movrot = c.value;
    roundDriftAnchor(look, DriftAnchor::motion);
    EXPECT_EQ(look.x, c.rounded);
    EXPECT_EQ(look.y, -c.rounded);
    EXPECT_EQ(look.movrot, c.heading);
    DriftLook turn;
    turn.rot = c.value;
    roundDriftAnchor(turn, DriftAnchor::turn);
    EXPECT_EQ(turn.rot, c.heading);
  }
  struct Push {
    float x, y, sentX, sentY;
  };
  for (Push p : {Push{200.1f, -0.1f, 200.0f, 0.0f}, Push{-8191.75f, 8191.75f, -8191.75f, 8191.75f},
                 Push{8192.5f, 3.0f, 0.0f, 0.0f}, Push{-0.3f, 1.0e9f, 0.0f, 0.0f}}) {
    DriftLook look;
    look.accelX = p.x;
    look.accelY = p.y;
    roundDriftAnchor(look, DriftAnchor::motion);
    EXPECT_EQ(look.accelX, p.sentX) << p.x;
    EXPECT_EQ(look.accelY, p.sentY) << p.y;
    float x = 1, y = 1;
    unpackDriftAcceleration(packDriftAcceleration(look.accelX, look.accelY), x, y);
    EXPECT_EQ(x, p.sentX);
    EXPECT_EQ(y, p.sentY);
  }
}

TEST_F(NetSpriteDrift, AnchorsOutOfRangeAreRefusedAndTheMirrorDriftsOn) {
  Ref<TGNetObject> object = server_->CreateObject();
  object->SetInt(net_sprite_slot::kind, netSpriteKind);
  object->SetFloat(net_sprite_slot::x, 5);
  object->SetFloat(net_sprite_slot::speed, 45);
  auto mirror = makeRef<Sprite>();
  mirror->netObject = object;
  mirror->init();
  mirror->syncToNetObject();
  EXPECT_TRUE(mirror->followNetObject(1000.0 / 45, false));
  EXPECT_FLOAT_EQ(mirror->x, 5);
  object->SetFloat(net_sprite_slot::x, 3.0e30f);
  object->SetFloat(net_sprite_slot::speed, 2.0e9f);
  EXPECT_FALSE(mirror->followNetObject(1000.0, false));
  EXPECT_FLOAT_EQ(mirror->x, 50) << "one second on at its last speed";
  EXPECT_EQ(mirror->speed, 45);
  mirror->remove();
}

}  // namespace
