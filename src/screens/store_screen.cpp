#include "screens/store_screen.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "campaign/hud_starnode.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "shell/data_directories.h"
#include "shell/display_settings.h"
#include "shell/game_fonts.h"
#include "shell/image_resources.h"
#include "shell/launch_options.h"
#include "ships/component.h"
#include "ships/component_panels.h"
#include "ui/modal_frame.h"
#include "ui/ui_drawing.h"

namespace {

constexpr int keyP = 80;
constexpr int offerWidth = 150, offerHeight = 75;
constexpr int offerPanelHeight = offerHeight + 45;
constexpr int rowPitch = 125;
// The description panel spans the grid, so that a component's tooltip in
// the game's font wraps to few lines.
constexpr int panelWidth = 3 * offerWidth, panelHeight = 180;
// The widest caption of an offer before it is drawn smaller.
constexpr int captionRoom = offerWidth - 12;

// The point icon beside prices: frame 0 of the effect picture, twice the size.
const Ref<Image>& pointIcon() {
  static Ref<Image> icon;
  static std::string loadedFrom;
  std::string path = dataDirectories.effectGfxDir + "point1.png";
  if (!icon || loadedFrom != path) {
    std::vector<Ref<Image>> frames = loadImageCached(path, 16, 18, 2, 0);
    icon = frames.empty() || !frames[0] ? nullptr : scaleImage(*frames[0], 2);
    loadedFrom = path;
  }
  return icon;
}

// A component's name and description shown in place of its own for one
// drawing; the template gets its own back when the guard goes.
class ShownAs {
 public:
  ShownAs(Component& comp, std::string name, std::string desc) : comp_(comp) {
    std::swap(comp_.name, name);
    std::swap(comp_.desc, desc);
    savedName_ = std::move(name);
    savedDesc_ = std::move(desc);
  }
  ~ShownAs() {
    comp_.name = std::move(savedName_);
    comp_.desc = std::move(savedDesc_);
  }
  ShownAs(const ShownAs&) = delete;
  ShownAs& operator=(const ShownAs&) = delete;

 private:
  Component& comp_;
  std::string savedName_, savedDesc_;
};

// The 5 x 5 shape of a component in little squares at (ox, oy).
void drawShapeMiniature(const Component& comp, int ox, int oy) {
  setDrawColor(32, 32, 32);
  drawRect(ox - 4, oy - 4, 41, 41);
  setDrawColor(64, 64, 64);
  drawRect(ox - 2, oy - 2, 37, 37);
  for (int c = 0; c < Component::shapeSize; ++c)
    for (int r = 0; r < Component::shapeSize; ++r) {
      int cellX = ox + 8 * c, cellY = oy + 8 * r;
      int cell = comp.shape[c][r];
      if (cell == Component::cellSolid) {
        setDrawColor(192, 192, 192);
        drawRect(cellX, cellY, 7, 7);
      } else if (cell == Component::cellPlug) {
        setDrawColor(128, 128, 64);
        drawRect(cellX + 2, cellY, 3, 7);
        drawRect(cellX, cellY + 2, 7, 3);
      }
    }
  setDrawColor(255, 255, 255);
}

bool strictlyInside(const Button& button, int x, int y) {
  return x > button.x && x < button.x + button.wid && y > button.y && y < button.y + button.het;
}

}  // namespace

int storeHumanityRequired(int index, int hardcore) {
  int required = index > 2 ? 4 * index - 11 : 0;
  return hardcore ? 3 * required : required;
}

int storeOfferPrice(const std::string& name, int hardcore) {
  Component* templ = name.empty() ? nullptr : findComponentTemplateIgnoringCase(name);
  if (!templ) return 0;
  // A negative cost in a component script would pay the player for buying.
  long long cost = std::max(0, templ->cost);
  if (hardcore) cost = cost * 5 / 4;
  return static_cast<int>(std::min<long long>(cost, INT_MAX));
}

std::string storeOfferCaption(const StoreOffer& offer, int cryopods) {
  return cryopods < offer.required ? "???" : offer.name;
}

std::string storeHumanityText(int required) {
  if (required == 1) return "You must have rescued at least 1 cryopod to purchase this product.";
  return "You must have rescued at least " + std::to_string(required) +
         " cryopods to purchase this product.";
}

