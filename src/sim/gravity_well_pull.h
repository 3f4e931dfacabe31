#pragma once
// The strength with which a gravity well pulls (or pushes) what it touches:
// constant inside 120 pixels of the centre and falling off with distance
// beyond, (range / max(120, d) x force) ^ 1.75. A negative force or range
// gives the same strength with the opposite sign, never NaN.

// The distance inside which a well's pull no longer grows.
constexpr float gravityWellCoreRadius = 120.0f;

// The pull on an entity d pixels (approxDistance) from a well's centre.
float gravityWellStrength(float range, float force, float distance);
