#pragma once
// One force queued on an entity (or on a ship's placeholder) until the next
// physics step: a magnitude `F` along `angle` degrees.

#include "base/object.h"

class Force : public Object {
 public:
  Force() = default;
  Force(float angleDegrees, float magnitude) : F(magnitude), angle(angleDegrees) {}

  float F = 0;
  float angle = 0;
};
