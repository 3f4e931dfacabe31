#include "sim/gertrude.h"

#include "sim/entity.h"

void Gertrude::add_force(float angle, float F) {
  queueForce(forceList, angle, F);
}
