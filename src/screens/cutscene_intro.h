#pragma once
// The intro played after the start-up logos: a typed greeting, then Earth
// rising under the game's title, the alien fleet that burns it, the
// survivors' pods streaming away behind the pilot's ship, and the pilot
// waking in a cryopod. Six timed scenes of moving pictures and dialogue
// boxes; any skip input ends it.

#include <array>
#include <string>
#include <vector>

#include "base/object.h"
#include "base/ref_list.h"
#include "campaign/star_effect.h"
#include "platform/image.h"
#include "platform/sound.h"
#include "script/timer.h"

class CutsceneIntro : public Object {
 public:
  // The timer "scene" and every picture and sound of the intro.
  void init();
  // The greeting, then the scenes until the last ends or the player skips.
  void play();
  // When progress has reached the threshold: the next step of the scene, 1.
  int advance(float threshold);
  // The next scene, from its first frame.
  void advanceScene();
  // A dialogue box in the robot's voice.
  void textbox(const std::string& text);
  // An explosion at (x, y) that fades; `big` uses the enlarged pictures.
  Ref<StarEffect> explosion(int x, int y, int big);
  // A survivor's pod, a pixel flying in from the right.
  Ref<StarEffect> survivor();
  // Update and draw the effects and the pixels, dropping spent ones.
  void effects();
  void pixels();
  // Both star layers tiled over the screen, shifted by (x, y) in parallax.
  void drawStars(int x, int y, float alpha);
  // One frame of the current scene's pictures (and its steps).
  void drawScene();

  int abort = 0;
  int cut = 1;
  int scene = 0, subscene = 0;
  float progress = 0;
  int sceneTimed = 1;
  RefList<Timer> timerList;
  RefList<StarEffect> effectList, pixelList;
  Ref<Image> stars1, stars2;
  Ref<Image> planet, planetdead;
  std::vector<Ref<Image>> lamjet;
  std::vector<Ref<Image>> pixel;
  int alienTypes = 4;
  std::vector<Ref<Image>> alien;
  std::vector<Ref<Image>> explode1, explodebig;
  std::vector<Ref<Image>> eyes;
  Ref<Image> pod_gfx, podsmall_gfx;
  Ref<Sound> pew1, splode1;
};

// The length of scene 1 to 6 in ms (0 for any other).
int introSceneLength(int scene);

// Makes the intro, prepares it and plays it.
void runIntro();
