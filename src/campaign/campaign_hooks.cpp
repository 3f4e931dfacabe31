/*
 * Holds one CampaignHooks, made on first call and shared by every caller.
 */
#include "campaign/campaign_hooks.h"

CampaignHooks& campaignHooks() {
  static CampaignHooks hooks;
  return hooks;
}
