#pragma once
// The shipped missions, played headless: a copy of the game's data folder
// (the game may write stock ship files into it), its components and chassis
// loaded, the factions set as the missions' "setupfactions" set them, and a
// stage started from a mission folder with the player's ship in it, flown by
// an input object the test writes like a player's hands would.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/object.h"

class Level;
class Ship;
class TGNetObject;
struct Steering;

class MissionFixture : public ::testing::Test {
 public:
  // The player's hands: held actions and the aim point in the world.
  void hold(bool thrust, bool fire, float aimX, float aimY);
  // Every control the autopilot chose, as the game hands them to the ship.
  void fly(const Steering& steer);

 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Starts <mission>/<stage>.lua and puts a player's Lamjet at waypoint 0.
  Level& startStage(const std::string& mission, const std::string& stage);
  // One world step, the way the session runs it.
  void step();

  Ref<Ship> player;
  Ref<TGNetObject> input;

 private:
  static std::filesystem::path root_;
};
