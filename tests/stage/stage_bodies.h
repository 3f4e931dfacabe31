#pragma once
// Entities for stage tests: any class tag, with the ship and shot facts a test
// sets by hand.

#include "sim/entity.h"

struct StageBody : Entity {
  explicit StageBody(const char* className, float px = 0, float py = 0, int size = 64) {
    setClassName(className);
    x = px;
    y = py;
    wid = size;
    het = size;
  }
  StageFacts stageFacts() const override { return facts; }
  void update() override {}

  StageFacts facts;
};