StoreScreen::StoreScreen(HUD_starnode& map, const std::vector<std::string>& offers,
                         std::string label)
    : map_(map), label_(std::move(label)) {
  // 1. The starmap as it stands is frozen behind the store (backdrop_).
  setTextFont(gameFonts.font24);
  int w = toIntSaturating(displaySettings.resolutionWidth);
  int h = toIntSaturating(displaySettings.resolutionHeight);
  centreX_ = (w + 120) / 2;
  gridLeft_ = toIntSaturating(centreX_ - offerWidth * 1.5);
  gridTop_ = h / 2 - 160;
  panelX_ = centreX_ - panelWidth / 2;
  panelY_ = h - panelHeight - 20;
  if (offers.size() > static_cast<std::size_t>(storeOfferSlots))
    printLog("the store shows " + std::to_string(storeOfferSlots) + " offers; " +
             std::to_string(offers.size() - storeOfferSlots) + " more are not shown");
  for (int i = 0; i < storeOfferSlots && i < static_cast<int>(offers.size()); ++i) {
    if (offers[i].empty()) continue;  // bought on an earlier visit
    StoreOffer offer;
    offer.name = offers[i];
    offer.index = i;
    offer.price = storeOfferPrice(offer.name, map_.hardcore);
    offer.required = storeHumanityRequired(i, map_.hardcore);
    offer.templ = findComponentTemplateIgnoringCase(offer.name);
    offer.button = makeRef<Button>();
    offer.button->text = offer.name;
    offer.button->text_y = -23;
    int captionWidth = std::max(textWidth(offer.name), textWidth("???"));
    if (captionWidth > captionRoom)
      offer.button->text_scale = static_cast<float>(captionRoom) / static_cast<float>(captionWidth);
    offer.button->wid = offerWidth;
    offer.button->het = offerHeight;
    offer.button->skipbar = 1;
    offer.button->x = gridLeft_ + offerWidth * (i % 3);
    offer.button->y = gridTop_ + rowPitch * (i / 3);
    offers_.push_back(std::move(offer));
  }
  finishedB_ = makeRef<Button>();
  finishedB_->text = "FINISHED";
  finishedB_->wid = 182;
  finishedB_->het = 42;
  finishedB_->x = centreX_ - 91;
  finishedB_->y = panelY_ + 126;
}

bool StoreScreen::available(const StoreOffer& offer) const {
  return offer.templ && map_.bank >= offer.price && map_.cryopods >= offer.required;
}

void StoreScreen::drawOffer(StoreOffer& offer, bool open) {
  Button& button = *offer.button;
  drawPanel(button.x, button.y, offerWidth, offerPanelHeight,
            open ? Rgb{64, 64, 64} : Rgb{32, 32, 32}, 0, open ? 0 : 1);
  // The caption hides what a locked offer is.
  button.text = storeOfferCaption(offer, map_.cryopods);
  button.draw();
  button.text = offer.name;
  if (!offer.templ) return;
  // The price with the point icon, right of the button's middle.
  std::string price = std::to_string(offer.price);
  int w = textWidth(price);
  int priceX = button.x + offerWidth / 2 - w + 6, priceY = button.y + offerHeight + 8;
  int grey = open ? 240 : 64;
  setDrawColor(grey, grey, grey);
  drawShadowText(price, priceX, priceY);
  setDrawColor(255, 255, 255);
  if (const Ref<Image>& icon = pointIcon())
    drawImage(*icon, priceX + w + 22, priceY + textHeight(price) / 2);
  drawShapeMiniature(*offer.templ, toIntSaturating(button.x + offerWidth / 2 - 17.5),
                     button.y + 28);
}

void StoreScreen::buy(const StoreOffer& offer) {
  map_.purchaseList.push_front(offer.name);
  map_.newcompList.push_back(offer.name);
  map_.bank -= offer.price;
  printLog("bought " + offer.name + " for " + std::to_string(offer.price));
  // The shop's stock remembers the sale: its event loses the name.
  if (!map_.shopActor) return;
  for (auto* link = map_.shopActor->eventList.firstLink(); link; link = link->next) {
    Event& event = *link->value;
    if (link->linked && event.name.size() >= 5 &&
        equalsIgnoringCase(event.name.substr(0, 5), "comp_") &&
        equalsIgnoringCase(event.name.substr(5), offer.name)) {
      event.name = "comp_";
      return;
    }
  }
}

