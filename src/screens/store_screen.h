#pragma once
// The store of a starmap station (the SHOP button's screen, reached through
// CampaignHooks.runStore): a modal screen over a dimmed still of the starmap, with up to six
// component offers in two rows of three, each with its price and a miniature of its shape, a
// description panel, and the starmap's side panel in upgrade mode (bank, repair, fleet upgrades,
// the HANGAR button). The store keeps nothing of its own: it works on the current starmap (bank,
// cryopods, hardcore, the finds lists and the shop actor) and rebuilds its offers at every opening,
// so a bought slot stays empty and the other offers keep their places.
//
// The second row is gated by the survivors rescued (cryopods); hardcore
// legs need three times as many and pay a quarter more. The developer's P
// key (only with --developer) adds 100 to the bank per frame it is held.

#include <string>
#include <vector>

#include "base/object.h"
#include "ui/button.h"
#include "ui/modal_frame.h"

class Component;
class HUD_starnode;

// The most offers the store shows (two rows of three).
inline constexpr int storeOfferSlots = 6;

// Survivors needed for the offer at `index`: 4 x index - 11 above index 2,
// else 0; three times that in hardcore.
int storeHumanityRequired(int index, int hardcore);

// The price of an offer: the cost of the component template of that name
// (ignoring case), a quarter more (truncated) in hardcore; 0 when no template
// has that name. Never negative.
int storeOfferPrice(const std::string& name, int hardcore);

// One offer of a visit, in its slot.
struct StoreOffer {
  std::string name;
  int index = 0;
  int price = 0;
  int required = 0;
  Component* templ = nullptr;  // null: shown as its button alone, never sold
  Ref<Button> button;
};

// The caption an offer shows: "???" while the survivors rescued fall short
// of its requirement, else its name.
std::string storeOfferCaption(const StoreOffer& offer, int cryopods);
// The description a locked offer shows on hover.
std::string storeHumanityText(int required);

// One visit to the store on a starmap: the offers and the frame.
class StoreScreen {
 public:
  // The offers are the shop actor's "comp_" events in order (an empty name
  // is a bought slot); `label` is what leaving through HANGAR returns.
  // Grabs the picture on screen as the store's backdrop.
  StoreScreen(HUD_starnode& map, const std::vector<std::string>& offers, std::string label);

  // One frame: input, drawing, buying. True once the store is left, with
  // the result in `result` ("" or the label).
  bool frame(std::string& result);

  // The offers still on sale, in slot order.
  const std::vector<StoreOffer>& offers() const { return offers_; }
  // The grid's left edge and top, and the description panel's corner.
  int gridLeft() const { return gridLeft_; }
  int gridTop() const { return gridTop_; }
  int panelX() const { return panelX_; }
  int panelY() const { return panelY_; }

 private:
  bool available(const StoreOffer& offer) const;
  void drawOffer(StoreOffer& offer, bool open);
  void buy(const StoreOffer& offer);
  void drawDescription(int click, const StoreOffer* hovered);
  bool sidePanel(int click);

  FrozenScreen backdrop_;
  HUD_starnode& map_;
  std::string label_;
  std::vector<StoreOffer> offers_;
  int centreX_ = 0, gridLeft_ = 0, gridTop_ = 0, panelX_ = 0, panelY_ = 0;
  Ref<Button> finishedB_;
};

// Runs the store on the current starmap until it is left: "hanger" (the
// label) when it was left through the HANGAR button, else "". The starmap's
// picture is drawn first and frozen behind the store. Without a current
// starmap it logs and returns "".
std::string runStore(const std::vector<std::string>& offers, const std::string& label);
