// The component tooltip and the information panel, drawn on a headless screen.
#include "platform/image.h"
#include "platform/pixmap.h"
#include "shell/data_directories.h"
#include "shell/image_resources.h"
#include "ships/component_panels.h"
#include "support/headless_screen.h"

namespace {

// Points the data directories at the real data folder. The image cache is emptied before and after
// each test, so images come from that folder rather than from an earlier test.
class ComponentPanels : public HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    setDataDirectories(VANTREL_DATA_DIR);
    resetImageCache();
  }
  void TearDown() override {
    resetImageCache();
    HeadlessScreen::TearDown();
  }
};

TEST(InfoPanelLines, IdenticalLinesMergeWithTheirCount) {
  // Equal lines merge into their first occurrence with an " xN" suffix, even when they are not
  // adjacent, as the two dividers show. The order of first appearance is kept.
  std::vector<std::string> merged = mergeInfoPanelLines(
      {"titlShip_Lamjet", "txt2Armour:_5", "divr", "txt2Armour:_5", "divr", "txtlplain"});
  EXPECT_EQ(merged, (std::vector<std::string>{"titlShip_Lamjet", "txt2Armour:_5 x2", "divr x2",
                                              "txtlplain"}));
}

TEST_F(ComponentPanels, TooltipRowsNameTheControlsAddOnsAndPower) {
  Ref<Component> engine = makeRef<Component>();
  engine->name = "engine";
  engine->componentClass = "engine";
  engine->desc = "Main drive.";
  Ref<Component> booster = makeRef<Component>();
  booster->name = "Booster Nozzle";
  // The same add-on added twice is listed twice in the tooltip: once on the "Add-ons:" row and
  // once on a row with an empty label.
  engine->addonList.addLast(booster);
  engine->addonList.addLast(booster);
  // With plugged at 0 the tooltip ends in the unpowered warning row.
  engine->plugged = 0;
  auto rows = componentTooltipRows(*engine, 300);
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0].first, "engine");
  EXPECT_EQ(rows[1].first, "Main drive.");
  EXPECT_EQ(rows[2].first, "Thrust:");
  // Control rows pair a label with the name of the bound control, as bindingName gives it.
  EXPECT_EQ(rows[2].second, bindingName("thrust", -1));
  EXPECT_EQ(rows[3].first, "Afterburn:");
  EXPECT_EQ(rows[4], (std::pair<std::string, std::string>{"Add-ons:", "Booster Nozzle"}));
  EXPECT_EQ(rows[5], (std::pair<std::string, std::string>{"", "Booster Nozzle"}));
  EXPECT_EQ(rows[6].first, "    - Unpowered! - ");

  Ref<Component> gun = makeRef<Component>();
  gun->name = "Cannon";
  gun->componentClass = "gun";
  // An alternate gun gets a "Fire:" row bound to the ability control instead of thrust rows.
  gun->alt = 1;
  rows = componentTooltipRows(*gun, 300);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1], (std::pair<std::string, std::string>{"Fire:", bindingName("ability", -1)}));
  // Marking the gun as an add-on drops its control row, leaving only the name.
  gun->addon = 1;
  EXPECT_EQ(componentTooltipRows(*gun, 300).size(), 1u);
}

TEST_F(ComponentPanels, DrawnPanelsShowTheirRowsAndStatBars) {
  clearBackBuffer();
  Ref<Component> shield = makeRef<Component>();
  shield->name = "Shield Projector";
  shield->componentClass = "misc";
  shield->abilityName = "Shield";
  shield->desc = "Press the ability control to raise a shield bubble for a few seconds.";
  shield->plugged = 0;
  // The tooltip sits left of x 400, so it cannot cover the info panel probed below.
  drawComponentTooltip(*shield, 20, 40, 340);
  const int panelX = 400, panelY = 30, width = 360;
  drawInfoPanel({"clasfighter", "titlChassis_Lamjet", "divr", "txt2Armour:_5", "txt2Armour:_5",
                 "stat3.2", "txtcCentred", "txtrRight", "txtlLeft"},
                panelX, panelY, width, -1);
  Pixmap screen = grabPixmap(0, 0, 800, 600);
  // The whole screen is saved as a PNG in gtest's temp folder, so a failing layout can be looked
  // at.
  savePng(screen, ::testing::TempDir() + "vantrel_component_panels.png");

  // The stat row (the fifth row, after one divider) shows four blips: 3.2 rounds up.
  int rowHeight = textHeight("DORIDA") + 4;
  // Four row heights below the panel's top margin of 10, less 4 and plus 2. For example, if
  // textHeight were 16, rowHeight would be 20 and statY would be 30 + 10 + 80 - 2 = 118.
  float statY = panelY + 10 + 4 * rowHeight - 4 + 2;
  // The first image of the loaded blip is the reference. Its centre pixel gives the colour a drawn
  // blip should show.
  Ref<Image> blip = loadImageCached(dataDirectories.hudGfxDir + "statblip.png", 0, 0, 1, 0).at(0);
  const Pixmap& blipPixels = blip->pixels(0);
  int bx = blipPixels.width() / 2, by = blipPixels.height() / 2;
  Rgba expected = blipPixels.pixel(bx, by);
  // Channels may differ by up to 2 to allow for blending; alpha is not compared.
  auto near = [](Rgba a, Rgba b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
  };
  // Five blip slots, each blip width plus 2 apart. The first four must match the blip colour and
  // the fifth must not.
  for (int i = 0; i < 5; ++i) {
    int x = panelX + 10 + i * (blipPixels.width() + 2) + bx;
    Rgba seen = screen.pixel(x, static_cast<int>(statY) + by);
    EXPECT_EQ(near(seen, expected), i < 4) << "blip " << i;
  }
  // The panel's fill between rows.
  Rgba fill = screen.pixel(panelX + width - 8, panelY + 9);
  // A point near the panel's right edge, just above the first row, must show the panel's fill
  // colour.
  EXPECT_TRUE(near(fill, Rgba{13, 10, 20, 255}));
}

}  // namespace
