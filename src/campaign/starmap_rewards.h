#pragma once
// The rewards of the starmap that give a component by its name: the event,
// and the component it puts among the leg's finds. The starmap and the
// campaign check both read this table, so the name given is the name checked.

#include <array>
#include <string_view>

struct StarmapReward {
  const char* event;
  const char* component;
};

inline constexpr std::array<StarmapReward, 2> starmapRewards{{
    {"extralife", "Ankh Charm"},
    {"getsweetrims", "Chrome Rims"},
}};

// The component a reward event gives ("" for an event that gives none).
constexpr const char* starmapRewardComponent(std::string_view event) {
  for (const StarmapReward& reward : starmapRewards)
    if (event == reward.event) return reward.component;
  return "";
}