void StoreScreen::drawDescription(int click, const StoreOffer* hovered) {
  // The tooltip of a hovered offer brings its own frame.
  if (!hovered) {
    drawPanel(panelX_, panelY_, panelWidth, panelHeight);
    int lineY = panelY_ + 90 - 42;
    drawShadowText("KINDLY AQUIRE", centreX_ - textWidth("KINDLY AQUIRE") / 2.0f, lineY);
    drawShadowText("DANGEROUS WEAPONRY", centreX_ - textWidth("DANGEROUS WEAPONRY") / 2.0f,
                   lineY + textHeight("D") + 2);
    finishedB_->update(click);
    finishedB_->draw();
    return;
  }
  Component& comp = *hovered->templ;
  std::optional<ShownAs> locked;
  if (map_.cryopods < hovered->required)
    locked.emplace(comp, "[MIN REQUIRED HUMANITY]", storeHumanityText(hovered->required));
  // A tooltip taller than the panel grows upwards, never off the screen.
  int rows = static_cast<int>(componentTooltipRows(comp, panelWidth).size());
  int bottom = toIntSaturating(displaySettings.resolutionHeight) - 4;
  int top = std::min(panelY_ + 8, bottom - (rows * textHeight("DORIDA") + 16) + 8);
  drawComponentTooltip(comp, panelX_, top, panelWidth);
}

bool StoreScreen::sidePanel(int click) {
  // The starmap's panel with fleet upgrades on offer, its REPAIR button,
  // and the HANGAR button, which leads on to the hangar.
  map_.click = click;
  map_.drawInfo(1);
  map_.updateRepairB();
  if (!map_.hangerB || map_.lockButtons) return false;
  map_.hangerB->update(click);
  return map_.hangerB->pressed == 2;
}

bool StoreScreen::frame(std::string& result) {
  // 1. Frame start, cursor, the developer's points key.
  beginModalFrame();
  Cursor& cursor = theCursor();
  int click = cursor.click;
  if (launchOptions.developer && keyDown(keyP)) map_.bank += 100;
  // 2. The dimmed starmap and the title.
  backdrop_.draw(0.5f);
  setTextFont(gameFonts.font124);
  setDrawColor(255, 255, 255);
  drawShadowText("STORE", centreX_ - textWidth("STORE") / 2.0f, 0);
  setTextFont(gameFonts.font24);
  // 3. The offers.
  int cursorX = static_cast<int>(cursor.x), cursorY = static_cast<int>(cursor.y);
  const StoreOffer* hovered = nullptr;
  std::size_t sold = offers_.size();
  for (std::size_t k = 0; k < offers_.size(); ++k) {
    StoreOffer& offer = offers_[k];
    bool open = available(offer);
    offer.button->active = open ? 1 : 0;
    offer.button->update(click);
    drawOffer(offer, open);
    if (!offer.templ) continue;
    if (sold == offers_.size() && offer.button->pressed == 0 && open) sold = k;
    if (strictlyInside(*offer.button, cursorX, cursorY)) hovered = &offer;
  }
  // 4. The description panel, or the FINISHED button.
  drawDescription(click, hovered);
  if (sold < offers_.size()) {
    buy(offers_[sold]);
    offers_.erase(offers_.begin() + static_cast<std::ptrdiff_t>(sold));
  }
  // 5. The side panel.
  bool toHangar = sidePanel(click);
  // 6. The cursor and the frame.
  endModalFrame();
  // 7. Leaving.
  if (toHangar) {
    result = label_;
    return true;
  }
  if (actionHit("escape", -1) > 0 || (!hovered && finishedB_->pressed == 2)) {
    result.clear();
    return true;
  }
  return false;
}

std::string runStore(const std::vector<std::string>& offers, const std::string& label) {
  Ref<HUD_starnode> map = currentStarmap();
  if (!map) {
    printLog("no starmap: no store");
    return "";
  }
  Ref<ImageFont> font = textFont();
  // The starmap is asked for the store in the middle of its frame, before it
  // has drawn anything: its picture is drawn once to be frozen behind.
  map->draw();
  StoreScreen store(*map, offers, label);
  std::string result;
  while (!store.frame(result)) {
  }
  // Leaving: no key or click carries over to the starmap.
  clearPendingInput();
  theCursor().click = 0;
  map->click = 0;
  setTextFont(font);
  return result;
}
