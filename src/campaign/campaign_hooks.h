#pragma once
// The seam between the starmap and the screens above the campaign: the store
// that the SHOP button opens lives with the other screens, so the starmap
// calls it through this entry, filled once at start-up. An empty entry does
// the plain thing described beside it, so tests run the starmap without it.

#include <functional>
#include <list>
#include <string>

struct CampaignHooks {
  // Runs the store on the current starmap over these offers (one name per
  // "comp_" event of the shop actor, "" for one already bought) until it is
  // closed; "hanger" when the player left it through the HANGAR button,
  // else "". Empty: logged, the store stays closed ("").
  std::function<std::string(const std::list<std::string>& offers, const std::string& label)>
      runStore;
};

CampaignHooks& campaignHooks();
