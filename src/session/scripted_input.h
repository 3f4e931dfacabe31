#pragma once
// Scripted input for automated runs: which actions the local player holds on
// which client frames, and where it aims, written on the command line as a
// comma-separated list:
//   fire            held on every frame
//   thrust@10-90    held from frame 10 to frame 90 (both included)
//   afterburn@200-  held from frame 200 on
//   aim=300:-40     aim at the arena point (300, -40)
// Actions are fire, ability, thrust and afterburn. Frames count the client
// frames of the session from 0.

#include <optional>
#include <string>
#include <vector>

class TGNetObject;

class ScriptedInput {
 public:
  // The script of a text; nothing (and why in `error`) when it is not one.
  static std::optional<ScriptedInput> parse(const std::string& text, std::string* error);

  // Writes this frame's actions and aim into an input object, then counts the frame.
  void apply(TGNetObject& input);
  // Whether `action` is held on `frame`.
  bool held(const std::string& action, long frame) const;
  long frame() const { return frame_; }

 private:
  struct Hold {
    std::string action;
    long from = 0;
    long to = -1;  // -1: to the end
  };
  std::vector<Hold> holds_;
  float aimX_ = 0, aimY_ = 0;
  bool aims_ = false;
  long frame_ = 0;
};
