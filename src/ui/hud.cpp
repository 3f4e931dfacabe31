#include "ui/hud.h"

#include "script/script_class.h"

VANTREL_SCRIPT_CLASS(HUD, Object) {
  script.method("init", &HUD::init);
  script.method("update", &HUD::update);
  script.method("draw", &HUD::draw);
  script.field("vars", &HUD::vars);
  script.field("timerList", &HUD::timerList);
}
