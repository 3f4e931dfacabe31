/*
 * Runs a seeded 8 by 8 battle harness for 120 steps and compares its text snapshots: the same seed
 * must replay identically, and another seed must differ.
 */
#include <gtest/gtest.h>

#include "sim/world_lists.h"
#include "stage/battle_harness.h"
#include "stage/stage_hooks.h"

namespace {

std::string runBattle(std::uint64_t seed) {
  BattleHarness battle(8, 8, seed);
  battle.populate(300, 1500);
  battle.step(120);
  return battle.snapshot();
}

TEST(BattleHarness, SameSeedSameBattle) {
  stageHooks() = StageHooks{};
  std::string first = runBattle(42);
  std::string second = runBattle(42);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, runBattle(43));
  EXPECT_NE(first.find("ship "), std::string::npos);
  EXPECT_NE(first.find(" 1\n"), std::string::npos) << "some contacts happened";
}

}  // namespace
