#pragma once
// The typed-text screen: the picture behind darkens to black, then the lines
// are typed one letter at a time with a blinking caret and a blip per
// letter, then the screen fades out. Skippable.

#include <string>
#include <vector>

// Types `lines` centred on the screen in font24. 1 when the player skipped
// it (Escape, Space, mouse button 1 or a joystick button), 0 at its end.
int showTypewriter(const std::vector<std::string>& lines);

// Where the typing stands: lines already whole, letters of the current
// line, and whether everything is typed. Advanced by one frame's time.
struct TypewriterProgress {
  explicit TypewriterProgress(std::vector<std::string> typed);
  // One frame of `ms`; true on frames that typed a letter.
  bool advance(float ms);
  // The text shown on line i now (whole, partial or empty).
  std::string shown(std::size_t i) const;
  // The line the caret follows.
  std::size_t caretLine() const;

  std::vector<std::string> lines;
  std::size_t line = 0;     // the line being typed
  std::size_t letters = 0;  // letters of it shown
  float countdown = 2000;   // ms to the next step
  bool finished = false;
  float fade = 2250;  // after the typing: counts down; the last 750 ms go black
  float after = 0;    // ms since the typing finished
};
